/*
 * Maps an on/off choice to a stored volume and pushes that volume to the tagged audio sources.
 */
#include "shell/sound_choice.h"

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/prefs.h"

bool IsOn(const cny::Prefs& prefs, const SoundChoice& choice) {
    // Exact comparison works because Choose stores volumeOn itself or 0. Another stored value,
    // such as 0.5 for the effects, reads as off.
    return prefs.GetFloat(choice.playerPref, choice.volumeOn) == choice.volumeOn;
}

void Choose(cny::Engine& engine, const SoundChoice& choice, bool on) {
    const float volume = on ? choice.volumeOn : 0.0f;
    engine.prefs().SetFloat(choice.playerPref, volume);
    for (cny::GameObject* object : engine.FindAllWithTag(choice.soundObjectTag)) {
        if (auto* source = object->GetComponent<cny::AudioSource>()) {
            source->SetVolume(volume);
        }
    }
}
