#pragma once
// The benchmark's fixed corpus: for each total letter count, word lists of 2 to 4 letters each,
// drawn from a fixed generator so every run measures the same lists.
#include <cstdint>
#include <string>
#include <vector>

namespace corpus {

inline constexpr int kLetterPool = 400;

// `count` lists of distinct words whose letters add up to `letters`, drawn from the first
// `alphabet` letters of the pool (few letters make many repeated ones on a board).
std::vector<std::vector<std::string>> WordLists(int letters, int count, int alphabet = kLetterPool);

}  // namespace corpus
