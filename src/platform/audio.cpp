#include "platform/audio.h"

#include <algorithm>
#include <optional>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace cny {
namespace {

// Sounds ship in the app's data folder beside the other packaged files ("sounds/click.wav"). A
// path may only name a file inside that folder.
std::optional<std::filesystem::path> FindSoundFile(std::string_view resourcePath) {
    const std::filesystem::path relative = std::filesystem::u8path(resourcePath);
    if (relative.empty() || relative.is_absolute() || relative.has_root_name() ||
        std::any_of(relative.begin(), relative.end(),
                    [](const std::filesystem::path& part) { return part == ".."; })) {
        return std::nullopt;
    }
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path candidate = Resources::ApplicationDataPath() / relative;
        candidate += extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace

// --- AudioClip

AudioClip::AudioClip(std::string name, std::filesystem::path file)
    : name_(std::move(name)), file_(std::move(file)) {}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath) {
    std::optional<std::filesystem::path> file = FindSoundFile(resourcePath);
    if (!file) {
        Log::Error("Sound \"{0}\" was not found", resourcePath);
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::string(resourcePath), std::move(*file));
}

// --- RecordingAudioDevice

RecordingAudioDevice::Sound RecordingAudioDevice::Describe(const SourceRecord& source,
                                                           const std::string& clip,
                                                           float volumeScale, bool oneShot) const {
    const AudioSourceSettings& settings = source.settings;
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
        found->second.ownClip = clip.name();
        history_.push_back(Describe(found->second, clip.name(), 1.0f, false));
    }
}

void RecordingAudioDevice::PlayOneShot(AudioSourceId source, const AudioClip& clip,
                                       float volumeScale) {
    if (auto found = sources_.find(source); found != sources_.end()) {
        found->second.oneShots.push_back(OneShot{clip.name(), volumeScale});
        history_.push_back(Describe(found->second, clip.name(), volumeScale, true));
    }
}

void RecordingAudioDevice::Stop(AudioSourceId source) {
    if (auto found = sources_.find(source); found != sources_.end()) {
        found->second.ownClip.clear();
        found->second.oneShots.clear();
    }
}

bool RecordingAudioDevice::IsPlaying(AudioSourceId source) const {
    auto found = sources_.find(source);
    return found != sources_.end() && !found->second.ownClip.empty();
}

// --- AudioSource

AudioSource::~AudioSource() {
    if (device_ != nullptr) {
        device_->RemoveSource(id_);
    }
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = std::clamp(volume, 0.0f, 1.0f);
    Reconfigure();
}

void AudioSource::SetPitch(float pitch) {
    settings_.pitch = pitch;
    Reconfigure();
}

void AudioSource::SetLoop(bool loop) {
    settings_.loop = loop;
    Reconfigure();
}

void AudioSource::SetMute(bool mute) {
    settings_.mute = mute;
    Reconfigure();
}

void AudioSource::Play() {
    if (!CanPlay(clip.get())) {
        return;
    }
    if (AudioDevice* device = Device()) {
        device->Play(id_, *clip);
    }
}

void AudioSource::Stop() {
    if (device_ != nullptr) {
        device_->Stop(id_);
    }
}

bool AudioSource::IsPlaying() const {
    return device_ != nullptr && device_->IsPlaying(id_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& sound, float volumeScale) {
    if (!CanPlay(sound.get())) {
        return;
    }
    if (AudioDevice* device = Device()) {
        device->PlayOneShot(id_, *sound, std::max(volumeScale, 0.0f));
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

AudioDevice* AudioSource::Device() {
    if (device_ == nullptr) {
        device_ = engine().services().Get<AudioDevice>();
        if (device_ != nullptr) {
            id_ = device_->AddSource(gameObject().name());
            device_->Configure(id_, settings_);
        }
    }
    return device_;
}

bool AudioSource::CanPlay(const AudioClip* sound) const {
    if (sound == nullptr) {
        Log::Warning("Audio source on \"{0}\" has no clip to play", gameObject().name());
        return false;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("Audio source on \"{0}\" is inactive and cannot play \"{1}\"",
                     gameObject().name(), sound->name());
        return false;
    }
    return true;
}

void AudioSource::Reconfigure() {
    if (device_ != nullptr) {
        device_->Configure(id_, settings_);
    }
}

}  // namespace cny
