/*
 * Polls the gamepad's Start key each frame; an empty action is skipped, since calling it would
 * throw.
 */
#include "quiz_components/pause_on_start_button.h"

#include "platform/engine.h"
#include "platform/input.h"

namespace Brisvale {

void PauseOnStartButton::Update() {
    if (parts_.onStart && engine().input().GetKeyDown(cny::Key::GamepadStart)) {
        parts_.onStart();
    }
}

}  // namespace Brisvale
