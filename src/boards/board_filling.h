#pragma once
// The search that lays a word list out on a board: it picks the playable tiles beyond the
// top-left square, lays the first word along a chain of touching tiles, splits the free tiles
// left into regions, fits the other words into them and fills region by region, backtracking
// whenever a choice leads nowhere. Every random choice is a draw of the board's own generator in
// a fixed order, so a seed always gives the same board. It touches nothing but its board.
#include <cstdint>
#include <limits>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "boards/region_partitioning.h"
#include "boards/tile_list.h"
#include "boards/word_board.h"
#include "boards/word_fitting.h"

// Words as letters (UTF-16 code units), in board order.
using BoardWords = std::span<const std::u16string_view>;

class BoardFilling {
public:
    static constexpr std::int64_t kNoTimeLimit = std::numeric_limits<std::int64_t>::max();

    // One generation attempt on a board whose `rand` and `restartTime` are set: sizes the grid
    // for the letters of `words`, marks its top-left square playable, runs the search and stores
    // DoneSuccess or DoneFailed in `boardState` as its very last write to the board. A requested
    // `stop` makes it return as soon as it notices.
    static void ProcessBoard(WordBoard& board, const std::vector<std::u16string>& words,
                             const std::stop_token& stop = {});

    BoardFilling(WordBoard& board, const std::stop_token& stop);

    // Picks `extraTilesToPick` playable tiles from the last row (then the last column), then
    // places all words.
    bool CompleteBoard(std::int32_t extraTilesToPick, BoardWords words);
    // Places the letters of words[0] from `letterIndex` on, each touching the previous one
    // (`lastPlacedIndex`, −1 for none), then the other words on the rest of `validIndexes`.
    bool PlaceLetters(const TileList& validIndexes, BoardWords words, std::int32_t letterIndex,
                      std::int32_t lastPlacedIndex);
    // Free tiles of `validIndexes`: all of them in list order for −1, else the neighbours of
    // `fromTile` row by row, left to right.
    std::vector<std::int32_t> GetPossibleLetterPositions(const TileList& validIndexes,
                                                         std::int32_t fromTile) const;
    // Places words[1] to the last word on the free tiles of `validIndexes`, region by region.
    bool FillRestOfWords(const TileList& validIndexes, BoardWords words);

private:
    bool TryCombination(WordBoard& combination, const RegionTable& table, BoardWords words);
    bool FillRegionsWithWords(const RegionTable& table, const WordRegionAssignments& assignments,
                              BoardWords words);
    void ClearLetters(const RegionTable& table);
    void CheckTimeLimit();
    bool StopRequested() const { return stop_.stop_requested(); }

    WordBoard& board_;
    const std::stop_token& stop_;
};
