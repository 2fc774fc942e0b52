#pragma once
// Vibration in a browser page, through the browser's own call. Installed only on a touch screen
// whose browser offers it (not in an iPhone's Safari, nor on a desktop, which has no motor).
#include <vector>

#include "platform/vibration_service.h"

namespace cny::web {

class PageVibration final : public VibrationService {
public:
    // Whether this page runs on a touch screen whose browser can vibrate.
    static bool Available();

    void Vibrate(const std::vector<int>& pattern) override;
};

}  // namespace cny::web
