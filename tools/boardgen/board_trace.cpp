/*
 * Lays words on the used, lettered tiles by backtracking. TraceWords checks the board's shape and
 * size, then runs one Tracer. Place starts the next word on a free tile with its first letter,
 * Extend covers a tile, and ExtendToNeighbour steps to a touching one; finishing a word calls
 * Place again for the word after it. covered_ and chains_ hold the current attempt and are undone
 * on failure, so after a success chains_ is the answer.
 */
#include "boardgen/board_trace.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace boardgen {
namespace {

// Depth-first search that lays the words one after the other. Words go in order of their rarest
// letter (fewest tiles first) so that the most constrained choices come first. The tiles covered
// so far determine how many words are placed, so a covered set that once failed fails again: such
// sets are remembered and never searched twice.
class Tracer {
public:
    Tracer(const WordBoard& board, const std::vector<std::u16string>& words, TraceLimits limits)
        : board_(board),
          words_(words),
          limits_(limits),
          covered_(board.wordTiles.size(), false),
          chains_(words.size()) {
        OrderWords();
    }

    TraceResult Run() {
        if (!CountsMatch()) {
            return {TraceOutcome::Untraceable, {}};
        }
        const bool traced = Place(0);
        if (gaveUp_) {
            return {TraceOutcome::TooLarge, {}};
        }
        if (!traced) {
            return {TraceOutcome::Untraceable, {}};
        }
        return {TraceOutcome::Traced, chains_};
    }

private:
    bool Playable(std::int32_t tile) const {
        const WordBoard::WordTile& t = board_.wordTiles[tile];
        return t.used && t.hasLetter;
    }

    bool Free(std::int32_t tile, char16_t letter) const {
        return Playable(tile) && !covered_[tile] && board_.wordTiles[tile].letter == letter;
    }

    // Equal counts mean that no playable tile is left over once all words are placed, so Place
    // need not check that. Rejecting empty words lets Place read word[0] and makes each placed
    // word enlarge the covered set.
    bool CountsMatch() const {
        std::size_t playable = 0;
        for (std::int32_t tile = 0; tile < static_cast<std::int32_t>(covered_.size()); ++tile) {
            playable += Playable(tile) ? 1 : 0;
        }
        const std::size_t letters = std::accumulate(
            words_.begin(), words_.end(), std::size_t{0},
            [](std::size_t sum, const std::u16string& word) { return sum + word.size(); });
        return playable == letters &&
               std::none_of(words_.begin(), words_.end(),
                            [](const std::u16string& word) { return word.empty(); });
    }

    // A word whose rarest letter lies on 1 tile goes before one whose rarest letter lies on 3. At
    // equal rarity the longer word goes first, and full ties keep the input order.
    void OrderWords() {
        std::vector<std::size_t> rarity(words_.size(), 0);
        for (std::size_t w = 0; w < words_.size(); ++w) {
            std::size_t rarest = board_.wordTiles.size();
            for (const char16_t letter : words_[w]) {
                const auto count = std::count_if(
                    board_.wordTiles.begin(), board_.wordTiles.end(),
                    [letter](const auto& tile) { return tile.hasLetter && tile.letter == letter; });
                // A letter found on no tile gives 0, which moves its word to the front and lets
                // the search fail early.
                rarest = std::min(rarest, static_cast<std::size_t>(count));
            }
            rarity[w] = rarest;
        }
        order_.resize(words_.size());
        std::iota(order_.begin(), order_.end(), std::size_t{0});
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return rarity[a] != rarity[b] ? rarity[a] < rarity[b]
                                          : words_[a].size() > words_[b].size();
        });
    }

    bool Place(std::size_t placed) {
        if (placed == order_.size()) {
            return true;
        }
        std::string key = covered_;
        if (failed_.contains(key)) {
            return false;
        }
        const std::u16string& word = words_[order_[placed]];
        for (std::int32_t tile = 0; tile < static_cast<std::int32_t>(covered_.size()); ++tile) {
            if (Free(tile, word[0]) && Extend(placed, 0, tile)) {
                return true;
            }
        }
        // A search cut short by the step limit has not shown that this covered set fails, so it
        // must not be remembered.
        if (!gaveUp_) {
            failed_.insert(std::move(key));
        }
        return false;
    }

    // Puts letter `position` of the word being placed on `tile` and goes on from there.
    bool Extend(std::size_t placed, std::size_t position, std::int32_t tile) {
        // Once gaveUp_ is set, each further Extend fails at once and the recursion unwinds; Run
        // then reports TooLarge instead of Untraceable.
        if (++steps_ > limits_.maximumSteps) {
            gaveUp_ = true;
        }
        if (gaveUp_) {
            return false;
        }
        const std::size_t w = order_[placed];
        const std::u16string& word = words_[w];
        covered_[tile] = true;
        // Indexed by the word's place in the input, not in order_, so the chains line up with the
        // caller's words.
        chains_[w].push_back(tile);
        if (position + 1 == word.size() ? Place(placed + 1)
                                        : ExtendToNeighbour(placed, position, tile)) {
            return true;
        }
        // The undo has to be exact, because covered_ is also the key into failed_.
        covered_[tile] = false;
        chains_[w].pop_back();
        return false;
    }

    bool ExtendToNeighbour(std::size_t placed, std::size_t position, std::int32_t tile) {
        const char16_t next = words_[order_[placed]][position + 1];
        const std::int32_t size = board_.size;
        const std::int32_t row = tile / size;
        const std::int32_t column = tile % size;
        // Clamping keeps a step from running off the edge into another row. With size 4, tile 7 is
        // row 1, column 3, so rows 0 to 2 and columns 2 to 3 are tried. The tile itself is in that
        // range but already covered, so Free rejects it.
        for (std::int32_t r = std::max(row - 1, 0); r <= std::min(row + 1, size - 1); ++r) {
            for (std::int32_t c = std::max(column - 1, 0); c <= std::min(column + 1, size - 1);
                 ++c) {
                const std::int32_t neighbour = r * size + c;
                if (Free(neighbour, next) && Extend(placed, position + 1, neighbour)) {
                    return true;
                }
            }
        }
        return false;
    }

    const WordBoard& board_;
    const std::vector<std::u16string>& words_;
    TraceLimits limits_;
    std::vector<std::size_t> order_;
    std::string covered_;  // one char per tile: cheap to copy as a key
    std::vector<std::vector<std::int32_t>> chains_;
    std::unordered_set<std::string> failed_;
    std::int64_t steps_ = 0;
    bool gaveUp_ = false;
};

}  // namespace

TraceResult TraceWords(const WordBoard& board, const std::vector<std::u16string>& words,
                       TraceLimits limits) {
    // Neighbour indexes are computed from the size, so its square has to equal the tile count. The
    // sign needs its own test: -3 squared is 9, which would match a board of 9 tiles.
    const std::int64_t tiles = std::int64_t{board.size} * board.size;
    if (board.size < 0 || tiles != static_cast<std::int64_t>(board.wordTiles.size())) {
        return {TraceOutcome::Untraceable, {}};
    }
    if (tiles > limits.maximumTiles) {
        return {TraceOutcome::TooLarge, {}};
    }
    return Tracer(board, words, limits).Run();
}

}  // namespace boardgen
