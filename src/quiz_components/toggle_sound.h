#pragma once
// A sound on/off control: switches a tagged object's audio source between two volumes, keeps the
// choice in the preference store across app runs, and shows it on this object's image (opaque
// when on, half transparent when off).
#include <string>

#include "common/preference_keys.h"
#include "platform/component.h"

namespace cny {
class AudioSource;
class GameObject;
}  // namespace cny

namespace Brisvale {

class BVLToggleSound final : public cny::Component {
public:
    // Authored.
    std::string soundObjectTag = "GameController";
    // The object whose audio source is controlled; found by soundObjectTag unless authored.
    cny::GameObject* soundObject = nullptr;
    std::string playerPref = PreferenceKeys::kSoundVolume;  // the preference-store key
    float currentState = 1;                                 // the current volume
    float volumeOn = 1;
    float volumeOff = 0;

    BVLToggleSound();

    void ToggleSound();
    void SetSound();
    void StartSound();

protected:
    void Awake() override;

private:
    void FindSoundObject();
    // The controlled audio source; none without a sound object or when it has no source.
    cny::AudioSource* Source() const;
};

}  // namespace Brisvale
