/*
 * Two depth-first searches walk chains of touching tiles over a TraceGrid, sharing
 * ForEachNeighbour, in which a true result ends the walk at once. TraceWords first rejects grids
 * whose letters cannot match the words, then lets Tracer lay the words in turn: Place picks a
 * starting tile, Extend adds letters and calls Place again for the next word, and failures undo
 * themselves on the way back. ForEachChain handles a single word and reports its chains to a
 * visitor instead of covering the grid.
 */
#include "boards/board_trace.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace {

// Calls `visit` for every open tile that touches `tile` (the eight neighbours, diagonals too).
template <typename Visit>
bool ForEachNeighbour(std::int32_t size, std::int32_t tile, Visit visit) {
    // Only the grid's edges limit the tiles visited here, so each visitor checks for itself
    // whether a tile is open. With size 4, tile 4 is row 1, column 0, and the visit goes to 0, 1,
    // 5, 8 and 9.
    const std::int32_t row = tile / size;
    const std::int32_t column = tile % size;
    for (std::int32_t r = std::max(row - 1, 0); r <= std::min(row + 1, size - 1); ++r) {
        for (std::int32_t c = std::max(column - 1, 0); c <= std::min(column + 1, size - 1); ++c) {
            const std::int32_t neighbour = r * size + c;
            if (neighbour != tile && visit(neighbour)) {
                return true;
            }
        }
    }
    return false;
}

// The open tiles hold exactly the words' letters, as many of each, and no word is empty.
bool LettersAddUp(const TraceGrid& grid, std::span<const std::u16string> words) {
    std::u16string needed;
    for (const std::u16string& word : words) {
        if (word.empty()) {
            return false;
        }
        needed += word;
    }
    if (static_cast<std::int32_t>(needed.size()) != grid.open.Count()) {
        return false;
    }
    std::u16string held;
    for (const std::int32_t tile : grid.open) {
        held += grid.letters[tile];
    }
    // Sorting makes the comparison ignore order but count repeats. Tracer relies on this match:
    // once every word is placed, no open tile can be left over.
    std::sort(needed.begin(), needed.end());
    std::sort(held.begin(), held.end());
    return needed == held;
}

// Depth-first search that lays the words one after the other. Words go in order of their rarest
// letter (fewest open tiles first) so that the most constrained choices come first. The tiles left
// determine how many words are placed, so a set of tiles left that once failed fails again.
class Tracer {
public:
    Tracer(const TraceGrid& grid, std::span<const std::u16string> words, TraceLimits limits)
        : grid_(grid), words_(words), limits_(limits), left_(grid.open), chains_(words.size()) {
        OrderWords();
    }

    TraceResult Run() {
        const bool traced = Place(0);
        // Checked before the result because a search cut short also comes back false, which would
        // otherwise read as proof that no tracing exists.
        if (gaveUp_) {
            return {TraceOutcome::TooLarge, {}};
        }
        if (!traced) {
            return {TraceOutcome::Untraceable, {}};
        }
        return {TraceOutcome::Traced, chains_};
    }

private:
    bool Free(std::int32_t tile, char16_t letter) const {
        return left_.Contains(tile) && grid_.letters[tile] == letter;
    }

