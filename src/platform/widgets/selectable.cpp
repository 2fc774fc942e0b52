/*
 * Reduces the interactable, pressed, selected and hovered flags to one state and tints the target
 * graphic with that state's colour. Each change of a flag ends in RefreshLook(), and LateUpdate()
 * repeats it, so nothing has to track which tint was applied last. Hover, press and focus arrive
 * from the EventSystem through the private setters.
 */
#include "platform/widgets/selectable.h"

#include "platform/game_object.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_transform.h"

namespace cny::widgets {

void Selectable::OnAttached() {
    rect_ = &EnsureRectTransform(gameObject());
}

void Selectable::Awake() {
    RefreshLook();
}

Graphic* Selectable::Target() const {
    return targetGraphic ? targetGraphic : gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    RefreshLook();
}

// Hover and press are cleared here so that a control switched on again does not come back
// highlighted or pressed; selected_ is not touched directly.
void Selectable::OnDisable() {
    if (EventSystem* events = EventSystem::Current(engine())) {
        events->Forget(*this);
    }
    hovered_ = false;
    pressed_ = false;
    RefreshLook();
}

void Selectable::LateUpdate() {
    RefreshLook();
}

void Selectable::OnDestroy() {
    if (EventSystem* events = EventSystem::Current(engine())) {
        events->ForgetForGood(*this);
    }
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    RefreshLook();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled();
}

// The order of the checks is the priority: a focused control under the mouse shows Selected, and a
// press shows over both. Only interactable_ counts for Disabled here, not whether the component is
// enabled.
Selectable::State Selectable::CurrentState() const {
    if (!interactable_) {
        return State::Disabled;
    }
    if (pressed_) {
        return State::Pressed;
    }
    if (selected_) {
        return State::Selected;
    }
    return hovered_ ? State::Highlighted : State::Normal;
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current(engine())) {
        events->SetSelected(this);
    }
}

void Selectable::SetHovered(bool hovered) {
    hovered_ = hovered;
    RefreshLook();
}

void Selectable::SetPressed(bool pressed) {
    pressed_ = pressed;
    RefreshLook();
}

void Selectable::SetSelected(bool selected) {
    selected_ = selected;
    RefreshLook();
}

void Selectable::RefreshLook() {
    Graphic* target = Target();
    if (target == nullptr) {
        return;
    }
    switch (CurrentState()) {
        case State::Normal:
            target->SetTint(colors.normal);
            break;
        case State::Highlighted:
            target->SetTint(colors.highlighted);
            break;
        case State::Pressed:
            target->SetTint(colors.pressed);
            break;
        case State::Selected:
            target->SetTint(colors.selected);
            break;
        case State::Disabled:
            target->SetTint(colors.disabled);
            break;
    }
}

}  // namespace cny::widgets
