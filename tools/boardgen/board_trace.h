#pragma once
// Finds, without the generator, where a board's words lie: for every word a chain of touching
// tiles (horizontal, vertical or diagonal steps) spelling it, the chains together using every
// playable tile exactly once. An exhaustive search of its own, so it can judge the generator's
// output rather than repeat it.
#include <cstdint>
#include <string>
#include <vector>

#include "boards/word_board.h"

namespace boardgen {

enum class TraceOutcome {
    Traced,       // chains holds one chain per word
    Untraceable,  // no such chains exist
    TooLarge,     // the board or the search is beyond what the tracer takes on
};

struct TraceResult {
    TraceOutcome outcome = TraceOutcome::Untraceable;
    // chains[w] = the tile indexes of word w, in letter order.
    std::vector<std::vector<std::int32_t>> chains;
};

struct TraceLimits {
    std::int32_t maximumTiles = 64 * 64;  // bounds the search's recursion depth
    std::int64_t maximumSteps = 50'000'000;
};

// Playable tiles are those that are used and have a letter; `words` are in board order.
TraceResult TraceWords(const WordBoard& board, const std::vector<std::u16string>& words,
                       TraceLimits limits = {});

}  // namespace boardgen
