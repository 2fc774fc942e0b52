#pragma once
// Pauses the game by setting the time scale to 0, and resumes it at the scale it had.
#include "platform/component.h"

namespace Brisvale {

class BVLPause final : public cny::Component {
public:
    struct Parts {
        // The scene starts paused.
        bool pauseOnStart = true;
    };
    BVLPause() : BVLPause(Parts{}) {}
    explicit BVLPause(Parts parts);

    void Pause();
    void Resume();

protected:
    void Start() override;

private:
    Parts parts_;
    // The time scale before the pause.
    float prevTimeScale_ = 1;
};

}  // namespace Brisvale
