#pragma once
// The gamepad's Start button, the pause key of a game played from a sofa: pressed, the scene's
// pause action runs (which pauses a running game and resumes a paused one).
#include <functional>

#include "platform/component.h"

namespace Brisvale {

class PauseOnStartButton final : public cny::Component {
public:
    std::function<void()> onStart;

protected:
    void Update() override;
};

}  // namespace Brisvale
