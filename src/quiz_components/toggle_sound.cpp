/*
 * Keeps one volume value in step in three places: the preference store, this object's image and
 * the controlled audio source. Awake loads the value, and the toggle and on/off calls change it;
 * each then goes through SetSound, which writes it out to all three.
 */
#include "quiz_components/toggle_sound.h"

#include <utility>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/widgets/image.h"

namespace Brisvale {

BVLToggleSound::BVLToggleSound(Parts parts)
    : parts_(std::move(parts)), currentState_(parts_.currentState) {
    Expose("ToggleSound", &BVLToggleSound::ToggleSound);
    Expose("SetSound", &BVLToggleSound::SetSound);
    Expose("StartSound", &BVLToggleSound::StartSound);
}

void BVLToggleSound::Awake() {
    FindSoundObject();
    const cny::AudioSource* source = Source();
    // The stored volume wins, then the source's own, then the configured one. SetSound below
    // stores the result, so on a first run the source's volume becomes the saved choice.
    currentState_ =
        engine().prefs().GetFloat(parts_.playerPref, source ? source->volume() : currentState_);
    SetSound();
}

void BVLToggleSound::SetSound() {
    // An object that was not there at Awake can still be picked up here; the value is stored even
    // when none is found.
    FindSoundObject();
    engine().prefs().SetFloat(parts_.playerPref, currentState_);
    if (auto* image = gameObject().GetComponent<cny::widgets::Image>()) {
        image->SetColor(
            image->materialColor.WithAlpha(currentState_ == parts_.volumeOn ? 1.0f : 0.5f));
    }
    if (cny::AudioSource* source = Source()) {
        source->SetVolume(currentState_);
    }
}

void BVLToggleSound::ToggleSound() {
    // Any value other than volumeOn counts as off: from 0.4 with the default volumes, a toggle
    // goes to 1 and the next to 0.
    currentState_ = currentState_ == parts_.volumeOn ? parts_.volumeOff : parts_.volumeOn;
    SetSound();
}

void BVLToggleSound::SetSoundOn(bool on) {
    currentState_ = on ? parts_.volumeOn : parts_.volumeOff;
    SetSound();
}

void BVLToggleSound::StartSound() {
    if (cny::AudioSource* source = Source()) {
        source->Play();
    }
}

void BVLToggleSound::FindSoundObject() {
    // An empty tag turns the search off, without a warning.
    if (parts_.soundObject != nullptr || parts_.soundObjectTag.empty()) {
        return;
    }
    // A music object that arrives with a scene and gives way to the kept one is still tagged
    // until the frame ends; it must not be the one held.
    for (cny::GameObject* tagged : engine().FindAllWithTag(parts_.soundObjectTag)) {
        if (!tagged->IsDestroyed()) {
            parts_.soundObject = tagged;
            break;
        }
    }
    if (parts_.soundObject == nullptr) {
        cny::Log::Warning("BVLToggleSound: no object tagged \"{0}\" to set the volume of",
                          parts_.soundObjectTag);
    }
}

cny::AudioSource* BVLToggleSound::Source() const {
    return parts_.soundObject != nullptr ? parts_.soundObject->GetComponent<cny::AudioSource>()
                                         : nullptr;
}

}  // namespace Brisvale
