/*
 * Steps a clip by hand: PlayAnimation makes sure the player has the clip, resets the position and
 * the clock reading and sets isAnimating, then Update poses the object and adds the real time
 * since the previous frame. Awake has to fetch the animation player first, or PlayAnimation can
 * only warn. The run closes with one pose at EndTime, after which Update stays idle until the next
 * PlayAnimation.
 */
#include "quiz_components/animate_ui.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace Brisvale {

BVLAnimateUI::BVLAnimateUI() {
    Expose("PlayAnimation", &BVLAnimateUI::PlayAnimation);
}

void BVLAnimateUI::Awake() {
    currentTime = previousTime = RealTimeNow();
    animationObject = gameObject().GetComponent<cny::Animation>();
}

void BVLAnimateUI::OnEnable() {
    if (playOnEnabled) {
        PlayAnimation();
    }
}

void BVLAnimateUI::PlayAnimation() {
    if (!introAnimation) {
        return;
    }
    if (animationObject == nullptr) {
        cny::Log::Warning("BVLAnimateUI on \"{0}\" has no animation player", gameObject().name());
        return;
    }
    if (animationObject->GetState(introAnimation->name()) == nullptr) {
        animationObject->AddClip(introAnimation, introAnimation->name());
    }
    animationTime = 0;
    // Restarting the clock here keeps the time before this call out of the first deltaTime, which
    // would otherwise jump ahead into the clip.
    currentTime = previousTime = RealTimeNow();
    isAnimating = true;
    animationObject->Play(introAnimation->name());
}

void BVLAnimateUI::Update() {
    if (!introAnimation || !isAnimating || animationObject == nullptr) {
        return;
    }
    cny::AnimationState* state = animationObject->GetState(introAnimation->name());
    if (state == nullptr) {
        isAnimating = false;
        return;
    }
    const float now = RealTimeNow();
    deltaTime = now - previousTime;
    currentTime = previousTime = now;
    Pose(*state, animationTime);
    animationTime += deltaTime;
    const float end = EndTime();
    if (animationTime >= end) {
        // A step can overshoot: 0.98 s plus 0.05 s passes an end of 1 s, so the last pose is set
        // at exactly 1 s.
        Pose(*state, end);
        isAnimating = false;
    }
}

float BVLAnimateUI::RealTimeNow() const {
    return static_cast<float>(engine().time().realtimeSinceStartup);
}

float BVLAnimateUI::EndTime() const {
    const auto& defaultClip = animationObject->clip();
    return defaultClip ? defaultClip->Length() : introAnimation->Length();
}

void BVLAnimateUI::Pose(cny::AnimationState& state, float time) {
    state.time = time;
    // Sampled through the clip rather than the player: the player stops a state that it has
    // itself run to its end, and would then no longer pose it.
    state.clip().Sample(gameObject(), state.SampleTime());
}

}  // namespace Brisvale
