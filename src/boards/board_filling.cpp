/*
 * Lays words on a square board by randomised backtracking. ProcessBoard sizes the grid and starts
 * a search that keeps its progress in tile sets and writes them back once at the end.
 * CompleteBoard settles the playable tiles, PlaceLetters lays one word letter by letter, and
 * FillRestOfWords splits what is free into regions and calls PlaceLetters again for each. All
 * levels share used_, hasLetter_ and letters_, so a step that returns false must first undo what
 * it set; a stop request unwinds the same way.
 */
#include "boards/board_filling.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace {

// Reading the clock costs more than placing a letter, so the time limit is read at the first
// placement and then at every this many placements: a restart is requested a few microseconds
// late at most.
constexpr std::uint32_t kPlacementsPerTimeCheck = 64;

// Candidates of one CompleteBoard step: at most one per tile of the last row or column.
constexpr std::size_t kMaxSide = 32;
static_assert(kMaxSide * kMaxSide >= static_cast<std::size_t>(kMaxBoardTiles));

struct EdgeCandidates {
    std::array<std::int32_t, kMaxSide> tiles{};
    std::uint32_t count = 0;

    void Add(std::int32_t tile) { tiles[count++] = tile; }
    // Needs r < count. With {6, 7, 8}, Take(0) returns 6 and leaves {7, 8}; moving the last tile
    // into the gap would break the ascending order and change what later draws pick.
    std::int32_t Take(std::uint32_t r) {
        const std::int32_t tile = tiles[r];
        std::copy(tiles.begin() + r + 1, tiles.begin() + count, tiles.begin() + r);
        --count;
        return tile;
    }
};

// Leaves a nesting level of FillRestOfWords however the level ends.
class DepthScope {
public:
    explicit DepthScope(std::size_t& depth) : depth_(depth) { ++depth_; }
    ~DepthScope() { --depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

private:
    std::size_t& depth_;
};

template <std::size_t Words>
bool Search(WordBoard& board, const std::vector<std::u16string>& words,
            std::int32_t extraTilesToPick, const cny::compat::stop_token& stop) {
    BoardSearch<Words> search(board, words, stop);
    const bool complete = search.CompleteBoard(extraTilesToPick, search.AllWords());
    search.StoreTiles();
    return complete;
}

}  // namespace

namespace BoardFilling {

void ProcessBoard(WordBoard& board, const std::vector<std::u16string>& words,
                  const cny::compat::stop_token& stop) {
    const std::int64_t letterCount =
        std::accumulate(words.begin(), words.end(), std::int64_t{0},
                        [](std::int64_t sum, const std::u16string& word) {
                            return sum + static_cast<std::int64_t>(word.size());
                        });
    if (letterCount > kMaxBoardTiles) {
        board.boardState = WordBoard::BoardState::DoneFailed;
        return;
    }
    const auto total = static_cast<std::int32_t>(letterCount);
    // The smallest side whose square holds every letter, in whole numbers so that every build
    // sizes a board alike; `lower` is the side of the square that the letters fill whole.
    std::int32_t size = 0;
    // Seven letters give size 3 and lower 2, so 7 − 4 = 3 tiles are left to pick; nine give 3 and
    // 3 with none to pick. No letters give a side of 0.
    while (size * size < total) {
        ++size;
    }
    const std::int32_t lower = size * size == total ? size : size - 1;
    board.size = size;
    board.wordTiles.assign(static_cast<std::size_t>(size * size), WordBoard::WordTile{});
    for (std::int32_t row = 0; row < lower; ++row) {
        for (std::int32_t column = 0; column < lower; ++column) {
            board.wordTiles[static_cast<std::size_t>(row * size + column)].used = true;
        }
    }
    board.stopwatch.Start();
    bool complete = true;
    if (!words.empty()) {
        const std::int32_t extraTilesToPick = total - lower * lower;
        complete = size * size <= TileSet<kNarrowTileWords>::kCapacity
                       ? Search<kNarrowTileWords>(board, words, extraTilesToPick, stop)
                       : Search<kWideTileWords>(board, words, extraTilesToPick, stop);
    }
    // The stopwatch is part of the board, so it stops before the state hands the board over.
    board.stopwatch.Stop();
    // Overwrites a Restart that the poll has not yet seen, so an attempt that finishes late is
    // still delivered instead of being repeated.
    board.boardState =
        complete ? WordBoard::BoardState::DoneSuccess : WordBoard::BoardState::DoneFailed;
}

}  // namespace BoardFilling

