#pragma once
// The gamepad's Start button, the pause key of a game played from a sofa: pressed, the scene's
// pause action runs (which pauses a running game and resumes a paused one).
#include <functional>
#include <utility>

#include "platform/component.h"

namespace Brisvale {

class PauseOnStartButton final : public cny::Component {
public:
    struct Parts {
        std::function<void()> onStart = {};
    };
    PauseOnStartButton() = default;
    explicit PauseOnStartButton(Parts parts) : parts_(std::move(parts)) {}

protected:
    void Update() override;

private:
    Parts parts_;
};

}  // namespace Brisvale
