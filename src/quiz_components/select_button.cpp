#include "quiz_components/select_button.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/event_system.h"

namespace Brisvale {

BVLSelectButton::BVLSelectButton() {
    Expose("RevertSelection", &BVLSelectButton::RevertSelection);
}

void BVLSelectButton::OnEnable() {
    cny::ui::EventSystem* focus = Focus();
    if (focus == nullptr) {
        return;
    }
    previousButton = focus->CurrentSelected();
    if (selectedButton != nullptr) {
        focus->SetSelected(selectedButton);
    }
}

void BVLSelectButton::Update() {
    if (!forceSelect || selectedButton == nullptr) {
        return;
    }
    cny::ui::EventSystem* focus = cny::ui::EventSystem::Current(engine());
    if (focus != nullptr && focus->CurrentSelected() == nullptr) {
        focus->SetSelected(selectedButton);
    }
}

void BVLSelectButton::RevertSelection() {
    if (cny::ui::EventSystem* focus = Focus()) {
        focus->SetSelected(previousButton);
    }
}

cny::ui::EventSystem* BVLSelectButton::Focus() const {
    cny::ui::EventSystem* focus = cny::ui::EventSystem::Current(engine());
    if (focus == nullptr) {
        cny::Log::Warning("BVLSelectButton on \"{0}\": the scene has no event system",
                          gameObject().name());
    }
    return focus;
}

}  // namespace Brisvale
