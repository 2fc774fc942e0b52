/*
 * Finds sound files below the data folder and passes each source's playback on to the engine's
 * audio device. A source joins the device late: the first Play or PlayOneShot that passes CanPlay
 * makes Device() fetch the service and obtain an id, and later calls reuse that pair. Settings are
 * kept in the source, so setters work before then. The device pointer is borrowed and used again
 * in the destructor, so the device must outlive its sources.
 */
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
    // On Windows "C:click" is not absolute, yet joining it would discard the data folder, hence
    // the root name test.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name() ||
        std::any_of(relative.begin(), relative.end(),
                    [](const std::filesystem::path& part) { return part == ".."; })) {
        return std::nullopt;
    }
    // When both files exist, the .wav wins.
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path candidate = Resources::ApplicationDataPath() / relative;
        // Appending keeps dots in the name: "sounds/a.b" becomes "sounds/a.b.wav", where replacing
        // the extension would lose ".b".
        candidate += extension;
        std::error_code error;
        // With an error code a failed lookup counts as not found instead of throwing.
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
    // Device() has to run before id_ is read, since it may be what assigns it.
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
        // A negative scale becomes 0; values above 1 go to the device unchanged.
        device->PlayOneShot(id_, *sound, std::max(volumeScale, 0.0f));
    }
}

void AudioSource::OnEnable() {
    // Testing the clip here spares a source without one the warning from CanPlay.
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

AudioDevice* AudioSource::Device() {
    // A missing device is not remembered, so a later call looks again.
    if (device_ == nullptr) {
        device_ = engine().services().Get<AudioDevice>();
        if (device_ != nullptr) {
            id_ = device_->AddSource(gameObject().name());
            // Hands over whatever the setters stored while Reconfigure had no device to tell.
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
