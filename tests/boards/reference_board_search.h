#pragma once
// A plain, step-by-step reading of the board generator's search, kept apart from the production
// search so that tests can check that the faster search lays out exactly the same board for the
// same seed. It is deliberately naive: it builds every list in full, copies boards eagerly and
// remembers nothing between steps. No time limit and no stop requests.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "boards/word_board.h"

namespace reference {

using List = std::vector<std::int32_t>;
// Insertion-ordered map: region → values.
using OrderedMap = std::vector<std::pair<std::int32_t, List>>;

// Region partitioning, working on the tiles' own region fields.
void ResetRegions(WordBoard& board);
void FillRegions(WordBoard& board, const List& validIndexes);
OrderedMap GetRegionIndexes(const WordBoard& board);
bool IsCrossroad(const WordBoard& board, std::int32_t index);
void MergeRegions(WordBoard& board);
std::vector<WordBoard> GetAllBoardRegionCombinations(WordBoard& board);

bool TryFitWordsIntoRegions(List& regionSizes, List& wordSizes, List& regions, List& wordIndexes,
                            OrderedMap& assignments);

// The board that one attempt produces from `words` (UTF-16) with `seed`; `complete` tells whether
// the search succeeded. The plain search can run for minutes on a few word lists, so it gives up
// after `stepBudget` steps (letter placements and fitting steps); `finished` is false then.
struct Result {
    WordBoard board;
    bool complete = false;
    bool finished = true;
};
Result GenerateBoard(const std::vector<std::u16string>& words, std::int32_t seed,
                     std::int64_t stepBudget);

}  // namespace reference