template <std::size_t Words>
BoardSearch<Words>::BoardSearch(WordBoard& board, const std::vector<std::u16string>& words,
                                cny::compat::stop_token stop)
    : board_(board),
      words_(words),
      stop_(std::move(stop)),
      geometry_(board.size),
      allWords_(words.size()),
      letters_(static_cast<std::size_t>(geometry_.tileCount), u'\0') {
    // Three words give {0, 1, 2}. The word lists passed through the recursion are views into this
    // vector or into a Level's regionWords, so neither may change while a call uses its view.
    std::iota(allWords_.begin(), allWords_.end(), 0);
    for (std::int32_t i = 0; i < geometry_.tileCount; ++i) {
        const WordBoard::WordTile& tile = board.wordTiles[static_cast<std::size_t>(i)];
        if (tile.used) {
            used_.Insert(i);
        }
        if (tile.hasLetter) {
            hasLetter_.Insert(i);
            letters_[static_cast<std::size_t>(i)] = tile.letter;
        }
    }
}

template <std::size_t Words>
bool BoardSearch<Words>::CompleteBoard(std::int32_t extraTilesToPick, WordList words) {
    if (extraTilesToPick == 0) {
        return PlaceLetters(geometry_.all, words, 0, -1);
    }
    const std::int32_t size = geometry_.size;
    EdgeCandidates lastRow;
    EdgeCandidates lastColumn;
    // The bottom-right corner is left out: a square that is not full lacks at least one letter, so
    // the other tiles suffice. For side 3 these are 6 and 7 in the row, 2 and 5 in the column,
    // enough for the at most 4 extra tiles.
    for (std::int32_t i = 0; i < size - 1; ++i) {
        if (!used_.Contains((size - 1) * size + i)) {
            lastRow.Add((size - 1) * size + i);
        }
        if (!used_.Contains(i * size + size - 1)) {
            lastColumn.Add(i * size + size - 1);
        }
    }
    const std::uint32_t candidateCount = lastRow.count + lastColumn.count;
    for (std::uint32_t attempt = 0; attempt < candidateCount; ++attempt) {
        if (StopRequested()) {
            return false;
        }
        EdgeCandidates& from = lastRow.count > 0 ? lastRow : lastColumn;
        const std::int32_t tile = from.Take(board_.rand->Next(from.count));
        used_.Insert(tile);
        if (CompleteBoard(extraTilesToPick - 1, words)) {
            return true;
        }
        used_.Erase(tile);
    }
    return false;
}

