/*
 * Merges touch and mouse into one pointer that callers poll. Position and path come from touch 0
 * whenever it exists and from the mouse otherwise, while a press or release counts from either
 * source.
 */
#include "common/pointer_input.h"

#include <optional>

#include "platform/input.h"

namespace Utilities {
namespace {

// No touch matches no phase, so the callers need no check of their own.
bool FirstTouchIs(const cny::Input& input, cny::TouchPhase phase) {
    const std::optional<cny::Touch> touch = input.GetTouch(0);
    return touch && touch->phase == phase;
}

}  // namespace

bool MouseDown(const cny::Input& input) {
    return input.GetMouseButtonDown(cny::MouseButton::Primary) ||
           FirstTouchIs(input, cny::TouchPhase::Began);
}

bool MouseUp(const cny::Input& input) {
    return input.GetMouseButtonUp(cny::MouseButton::Primary) ||
           FirstTouchIs(input, cny::TouchPhase::Ended);
}

bool PointerCancelled(const cny::Input& input) {
    return FirstTouchIs(input, cny::TouchPhase::Canceled);
}

glm::vec2 MousePosition(const cny::Input& input) {
    // Input and the UI's screen bounds share one space (pixels, origin bottom-left, y up), so the
    // position needs no mapping.
    if (const std::optional<cny::Touch> touch = input.GetTouch(0)) {
        return touch->position;
    }
    return input.MousePosition();
}

std::vector<cny::PointerSample> PointerPath(const cny::Input& input) {
    if (const std::optional<cny::Touch> touch = input.GetTouch(0)) {
        // Both sources fall back to a single sample when their path is empty, so the result always
        // holds at least one.
        if (!touch->path.empty()) {
            return touch->path;
        }
        // A touch that ended or was cancelled gives a sample marked up; in any other phase it is
        // down.
        return {{touch->position, touch->phase != cny::TouchPhase::Ended &&
                                      touch->phase != cny::TouchPhase::Canceled}};
    }
    if (!input.MousePath().empty()) {
        return input.MousePath();
    }
    return {{input.MousePosition(), input.GetMouseButton(cny::MouseButton::Primary)}};
}

}  // namespace Utilities
