#pragma once
// Sound: clips shipped with the app, the `AudioSource` component that plays them (its own clip,
// started, stopped, possibly looping, and one-shots that overlap it and each other), and the
// `AudioDevice` service that makes the sound. The desktop build installs an OpenAL device; tests
// and headless runs one that records what it was asked; with no device, sources stay silent.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/component.h"

namespace cny {

// A sound file. Decoding belongs to the device, which keeps what it decoded per file.
class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path file);

    // A clip by path without extension ("sounds/click"): a .wav or .ogg file below the app's data
    // folder. None, with an error in the log, when there is no such file.
    static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::string name_;
    std::filesystem::path file_;
};

using AudioSourceId = std::uint32_t;

// How a source plays; a change applies at once to everything it plays, one-shots included.
struct AudioSourceSettings {
    float volume = 1;   // 0 to 1
    float pitch = 1;    // playback rate: 1 as recorded, 2 an octave up
    bool loop = false;  // the source's own clip starts over at its end; one-shots never loop
    bool mute = false;
};

// Installed in the engine's services under this interface type, by the backend before the first
// scene (`services().Provide<AudioDevice>(std::move(device))`), and kept while sources live.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // `label` names the source in records and messages (its object's name).
    virtual AudioSourceId AddSource(std::string_view label) = 0;
    // Silences the source and forgets it.
    virtual void RemoveSource(AudioSourceId source) = 0;
    virtual void Configure(AudioSourceId source, const AudioSourceSettings& settings) = 0;
    // Starts the source's own clip from its beginning, in place of what it played.
    virtual void Play(AudioSourceId source, const AudioClip& clip) = 0;
    // Plays a clip over whatever the source plays, at the source's volume times `volumeScale`.
    virtual void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volumeScale) = 0;
    // Silences the source's own clip and its one-shots.
    virtual void Stop(AudioSourceId source) = 0;
    // Whether the source's own clip plays (one-shots do not count).
    virtual bool IsPlaying(AudioSourceId source) const = 0;

    // The volume of everything heard, 0 to 1.
    virtual void SetListenerVolume(float volume) = 0;
    virtual float ListenerVolume() const = 0;
};

// Plays sound from its object through the engine's audio device; silent when there is none.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    // The source's own clip, for Play.
    std::shared_ptr<const AudioClip> clip;
    // Plays `clip` each time the source becomes active.
    bool playOnAwake = true;

    float volume() const { return settings_.volume; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float pitch() const { return settings_.pitch; }
    void SetPitch(float pitch);
    bool loop() const { return settings_.loop; }
    void SetLoop(bool loop);
    bool mute() const { return settings_.mute; }
    void SetMute(bool mute);

    // Starts `clip` from its beginning. Warns and plays nothing without a clip or while the
    // source is inactive.
    void Play();
    // Silences the source, one-shots included.
    void Stop();
    bool IsPlaying() const;
    // Plays `sound` once over whatever plays, at volume() × `volumeScale`.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& sound, float volumeScale = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The device with this source on it, when there is a device; adds the source on first use.
    AudioDevice* Device();
    bool CanPlay(const AudioClip* sound) const;
    void Reconfigure();

    AudioSourceSettings settings_;
    AudioDevice* device_ = nullptr;
    AudioSourceId id_ = 0;
};

}  // namespace cny
