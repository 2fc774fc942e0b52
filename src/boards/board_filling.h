#pragma once
// The search that lays a word list out on a board: it picks the playable tiles beyond the
// top-left square, lays the first word along a chain of touching tiles, splits the free tiles
// left into regions, fits the other words into them and fills region by region, backtracking
// whenever a choice leads nowhere. Every random choice is a draw of the board's own generator in
// a fixed order, so a seed always gives the same board. It touches nothing but its board.
//
// The search keeps the tiles' flags as tile sets while it runs and writes them into the board's
// tiles when it ends; the region data that the tiles would carry meanwhile lives in RegionMap.
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "boards/board_geometry.h"
#include "boards/region_partitioning.h"
#include "boards/tile_set.h"
#include "boards/word_board.h"
#include "boards/word_fitting.h"
#include "platform/std_compat.h"

namespace BoardFilling {

inline constexpr std::int64_t kNoTimeLimit = std::numeric_limits<std::int64_t>::max();

// One generation attempt on a board whose `rand` and `restartTime` are set: sizes the grid for
// the letters of `words` (UTF-16, board order), marks its top-left square playable, runs the
// search and stores DoneSuccess or DoneFailed in `boardState` as its very last write to the
// board. A requested `stop` makes it return as soon as it notices. Words with more than
// kMaxBoardTiles letters in all fail at once.
void ProcessBoard(WordBoard& board, const std::vector<std::u16string>& words,
                  const cny::compat::stop_token& stop = {});

}  // namespace BoardFilling

template <std::size_t Words>
class BoardSearch {
public:
    using Tiles = TileSet<Words>;
    // Positions in the attempt's word array, in the order in which the words are to be laid.
    using WordList = std::span<const std::int32_t>;

    // Takes the board's `used` flags; the board must be sized.
    BoardSearch(WordBoard& board, const std::vector<std::u16string>& words,
                cny::compat::stop_token stop);

    // Every word of the attempt, in board order.
    WordList AllWords() const { return allWords_; }

    // Picks `extraTilesToPick` playable tiles from the last row (then the last column), then
    // places all words.
    bool CompleteBoard(std::int32_t extraTilesToPick, WordList words);
    // Places the letters of words[0] from `letterIndex` on, each touching the previous one
    // (`lastPlacedIndex`, −1 for none), then the other words on the rest of `validIndexes`.
    bool PlaceLetters(const Tiles& validIndexes, WordList words, std::int32_t letterIndex,
                      std::int32_t lastPlacedIndex);
    // Free tiles of `validIndexes`: all of them for −1, else those touching `fromTile`.
    // Candidates are always listed in ascending index order.
    Tiles GetPossibleLetterPositions(const Tiles& validIndexes, std::int32_t fromTile) const;
    // Places words[1] to the last word on the free tiles of `validIndexes`, region by region.
    bool FillRestOfWords(const Tiles& validIndexes, WordList words);

    // Writes the flags and letters into the board's tiles; region data is cleared.
    void StoreTiles() const;

private:
    // What one level of FillRestOfWords works with, kept per nesting depth so that the search
    // allocates nothing once it has been as deep before.
    struct Level {
        typename RegionMap<Words>::Table table;
        std::vector<std::int32_t> regionSizes;
        std::vector<std::int32_t> wordSizes;
        std::vector<std::int32_t> regions;
        std::vector<std::int32_t> wordIndexes;
        WordRegionAssignments assignments;
        FitScratch fitScratch;
        // The words of every region, region after region, as positions in the attempt's words.
        std::vector<std::int32_t> regionWords;
    };

    // Fits the words into the regions of `level.table` and fills region by region.
    bool TryCombination(Level& level, WordList words, const Tiles& lettersBefore);
    bool FitWords(Level& level, WordList words);
    Tiles FreeTiles() const { return used_.Without(hasLetter_); }
    void CheckTimeLimit();
    bool StopRequested() const { return stop_.stop_requested(); }

    WordBoard& board_;
    const std::vector<std::u16string>& words_;
    const cny::compat::stop_token stop_;
    const BoardGeometry<Words> geometry_;
    std::vector<std::int32_t> allWords_;
    Tiles used_;
    Tiles hasLetter_;
    std::vector<char16_t> letters_;
    std::vector<std::unique_ptr<Level>> levels_;
    std::size_t depth_ = 0;
    std::uint32_t timeChecks_ = 0;
    bool restartRequested_ = false;
};

extern template class BoardSearch<kNarrowTileWords>;
extern template class BoardSearch<kWideTileWords>;
