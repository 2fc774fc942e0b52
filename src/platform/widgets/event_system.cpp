/*
 * Turns the pointer, direction keys and submit keys into presses, hovering, focus changes and
 * clicks on the controls drawn on canvases. An update first refreshes layout, then reads one
 * pointer and handles press and release, then hovering, and last the keys, unless another taker
 * claims them. The focused, pressed and hovered controls are remembered between updates, so a
 * control that goes away has to be forgotten here first. Pointer and keys share one hit test,
 * which finds the topmost graphic at a point, so a control covered at its centre can be neither
 * reached nor submitted by keys.
 */
#include "platform/widgets/event_system.h"

#include <cmath>
#include <vector>

#include "platform/engine.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_transform.h"

namespace cny::widgets {
namespace {

// A stick or axis counts as a direction beyond this deflection.
constexpr float kAxisThreshold = 0.5f;

// Walks depth first, parents before children, so the result is in hierarchy order. An inactive
// object hides its whole subtree, even children that are active themselves.
void CollectControls(const GameObject& object, std::vector<Selectable*>& out) {
    if (!object.activeSelf()) {
        return;
    }
    for (Selectable* control : object.GetComponents<Selectable>()) {
        if (control->navigable && control->IsInteractable()) {
            out.push_back(control);
        }
    }
    for (const GameObject* child : object.Children()) {
        CollectControls(*child, out);
    }
}

std::vector<Selectable*> NavigableControls(const Engine& engine) {
    std::vector<Selectable*> controls;
    for (const GameObject* root : engine.RootObjects()) {
        CollectControls(*root, controls);
    }
    return controls;
}

glm::vec2 ScreenCenter(const Selectable& control) {
    const ScreenRect bounds = control.rectTransform().ScreenBounds();
    return bounds.min + bounds.size * 0.5f;
}

// Screen space has y up, so Up is positive. Down leaves the switch for the final return, which
// gives each path a value.
glm::vec2 Vector(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left:
            return {-1.0f, 0.0f};
        case MoveDirection::Right:
            return {1.0f, 0.0f};
        case MoveDirection::Up:
            return {0.0f, 1.0f};
        case MoveDirection::Down:
            break;
    }
    return {0.0f, -1.0f};
}

}  // namespace

EventSystem* EventSystem::Current(const Engine& engine) {
    return engine.FindObjectOfType<EventSystem>();
}

void EventSystem::Start() {
    // A control focused before Start keeps the focus.
    if (firstSelected != nullptr && selected_ == nullptr) {
        SetSelected(firstSelected);
    }
}

void EventSystem::OnDisable() {
    // The controls are told before the pointers are dropped, or they would stay in their pressed
    // or hovered state. No click results.
    if (pressed_) {
        pressed_->SetPressed(false);
    }
    if (hovered_) {
        hovered_->SetHovered(false);
    }
    SetSelected(nullptr);
    pressed_ = nullptr;
    hovered_ = nullptr;
}

void EventSystem::SetSelected(Selectable* control) {
    if (control == selected_) {
        return;
    }
    if (selected_) {
        selected_->SetSelected(false);
    }
    // Set between the two notifications: the new control already counts as selected when it is
    // told.
    selected_ = control;
    if (selected_) {
        selected_->SetSelected(true);
    }
}

// A selected control still gets SetSelected(false), so it must be alive when this is called. A
// pressed or hovered one is dropped without being told.
void EventSystem::Forget(const Selectable& control) {
    if (selected_ == &control) {
        SetSelected(nullptr);
    }
    if (pressed_ == &control) {
        pressed_ = nullptr;
    }
    if (hovered_ == &control) {
        hovered_ = nullptr;
    }
}

void EventSystem::ForgetForGood(const Selectable& control) {
    Forget(control);
    // Forget leaves firstSelected in place, so that navigation can return to it later; here it is
    // cleared too.
    if (firstSelected == &control) {
        firstSelected = nullptr;
    }
}