// Recurses once per letter, and the call past the last letter lays the remaining words. A failure
// there returns through these frames, so the last letter is moved first, then the one before it.
template <std::size_t Words>
bool BoardSearch<Words>::PlaceLetters(const Tiles& validIndexes, WordList words,
                                      std::int32_t letterIndex, std::int32_t lastPlacedIndex) {
    const std::u16string& word = words_[static_cast<std::size_t>(words[0])];
    if (letterIndex >= static_cast<std::int32_t>(word.size())) {
        return words.size() == 1 || FillRestOfWords(validIndexes, words);
    }
    CheckTimeLimit();
    if (StopRequested()) {
        return false;
    }
    // Listed once: a failed attempt takes back its letters, so the free tiles are the same for the
    // next one. A chain that is boxed in gets an empty set and fails without a draw.
    Tiles candidates = GetPossibleLetterPositions(validIndexes, lastPlacedIndex);
    const std::int32_t candidateCount = candidates.Count();
    for (std::int32_t attempt = 0; attempt < candidateCount; ++attempt) {
        // Draws without repeats: three candidates {2, 5, 7} are drawn from 3, then 2, then 1. If
        // the first draw gives 1, tile 5 is tried and {2, 7} remain.
        const auto r = static_cast<std::int32_t>(
            board_.rand->Next(static_cast<std::uint32_t>(candidateCount - attempt)));
        const std::int32_t tile = candidates.Nth(r);
        candidates.Erase(tile);
        hasLetter_.Insert(tile);
        letters_[static_cast<std::size_t>(tile)] = word[static_cast<std::size_t>(letterIndex)];
        if (PlaceLetters(validIndexes, words, letterIndex + 1, tile)) {
            return true;
        }
        // The old character stays in letters_; hasLetter_ alone decides whether it counts.
        hasLetter_.Erase(tile);
        if (StopRequested()) {
            return false;
        }
    }
    return false;
}

template <std::size_t Words>
typename BoardSearch<Words>::Tiles BoardSearch<Words>::GetPossibleLetterPositions(
    const Tiles& validIndexes, std::int32_t fromTile) const {
    const Tiles candidates = validIndexes & FreeTiles();
    return fromTile == -1 ? candidates
                          : candidates & geometry_.touching[static_cast<std::size_t>(fromTile)];
}

template <std::size_t Words>
bool BoardSearch<Words>::FillRestOfWords(const Tiles& validIndexes, WordList words) {
    if (StopRequested()) {
        return false;
    }
    const DepthScope scope(depth_);
    if (levels_.size() < depth_) {
        levels_.push_back(std::make_unique<Level>());
    }
    // Levels are held by pointer, so this reference survives when a deeper call grows levels_.
    // Each depth needs its own, as nested calls run while this level's word lists are still being
    // read.
    Level& level = *levels_[depth_ - 1];
    const Tiles lettersBefore = hasLetter_;
    const Tiles freeTiles = FreeTiles();

    // Most calls are decided from the plain areas of free tiles, without numbering them on the
    // tiles: when no two areas can meet at a corner there is nothing to merge and no crossroad,
    // so the areas are the one combination's regions.
    level.table.clear();
    Tiles reached;
    ForEachFreeArea(geometry_, freeTiles, validIndexes, [&](const Tiles& area) {
        const auto region = static_cast<std::int32_t>(level.table.size()) + 1;
        level.table.push_back({region, area, area.Count()});
        reached = reached | area;
    });
    if (!geometry_.HasDiagonalOnlyContact(reached)) {
        // Table order decides the order of filling, so it is tied to each area's lowest tile
        // instead of the order in which the areas were found.
        std::sort(level.table.begin(), level.table.end(),
                  [](const auto& a, const auto& b) { return a.tiles.First() < b.tiles.First(); });
        return TryCombination(level, words, lettersBefore);
    }
    const auto wordsLeft = static_cast<std::int32_t>(words.size()) - 1;
    // With two words left, four areas that link up at corners into three groups fail here, while
    // two groups go on. The cheap area count comes first, since groups never outnumber areas.
    if (static_cast<std::int32_t>(level.table.size()) > wordsLeft &&
        geometry_.CountTouchingGroups(reached) > wordsLeft) {
        // Regions only ever join regions that they touch, so every combination has more
        // regions than words are left: none is tried and none draws a number.
        return false;
    }
    RegionMap<Words> regions(geometry_, freeTiles);
    for (const auto& area : level.table) {
        regions.Label(area.tiles, area.region);  // as FillRegions numbers them
    }
    return regions.ForEachRegionCombination(
        [&](const RegionMap<Words>& combination) {
            combination.GetRegionIndexes(level.table);
            return TryCombination(level, words, lettersBefore);
        },
        stop_);
}

