/*
 * Acts on losing the focus only; regaining it resumes nothing here.
 */
#include "quiz_components/pause_when_away.h"

namespace Brisvale {

void PauseWhenAway::OnApplicationFocus(bool focused) {
    if (!focused && parts_.onAway) {
        parts_.onAway();
    }
}

}  // namespace Brisvale
