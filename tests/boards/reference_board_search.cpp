/*
 * Lays words on a square board by plain backtracking, each word along a chain of touching tiles.
 * GenerateBoard sizes the grid, CompleteBoard marks the extra tiles as used, and PlaceLetters lays
 * the first word letter by letter. FillRestOfWords then splits the free tiles into regions, fits
 * the remaining words to them by length and calls PlaceLetters for each region. All levels share
 * one board, one step counter and one random generator; tiles are undone on failure, but draws are
 * not, so the order of every list and draw shapes the finished board.
 */
#include "boards/reference_board_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace reference {
namespace {

using Tile = WordBoard::WordTile;

// Thrown when the step budget of a search is used up.
struct GaveUp {};

// Searches the entries in the order they were added. The pointer leads into the map, so callers
// append to the stored list through it; it is null when the key is absent.
List* Find(OrderedMap& map, std::int32_t key) {
    for (auto& entry : map) {
        if (entry.first == key) {
            return &entry.second;
        }
    }
    return nullptr;
}

bool Contains(const List& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Goes by hasLetter and not by the letter, because backtracking clears the flag and leaves the old
// letter in place.
bool IsFree(const WordBoard& b, std::int32_t i) {
    return b.wordTiles[i].used && !b.wordTiles[i].hasLetter;
}

}  // namespace

// ---- regions

void ResetRegions(WordBoard& b) {
    // Region 0 means no region. The locks must go as well, since the tiles may still carry those
    // of a combination chosen at an outer level.
    for (Tile& t : b.wordTiles) {
        t.region = 0;
        t.regionLocked = false;
    }
}

bool IsUnassignedRegion(const WordBoard& b, std::int32_t i) {
    return IsFree(b, i) && b.wordTiles[i].region == 0;
}

// Flood fill over the four orthogonal neighbours; regions that meet at a corner are joined later
// by MergeRegion. The number is written before the recursion, which stops a tile from being
// entered twice, so it must not be 0. The row and column tests prevent wrapping: left of column 0,
// index - 1 would be the end of the row above.
void FillRegion(WordBoard& b, std::int32_t index, std::int32_t region) {
    b.wordTiles[index].region = region;
    const std::int32_t row = index / b.size;
    const std::int32_t col = index % b.size;
    if (row != 0 && IsUnassignedRegion(b, index - b.size)) {
        FillRegion(b, index - b.size, region);
    }
    if (row != b.size - 1 && IsUnassignedRegion(b, index + b.size)) {
        FillRegion(b, index + b.size, region);
    }
    if (col != 0 && IsUnassignedRegion(b, index - 1)) {
        FillRegion(b, index - 1, region);
    }
    if (col != b.size - 1 && IsUnassignedRegion(b, index + 1)) {
        FillRegion(b, index + 1, region);
    }
}

void FillRegions(WordBoard& b, const List& validIndexes) {
    std::int32_t next = 1;
    for (std::int32_t i = 0; i < b.size * b.size; ++i) {
        // validIndexes decides where a region may start; the fill itself spreads over any free
        // tile without a region.
        if (Contains(validIndexes, i) && IsUnassignedRegion(b, i)) {
            FillRegion(b, i, next);
            next++;
        }
    }
}

// Regions come out in the order of their first tile, and each list is ascending. The fitting and
// the random picks both depend on this order.
OrderedMap GetRegionIndexes(const WordBoard& b) {
    OrderedMap map;
    for (std::int32_t i = 0; i < b.size * b.size; ++i) {
        const std::int32_t region = b.wordTiles[i].region;
        if (region == 0) {
            continue;
        }
        if (List* list = Find(map, region)) {
            list->push_back(i);
        } else {
            map.push_back({region, {i}});
        }
    }
    return map;
}

// Looks at the four diagonal neighbours and returns one tile for each different unlocked region
// other than the tile's own. The index must be an inner tile: on a side of 4, tile 5 has the
// corners 0, 2, 8 and 10, while an edge tile would reach outside the grid or wrap around.
List GetCornerRegionIndexes(const WordBoard& b, std::int32_t index) {
    const std::int32_t own = b.wordTiles[index].region;
    const std::int32_t corners[4] = {index - b.size - 1, index - b.size + 1, index + b.size - 1,
                                     index + b.size + 1};
    List result;
    List taken;
    for (std::int32_t c : corners) {
        const Tile& t = b.wordTiles[c];
        if (t.region != 0 && t.region != own && !t.regionLocked && !Contains(taken, t.region)) {
            result.push_back(c);
            taken.push_back(t.region);
        }
    }
    return result;
}

bool OrthogonalHasRegion(const WordBoard& b, std::int32_t i, std::int32_t region) {
    return b.wordTiles[i - 1].region == region || b.wordTiles[i + 1].region == region ||
           b.wordTiles[i + b.size].region == region || b.wordTiles[i - b.size].region == region;
}

bool IsCrossroad(const WordBoard& b, std::int32_t index) {
    const std::int32_t row = index / b.size;
    const std::int32_t col = index % b.size;
    // Edge tiles are turned away before the corner lookups, which are valid for inner tiles alone.
    if (row == 0 || row == b.size - 1 || col == 0 || col == b.size - 1 ||
        b.wordTiles[index].region == 0) {
        return false;
    }
    const List corners = GetCornerRegionIndexes(b, index);
    if (corners.size() >= 3) {
        return true;
    }
    // A lone tile can link two corner regions in one pass. If its own region also goes on beside
    // it, three ways meet, and one chain cannot take them all.
    if (corners.size() == 2) {
        return OrthogonalHasRegion(b, index, b.wordTiles[index].region);
    }
    return false;
}

std::int32_t GetAnyCrossroad(const WordBoard& b) {
    for (std::int32_t row = 1; row < b.size - 1; ++row) {
        for (std::int32_t col = 1; col < b.size - 1; ++col) {
            if (IsCrossroad(b, row * b.size + col)) {
                return row * b.size + col;
            }
        }
    }
    return -1;
}

void MergeRegion(WordBoard& b, std::int32_t i);

// Crossroads are noted before their tile is renumbered, and tried again once the whole region has
// its new number, because the change may have left them with one clear way to merge. MergeRegion
// may call back into this function.
void ConvertRegion(WordBoard& b, std::int32_t fromRegion, std::int32_t toRegion) {
    List remembered;
    for (std::int32_t i = 0; i < b.size * b.size; ++i) {
        if (b.wordTiles[i].region == fromRegion) {
            if (IsCrossroad(b, i)) {
                remembered.push_back(i);
            }
            b.wordTiles[i].region = toRegion;
        }
    }
    for (std::int32_t i : remembered) {
        MergeRegion(b, i);
    }
}

// Joins the tile's region with those at its corners where no choice is involved, and the tile's
// own number is the one that stays. With three or more corner regions it does nothing;
// GetAllBoardRegionCombinations branches there.
void MergeRegion(WordBoard& b, std::int32_t i) {
    const std::int32_t reg = b.wordTiles[i].region;
    if (reg == 0 || b.wordTiles[i].regionLocked) {
        return;
    }
    const List corners = GetCornerRegionIndexes(b, i);
    if (corners.size() == 2) {
        if (OrthogonalHasRegion(b, i, reg)) {
            return;
        }
        if (!IsCrossroad(b, corners[0]) && !b.wordTiles[corners[0]].regionLocked) {
            ConvertRegion(b, b.wordTiles[corners[0]].region, reg);
        }
        // Asked after the first conversion, which may have renumbered regions around this corner.
        if (IsCrossroad(b, corners[1]) || b.wordTiles[corners[1]].regionLocked) {
            return;
        }
        ConvertRegion(b, b.wordTiles[corners[1]].region, reg);
    } else if (corners.size() == 1) {
        if (IsCrossroad(b, corners[0]) || b.wordTiles[corners[0]].regionLocked) {
            return;
        }
        ConvertRegion(b, b.wordTiles[corners[0]].region, reg);
    }
}

void MergeRegions(WordBoard& b) {
    for (std::int32_t row = 1; row < b.size - 1; ++row) {
        for (std::int32_t col = 1; col < b.size - 1; ++col) {
            MergeRegion(b, row * b.size + col);
        }
    }
}

// Locks every tile it renumbers. With equal numbers, as in (copy1, A, A), it just locks.
// GetCornerRegionIndexes passes over locked regions, so a settled choice is not opened again.
void ConvertRegionForCrossroad(WordBoard& b, std::int32_t fromRegion, std::int32_t toRegion) {
    for (Tile& t : b.wordTiles) {
        if (t.region == fromRegion) {
            t.region = toRegion;
            t.regionLocked = true;
        }
    }
}

// Merges what is clear, on b itself, then branches at the first crossroad and recurses on a copy
// for each choice. The results stand in the order of the branches, which is the order
// FillRestOfWords tries them in.
std::vector<WordBoard> GetAllBoardRegionCombinations(WordBoard& b) {
    MergeRegions(b);
    const std::int32_t c = GetAnyCrossroad(b);
    if (c == -1) {
        return {b.Copy()};
    }
    const List corners = GetCornerRegionIndexes(b, c);
    std::vector<WordBoard> result;
    const auto append = [&result](std::vector<WordBoard> more) {
        for (WordBoard& m : more) {
            result.push_back(std::move(m));
        }
    };
    if (corners.size() == 2) {
        const std::int32_t C = b.wordTiles[c].region;
        const std::int32_t A = b.wordTiles[corners[0]].region;
        const std::int32_t B = b.wordTiles[corners[1]].region;
        // The three ways to link two of three regions: copy1 gives the tile to A and joins B to
        // it, copy2 joins A with C, copy3 joins B with C.
        WordBoard copy1 = b.Copy();
        WordBoard copy2 = b.Copy();
        WordBoard copy3 = b.Copy();
        copy1.wordTiles[c].region = A;
        copy1.wordTiles[c].regionLocked = true;
        ConvertRegionForCrossroad(copy1, A, A);
        ConvertRegionForCrossroad(copy1, B, A);
        ConvertRegionForCrossroad(copy2, C, C);
        ConvertRegionForCrossroad(copy2, A, C);
        ConvertRegionForCrossroad(copy3, C, C);
        ConvertRegionForCrossroad(copy3, B, C);
        append(GetAllBoardRegionCombinations(copy1));
        append(GetAllBoardRegionCombinations(copy2));
        append(GetAllBoardRegionCombinations(copy3));
    } else if (corners.size() >= 3) {
        // One board for each pair of corner regions: 3 for three corners, 6 for four. The tile
        // leaves its own region and links the pair.
        for (size_t p = 0; p < corners.size(); ++p) {
            for (size_t q = p + 1; q < corners.size(); ++q) {
                const std::int32_t P = b.wordTiles[corners[p]].region;
                const std::int32_t Q = b.wordTiles[corners[q]].region;
                WordBoard copy = b.Copy();
                copy.wordTiles[c].region = P;
                copy.wordTiles[c].regionLocked = true;
                ConvertRegionForCrossroad(copy, P, P);
                ConvertRegionForCrossroad(copy, Q, P);
                append(GetAllBoardRegionCombinations(copy));
            }
        }
    }
    return result;
}

// ---- fitting

namespace {

// Shares out the words so that each region is filled exactly, working on the last region first.
// Sizes and numbers are parallel lists; they are restored when the result is false and used up
// when it is true. assignments must already hold an entry for each region.
bool TryFit(List& regionSizes, List& wordSizes, List& regions, List& wordIndexes,
            OrderedMap& assignments, std::int64_t& stepsLeft) {
    if (--stepsLeft < 0) {
        throw GaveUp{};
    }
    if (regionSizes.empty() && wordSizes.empty()) {
        return true;
    }
    if (regionSizes.empty()) {
        return false;
    }
    const std::int32_t room = regionSizes.back();
    const std::int32_t target = regions.back();
    for (size_t k = 0; k < wordSizes.size(); ++k) {
        if (wordSizes[k] > room) {
            continue;
        }
        const std::int32_t length = wordSizes[k];
        const std::int32_t index = wordIndexes[k];
        regionSizes.back() -= length;
        bool removed = false;
        if (regionSizes.back() == 0) {
            regionSizes.pop_back();
            regions.pop_back();
            removed = true;
        }
        wordSizes.erase(wordSizes.begin() + k);
        wordIndexes.erase(wordIndexes.begin() + k);
        if (TryFit(regionSizes, wordSizes, regions, wordIndexes, assignments, stepsLeft)) {
            // Appended while the recursion unwinds, so the word chosen last comes first. Regions
            // of 4 and 5 with words 1, 2, 3 of lengths 2, 3, 4: the region of 5 takes word 1, then
            // word 2, and ends up with {2, 1}.
            Find(assignments, target)->push_back(index);
            return true;
        }
        wordSizes.insert(wordSizes.begin() + k, length);
        wordIndexes.insert(wordIndexes.begin() + k, index);
        // Undoes the steps in reverse. A removed region returns with size 0, and adding the length
        // below gives back its old room.
        if (removed) {
            regionSizes.push_back(0);
            regions.push_back(target);
        }
        regionSizes.back() += length;
    }
    return false;
}

}  // namespace

bool TryFitWordsIntoRegions(List& regionSizes, List& wordSizes, List& regions, List& wordIndexes,
                            OrderedMap& assignments) {
    std::int64_t unlimited = std::numeric_limits<std::int64_t>::max();
    return TryFit(regionSizes, wordSizes, regions, wordIndexes, assignments, unlimited);
}

// ---- filling

namespace {

using Words = std::vector<std::u16string>;

struct Search {
    WordBoard& b;
    std::int64_t& stepsLeft;

