#pragma once
// Plays a sound once on the audio source of a tagged object, at a random pitch within a range,
// so repeated sounds do not all sound the same. Sounds may overlap.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/audio.h"
#include "platform/component.h"

namespace Brisvale {

class BVLPlaySound final : public cny::Component {
public:
    struct Parts {
        std::shared_ptr<const cny::AudioClip> sound = nullptr;
        std::string soundSourceTag = "GameController";  // "" plays nothing
        bool playOnStart = true;
        glm::vec2 pitchRange{0.9f, 1.1f};  // minimum and maximum pitch, both included
    };
    BVLPlaySound() : BVLPlaySound(Parts{}) {}
    explicit BVLPlaySound(Parts parts);

    void PlaySound();

protected:
    void Start() override;

private:
    Parts parts_;
};

}  // namespace Brisvale
