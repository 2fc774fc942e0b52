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
    struct Parts {
        // The control to focus.
        cny::widgets::Selectable* selectedButton = nullptr;
        // Take the focus back whenever nothing has it.
        bool forceSelect = false;
    };
    BVLSelectButton() : BVLSelectButton(Parts{}) {}
    explicit BVLSelectButton(Parts parts);

    void RevertSelection();
    // The control that had focus when this object was shown.
    cny::widgets::Selectable* PreviousButton() const { return previousButton_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    // The scene's focus manager; warns when the scene has none.
    cny::widgets::EventSystem* Focus() const;

    Parts parts_;
    cny::widgets::Selectable* previousButton_ = nullptr;
};

}  // namespace Brisvale
