/*
 * Enabling the object remembers the current selection in previousButton and then selects
 * selectedButton; RevertSelection puts the remembered one back. With forceSelect, Update refills
 * an empty selection but leaves one made elsewhere alone.
 */
#include "quiz_components/select_button.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/widgets/event_system.h"

namespace Brisvale {

BVLSelectButton::BVLSelectButton() {
    Expose("RevertSelection", &BVLSelectButton::RevertSelection);
}

void BVLSelectButton::OnEnable() {
    cny::widgets::EventSystem* focus = Focus();
    if (focus == nullptr) {
        return;
    }
    // Read before SetSelected below, or the control to return to would be lost.
    previousButton = focus->CurrentSelected();
    if (selectedButton != nullptr) {
        focus->SetSelected(selectedButton);
    }
}

void BVLSelectButton::Update() {
    if (!forceSelect || selectedButton == nullptr) {
        return;
    }
    // Asked directly instead of through Focus, whose warning would repeat every frame in a scene
    // without an event system.
    cny::widgets::EventSystem* focus = cny::widgets::EventSystem::Current(engine());
    if (focus != nullptr && focus->CurrentSelected() == nullptr) {
        focus->SetSelected(selectedButton);
    }
}

void BVLSelectButton::RevertSelection() {
    if (cny::widgets::EventSystem* focus = Focus()) {
        focus->SetSelected(previousButton);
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
