/*
 * Each frame, finds the shortened label under a held pointer, times how long the hold lasts, and
 * opens the card with that label's whole text. held_ and heldSince_ carry the timing from frame to
 * frame, and lifting the pointer closes the card.
 */
#include "quiz_components/whole_text_on_hold.h"

#include <optional>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"

namespace Brisvale {
namespace {

// Where the pointer is held down, none when it is not.
std::optional<glm::vec2> HeldPointer(const cny::Input& input) {
    if (const std::optional<cny::Touch> touch = input.GetTouch(0)) {
        if (touch->phase != cny::TouchPhase::Ended && touch->phase != cny::TouchPhase::Canceled) {
            return touch->position;
        }
        // The mouse is not asked while a touch exists, so a finger lifting in this frame counts as
        // up even if the button still reads as down.
        return std::nullopt;
    }
    if (input.GetMouseButton(cny::MouseButton::Primary)) {
        return input.MousePosition();
    }
    return std::nullopt;
}

bool Inside(glm::vec2 point, const cny::widgets::ScreenRect& rect) {
    return point.x >= rect.min.x && point.y >= rect.min.y && point.x <= rect.min.x + rect.size.x &&
           point.y <= rect.min.y + rect.size.y;
}

}  // namespace

void WholeTextOnHold::Update() {
    if (parts_.card == nullptr || parts_.cardText == nullptr) {
        return;
    }
    const std::optional<glm::vec2> pointer = HeldPointer(engine().input());
    const cny::widgets::Label* under = nullptr;
    for (const cny::widgets::Label* source : parts_.sources) {
        if (pointer && source != nullptr && source->gameObject().ActiveInHierarchy() &&
            source->Shortened() && Inside(*pointer, source->rectTransform().ScreenBounds())) {
            under = source;
            break;
        }
    }
    const double now = engine().time().unscaledTime;
    // Before the card shows, sliding to another label restarts the wait. Once it is up, sliding
    // around leaves it open with its first text, because only a released pointer hides it.
    if (under == nullptr || (held_ != nullptr && under != held_ && !parts_.card->activeSelf())) {
        held_ = under;
        heldSince_ = now;
        if (!pointer) {
            parts_.card->SetActive(false);
        }
        return;
    }
    if (held_ == nullptr) {
        held_ = under;
        heldSince_ = now;
    }
    // With 0.5 seconds, a press first seen at 10.0 opens the card on the first frame at or after
    // 10.5.
    if (!parts_.card->activeSelf() && now - heldSince_ >= parts_.holdSeconds) {
        parts_.cardText->SetText(held_->text());
        parts_.card->SetActive(true);
        if (auto* events = cny::widgets::EventSystem::Current(engine())) {
            events->CancelPress();
        }
    }
}

}  // namespace Brisvale
