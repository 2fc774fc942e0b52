#pragma once
// The benchmark's fixed corpus: for each total letter count, word lists of 2 to 4 letters each,
// drawn from a fixed generator so every run measures the same lists.
#include <cstdint>
#include <string>
#include <vector>

namespace corpus {

// `count` lists of distinct words whose letters add up to `letters`.
std::vector<std::vector<std::string>> WordLists(int letters, int count);

}  // namespace corpus
