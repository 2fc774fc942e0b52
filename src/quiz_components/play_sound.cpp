/*
 * Sets a fresh random pitch on the tagged object's audio source and then plays the clip on it as a
 * one-shot. An empty tag or a missing clip ends the call silently, while a missing object or
 * source logs a warning.
 */
#include "quiz_components/play_sound.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace Brisvale {

BVLPlaySound::BVLPlaySound() {
    Expose("PlaySound", &BVLPlaySound::PlaySound);
}

void BVLPlaySound::Start() {
    if (playOnStart) {
        PlaySound();
    }
}

void BVLPlaySound::PlaySound() {
    if (soundSourceTag.empty() || !sound) {
        return;
    }
    // Looked up on every call, so no pointer is held to an object that a scene change may destroy.
    cny::GameObject* object = engine().FindWithTag(soundSourceTag);
    if (object == nullptr) {
        cny::Log::Warning("BVLPlaySound: no object tagged \"{0}\" to play {1}", soundSourceTag,
                          sound->name());
        return;
    }
    auto* source = object->GetComponent<cny::AudioSource>();
    if (source == nullptr) {
        cny::Log::Warning("BVLPlaySound: \"{0}\" has no audio source to play {1}", object->name(),
                          sound->name());
        return;
    }
    // The pitch stays on the source for whatever it plays next.
    source->SetPitch(engine().random().Range(pitchRange.x, pitchRange.y));
    source->PlayOneShot(sound);
}

}  // namespace Brisvale