// Graphics are visited back to front, so the last hit is the topmost. A raycast target without a
// control still blocks what lies behind it. A control that is not interactable is returned as
// well; callers check that themselves.
Selectable* EventSystem::ControlAt(glm::vec2 screenPoint) const {
    const Graphic* top = nullptr;
    VisitGraphicsInDrawOrder(
        engine(), [&](Graphic& graphic, const std::optional<ScreenRect>& clip) {
            if (graphic.raycastTarget && (!clip || clip->Contains(screenPoint)) &&
                graphic.Contains(screenPoint)) {
                top = &graphic;
            }
        });
    if (top == nullptr) {
        return nullptr;
    }
    Selectable* control = top->gameObject().GetComponentInParent<Selectable>();
    return control && control->IsActiveAndEnabled() ? control : nullptr;
}

// Tests the centre point alone: a control whose centre is masked or covered counts as covered,
// even if its edges show.
bool EventSystem::Uncovered(const Selectable& control) const {
    return ControlAt(ScreenCenter(control)) == &control;
}

void EventSystem::CancelPress() {
    if (pressed_) {
        pressed_->SetPressed(false);
        pressed_ = nullptr;
    }
}

void EventSystem::Update() {
    // Hit tests below read the elements' rectangles, so layout has to be current first.
    UpdateAllCanvases(engine());
    const Pointer pointer = ReadPointer();
    HandlePointer(pointer);
    HandleHover(pointer);
    if (keysTaken && keysTaken()) {
        return;
    }
    HandleNavigation();
    HandleSubmit();
}

EventSystem::Pointer EventSystem::ReadPointer() const {
    const Input& input = engine().input();
    Pointer pointer;
    // A touch takes precedence over the mouse and never hovers. A cancelled touch is neither held
    // nor up, so HandlePointer releases the press without a click.
    if (const std::optional<Touch> touch = input.GetTouch(0)) {
        pointer.position = touch->position;
        switch (touch->phase) {
            case TouchPhase::Began:
                pointer.down = true;
                pointer.held = true;
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                pointer.held = true;
                break;
            case TouchPhase::Ended:
                pointer.up = true;
                break;
            case TouchPhase::Canceled:
                pointer.canceled = true;
                break;
        }
        return pointer;
    }
    pointer.position = input.MousePosition();
    pointer.hovers = true;
    pointer.down = input.GetMouseButtonDown(MouseButton::Primary);
    pointer.held = input.GetMouseButton(MouseButton::Primary);
    pointer.up = input.GetMouseButtonUp(MouseButton::Primary);
    return pointer;
}

void EventSystem::HandlePointer(const Pointer& pointer) {
    if (pointer.down) {
        Selectable* target = ControlAt(pointer.position);
        const bool pressable = target && target->IsInteractable();
        // A press anywhere moves the focus: to the pressed control, or away.
        SetSelected(pressable && target->navigable ? target : nullptr);
        if (pressable) {
            pressed_ = target;
            target->SetPressed(true);
            target->OnPointerDown(pointer.position);
        }
    } else if (pressed_ && pointer.held) {
        pressed_->OnDrag(pointer.position);
    }
    // Not an else branch: when a mouse button goes down and up within one frame, the press and its
    // click both happen in this call.
    if (pressed_ && !pointer.held) {
        Selectable* control = pressed_;
        // Cleared before the callbacks, so a click handler that disables this system or cancels
        // the press finds nothing left to release.
        pressed_ = nullptr;
        control->SetPressed(false);
        if (pointer.up && control->IsInteractable() && ControlAt(pointer.position) == control) {
            control->OnClick();
        }
    }
}

void EventSystem::HandleHover(const Pointer& pointer) {
    Selectable* over = pointer.hovers ? ControlAt(pointer.position) : nullptr;
    if (over == hovered_) {
        return;
    }
    if (hovered_) {
        hovered_->SetHovered(false);
    }
    hovered_ = over;
    if (hovered_) {
        hovered_->SetHovered(true);
    }
}

