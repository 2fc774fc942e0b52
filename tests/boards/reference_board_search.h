#pragma once
// A plain, step-by-step reading of the board generator's search, kept apart from the production
// search so that tests can check that the faster search lays out exactly the same board for the
// same seed. It is deliberately naive: it builds every list in full, copies boards eagerly and
// remembers nothing between steps. No time limit and no stop requests.
#include <cstdint>
#include <string>
#include <vector>

#include "boards/word_board.h"

namespace reference {

// The board that one attempt produces from `words` (UTF-16) with `seed`; `complete` tells whether
// the search succeeded.
struct Result {
    WordBoard board;
    bool complete = false;
};
Result GenerateBoard(const std::vector<std::u16string>& words, std::int32_t seed);

}  // namespace reference
