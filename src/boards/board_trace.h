#pragma once
// Finds where words lie on a board: for every word a chain of touching tiles (horizontal, vertical
// or diagonal steps) spelling it, the chains together covering every open tile exactly once. One
// exact search, independent of the generator, serves both the game (a chain is taken only if the
// words left can still be traced over the tiles left) and the authoring tool's checks.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "boards/tile_set.h"
#include "boards/word_board.h"

// Boards beyond this many tiles are not traced: the game's boards are far smaller, and the bound
// keeps every covered set a fixed two machine words.
inline constexpr std::int32_t kMaximumTracedTiles = 100;

using TracedTiles = TileSet<kNarrowTileWords>;
using Chain = std::vector<std::int32_t>;  // tile indexes in letter order

// What tracing needs of a board: its letters and which tiles the words must still cover.
struct TraceGrid {
    std::int32_t size = 0;
    std::vector<char16_t> letters;  // per tile, index = row × size + column
    TracedTiles open;

    // The board's playable tiles (used and lettered) open; none when the board is not square
    // (its tile count differs from size × size) or is larger than kMaximumTracedTiles.
    static std::optional<TraceGrid> Of(const WordBoard& board);
};

enum class TraceOutcome {
    Traced,       // chains holds one chain per word
    Untraceable,  // no such chains exist
    TooLarge,     // the board or the search is beyond what the tracer takes on
};

struct TraceResult {
    TraceOutcome outcome = TraceOutcome::Untraceable;
    std::vector<Chain> chains;  // chains[w] spells word w
    std::int64_t steps = 0;     // the search's work (see TraceLimits)
};

// Bounds on one search. Steps are the search's work (letters laid, positions and walks weighed),
// each about 50 to 100 ns on a desktop, so the bound on steps keeps a decision under 2 ms there (a
// few times that on a phone) whatever the machine's load, and the same on every build: the
// authoring tool refuses a board with a chain that cannot be decided within it, and on any other
// board the outcome is TooLarge, never a guess.
struct TraceLimits {
    std::int64_t maximumSteps = 25'000;  // before the search gives up
    // Positions (tiles left, words left) known to fail are remembered so they are never searched
    // twice; past this many the search goes on without remembering more, which bounds its memory.
    std::size_t maximumRemembered = 1u << 16;
};

// Decides whether `words` can be traced over exactly the grid's open tiles. Fails at once when
// the open tiles' letters are not exactly the words' letters.
TraceResult TraceWords(const TraceGrid& grid, std::span<const std::u16string> words,
                       TraceLimits limits = {});

// Calls `visit` with every chain over open tiles that spells `word`, until `visit` returns false.
void ForEachChain(const TraceGrid& grid, std::u16string_view word,
                  const std::function<bool(const Chain&)>& visit);
