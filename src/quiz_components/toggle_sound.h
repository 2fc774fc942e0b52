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
    struct Parts {
        std::string soundObjectTag = "GameController";
        // The object whose audio source is controlled; found by soundObjectTag unless given.
        cny::GameObject* soundObject = nullptr;
        std::string playerPref = PreferenceKeys::kSoundVolume;  // the preference-store key
        float currentState = 1;  // the volume before the store or the source say otherwise
        float volumeOn = 1;
        float volumeOff = 0;
    };
    BVLToggleSound() : BVLToggleSound(Parts{}) {}
    explicit BVLToggleSound(Parts parts);

    void ToggleSound();
    void SetSound();
    void StartSound();
    // Sets the volume to volumeOn or volumeOff.
    void SetSoundOn(bool on);
    float CurrentState() const { return currentState_; }
    bool IsOn() const { return currentState_ == parts_.volumeOn; }
    const std::string& PlayerPref() const { return parts_.playerPref; }

protected:
    void Awake() override;

private:
    void FindSoundObject();
    // The controlled audio source; none without a sound object or when it has no source.
    cny::AudioSource* Source() const;

    Parts parts_;
    float currentState_;
};

}  // namespace Brisvale
