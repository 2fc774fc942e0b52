/*
 * Drives a clip by hand from the real-time clock. PlayAnimation registers the clip if needed,
 * rewinds and sets isAnimating_; Update then poses the object at animationTime_, adds the real
 * time passed and clears the flag at the end. Awake must have found the player first, otherwise
 * PlayAnimation only warns.
 */
#include "quiz_components/animate_ui.h"

#include <utility>

#include "platform/engine.h"
#include "platform/log.h"

namespace Brisvale {

BVLAnimateUI::BVLAnimateUI(Parts parts) : parts_(std::move(parts)) {
    Expose("PlayAnimation", &BVLAnimateUI::PlayAnimation);
}

void BVLAnimateUI::Awake() {
    currentTime_ = previousTime_ = RealTimeNow();
    animationObject_ = gameObject().GetComponent<cny::Animation>();
}

void BVLAnimateUI::OnEnable() {
    if (parts_.playOnEnabled) {
        PlayAnimation();
    }
}

void BVLAnimateUI::PlayAnimation() {
    if (!parts_.introAnimation) {
        return;
    }
    if (animationObject_ == nullptr) {
        cny::Log::Warning("BVLAnimateUI on \"{0}\" has no animation player", gameObject().name());
        return;
    }
    if (animationObject_->GetState(parts_.introAnimation->name()) == nullptr) {
        animationObject_->AddClip(parts_.introAnimation, parts_.introAnimation->name());
    }
    animationTime_ = 0;
    // Update leaves previousTime_ untouched while idle, so without this a replay after 10 idle
    // seconds would open with a 10 s step.
    currentTime_ = previousTime_ = RealTimeNow();
    isAnimating_ = true;
    animationObject_->Play(parts_.introAnimation->name());
}

void BVLAnimateUI::Update() {
    if (!parts_.introAnimation || !isAnimating_ || animationObject_ == nullptr) {
        return;
    }
    cny::AnimationState* state = animationObject_->GetState(parts_.introAnimation->name());
    if (state == nullptr) {
        isAnimating_ = false;
        return;
    }
    const float now = RealTimeNow();
    deltaTime_ = now - previousTime_;
    currentTime_ = previousTime_ = now;
    // Posed before the step is added, so the first frame shows position 0.
    Pose(*state, animationTime_);
    animationTime_ += deltaTime_;
    const float end = EndTime();
    if (animationTime_ >= end) {
        // The last step may overshoot: from 0.75 with a step of 0.5 and an end at 1, the time
        // reaches 1.25, yet the final pose is taken at 1.
        Pose(*state, end);
        isAnimating_ = false;
    }
}

float BVLAnimateUI::RealTimeNow() const {
    return static_cast<float>(engine().time().realtimeSinceStartup);
}

// Needs both a player and an intro clip, which Update checks before calling.
float BVLAnimateUI::EndTime() const {
    const auto& defaultClip = animationObject_->clip();
    return defaultClip ? defaultClip->Length() : parts_.introAnimation->Length();
}

void BVLAnimateUI::Pose(cny::AnimationState& state, float time) {
    state.time = time;
    // Sampled through the clip rather than the player: the player stops a state that it has
    // itself run to its end, and would then no longer pose it.
    state.clip().Sample(gameObject(), state.SampleTime());
}

}  // namespace Brisvale
