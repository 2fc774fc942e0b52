/*
 * Finds the tagged object anew for each play, gives its audio source a random pitch and plays the
 * sound on it. A missing tag or sound ends the call silently, while a missing object or source is
 * logged.
 */
#include "quiz_components/play_sound.h"

#include <utility>

#include "platform/engine.h"
#include "platform/log.h"

namespace Brisvale {

BVLPlaySound::BVLPlaySound(Parts parts) : parts_(std::move(parts)) {
    Expose("PlaySound", &BVLPlaySound::PlaySound);
}

void BVLPlaySound::Start() {
    if (parts_.playOnStart) {
        PlaySound();
    }
}

void BVLPlaySound::PlaySound() {
    if (parts_.soundSourceTag.empty() || !parts_.sound) {
        return;
    }
    cny::GameObject* object = engine().FindWithTag(parts_.soundSourceTag);
    if (object == nullptr) {
        cny::Log::Warning("BVLPlaySound: no object tagged \"{0}\" to play {1}",
                          parts_.soundSourceTag, parts_.sound->name());
        return;
    }
    // Checked before the pitch is touched, so a call that cannot play changes nothing.
    auto* source = object->GetComponent<cny::AudioSource>();
    if (source == nullptr) {
        cny::Log::Warning("BVLPlaySound: \"{0}\" has no audio source to play {1}", object->name(),
                          parts_.sound->name());
        return;
    }
    // The pitch stays on the source for whatever it plays next.
    source->SetPitch(engine().random().Range(parts_.pitchRange.x, parts_.pitchRange.y));
    source->PlayOneShot(parts_.sound);
}

}  // namespace Brisvale
