#pragma once
// The text of a progress file with nothing open: `hints` hints and the given levels (category,
// index) completed, for a test scene to start from.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace puzzle_testing {

inline std::string ProgressText(std::int32_t hints,
                                const std::vector<std::pair<std::string, int>>& completed) {
    std::vector<std::string> levels;
    for (const auto& [category, index] : completed) {
        levels.push_back(fmt::format("\"{};{}\"", category, index));
    }
    return fmt::format(
        "{{\"currentHints\":{},\"activeLevelCategory\":\"\",\"activeLevelIndex\":-1,"
        "\"savedBoardStates\":[],\"completedLevels\":[{}]}}",
        hints, fmt::join(levels, ","));
}

}  // namespace puzzle_testing
