#include "quiz_components/pause_on_start_button.h"

#include "platform/engine.h"
#include "platform/input.h"

namespace Brisvale {

void PauseOnStartButton::Update() {
    if (onStart && engine().input().GetKeyDown(cny::Key::GamepadStart)) {
        onStart();
    }
}

}  // namespace Brisvale
