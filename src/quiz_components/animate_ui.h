#pragma once
// Plays an intro animation on real time since app start, so it runs to its end while the game is
// paused (time scale 0). The object's animation player holds the clip; this component moves the
// clip's playback position itself each frame and poses the object.
#include <memory>

#include "platform/animation.h"
#include "platform/component.h"

namespace Brisvale {

class BVLAnimateUI final : public cny::Component {
public:
    // Run-time, seconds of real time.
    float currentTime = 0;
    float previousTime = 0;
    float deltaTime = 0;
    // Authored: the clip to play; nothing plays without one.
    std::shared_ptr<const cny::AnimationClip> introAnimation;
    // Taken from the object when the component loads.
    cny::Animation* animationObject = nullptr;
    // Run-time: the playback position in seconds.
    float animationTime = 0;
    bool isAnimating = false;
    // Authored.
    bool playOnEnabled = true;

    BVLAnimateUI();

    void PlayAnimation();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float RealTimeNow() const;
    // Where the animation ends: the player's default clip, or the intro itself when the player
    // has none.
    float EndTime() const;
    void Pose(cny::AnimationState& state, float time);
};

}  // namespace Brisvale
