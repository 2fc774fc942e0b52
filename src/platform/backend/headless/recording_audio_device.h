#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"

namespace cny {

// Keeps what each source played, for tests and headless runs. It has no clock: a sound goes on
// until its source stops or goes away. Long runs stay small: the history keeps the most recent
// sounds only, and a source the most recent one-shots, as a real device has so many voices.
class RecordingAudioDevice final : public AudioDevice {
public:
    static constexpr std::size_t kHistoryLength = 4096;
    static constexpr std::size_t kOneShotsPerSource = 256;

    struct Sound {
        std::string source;  // the source's label
        std::string clip;    // the clip's name
        float volume = 1;  // as heard from the source: its volume times the one-shot scale, 0 muted
        float pitch = 1;
        bool oneShot = false;
        bool loop = false;
    };

    // The last kHistoryLength sounds started, with the settings they started with, oldest first.
    const std::deque<Sound>& History() const { return history_; }
    // The sounds that play now, with their sources' current settings.
    std::vector<Sound> Playing() const;

    AudioSourceId AddSource(std::string_view label) override;
    void RemoveSource(AudioSourceId source) override;
    void Configure(AudioSourceId source, const AudioSourceSettings& settings) override;
    void Play(AudioSourceId source, const AudioClip& clip) override;
    void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volumeScale) override;
    void Stop(AudioSourceId source) override;
    bool IsPlaying(AudioSourceId source) const override;
    void SetListenerVolume(float volume) override { listenerVolume_ = volume; }
    float ListenerVolume() const override { return listenerVolume_; }

private:
    struct OneShot {
        std::string clip;
        float volumeScale;
    };
    struct SourceRecord {
        std::string label;
        AudioSourceSettings settings;
        std::string ownClip;  // empty while the source's own clip is not playing
        std::deque<OneShot> oneShots;
    };
    Sound Describe(const SourceRecord& source, const std::string& clip, float volumeScale,
                   bool oneShot) const;

    std::map<AudioSourceId, SourceRecord> sources_;
    void Record(Sound sound);

    std::deque<Sound> history_;
    AudioSourceId nextId_ = 1;
    float listenerVolume_ = 1;
};

}  // namespace cny
