/*
 * Plays nothing and instead keeps two records: what each source has sounding now, and a bounded
 * history of every start. Play and PlayOneShot update both, while Stop and RemoveSource touch only
 * the first. Calls for an unknown source id change nothing.
 */
#include "platform/backend/headless/recording_audio_device.h"

namespace cny {

RecordingAudioDevice::Sound RecordingAudioDevice::Describe(const SourceRecord& source,
                                                           const std::string& clip,
                                                           float volumeScale, bool oneShot) const {
    const AudioSourceSettings& settings = source.settings;
    // A one-shot never loops, whatever its source is set to. Volume 0.5 with a scale of 0.5 is
    // reported as 0.25, or as 0 when muted.
    return Sound{source.label,   clip,    settings.mute ? 0.0f : settings.volume * volumeScale,
                 settings.pitch, oneShot, !oneShot && settings.loop};
}

std::vector<RecordingAudioDevice::Sound> RecordingAudioDevice::Playing() const {
    std::vector<Sound> playing;
    for (const auto& [id, source] : sources_) {
        if (!source.ownClip.empty()) {
            playing.push_back(Describe(source, source.ownClip, 1.0f, false));
        }
        for (const OneShot& oneShot : source.oneShots) {
            playing.push_back(Describe(source, oneShot.clip, oneShot.volumeScale, true));
        }
    }
    return playing;
}

AudioSourceId RecordingAudioDevice::AddSource(std::string_view label) {
    const AudioSourceId id = nextId_++;
    // The index operator creates the record, with default settings until Configure is called.
    sources_[id].label = std::string(label);
    return id;
}

void RecordingAudioDevice::RemoveSource(AudioSourceId source) {
    sources_.erase(source);
}

void RecordingAudioDevice::Configure(AudioSourceId source, const AudioSourceSettings& settings) {
    if (auto found = sources_.find(source); found != sources_.end()) {
        found->second.settings = settings;
    }
}

void RecordingAudioDevice::Play(AudioSourceId source, const AudioClip& clip) {
    if (auto found = sources_.find(source); found != sources_.end()) {
        // A source has one clip of its own, so a new one replaces the old. The history entry is a
        // copy made now, which later Configure calls leave as it is.
        found->second.ownClip = clip.name();
        Record(Describe(found->second, clip.name(), 1.0f, false));
    }
}

void RecordingAudioDevice::PlayOneShot(AudioSourceId source, const AudioClip& clip,
                                       float volumeScale) {
    if (auto found = sources_.find(source); found != sources_.end()) {
        std::deque<OneShot>& oneShots = found->second.oneShots;
        // At the limit the oldest one-shot goes first, so the size never passes
        // kOneShotsPerSource.
        if (oneShots.size() == kOneShotsPerSource) {
            oneShots.pop_front();
        }
        oneShots.push_back(OneShot{clip.name(), volumeScale});
        Record(Describe(found->second, clip.name(), volumeScale, true));
    }
}

void RecordingAudioDevice::Record(Sound sound) {
    if (history_.size() == kHistoryLength) {
        history_.pop_front();
    }
    history_.push_back(std::move(sound));
}

void RecordingAudioDevice::Stop(AudioSourceId source) {
    if (auto found = sources_.find(source); found != sources_.end()) {
        found->second.ownClip.clear();
        found->second.oneShots.clear();
    }
}

bool RecordingAudioDevice::IsPlaying(AudioSourceId source) const {
    auto found = sources_.find(source);
    // One-shots do not count: a source with nothing else sounding reports false.
    return found != sources_.end() && !found->second.ownClip.empty();
}

}  // namespace cny
