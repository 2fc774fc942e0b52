/*
 * Each frame this turns recent input into a remembered keys-or-pointer mode, then shows, hides and
 * places the ring from the event system's current selection.
 */
#include "platform/widgets/focus_ring.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/selectable.h"

namespace cny::widgets {

void FocusRing::LateUpdate() {
    if (ring == nullptr) {
        return;
    }
    const Input& input = engine().input();
    for (const Key key :
         {Key::Up, Key::Down, Key::Left, Key::Right, Key::Tab, Key::Enter, Key::Space,
          Key::GamepadA, Key::GamepadUp, Key::GamepadDown, Key::GamepadLeft, Key::GamepadRight}) {
        keysInUse_ = keysInUse_ || input.GetKeyDown(key);
    }
    // Half deflection is the threshold, so a stick resting at 0.2 does not bring the ring up.
    keysInUse_ = keysInUse_ || std::abs(input.GetAxis("Horizontal")) >= 0.5f ||
                 std::abs(input.GetAxis("Vertical")) >= 0.5f;
    // Tested after the keys, so a pointer press in the same frame as a key wins.
    if (input.GetMouseButtonDown(MouseButton::Primary) || input.TouchCount() > 0) {
        keysInUse_ = false;
    }
    const EventSystem* events = EventSystem::Current(engine());
    const Selectable* focused = events != nullptr ? events->CurrentSelected() : nullptr;
    // A non-null focused implies a non-null events, which makes the last call valid.
    const bool shown = keysInUse_ && focused != nullptr && focused->IsActiveAndEnabled() &&
                       focused->gameObject().ActiveInHierarchy() && events->Uncovered(*focused);
    ring->SetActive(shown);
    if (!shown) {
        return;
    }
    const ScreenRect bounds = focused->rectTransform().ScreenBounds();
    RectTransform& rect = EnsureRectTransform(*ring);
    // Zero anchors and pivot let the position below be the rectangle's min corner.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(bounds.min - glm::vec2(margin));
    // Twice the margin, for both sides: at 6, a 200 by 80 control gets 212 by 92.
    rect.SetSizeDelta(bounds.size + glm::vec2(2 * margin));
}

}  // namespace cny::widgets
