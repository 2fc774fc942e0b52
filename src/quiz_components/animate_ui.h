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
    struct Parts {
        // The clip to play; nothing plays without one.
        std::shared_ptr<const cny::AnimationClip> introAnimation = nullptr;
        bool playOnEnabled = true;
    };
    BVLAnimateUI() : BVLAnimateUI(Parts{}) {}
    explicit BVLAnimateUI(Parts parts);

    void PlayAnimation();
    bool IsAnimating() const { return isAnimating_; }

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

    Parts parts_;
    // Seconds of real time.
    float currentTime_ = 0;
    float previousTime_ = 0;
    float deltaTime_ = 0;
    // Taken from the object when the component loads.
    cny::Animation* animationObject_ = nullptr;
    // The playback position in seconds.
    float animationTime_ = 0;
    bool isAnimating_ = false;
};

}  // namespace Brisvale