template <std::size_t Words>
bool BoardSearch<Words>::TryCombination(Level& level, WordList words, const Tiles& lettersBefore) {
    if (level.table.size() > words.size() - 1) {
        return false;  // every region needs at least one word
    }
    if (!FitWords(level, words)) {
        return false;
    }
    const std::int32_t* regionWords = level.regionWords.data();
    // regionWords holds the regions' words back to back: counts of 2 and 1 give the views [0, 2)
    // and [2, 3). Each region's words see just that region's tiles, so later regions find theirs
    // untouched.
    for (std::size_t r = 0; r < level.table.size(); ++r) {
        const std::size_t count = level.assignments[r].wordIndexes.size();
        if (!PlaceLetters(level.table[r].tiles, WordList(regionWords, count), 0, -1)) {
            // Also the letters of the regions filled before this one go.
            hasLetter_ = lettersBefore;
            return false;
        }
        regionWords += count;
    }
    return true;
}

template <std::size_t Words>
bool BoardSearch<Words>::FitWords(Level& level, WordList words) {
    level.regionSizes.clear();
    level.regions.clear();
    level.assignments.resize(level.table.size());
    // TryCombination pairs assignments[r] with table[r], so both are built in the same order;
    // clearing the inner lists instead of replacing them keeps their memory.
    for (std::size_t r = 0; r < level.table.size(); ++r) {
        level.regions.push_back(level.table[r].region);
        level.regionSizes.push_back(level.table[r].tileCount);
        level.assignments[r].region = level.table[r].region;
        level.assignments[r].wordIndexes.clear();
    }
    level.wordIndexes.clear();
    level.wordSizes.clear();
    for (std::size_t i = 1; i < words.size(); ++i) {
        level.wordIndexes.push_back(static_cast<std::int32_t>(i));
        level.wordSizes.push_back(
            static_cast<std::int32_t>(words_[static_cast<std::size_t>(words[i])].size()));
    }
    if (!TryFitWordsIntoRegions(level.regionSizes, level.wordSizes, level.regions,
                                level.wordIndexes, level.assignments, level.fitScratch)) {
        return false;
    }
    level.regionWords.clear();
    // The fit works with positions in words, which are turned back into word numbers here. With
    // words {4, 0, 3} and the fit {2}, {1}, regionWords becomes {3, 0}.
    for (const RegionWords& region : level.assignments) {
        for (const std::int32_t wordIndex : region.wordIndexes) {
            level.regionWords.push_back(words[static_cast<std::size_t>(wordIndex)]);
        }
    }
    return true;
}

template <std::size_t Words>
void BoardSearch<Words>::StoreTiles() const {
    for (std::int32_t i = 0; i < geometry_.tileCount; ++i) {
        WordBoard::WordTile& tile = board_.wordTiles[static_cast<std::size_t>(i)];
        tile.used = used_.Contains(i);
        tile.hasLetter = hasLetter_.Contains(i);
        tile.letter = tile.hasLetter ? letters_[static_cast<std::size_t>(i)] : u'\0';
        tile.region = 0;
        tile.regionLocked = false;
    }
}

// The counter moves only while a limit is set and no restart has been asked for, so the clock is
// read at calls 0, 64, 128 and so on.
template <std::size_t Words>
void BoardSearch<Words>::CheckTimeLimit() {
    if (restartRequested_ || board_.restartTime == BoardFilling::kNoTimeLimit ||
        timeChecks_++ % kPlacementsPerTimeCheck != 0) {
        return;
    }
    if (board_.stopwatch.ElapsedMilliseconds() >= board_.restartTime) {
        restartRequested_ = true;
        // This only flags the attempt: the search goes on until the poll requests a stop or it
        // ends by itself.
        board_.boardState = WordBoard::BoardState::Restart;
    }
}

template class BoardSearch<kNarrowTileWords>;
template class BoardSearch<kWideTileWords>;
