#include "boards/board_trace.h"

#include <bitset>
#include <limits>

#include <algorithm>
#include <unordered_set>

#include "boards/board_geometry.h"

namespace {

// With more distinct letters than this, tiles rarely lie on more than one word's letter, and
// weighing where the words can reach costs more than it saves (measured by the guard benchmark).
constexpr std::size_t kMostLettersToWeighReach = 6;
// The first round's steps; every further round has twice as many.
constexpr std::int64_t kFirstRoundSteps = 1000;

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

// Exact cover of the open tiles by chains: some tile left must lie on the chain of some word left,
// so the search picks one tile and tries every chain of every word left through it, and nothing
// else. It picks a tile that only one letter of one word can still reach when there is one (the
// move is forced), else the tile with the fewest neighbours left. A position is the tiles left and
// the words left; one that failed is remembered and never searched again. Words that are spelt
// alike are interchangeable: of those left, only the first is tried, so they are laid in their
// order.
//
// The search runs in rounds of doubling length, each with its own order of tiles and chains, since
// one early wrong chain can cost far more than the whole answer takes in another order. What a
// round proved stays proved: the failed positions are remembered across rounds.
class Tracer {
public:
    Tracer(const TraceGrid& grid, std::span<const std::u16string> words, TraceLimits limits)
        : grid_(grid), geometry_(grid.size), words_(words), limits_(limits), chains_(words.size()) {
        position_.tiles = grid.open;
        // The open tiles' letters (which are the words' letters) numbered from 0.
        std::u16string letters;
        letterOf_.assign(grid.letters.size(), 0);
        for (const std::int32_t tile : grid.open) {
            const char16_t letter = grid.letters[static_cast<std::size_t>(tile)];
            const std::size_t known = letters.find(letter);
            letterOf_[static_cast<std::size_t>(tile)] =
                static_cast<std::int32_t>(known == std::u16string::npos ? letters.size() : known);
            if (known == std::u16string::npos) {
                letters += letter;
            }
        }
        placesOfLetter_.resize(letters.size());
        tilesOfLetter_.resize(letters.size());
        for (const std::int32_t tile : grid.open) {
            tilesOfLetter_[static_cast<std::size_t>(letterOf_[static_cast<std::size_t>(tile)])]
                .Insert(tile);
        }
        std::size_t longest = 0;
        for (const std::u16string& word : words) {
            longest = std::max(longest, word.size());
        }
        forward_.resize(longest);
        weighReach_ = letters.size() <= kMostLettersToWeighReach;
        for (std::size_t w = 0; w < words.size(); ++w) {
            position_.words.Insert(static_cast<std::int32_t>(w));
            chains_[w].resize(words[w].size());
            std::int32_t twin = static_cast<std::int32_t>(w) - 1;
            while (twin >= 0 && words[static_cast<std::size_t>(twin)] != words[w]) {
                --twin;
            }
            twinBefore_.push_back(twin);
            std::vector<std::int32_t> spelt;
            for (std::size_t at = 0; at < words[w].size(); ++at) {
                spelt.push_back(static_cast<std::int32_t>(letters.find(words[w][at])));
                placesOfLetter_[static_cast<std::size_t>(spelt.back())].push_back(
                    {static_cast<std::int32_t>(w), at});
            }
            wordLetters_.push_back(std::move(spelt));
        }
    }

    TraceResult Run() {
        bool traced = false;
        for (std::int64_t steps = kFirstRoundSteps;; steps *= 2, ++round_) {
            roundEnd_ = steps_ + steps;
            traced = Cover();
            if (traced || !gaveUp_ || steps_ > limits_.maximumSteps) {
                break;
            }
            gaveUp_ = false;
        }
        if (gaveUp_) {
            return {TraceOutcome::TooLarge, {}, steps_};
        }
        if (!traced) {
            return {TraceOutcome::Untraceable, {}, steps_};
        }
        return {TraceOutcome::Traced, chains_, steps_};
    }

private:
    struct Position {
        TracedTiles tiles;  // tiles left
        TracedTiles words;  // indexes of the words left

        bool operator==(const Position&) const = default;
    };
    struct PositionHash {
        std::size_t operator()(const Position& position) const {
            return TracedTiles::Hash{}(position.tiles) * 31u + TracedTiles::Hash{}(position.words);
        }
    };

