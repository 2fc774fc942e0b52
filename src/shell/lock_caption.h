#pragma once
// Shows a locked button's unlock condition for as long as the button stays locked, so a button
// that the stored scores unlock loses its caption in the same frame.
#include "platform/component.h"

namespace cny::widgets {
class Button;
}  // namespace cny::widgets

class LockCaption final : public cny::Component {
public:
    // Authored.
    const cny::widgets::Button* button = nullptr;
    cny::GameObject* caption = nullptr;

protected:
    void LateUpdate() override;
};