    // A fromTile of -1 stands for a first letter, which may go on any free valid tile. Otherwise
    // the up to eight neighbours are listed row by row, in the order the random pick relies on.
    List GetPossibleLetterPositions(const List& validIndexes, std::int32_t fromTile) {
        List result;
        if (fromTile == -1) {
            for (std::int32_t i : validIndexes) {
                if (IsFree(b, i)) {
                    result.push_back(i);
                }
            }
            return result;
        }
        const std::int32_t row = fromTile / b.size;
        const std::int32_t col = fromTile % b.size;
        for (std::int32_t r = std::max(row - 1, 0); r <= std::min(row + 1, b.size - 1); ++r) {
            for (std::int32_t c = std::max(col - 1, 0); c <= std::min(col + 1, b.size - 1); ++c) {
                const std::int32_t i = r * b.size + c;
                if (i != fromTile && IsFree(b, i) && Contains(validIndexes, i)) {
                    result.push_back(i);
                }
            }
        }
        return result;
    }

    // Lays words[0] from letterIndex on and hands the other words to FillRestOfWords. When it
    // returns false, the tiles it filled are free again. An empty word counts as laid at once.
    bool PlaceLetters(const List& validIndexes, const Words& words, std::int32_t letterIndex,
                      std::int32_t lastPlacedIndex) {
        const std::u16string& w = words[0];
        if (--stepsLeft < 0) {
            throw GaveUp{};
        }
        if (letterIndex >= static_cast<std::int32_t>(w.size())) {
            if (words.size() == 1) {
                return true;
            }
            return FillRestOfWords(validIndexes, words);
        }
        List candidates = GetPossibleLetterPositions(validIndexes, lastPlacedIndex);
        const size_t n = candidates.size();
        if (n == 0) {
            return false;
        }
        for (size_t k = 0; k < n; ++k) {
            // Tries the candidates in random order, each once. Erasing keeps the order of the
            // rest: from {4, 7, 9} a draw of 1 takes 7 and leaves {4, 9}. Swapping in the last
            // entry would change which tile later draws mean.
            const std::uint32_t r = b.rand->Next(static_cast<std::uint32_t>(candidates.size()));
            const std::int32_t t = candidates[r];
            candidates.erase(candidates.begin() + r);
            b.wordTiles[t].hasLetter = true;
            b.wordTiles[t].letter = w[letterIndex];
            if (PlaceLetters(validIndexes, words, letterIndex + 1, t)) {
                return true;
            }
            b.wordTiles[t].hasLetter = false;
        }
        return false;
    }