    // The letters add up, so no tile is left exactly when no word is.
    bool Cover() {
        if (position_.tiles.Empty()) {
            return true;
        }
        ++steps_;  // weighing a position costs about as much as laying a letter
        if (failed_.contains(position_) || !RegionsFit()) {
            return false;
        }
        const Position before = position_;
        const Reach reach = ReachOfWordsLeft();
        if (!reach.everyWordFits || !position_.tiles.Without(reach.covered).Empty()) {
            Remember(before);
            return false;
        }
        const TracedTiles forced = reach.covered.Without(reach.coveredTwice);
        const std::int32_t tile = !forced.Empty()   ? forced.First()
                                  : round_ % 2 == 0 ? MostHemmedInTile()
                                                    : position_.tiles.First();
        const TracedTiles near = LettersAround(tile);
        const auto& places = placesOfLetter_[static_cast<std::size_t>(letterOf_[tile])];
        for (std::size_t i = 0; i < places.size(); ++i) {
            const Place& place = places[(i + static_cast<std::size_t>(round_)) % places.size()];
            if (!Fits(place, near)) {
                continue;
            }
            position_.words.Erase(place.word);
            if (Lay(static_cast<std::size_t>(place.word), place.at, 0, tile)) {
                return true;
            }
            position_.words.Insert(place.word);
            if (gaveUp_) {
                return false;
            }
        }
        Remember(before);
        return false;
    }

    void Remember(const Position& failed) {
        if (failed_.size() < limits_.maximumRemembered) {
            failed_.insert(failed);
        }
    }

    // Where the words left can still lie, each word on its own: a tile is covered when some
    // word left has a walk over tiles left through it that spells the word (a walk may pass a
    // tile twice, so this is a bound, not a tracing), and covered twice when two letters of the
    // words could lie on it. A word with no walk, or a tile no walk covers, fails the position.
    struct Reach {
        TracedTiles covered;
        TracedTiles coveredTwice;
        bool everyWordFits = true;
    };
    // Without weighing (many distinct letters) every tile counts as covered twice: none is forced.
    Reach ReachOfWordsLeft() {
        Reach reach;
        if (!weighReach_) {
            reach.covered = position_.tiles;
            reach.coveredTwice = position_.tiles;
            return reach;
        }
        const auto mark = [&reach](const TracedTiles& tiles) {
            reach.coveredTwice = reach.coveredTwice | (reach.covered & tiles);
            reach.covered = reach.covered | tiles;
        };
        for (const std::int32_t w : position_.words) {
            const std::int32_t twin = twinBefore_[static_cast<std::size_t>(w)];
            if (twin >= 0 && position_.words.Contains(twin)) {
                continue;  // walks alike: counting them again would hide forced tiles
            }
            const std::vector<std::int32_t>& spelt = wordLetters_[static_cast<std::size_t>(w)];
            ++steps_;  // a word's walks cost about a letter's placement
            forward_[0] = position_.tiles & tilesOfLetter_[static_cast<std::size_t>(spelt[0])];
            for (std::size_t at = 1; at < spelt.size(); ++at) {
                forward_[at] = geometry_.StepAnyWay(forward_[at - 1]) & position_.tiles &
                               tilesOfLetter_[static_cast<std::size_t>(spelt[at])];
            }
            TracedTiles through = forward_[spelt.size() - 1];
            if (through.Empty()) {
                reach.everyWordFits = false;
                return reach;
            }
            mark(through);
            for (std::size_t at = spelt.size() - 1; at-- > 0;) {
                through = geometry_.StepAnyWay(through) & forward_[at];
                mark(through);
            }
        }
        return reach;
    }

    // Letter `at` of word `word`.
    struct Place {
        std::int32_t word = 0;
        std::size_t at = 0;
    };

    // The letters (their numbers) of the tiles left around `tile`.
    TracedTiles LettersAround(std::int32_t tile) const {
        TracedTiles letters;
        for (const std::int32_t neighbour :
             geometry_.touching[static_cast<std::size_t>(tile)] & position_.tiles) {
            letters.Insert(letterOf_[static_cast<std::size_t>(neighbour)]);
        }
        return letters;
    }

    // Whether a chain of a word left could put letter `place.at` on a tile whose neighbours left
    // hold the letters `near`: the letters before and after it must be among them. Of words
    // spelt alike only the first left is tried.
    bool Fits(const Place& place, const TracedTiles& near) const {
        if (!position_.words.Contains(place.word)) {
            return false;
        }
        const std::int32_t twin = twinBefore_[static_cast<std::size_t>(place.word)];
        if (twin >= 0 && position_.words.Contains(twin)) {
            return false;
        }
        const std::vector<std::int32_t>& spelt = wordLetters_[static_cast<std::size_t>(place.word)];
        return (place.at == 0 || near.Contains(spelt[place.at - 1])) &&
               (place.at + 1 == spelt.size() || near.Contains(spelt[place.at + 1]));
    }

