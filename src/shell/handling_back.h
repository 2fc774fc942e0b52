#pragma once
// The device back key (Escape on desktop, B on a gamepad), one component for every scene: when
// the key is released, the scene's back action runs; a scene that sets none quits the app, as the
// start menu does. The key going down does nothing.
#include <functional>
#include <utility>

#include "platform/component.h"

class HandlingBack final : public cny::Component {
public:
    struct Parts {
        // What the back key does in this scene; none quits the app.
        std::function<void()> onBack = {};
    };
    HandlingBack() = default;
    explicit HandlingBack(Parts parts) : parts_(std::move(parts)) {}

protected:
    void Update() override;

private:
    Parts parts_;
};