    bool FillRestOfWords(const List& validIndexes, const Words& words) {
        ResetRegions(b);
        FillRegions(b, validIndexes);
        std::vector<WordBoard> combinations = GetAllBoardRegionCombinations(b);
        for (WordBoard& combination : combinations) {
            OrderedMap table = GetRegionIndexes(combination);
            // Each region needs at least one word, so more regions than remaining words cannot
            // work. PlaceLetters comes here with two words or more, so the subtraction stays above
            // 0.
            if (table.size() > words.size() - 1) {
                continue;
            }
            List regions, regionSizes, wordIndexes, wordSizes;
            OrderedMap assignments;
            for (auto& [region, tiles] : table) {
                regions.push_back(region);
                regionSizes.push_back(static_cast<std::int32_t>(tiles.size()));
                assignments.push_back({region, {}});
            }
            for (size_t i = 1; i < words.size(); ++i) {
                wordIndexes.push_back(static_cast<std::int32_t>(i));
                wordSizes.push_back(static_cast<std::int32_t>(words[i].size()));
            }
            if (!TryFit(regionSizes, wordSizes, regions, wordIndexes, assignments, stepsLeft)) {
                continue;
            }
            // PlaceLetters undoes its own region only, so the whole tile list is kept for the case
            // where a later region fails after earlier ones were filled.
            std::vector<Tile> remembered = b.wordTiles;
            b.wordTiles = combination.wordTiles;
            bool all = true;
            for (auto& [region, indexes] : assignments) {
                Words regionWords;
                for (std::int32_t i : indexes) {
                    regionWords.push_back(words[i]);
                }
                // The tiles come from the table made beforehand, because deeper calls of
                // FillRestOfWords renumber the regions on b.
                if (!PlaceLetters(*Find(table, region), regionWords, 0, -1)) {
                    all = false;
                    break;
                }
            }
            if (all) {
                return true;
            }
            b.wordTiles = remembered;
        }
        return false;
    }

