#pragma once
// A vibration motor that keeps every pattern it was asked to buzz, for tests of what buzzes.
#include <vector>

#include "platform/vibration_service.h"

namespace cny::testing {

class RecordingVibration final : public VibrationService {
public:
    void Vibrate(const std::vector<int>& pattern) override { patterns.push_back(pattern); }

    std::vector<std::vector<int>> patterns;
};

}  // namespace cny::testing
