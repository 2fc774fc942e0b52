#pragma once
// Cycles the colour of the object's world text, sprite renderer and image (each that it has)
// through a list: every `changeTime` seconds of game time the next colour becomes the target,
// and the shown colour moves a little towards it every frame.
#include <cstdint>
#include <vector>

#include "platform/color.h"
#include "platform/component.h"

namespace Brisvale {

class BVLAnimateColors final : public cny::Component {
public:
    struct Parts {
        // It should hold at least one colour (with none the cycler does nothing).
        std::vector<cny::Color> colorList = {};
        // The colour approached first.
        std::int32_t colorIndex = 0;
        // Seconds each colour stays the target.
        float changeTime = 1;
        // Each frame covers changeSpeed x frame time of the remaining difference.
        float changeSpeed = 1;
        bool isPaused = false;
        bool isLooping = true;
        bool randomColor = false;
    };
    BVLAnimateColors() : BVLAnimateColors(Parts{}) {}
    explicit BVLAnimateColors(Parts parts);

    // The colour being approached.
    std::int32_t ColorIndex() const { return colorIndex_; }

    // Shows the first colour, or a random one when randomColor is set, at once.
    void SetColor();
    void Pause(bool pauseState);

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<cny::Colored*> Targets() const;
    void AdvanceTarget(float frameTime);
    // Warns once per cycler, so an empty list does not flood the log every frame.
    bool HasColors();

    Parts parts_;
    std::int32_t colorIndex_;
    // Countdown to the next target.
    float changeTimeCount_ = 0;
    bool isPaused_;
    bool warnedEmpty_ = false;
};

}  // namespace Brisvale
