/*
 * Blends an object's colours towards a moving target in a list. On each unpaused frame
 * AdvanceTarget may step colorIndex_ on, then Update moves the shown colours part of the way to
 * that entry. SetColor jumps straight to a colour and leaves colorIndex_ alone, so the next blend
 * sets off from there.
 */
#include "quiz_components/animate_colors.h"

#include <utility>

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/widgets/image.h"
#include "platform/widgets/sprite_renderer.h"
#include "platform/widgets/world_text.h"

namespace Brisvale {

// parts_ is declared before the two copies, so they read the moved-in values; the copies change at
// run time while the authored ones stay.
BVLAnimateColors::BVLAnimateColors(Parts parts)
    : parts_(std::move(parts)), colorIndex_(parts_.colorIndex), isPaused_(parts_.isPaused) {
    Expose("SetColor", &BVLAnimateColors::SetColor);
    Expose("Pause", &BVLAnimateColors::Pause);
}

void BVLAnimateColors::Start() {
    SetColor();
}

void BVLAnimateColors::SetColor() {
    if (!HasColors()) {
        return;
    }
    const int count = static_cast<int>(parts_.colorList.size());
    // Range leaves count itself out, and one draw serves all targets, so they match.
    const int index = parts_.randomColor ? engine().random().Range(0, count) : 0;
    for (cny::Colored* target : Targets()) {
        target->SetColor(parts_.colorList[static_cast<std::size_t>(index)]);
    }
}

void BVLAnimateColors::Pause(bool pauseState) {
    isPaused_ = pauseState;
}

void BVLAnimateColors::Update() {
    // A pause does not freeze the blend: SetColor runs every paused frame instead.
    if (isPaused_) {
        SetColor();
        return;
    }
    // Must come before the clamp below: an empty list would make last -1, under the lower bound 0.
    if (!HasColors()) {
        return;
    }
    const auto frameTime = static_cast<float>(engine().time().deltaTime);
    if (parts_.changeTime > 0) {
        AdvanceTarget(frameTime);
    }
    // An authored index outside the list approaches the nearest end of it.
    const auto last = static_cast<std::int32_t>(parts_.colorList.size()) - 1;
    const cny::Color& target =
        parts_.colorList[static_cast<std::size_t>(std::clamp(colorIndex_, 0, last))];
    const float fraction = parts_.changeSpeed * frameTime;
    for (cny::Colored* colored : Targets()) {
        colored->SetColor(cny::Lerp(colored->GetColor(), target, fraction));
    }
}

// With changeTime 1 and frames of 0.25 s, four calls bring the count to 0 and the fifth steps the
// index. The count starts at 0, so the very first call steps at once. Without looping the last
// index stays.
void BVLAnimateColors::AdvanceTarget(float frameTime) {
    if (changeTimeCount_ > 0) {
        changeTimeCount_ -= frameTime;
        return;
    }
    changeTimeCount_ = parts_.changeTime;
    const auto count = static_cast<std::int32_t>(parts_.colorList.size());
    if (colorIndex_ + 1 < count) {
        ++colorIndex_;
    } else {
        colorIndex_ = parts_.isLooping ? 0 : count - 1;
    }
}

std::vector<cny::Colored*> BVLAnimateColors::Targets() const {
    std::vector<cny::Colored*> targets;
    const cny::GameObject& object = gameObject();
    if (auto* text = object.GetComponent<cny::widgets::WorldText>()) {
        targets.push_back(text);
    }
    if (auto* sprite = object.GetComponent<cny::widgets::SpriteRenderer>()) {
        targets.push_back(sprite);
    }
    if (auto* image = object.GetComponent<cny::widgets::Image>()) {
        targets.push_back(image);
    }
    return targets;
}

bool BVLAnimateColors::HasColors() {
    if (!parts_.colorList.empty()) {
        return true;
    }
    if (!warnedEmpty_) {
        cny::Log::Warning("BVLAnimateColors on \"{0}\" has no colours to show",
                          gameObject().name());
        warnedEmpty_ = true;
    }
    return false;
}

}  // namespace Brisvale
