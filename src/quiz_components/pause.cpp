#include "quiz_components/pause.h"

#include "platform/engine.h"

namespace Brisvale {

BVLPause::BVLPause(Parts parts) : parts_(parts) {
    Expose("Pause", &BVLPause::Pause);
    Expose("Resume", &BVLPause::Resume);
}

void BVLPause::Start() {
    if (parts_.pauseOnStart) {
        Pause();
    }
}

void BVLPause::Pause() {
    // A second pause keeps the scale from before the first, so Resume still un-pauses.
    if (engine().time().timeScale == 0) {
        return;
    }
    prevTimeScale_ = static_cast<float>(engine().time().timeScale);
    engine().time().timeScale = 0;
}

void BVLPause::Resume() {
    engine().time().timeScale = prevTimeScale_;
}

}  // namespace Brisvale
