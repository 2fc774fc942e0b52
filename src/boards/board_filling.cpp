#include "boards/board_filling.h"

#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

namespace {

using Tile = WordBoard::WordTile;

bool IsFree(const Tile& tile) {
    return tile.used && !tile.hasLetter;
}

// The fitting input for the words from index 1 on: regions in table order, an empty word list
// for each.
std::optional<WordRegionAssignments> FitWords(const RegionTable& table, BoardWords words,
                                              const std::stop_token& stop) {
    std::vector<std::int32_t> regionSizes;
    std::vector<std::int32_t> regions;
    WordRegionAssignments assignments;
    for (const auto& [region, tiles] : table) {
        regions.push_back(region);
        regionSizes.push_back(static_cast<std::int32_t>(tiles.size()));
        assignments.push_back(RegionWords{region, {}});
    }
    std::vector<std::int32_t> wordIndexes;
    std::vector<std::int32_t> wordSizes;
    for (size_t i = 1; i < words.size(); ++i) {
        wordIndexes.push_back(static_cast<std::int32_t>(i));
        wordSizes.push_back(static_cast<std::int32_t>(words[i].size()));
    }
    if (!WordFitting::TryFitWordsIntoRegions(regionSizes, wordSizes, regions, wordIndexes,
                                             assignments, stop)) {
        return std::nullopt;
    }
    return assignments;
}

}  // namespace

void BoardFilling::ProcessBoard(WordBoard& board, const std::vector<std::u16string>& words,
                                const std::stop_token& stop) {
    const std::int32_t total =
        std::accumulate(words.begin(), words.end(), std::int32_t{0},
                        [](std::int32_t sum, const std::u16string& word) {
                            return sum + static_cast<std::int32_t>(word.size());
                        });
    const float side = std::sqrt(static_cast<float>(total));
    const auto lower = static_cast<std::int32_t>(std::floor(side));
    const auto size = static_cast<std::int32_t>(std::ceil(side));
    board.size = size;
    board.wordTiles.assign(static_cast<size_t>(size) * static_cast<size_t>(size), Tile{});
    for (std::int32_t row = 0; row < lower; ++row) {
        for (std::int32_t column = 0; column < lower; ++column) {
            board.wordTiles[static_cast<size_t>(row * size + column)].used = true;
        }
    }
    board.stopwatch.Start();
    bool complete = true;
    if (!words.empty()) {
        const std::vector<std::u16string_view> letters(words.begin(), words.end());
        complete = BoardFilling(board, stop).CompleteBoard(total - lower * lower, letters);
    }
    // The stopwatch is part of the board, so it stops before the state hands the board over.
    board.stopwatch.Stop();
    board.boardState =
        complete ? WordBoard::BoardState::DoneSuccess : WordBoard::BoardState::DoneFailed;
}

BoardFilling::BoardFilling(WordBoard& board, const std::stop_token& stop)
    : board_(board), stop_(stop) {}

bool BoardFilling::CompleteBoard(std::int32_t extraTilesToPick, BoardWords words) {
    const std::int32_t size = board_.size;
    if (extraTilesToPick == 0) {
        std::vector<std::int32_t> all(static_cast<size_t>(size * size));
        std::iota(all.begin(), all.end(), 0);
        return PlaceLetters(TileList(std::move(all), size * size), words, 0, -1);
    }
    std::vector<std::int32_t> lastRow;
    std::vector<std::int32_t> lastColumn;
    for (std::int32_t i = 0; i < size - 1; ++i) {
        if (!board_.wordTiles[static_cast<size_t>((size - 1) * size + i)].used) {
            lastRow.push_back((size - 1) * size + i);
        }
        if (!board_.wordTiles[static_cast<size_t>(i * size + size - 1)].used) {
            lastColumn.push_back(i * size + size - 1);
        }
    }
    const size_t candidateCount = lastRow.size() + lastColumn.size();
    for (size_t attempt = 0; attempt < candidateCount; ++attempt) {
        if (StopRequested()) {
            return false;
        }
        std::vector<std::int32_t>& from = lastRow.empty() ? lastColumn : lastRow;
        const auto r = board_.rand->Next(static_cast<std::uint32_t>(from.size()));
        const std::int32_t tile = from[r];
        from.erase(from.begin() + r);
        board_.wordTiles[static_cast<size_t>(tile)].used = true;
        if (CompleteBoard(extraTilesToPick - 1, words)) {
            return true;
        }
        board_.wordTiles[static_cast<size_t>(tile)].used = false;
    }
    return false;
}

