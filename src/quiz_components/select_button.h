#pragma once
// Gives keyboard and gamepad focus to a control while this object is shown (a menu panel), and
// can hand it back to the control that had it before.
#include "platform/component.h"

namespace cny::widgets {
class EventSystem;
class Selectable;
}  // namespace cny::widgets

namespace Brisvale {

class BVLSelectButton final : public cny::Component {
public:
    // Authored: the control to focus.
    cny::widgets::Selectable* selectedButton = nullptr;
    // Run-time: the control that had focus when this object was shown.
    cny::widgets::Selectable* previousButton = nullptr;
    // Authored: take the focus back whenever nothing has it.
    bool forceSelect = false;

    BVLSelectButton();

    void RevertSelection();

protected:
    void OnEnable() override;
    void Update() override;

private:
    // The scene's focus manager; warns when the scene has none.
    cny::widgets::EventSystem* Focus() const;
};

}  // namespace Brisvale
