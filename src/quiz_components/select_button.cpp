/*
 * Moves the selection to a chosen button when enabled and remembers what was selected before, so
 * RevertSelection can hand it back. With forceSelect, Update also fills an empty selection, but
 * leaves any other selected object alone.
 */
#include "quiz_components/select_button.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/widgets/event_system.h"

namespace Brisvale {

BVLSelectButton::BVLSelectButton(Parts parts) : parts_(parts) {
    Expose("RevertSelection", &BVLSelectButton::RevertSelection);
}

void BVLSelectButton::OnEnable() {
    cny::widgets::EventSystem* focus = Focus();
    if (focus == nullptr) {
        return;
    }
    // Read before SetSelected, or the chosen button itself would be remembered as the previous
    // one.
    previousButton_ = focus->CurrentSelected();
    if (parts_.selectedButton != nullptr) {
        focus->SetSelected(parts_.selectedButton);
    }
}

void BVLSelectButton::Update() {
    if (!parts_.forceSelect || parts_.selectedButton == nullptr) {
        return;
    }
    // Asks for the event system directly because Focus would log a warning every frame in a scene
    // without one.
    cny::widgets::EventSystem* focus = cny::widgets::EventSystem::Current(engine());
    if (focus != nullptr && focus->CurrentSelected() == nullptr) {
        focus->SetSelected(parts_.selectedButton);
    }
}

void BVLSelectButton::RevertSelection() {
    if (cny::widgets::EventSystem* focus = Focus()) {
        focus->SetSelected(previousButton_);
    }
}

cny::widgets::EventSystem* BVLSelectButton::Focus() const {
    cny::widgets::EventSystem* focus = cny::widgets::EventSystem::Current(engine());
    if (focus == nullptr) {
        cny::Log::Warning("BVLSelectButton on \"{0}\": the scene has no event system",
                          gameObject().name());
    }
    return focus;
}

}  // namespace Brisvale
