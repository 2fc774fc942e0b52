/*
 * Keeps the volume in currentState, which SetSound pushes to the preference store, the image's
 * alpha and the audio source. Awake fills it from the stored preference and ToggleSound flips it,
 * and both finish in SetSound. Unless soundObject is authored, FindSoundObject has to succeed
 * before Source can return anything; it keeps what it finds, and SetSound searches again while
 * there is nothing.
 */
#include "quiz_components/toggle_sound.h"

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/widgets/image.h"

namespace Brisvale {

BVLToggleSound::BVLToggleSound() {
    Expose("ToggleSound", &BVLToggleSound::ToggleSound);
    Expose("SetSound", &BVLToggleSound::SetSound);
    Expose("StartSound", &BVLToggleSound::StartSound);
}

void BVLToggleSound::Awake() {
    FindSoundObject();
    const cny::AudioSource* source = Source();
    // The stored volume comes first, then the source's own volume, and without a source the
    // authored currentState.
    currentState = engine().prefs().GetFloat(playerPref, source ? source->volume() : currentState);
    SetSound();
}

void BVLToggleSound::SetSound() {
    FindSoundObject();
    engine().prefs().SetFloat(playerPref, currentState);
    if (auto* image = gameObject().GetComponent<cny::widgets::Image>()) {
        image->SetColor(image->materialColor.WithAlpha(currentState == volumeOn ? 1.0f : 0.5f));
    }
    if (cny::AudioSource* source = Source()) {
        source->SetVolume(currentState);
    }
}

void BVLToggleSound::ToggleSound() {
    // Any volume other than volumeOn counts as off: with 1 and 0 as the two volumes, a stored 0.4
    // toggles to 1.
    currentState = currentState == volumeOn ? volumeOff : volumeOn;
    SetSound();
}

void BVLToggleSound::StartSound() {
    if (cny::AudioSource* source = Source()) {
        source->Play();
    }
}

void BVLToggleSound::FindSoundObject() {
    if (soundObject != nullptr || soundObjectTag.empty()) {
        return;
    }
    // A music object that arrives with a scene and gives way to the kept one is still tagged
    // until the frame ends; it must not be the one held.
    for (cny::GameObject* tagged : engine().FindAllWithTag(soundObjectTag)) {
        if (!tagged->IsDestroyed()) {
            soundObject = tagged;
            break;
        }
    }
    if (soundObject == nullptr) {
        cny::Log::Warning("BVLToggleSound: no object tagged \"{0}\" to set the volume of",
                          soundObjectTag);
    }
}

cny::AudioSource* BVLToggleSound::Source() const {
    return soundObject != nullptr ? soundObject->GetComponent<cny::AudioSource>() : nullptr;
}

}  // namespace Brisvale