    // The tile left with the fewest neighbours left (the first of those): the fewest chains can
    // pass through it, and a tile with none is found out at once.
    std::int32_t MostHemmedInTile() const {
        std::int32_t best = -1;
        std::int32_t fewest = std::numeric_limits<std::int32_t>::max();
        for (const std::int32_t tile : position_.tiles) {
            const std::int32_t around =
                (geometry_.touching[static_cast<std::size_t>(tile)] & position_.tiles).Count();
            if (around < fewest) {
                best = tile;
                fewest = around;
                if (around <= 1) {
                    break;
                }
            }
        }
        return best;
    }

    // Lays letter number `step` of word `w`'s chain through `anchor` (its letter `at`) on `tile`:
    // first the letters before `at`, backwards, then those after it.
    bool Lay(std::size_t w, std::size_t at, std::size_t step, std::int32_t tile) {
        if (++steps_ > limits_.maximumSteps || steps_ > roundEnd_) {
            gaveUp_ = true;
            return false;
        }
        const std::u16string& word = words_[w];
        Chain& chain = chains_[w];
        const std::size_t index = LetterAtStep(at, step);
        chain[index] = tile;
        position_.tiles.Erase(tile);
        if (step + 1 == word.size()) {
            if (Cover()) {
                return true;
            }
        } else {
            const std::size_t next = LetterAtStep(at, step + 1);
            const std::int32_t from = chain[next < at ? next + 1 : next - 1];
            const TracedTiles free =
                geometry_.touching[static_cast<std::size_t>(from)] & position_.tiles &
                tilesOfLetter_[static_cast<std::size_t>(wordLetters_[w][next])];
            for (const std::int32_t neighbour : free) {
                if (Lay(w, at, step + 1, neighbour)) {
                    return true;
                }
                if (gaveUp_) {
                    break;
                }
            }
        }
        position_.tiles.Insert(tile);
        return false;
    }

    // Step 0 is letter `at`; steps 1 … at go back to letter 0, the steps after that go on from
    // letter at + 1 to the last.
    static std::size_t LetterAtStep(std::size_t at, std::size_t step) {
        return step == 0 ? at : step <= at ? at - step : step;
    }

    // Every group of touching tiles left must be covered by words of its own, so its size must
    // be the length of some words left together. Cuts off a corner that no word fits in at once
    // instead of when the search reaches it.
    bool RegionsFit() const {
        std::bitset<kMaximumTracedTiles + 1> sums;
        sums.set(0);
        for (const std::int32_t w : position_.words) {
            sums |= sums << words_[static_cast<std::size_t>(w)].size();
        }
        TracedTiles unvisited = position_.tiles;
        while (!unvisited.Empty()) {
            TracedTiles region;
            region.Insert(unvisited.First());
            for (TracedTiles grown = region;; region = grown) {
                grown = geometry_.StepAnyWay(region) & position_.tiles;
                if (grown == region) {
                    break;
                }
            }
            if (!sums.test(static_cast<std::size_t>(region.Count()))) {
                return false;
            }
            unvisited = unvisited.Without(region);
        }
        return true;
    }

    const TraceGrid& grid_;
    BoardGeometry<kNarrowTileWords> geometry_;
    std::span<const std::u16string> words_;
    TraceLimits limits_;
    std::vector<std::int32_t> twinBefore_;  // per word, the nearest earlier word spelt alike, or −1
    std::vector<std::int32_t> letterOf_;    // per tile, its letter's number
    std::vector<std::vector<std::int32_t>> wordLetters_;  // per word, its letters' numbers
    std::vector<std::vector<Place>> placesOfLetter_;      // per letter number, where words hold it
    std::vector<TracedTiles> tilesOfLetter_;              // per letter number, its open tiles
    std::vector<TracedTiles> forward_;  // per letter of a word, where walks spelling it so far end
    Position position_;
    std::vector<Chain> chains_;
    std::unordered_set<Position, PositionHash> failed_;
    std::int64_t steps_ = 0;
    bool weighReach_ = false;
    std::int64_t roundEnd_ = 0;
    std::int64_t round_ = 0;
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