// Yields a step at once for a new direction, then after repeatDelay, then at repeatInterval. With
// 0.4 and 0.1, a direction held from 2.0 s steps at 2.0, 2.4 and 2.5. Tab bypasses the repeat.
// Unscaled time keeps this independent of the game's time scale.
std::optional<MoveDirection> EventSystem::NavigationStep() {
    const Input& input = engine().input();
    // Tab moves on as Down does, Shift+Tab back as Up does.
    if (input.GetKeyDown(Key::Tab)) {
        return input.GetKey(Key::Shift) ? MoveDirection::Up : MoveDirection::Down;
    }
    const float horizontal = input.GetAxis("Horizontal");
    const float vertical = input.GetAxis("Vertical");
    std::optional<MoveDirection> direction;
    if (std::abs(horizontal) >= kAxisThreshold || std::abs(vertical) >= kAxisThreshold) {
        // The stronger axis wins and a tie goes to the horizontal: (0.7, 0.7) gives Right.
        direction = std::abs(horizontal) >= std::abs(vertical)
                        ? (horizontal > 0 ? MoveDirection::Right : MoveDirection::Left)
                        : (vertical > 0 ? MoveDirection::Up : MoveDirection::Down);
    }
    const double now = engine().time().unscaledTime;
    if (!direction) {
        heldDirection_.reset();
        return std::nullopt;
    }
    if (direction != heldDirection_) {
        heldDirection_ = direction;
        nextRepeatAt_ = now + repeatDelay;
        return direction;
    }
    // The small tolerance keeps rounding in the added times from delaying a repeat by a frame.
    if (now + 1e-9 >= nextRepeatAt_) {
        nextRepeatAt_ = now + repeatInterval;
        return direction;
    }
    return std::nullopt;
}

void EventSystem::HandleNavigation() {
    const std::optional<MoveDirection> direction = NavigationStep();
    if (!direction) {
        return;
    }
    // Without a usable focus, the step only picks a starting control and does not move on from it.
    if (selected_ == nullptr || !selected_->IsActiveAndEnabled() || !Uncovered(*selected_)) {
        const bool firstUsable =
            firstSelected && firstSelected->IsInteractable() && Uncovered(*firstSelected);
        SetSelected(firstUsable ? firstSelected : FirstNavigable());
        return;
    }
    // A control that returns true from OnMove has used the step itself, so the focus stays.
    if (selected_->IsInteractable() && selected_->OnMove(*direction)) {
        return;
    }
    if (Selectable* next = NearestInDirection(*selected_, *direction)) {
        SetSelected(next);
        return;
    }
    // Tab goes on across the row at the bottom, Shift+Tab back along the top one.
    const Input& input = engine().input();
    if (input.GetKeyDown(Key::Tab)) {
        const MoveDirection across =
            input.GetKey(Key::Shift) ? MoveDirection::Left : MoveDirection::Right;
        if (Selectable* next = NearestInDirection(*selected_, across)) {
            SetSelected(next);
        }
    }
}

void EventSystem::HandleSubmit() {
    const Input& input = engine().input();
    const bool submit = input.GetKeyDown(Key::Enter) || input.GetKeyDown(Key::Space) ||
                        input.GetKeyDown(Key::GamepadA);
    // Checked again here because the control may have been disabled or covered since it got the
    // focus.
    if (submit && selected_ && selected_->IsInteractable() && Uncovered(*selected_)) {
        selected_->OnSubmit();
    }
}

Selectable* EventSystem::NearestInDirection(const Selectable& from, MoveDirection direction) const {
    const glm::vec2 origin = ScreenCenter(from);
    const glm::vec2 toward = Vector(direction);
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* candidate : NavigableControls(engine())) {
        if (candidate == &from || !Uncovered(*candidate)) {
            continue;
        }
        const glm::vec2 offset = ScreenCenter(*candidate) - origin;
        const float along = glm::dot(offset, toward);
        // Drops what lies behind or exactly beside, and also a control with the same centre, which
        // would make the division below 0 / 0.
        if (along <= 0.0f) {
            continue;
        }
        // Favours controls that are both near and straight ahead.
        const float score = along / glm::dot(offset, offset);
        // Straight ahead at 100 pixels scores 100 / 10000 = 0.01; at (100, 100), or straight ahead
        // at 200, it is 0.005. On a tie the earlier control in the hierarchy stays.
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

Selectable* EventSystem::FirstNavigable() const {
    for (Selectable* control : NavigableControls(engine())) {
        if (Uncovered(*control)) {
            return control;
        }
    }
    // With null, HandleNavigation leaves nothing focused.
    return nullptr;
}

}  // namespace cny::widgets
