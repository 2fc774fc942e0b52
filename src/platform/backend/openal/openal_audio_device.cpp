/*
 * Maps the game's audio sources onto OpenAL sources, all in one context that Open makes current. A
 * source's own clip plays on the OpenAL source it owns, while one-shots borrow a voice from a
 * shared pool and remember their owner, so that Configure and Stop can reach them. Both take their
 * sound from BufferFor, which decodes a file on first use and caches the result, failures
 * included. Calls with an unknown source id have no effect.
 */
#include "platform/backend/openal/openal_audio_device.h"

#include <algorithm>
#include <limits>

#include "platform/backend/openal/sound_decoder.h"
#include "platform/backend/openal/standard_error_to_log.h"
#include "platform/log.h"

namespace cny {
namespace {

// OpenAL takes pitches above 0 only.
constexpr float kLowestPitch = 0.01f;

bool Playing(ALuint alSource) {
    ALint state = AL_STOPPED;
    alGetSourcei(alSource, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Restart(ALuint alSource, const AlBuffer& buffer) {
    // OpenAL refuses a new buffer on a source that is playing or paused, so the stop must come
    // first. It also makes a clip that is already playing start again from the beginning.
    alSourceStop(alSource);
    alSourcei(alSource, AL_BUFFER, static_cast<ALint>(buffer.get()));
    alSourcePlay(alSource);
}

// Sound in this game is not placed in space: sources play at the listener, unattenuated.
void MakeFlat(ALuint alSource) {
    alSourcei(alSource, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(alSource, AL_POSITION, 0, 0, 0);
}

}  // namespace

void OpenALAudioDevice::ContextDestroyer::operator()(ALCcontext* context) const {
    // A context must not be current when it is destroyed.
    if (alcGetCurrentContext() == context) {
        alcMakeContextCurrent(nullptr);
    }
    alcDestroyContext(context);
}

std::unique_ptr<OpenALAudioDevice> OpenALAudioDevice::Open(const char* outputName) {
    DevicePointer device;
    ContextPointer context;
    bool current = false;
    {
        // The guard lives only as long as this block, so it is gone before the warning below is
        // logged.
        const StandardErrorToLog quiet;
        device.reset(alcOpenDevice(outputName));
        // Each stage needs the one before: without a device there is no context, and without a
        // context nothing is made current. On failure the two pointers release what was opened,
        // context before device.
        context.reset(device ? alcCreateContext(device.get(), nullptr) : nullptr);
        current = context && alcMakeContextCurrent(context.get()) == ALC_TRUE;
    }
    if (!current) {
        Log::Warning("No sound output could be opened; the game runs without sound");
        return nullptr;
    }
    return std::unique_ptr<OpenALAudioDevice>(
        new OpenALAudioDevice(std::move(device), std::move(context)));
}

OpenALAudioDevice::OpenALAudioDevice(DevicePointer device, ContextPointer context)
    : device_(std::move(device)), context_(std::move(context)) {
    // Room for the full pool, so adding a voice never moves the ones in use.
    voices_.reserve(kOneShotVoices);
}

OpenALAudioDevice::~OpenALAudioDevice() {
    // Sources let go of their buffers before the buffers are deleted.
    voices_.clear();
    sources_.clear();
    buffers_.clear();
}

AudioSourceId OpenALAudioDevice::AddSource(std::string_view) {
    const AudioSourceId id = nextId_++;
    MakeFlat(sources_[id].own.get());
    return id;
}

void OpenALAudioDevice::RemoveSource(AudioSourceId source) {
    // Erasing the entry deletes only the source's own OpenAL source; its one-shots are in the pool
    // and would play on without this.
    Stop(source);
    sources_.erase(source);
}

void OpenALAudioDevice::Configure(AudioSourceId source, const AudioSourceSettings& settings) {
    auto found = sources_.find(source);
    if (found == sources_.end()) {
        return;
    }
    found->second.settings = settings;
    ApplyTo(found->second.own.get(), settings, 1.0f);
    alSourcei(found->second.own.get(), AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // One-shots that already sound follow the new volume, mute and pitch, each with its own scale.
    // Looping is set on the own source only, so one-shots end by themselves.
    for (const Voice& voice : voices_) {
        if (voice.owner == source) {
            ApplyTo(voice.playing.get(), settings, voice.volumeScale);
        }
    }
}

void OpenALAudioDevice::Play(AudioSourceId source, const AudioClip& clip) {
    auto found = sources_.find(source);
    // The source is looked up first, so a clip for an unknown source is not decoded.
    const AlBuffer* buffer = found == sources_.end() ? nullptr : BufferFor(clip);
    if (buffer != nullptr) {
        Restart(found->second.own.get(), *buffer);
    }
}

void OpenALAudioDevice::PlayOneShot(AudioSourceId source, const AudioClip& clip,
                                    float volumeScale) {
    auto found = sources_.find(source);
    const AlBuffer* buffer = found == sources_.end() ? nullptr : BufferFor(clip);
    // Leaving before FreeVoice matters: with a full pool it would give up a sounding voice for a
    // clip that cannot play.
    if (buffer == nullptr) {
        return;
    }
    Voice& voice = FreeVoice();
    voice.owner = source;
    voice.volumeScale = volumeScale;
    voice.startOrder = nextStartOrder_++;
    // Gain and pitch still hold the values of the voice's last use, so they are set before the new
    // sound starts.
    ApplyTo(voice.playing.get(), found->second.settings, volumeScale);
    Restart(voice.playing.get(), *buffer);
}

void OpenALAudioDevice::Stop(AudioSourceId source) {
    if (auto found = sources_.find(source); found != sources_.end()) {
        alSourceStop(found->second.own.get());
    }
    for (Voice& voice : voices_) {
        if (voice.owner == source) {
            alSourceStop(voice.playing.get());
        }
    }
}

bool OpenALAudioDevice::IsPlaying(AudioSourceId source) const {
    auto found = sources_.find(source);
    return found != sources_.end() && Playing(found->second.own.get());
}

void OpenALAudioDevice::SetListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    alListenerf(AL_GAIN, listenerVolume_);
}

const AlBuffer* OpenALAudioDevice::BufferFor(const AudioClip& clip) {
    auto cached = buffers_.find(clip.file());
    if (cached != buffers_.end()) {
        return cached->second.get();
    }
    // This puts a null entry in the cache before decoding. Every early return below leaves it
    // there, and the next call finds it and returns null without decoding or logging again.
    std::unique_ptr<AlBuffer>& buffer = buffers_[clip.file()];
    std::optional<DecodedSound> sound = DecodeSoundFile(clip.file());
    if (!sound) {
        return nullptr;
    }
    // The byte count must fit ALsizei. With 32 bits that is 2147483647 bytes, so at most
    // 1073741823 samples of two bytes, both channels together.
    if (sound->channels > 2 || sound->samples.size() * sizeof(std::int16_t) >
                                   static_cast<std::size_t>(std::numeric_limits<ALsizei>::max())) {
        Log::Error("Sound \"{0}\" has {1} channels or is too long to play", clip.name(),
                   sound->channels);
        return nullptr;
    }
    // OpenAL keeps an error until it is read; clearing it here makes the check below report only
    // the calls in between.
    alGetError();
    auto made = std::make_unique<AlBuffer>();
    alBufferData(made->get(), sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 sound->samples.data(),
                 static_cast<ALsizei>(sound->samples.size() * sizeof(std::int16_t)),
                 sound->sampleRate);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        Log::Error("Sound \"{0}\" cannot be loaded for playing: {1}", clip.name(),
                   alGetString(error));
        return nullptr;
    }
    // The cache gets the buffer only after a successful upload; until then `made` owns it and
    // deletes it on failure.
    buffer = std::move(made);
    return buffer.get();
}

OpenALAudioDevice::Voice& OpenALAudioDevice::FreeVoice() {
    // A voice that has finished is reused first, then the pool grows up to its limit, and only
    // then is a sounding voice taken.
    auto idle = std::find_if(voices_.begin(), voices_.end(),
                             [](const Voice& voice) { return !Playing(voice.playing.get()); });
    if (idle != voices_.end()) {
        return *idle;
    }
    if (voices_.size() < kOneShotVoices) {
        Voice& added = voices_.emplace_back();
        MakeFlat(added.playing.get());
        return added;
    }
    // Start orders only increase, so the smallest is the oldest: of 5, 9 and 7, the voice with 5
    // is cut off when the caller restarts it.
    return *std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
        return a.startOrder < b.startOrder;
    });
}

void OpenALAudioDevice::ApplyTo(ALuint alSource, const AudioSourceSettings& settings,
                                float volumeScale) const {
    alSourcef(alSource, AL_GAIN, settings.mute ? 0.0f : settings.volume * volumeScale);
    // A pitch of 0 or below becomes 0.01, so the sound plays very slowly instead of the call being
    // refused.
    alSourcef(alSource, AL_PITCH, std::max(settings.pitch, kLowestPitch));
}

}  // namespace cny
