#pragma once
// The audio device of the SDL build: OpenAL Soft plays every source's own clip on an OpenAL
// source of its own and one-shots on a small shared pool of OpenAL sources. Clips are decoded
// once and kept as OpenAL buffers per file. One device per process.
#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio.h"

namespace cny {

// An OpenAL source or buffer name, deleted with its owner.
template <void (*Generate)(ALsizei, ALuint*), void (*Delete)(ALsizei, const ALuint*)>
class AlName {
public:
    AlName() { Generate(1, &name_); }
    ~AlName() {
        if (name_ != 0) {
            Delete(1, &name_);
        }
    }
    AlName(AlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    AlName& operator=(AlName&&) = delete;
    AlName(const AlName&) = delete;
    AlName& operator=(const AlName&) = delete;

    ALuint get() const { return name_; }

private:
    ALuint name_ = 0;
};
using AlSource = AlName<alGenSources, alDeleteSources>;
using AlBuffer = AlName<alGenBuffers, alDeleteBuffers>;

class OpenALAudioDevice final : public AudioDevice {
public:
    // Opens the named output, or the system's default one. None, after one warning, when there
    // is no such output (a machine without sound, CI): the game then runs silently.
    static std::unique_ptr<OpenALAudioDevice> Open(const char* outputName = nullptr);
    ~OpenALAudioDevice() override;

    AudioSourceId AddSource(std::string_view label) override;
    void RemoveSource(AudioSourceId source) override;
    void Configure(AudioSourceId source, const AudioSourceSettings& settings) override;
    void Play(AudioSourceId source, const AudioClip& clip) override;
    void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volumeScale) override;
    void Stop(AudioSourceId source) override;
    bool IsPlaying(AudioSourceId source) const override;
    void SetListenerVolume(float volume) override;
    float ListenerVolume() const override { return listenerVolume_; }

    // One-shots at once, all sources together; the oldest gives way to a new one.
    static constexpr std::size_t kOneShotVoices = 16;

private:
    struct DeviceCloser {
        void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    };
    struct ContextDestroyer {
        void operator()(ALCcontext* context) const;
    };
    using DevicePointer = std::unique_ptr<ALCdevice, DeviceCloser>;
    using ContextPointer = std::unique_ptr<ALCcontext, ContextDestroyer>;

    struct Source {
        AlSource own;
        AudioSourceSettings settings;
    };
    struct Voice {
        AlSource playing;
        AudioSourceId owner = 0;  // the source it played for last
        float volumeScale = 1;
        std::uint64_t startOrder = 0;
    };

    OpenALAudioDevice(DevicePointer device, ContextPointer context);

    // The buffer of a clip's file, decoded on first use; none when it cannot be decoded (the
    // error is logged once).
    const AlBuffer* BufferFor(const AudioClip& clip);
    Voice& FreeVoice();
    void ApplyTo(ALuint alSource, const AudioSourceSettings& settings, float volumeScale) const;

    // Declared first so they go last, after every source and buffer made in their context.
    DevicePointer device_;
    ContextPointer context_;
    std::map<std::filesystem::path, std::unique_ptr<AlBuffer>> buffers_;  // null: undecodable
    std::map<AudioSourceId, Source> sources_;
    std::vector<Voice> voices_;
    AudioSourceId nextId_ = 1;
    std::uint64_t nextStartOrder_ = 1;
    float listenerVolume_ = 1;
};

}  // namespace cny
