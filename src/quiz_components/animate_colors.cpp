/*
 * Moves the colours of the object's text, sprite and image a fraction of the way towards one entry
 * of colorList each frame, while a countdown in game time picks which entry that is. Update drives
 * the cycle through AdvanceTarget; SetColor bypasses it and writes a colour directly, leaving
 * colorIndex and the countdown as they were. Both ask HasColors first, because the indexing that
 * follows needs at least one entry, and both look the widgets up afresh through Targets.
 */
#include "quiz_components/animate_colors.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/widgets/image.h"
#include "platform/widgets/sprite_renderer.h"
#include "platform/widgets/world_text.h"

namespace Brisvale {

BVLAnimateColors::BVLAnimateColors() {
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
    const int count = static_cast<int>(colorList.size());
    const int index = randomColor ? engine().random().Range(0, count) : 0;
    for (cny::Colored* target : Targets()) {
        target->SetColor(colorList[static_cast<std::size_t>(index)]);
    }
}

void BVLAnimateColors::Pause(bool pauseState) {
    isPaused = pauseState;
}

void BVLAnimateColors::Update() {
    if (isPaused) {
        SetColor();
        return;
    }
    if (!HasColors()) {
        return;
    }
    const auto frameTime = static_cast<float>(engine().time().deltaTime);
    if (changeTime > 0) {
        AdvanceTarget(frameTime);
    }
    // An authored index outside the list approaches the nearest end of it.
    const auto last = static_cast<std::int32_t>(colorList.size()) - 1;
    const cny::Color& target = colorList[static_cast<std::size_t>(std::clamp(colorIndex, 0, last))];
    // With changeSpeed 1 and a frame of 0.02 s this is 0.02 of what remains, so the colour closes
    // in ever more slowly instead of arriving at a set time.
    const float fraction = changeSpeed * frameTime;
    for (cny::Colored* colored : Targets()) {
        colored->SetColor(cny::Lerp(colored->GetColor(), target, fraction));
    }
}

void BVLAnimateColors::AdvanceTarget(float frameTime) {
    // The count starts at 0, so with three colours the first call already moves colorIndex from 0
    // to 1; after that the countdown must run out before each move.
    if (changeTimeCount > 0) {
        changeTimeCount -= frameTime;
        return;
    }
    changeTimeCount = changeTime;
    const auto count = static_cast<std::int32_t>(colorList.size());
    if (colorIndex + 1 < count) {
        ++colorIndex;
    } else {
        // Without looping the index rests on the last colour, which also pulls back an authored
        // index beyond the end.
        colorIndex = isLooping ? 0 : count - 1;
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
    if (!colorList.empty()) {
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
