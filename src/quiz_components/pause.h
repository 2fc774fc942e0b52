#pragma once
// Pauses the game by setting the time scale to 0, and resumes it at the scale it had.
#include "platform/component.h"

namespace Brisvale {

class BVLPause final : public cny::Component {
public:
    // Run-time: the time scale before the pause.
    float prevTimeScale = 1;
    // Authored: the scene starts paused.
    bool pauseOnStart = true;

    BVLPause();

    void Pause();
    void Resume();

protected:
    void Start() override;
};

}  // namespace Brisvale