    void OrderWords() {
        std::vector<std::int32_t> rarity(words_.size(), 0);
        for (std::size_t w = 0; w < words_.size(); ++w) {
            // A word is as rare as its scarcest letter: with three open A tiles and one B, "AB"
            // gets 1. On a tie the longer word goes first, and the stable sort keeps the caller's
            // order after that.
            std::int32_t rarest = grid_.open.Count();
            for (const char16_t letter : words_[w]) {
                const auto count =
                    std::count_if(grid_.open.begin(), grid_.open.end(),
                                  [&](std::int32_t t) { return grid_.letters[t] == letter; });
                rarest = std::min(rarest, static_cast<std::int32_t>(count));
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
        if (failed_.contains(left_)) {
            return false;
        }
        // The loop walks a copy because Extend changes left_ while it runs; a failed Extend has
        // put it back by the time the next tile is tried.
        const TracedTiles before = left_;
        const char16_t first = words_[order_[placed]][0];
        for (const std::int32_t tile : before) {
            if (Free(tile, first) && Extend(placed, 0, tile)) {
                return true;
            }
        }
        // After giving up, a failure proves nothing, so the set must not be remembered as
        // hopeless.
        if (!gaveUp_ && failed_.size() < limits_.maximumRemembered) {
            failed_.insert(before);
        }
        return false;
    }

    // Puts letter `position` of the word being placed on `tile` and goes on from there.
    bool Extend(std::size_t placed, std::size_t position, std::int32_t tile) {
        if (++steps_ > limits_.maximumSteps) {
            gaveUp_ = true;
        }
        if (gaveUp_) {
            return false;
        }
        const std::size_t w = order_[placed];
        const std::u16string& word = words_[w];
        left_.Erase(tile);
        chains_[w].push_back(tile);
        // The last letter hands over to the next word, so true here means that all remaining words
        // were laid too, and the tiles stay in chains_ as the answer.
        const bool done = position + 1 == word.size()
                              ? Place(placed + 1)
                              : ForEachNeighbour(grid_.size, tile, [&](std::int32_t neighbour) {
                                    return Free(neighbour, word[position + 1]) &&
                                           Extend(placed, position + 1, neighbour);
                                });
        if (done) {
            return true;
        }
        left_.Insert(tile);
        chains_[w].pop_back();
        return false;
    }

    const TraceGrid& grid_;
    std::span<const std::u16string> words_;
    TraceLimits limits_;
    std::vector<std::size_t> order_;
    TracedTiles left_;
    std::vector<Chain> chains_;
    std::unordered_set<TracedTiles, TracedTiles::Hash> failed_;
    std::int64_t steps_ = 0;
    bool gaveUp_ = false;
};

bool ExtendChain(const TraceGrid& grid, std::u16string_view word, Chain& chain,
                 const std::function<bool(const Chain&)>& visit) {
    // A visitor returns false to stop, while ForEachNeighbour stops on true, hence the negation.
    if (chain.size() == word.size()) {
        return !visit(chain);
    }
    const char16_t next = word[chain.size()];
    return ForEachNeighbour(grid.size, chain.back(), [&](std::int32_t neighbour) {
        if (!grid.open.Contains(neighbour) || grid.letters[neighbour] != next ||
            std::find(chain.begin(), chain.end(), neighbour) != chain.end()) {
            return false;
        }
        // One chain is grown and shrunk in place, so a visitor that wants to keep it must copy it.
        chain.push_back(neighbour);
        const bool stop = ExtendChain(grid, word, chain, visit);
        chain.pop_back();
        return stop;
    });
}

}  // namespace

std::optional<TraceGrid> TraceGrid::Of(const WordBoard& board) {
    // Widened before multiplying so that a huge size cannot overflow ahead of the limit check.
    const std::int64_t tiles = std::int64_t{board.size} * board.size;
    if (board.size <= 0 || tiles > kMaximumTracedTiles ||
        tiles != static_cast<std::int64_t>(board.wordTiles.size())) {
        return std::nullopt;
    }
    TraceGrid grid;
    grid.size = board.size;
    for (std::int32_t tile = 0; tile < static_cast<std::int32_t>(tiles); ++tile) {
        const WordBoard::WordTile& t = board.wordTiles[tile];
        grid.letters.push_back(t.hasLetter ? t.letter : u'\0');
        if (t.used && t.hasLetter) {
            grid.open.Insert(tile);
        }
    }
    return grid;
}

TraceResult TraceWords(const TraceGrid& grid, std::span<const std::u16string> words,
                       TraceLimits limits) {
    const std::int64_t tiles = std::int64_t{grid.size} * grid.size;
    if (grid.size <= 0 || tiles > kMaximumTracedTiles) {
        return {TraceOutcome::TooLarge, {}};
    }
    // The letter count is tested first because LettersAddUp indexes letters by tile. No words on a
    // grid with no open tile pass, and trace to an empty list of chains.
    if (static_cast<std::int64_t>(grid.letters.size()) != tiles || !LettersAddUp(grid, words)) {
        return {TraceOutcome::Untraceable, {}};
    }
    return Tracer(grid, words, limits).Run();
}

void ForEachChain(const TraceGrid& grid, std::u16string_view word,
                  const std::function<bool(const Chain&)>& visit) {
    if (word.empty()) {
        return;
    }
    Chain chain;
    // The same tiles can come up more than once in different orders: "AA" on two touching A tiles
    // gives two chains.
    for (const std::int32_t tile : grid.open) {
        if (grid.letters[tile] != word[0]) {
            continue;
        }
        chain.assign(1, tile);
        if (ExtendChain(grid, word, chain, visit)) {
            return;
        }
    }
}
