#pragma once
// Whether a player can block a board: take chains that spell words, each leaving the other words
// traceable, until one chain that spells a word leaves the words after it untraceable. The game
// refuses such a chain; a board where none exists never needs to.
#include <cstdint>
#include <string>
#include <vector>

#include "boards/board_trace.h"

struct TakenWord {
    std::size_t word = 0;  // index into the board's words
    Chain chain;
};

enum class BlockingOutcome {
    CannotBlock,  // every chain that spells a word leaves the rest traceable, at every point
    CanBlock,     // `moves` leads there; its last chain blocks
    Undecided,    // the analysis ran past its limit
};

struct BlockingAnalysis {
    BlockingOutcome outcome = BlockingOutcome::Undecided;
    std::vector<TakenWord> moves;
    // Only from FindEveryBlockingChain: for every chain that blocks the board (each word over
    // each set of tiles once), the moves that lead there, ending with it.
    std::vector<std::vector<TakenWord>> everyBlocking;
};

struct BlockingLimits {
    std::int64_t maximumTraces = 200'000;  // traces over all positions before giving up
    // Each trace's own bounds; a trace that runs past them leaves the answer undecided.
    TraceLimits trace;
};

// Explores every position a player can reach from the full board through chains that keep the
// board traceable. `words` must be traceable over the grid's open tiles to begin with.
BlockingAnalysis FindBlockingChain(const TraceGrid& grid, const std::vector<std::u16string>& words,
                                   BlockingLimits limits = {});
// The same for a board whose words were checked traceable (CheckBoard without faults).
BlockingAnalysis FindBlockingChain(const WordBoard& board, BlockingLimits limits = {});
// Goes on past the first blocking chain, through every position a player can reach, and lists
// every chain that blocks (for an author who mends the board); `moves` is the first of them.
BlockingAnalysis FindEveryBlockingChain(const WordBoard& board, BlockingLimits limits = {});
