#pragma once
// Pauses a running game when the player looks away: the window loses the focus, or a phone sends
// the app to the background. What pausing means (the time scale, the pause screen) is the scene's.
#include <functional>
#include <utility>

#include "platform/component.h"

namespace Brisvale {

class PauseWhenAway final : public cny::Component {
public:
    struct Parts {
        // Called each time the app loses the focus while this component is active.
        std::function<void()> onAway = {};
    };
    PauseWhenAway() = default;
    explicit PauseWhenAway(Parts parts) : parts_(std::move(parts)) {}

protected:
    void OnApplicationFocus(bool focused) override;

private:
    Parts parts_;
};

}  // namespace Brisvale
