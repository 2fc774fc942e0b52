#pragma once
// The device's vibration motor, as the game may buzz it. A backend whose device can vibrate
// installs one in the engine's services (`services().Provide<cny::VibrationService>(...)`); with
// none, nothing buzzes and the settings show the choice unavailable.
#include <vector>

namespace cny {

class VibrationService {
public:
    virtual ~VibrationService() = default;

    // Buzzes, pauses, buzzes…: the lengths in milliseconds, the first a buzz. A buzz still going
    // on is cut short by the next one.
    virtual void Vibrate(const std::vector<int>& pattern) = 0;
};

}  // namespace cny
