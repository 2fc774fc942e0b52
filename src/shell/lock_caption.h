#pragma once
// Shows a locked button's unlock condition for as long as the button stays locked, so a button
// that the stored scores unlock loses its caption in the same frame.
#include "platform/component.h"

namespace cny::widgets {
class Button;
}  // namespace cny::widgets

class LockCaption final : public cny::Component {
public:
    struct Parts {
        const cny::widgets::Button& button;
        cny::GameObject& caption;
    };
    explicit LockCaption(Parts parts) : parts_(parts) {}

protected:
    void LateUpdate() override;

private:
    Parts parts_;
};