bool BoardFilling::PlaceLetters(const TileList& validIndexes, BoardWords words,
                                std::int32_t letterIndex, std::int32_t lastPlacedIndex) {
    const std::u16string_view word = words[0];
    if (letterIndex >= static_cast<std::int32_t>(word.size())) {
        return words.size() == 1 || FillRestOfWords(validIndexes, words);
    }
    CheckTimeLimit();
    if (StopRequested()) {
        return false;
    }
    std::vector<std::int32_t> candidates =
        GetPossibleLetterPositions(validIndexes, lastPlacedIndex);
    const size_t candidateCount = candidates.size();
    for (size_t attempt = 0; attempt < candidateCount; ++attempt) {
        const auto r = board_.rand->Next(static_cast<std::uint32_t>(candidates.size()));
        const std::int32_t tileIndex = candidates[r];
        candidates.erase(candidates.begin() + r);
        Tile& tile = board_.wordTiles[static_cast<size_t>(tileIndex)];
        tile.hasLetter = true;
        tile.letter = word[static_cast<size_t>(letterIndex)];
        if (PlaceLetters(validIndexes, words, letterIndex + 1, tileIndex)) {
            return true;
        }
        // The tile array may have been swapped during the attempt, so look the tile up again.
        board_.wordTiles[static_cast<size_t>(tileIndex)].hasLetter = false;
    }
    return false;
}

std::vector<std::int32_t> BoardFilling::GetPossibleLetterPositions(const TileList& validIndexes,
                                                                   std::int32_t fromTile) const {
    std::vector<std::int32_t> positions;
    const auto isFree = [this](std::int32_t i) {
        return IsFree(board_.wordTiles[static_cast<size_t>(i)]);
    };
    if (fromTile == -1) {
        for (const std::int32_t i : validIndexes.Indexes()) {
            if (isFree(i)) {
                positions.push_back(i);
            }
        }
        return positions;
    }
    const std::int32_t size = board_.size;
    const std::int32_t row = fromTile / size;
    const std::int32_t column = fromTile % size;
    for (std::int32_t r = std::max(row - 1, 0); r <= std::min(row + 1, size - 1); ++r) {
        for (std::int32_t c = std::max(column - 1, 0); c <= std::min(column + 1, size - 1); ++c) {
            const std::int32_t i = r * size + c;
            if (i != fromTile && isFree(i) && validIndexes.Contains(i)) {
                positions.push_back(i);
            }
        }
    }
    return positions;
}

bool BoardFilling::FillRestOfWords(const TileList& validIndexes, BoardWords words) {
    RegionPartitioning::ResetRegions(board_);
    RegionPartitioning::FillRegions(board_, validIndexes);
    return RegionPartitioning::ForEachRegionCombination(
        board_,
        [this, words](WordBoard& combination) {
            return TryCombination(combination, RegionPartitioning::GetRegionIndexes(combination),
                                  words);
        },
        stop_);
}

bool BoardFilling::TryCombination(WordBoard& combination, const RegionTable& table,
                                  BoardWords words) {
    if (table.size() > words.size() - 1) {
        return false;  // every region needs at least one word
    }
    const std::optional<WordRegionAssignments> assignments = FitWords(table, words, stop_);
    if (!assignments) {
        return false;
    }
    const bool isBoardItself = &combination == &board_;
    std::vector<Tile> remembered;
    if (!isBoardItself) {
        remembered = std::exchange(board_.wordTiles, std::move(combination.wordTiles));
    }
    if (FillRegionsWithWords(table, *assignments, words)) {
        return true;
    }
    // Give the board back exactly the letters it held before this combination was tried.
    if (isBoardItself) {
        ClearLetters(table);
    } else {
        board_.wordTiles = std::move(remembered);
    }
    return false;
}

bool BoardFilling::FillRegionsWithWords(const RegionTable& table,
                                        const WordRegionAssignments& assignments,
                                        BoardWords words) {
    for (size_t r = 0; r < assignments.size(); ++r) {
        std::vector<std::u16string_view> regionWords;
        for (const std::int32_t wordIndex : assignments[r].wordIndexes) {
            regionWords.push_back(words[static_cast<size_t>(wordIndex)]);
        }
        const TileList regionTiles(table[r].second,
                                   static_cast<std::int32_t>(board_.wordTiles.size()));
        if (!PlaceLetters(regionTiles, regionWords, 0, -1)) {
            return false;
        }
    }
    return true;
}

// Every tile that can have received a letter while a combination was tried lies in its table: the
// table holds every free tile reachable from the valid tiles, and deeper steps only use free tiles
// reachable from their own.
void BoardFilling::ClearLetters(const RegionTable& table) {
    for (const auto& entry : table) {
        for (const std::int32_t i : entry.second) {
            board_.wordTiles[static_cast<size_t>(i)].hasLetter = false;
        }
    }
}

void BoardFilling::CheckTimeLimit() {
    if (board_.restartTime != kNoTimeLimit &&
        board_.stopwatch.ElapsedMilliseconds() >= board_.restartTime) {
        board_.boardState = WordBoard::BoardState::Restart;
    }
}