    bool CompleteBoard(std::int32_t extraTilesToPick, const Words& words) {
        if (extraTilesToPick == 0) {
            List all;
            for (std::int32_t i = 0; i < b.size * b.size; ++i) {
                all.push_back(i);
            }
            return PlaceLetters(all, words, 0, -1);
        }
        List lastRow, lastColumn;
        // Stops before size - 1, so the bottom right corner belongs to neither list.
        for (std::int32_t i = 0; i < b.size - 1; ++i) {
            if (!b.wordTiles[(b.size - 1) * b.size + i].used) {
                lastRow.push_back((b.size - 1) * b.size + i);
            }
            if (!b.wordTiles[i * b.size + b.size - 1].used) {
                lastColumn.push_back(i * b.size + b.size - 1);
            }
        }
        const size_t n = lastRow.size() + lastColumn.size();
        if (n == 0) {
            return false;
        }
        for (size_t k = 0; k < n; ++k) {
            // Chosen anew on each pass: the last column is used once no last-row tile is left to
            // try. For 10 letters that means tiles 12, 13 and 14 before 3, 7 and 11.
            List& list = lastRow.empty() ? lastColumn : lastRow;
            const std::uint32_t r = b.rand->Next(static_cast<std::uint32_t>(list.size()));
            const std::int32_t t = list[r];
            list.erase(list.begin() + r);
            b.wordTiles[t].used = true;
            if (CompleteBoard(extraTilesToPick - 1, words)) {
                return true;
            }
            b.wordTiles[t].used = false;
        }
        return false;
    }
};

}  // namespace

Result GenerateBoard(const std::vector<std::u16string>& words, std::int32_t seed,
                     std::int64_t stepBudget) {
    Result result;
    WordBoard& b = result.board;
    b.randSeed = seed;
    b.rand.emplace(seed);
    std::int32_t total = 0;
    for (const auto& w : words) {
        total += static_cast<std::int32_t>(w.size());
    }
    // The root rounded down is the side of the filled square, rounded up the side of the grid. 10
    // letters give 3 and 4 with one extra tile; 16 give 4 and 4 with none.
    const float s = std::sqrt(static_cast<float>(total));
    const auto lower = static_cast<std::int32_t>(std::floor(s));
    b.size = static_cast<std::int32_t>(std::ceil(s));
    b.wordTiles.assign(b.size * b.size, Tile{});
    for (std::int32_t r = 0; r < lower; ++r) {
        for (std::int32_t c = 0; c < lower; ++c) {
            b.wordTiles[r * b.size + c].used = true;
        }
    }
    try {
        // The test for no words must come first, since PlaceLetters reads words[0].
        result.complete =
            words.empty() || Search{b, stepBudget}.CompleteBoard(total - lower * lower, words);
    } catch (const GaveUp&) {
        // The board keeps whatever was laid when the budget ran out, so callers have to look at
        // finished before the tiles.
        result.finished = false;
    }
    return result;
}

}  // namespace reference
