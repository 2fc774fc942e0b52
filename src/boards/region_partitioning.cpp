#include "boards/region_partitioning.h"

#include <algorithm>

namespace {

using Tile = WordBoard::WordTile;

bool IsFree(const Tile& tile) {
    return tile.used && !tile.hasLetter;
}

std::int32_t RegionOf(const WordBoard& board, std::int32_t index) {
    return board.wordTiles[static_cast<size_t>(index)].region;
}

bool IsLocked(const WordBoard& board, std::int32_t index) {
    return board.wordTiles[static_cast<size_t>(index)].regionLocked;
}

bool IsInterior(const WordBoard& board, std::int32_t index) {
    const std::int32_t row = index / board.size;
    const std::int32_t column = index % board.size;
    return row > 0 && row < board.size - 1 && column > 0 && column < board.size - 1;
}

// Left, right, below, above of an interior tile.
bool HasOrthogonalNeighbourInRegion(const WordBoard& board, std::int32_t index,
                                    std::int32_t region) {
    const std::int32_t neighbours[] = {index - 1, index + 1, index + board.size,
                                       index - board.size};
    return std::any_of(std::begin(neighbours), std::end(neighbours),
                       [&](std::int32_t n) { return RegionOf(board, n) == region; });
}

// Joins the region that `corner` holds now into `toRegion`, unless the corner is a crossroad (it
// must stay open for its own alternatives) or locked.
void AbsorbCorner(WordBoard& board, std::int32_t corner, std::int32_t toRegion) {
    if (!RegionPartitioning::IsCrossroad(board, corner) && !IsLocked(board, corner)) {
        RegionPartitioning::ConvertRegion(board, RegionOf(board, corner), toRegion);
    }
}

// A copy in which `crossroad` joins the regions `keep` and `absorbed` under the number `keep`.
WordBoard JoinThroughCrossroad(const WordBoard& board, std::int32_t crossroad, std::int32_t keep,
                               std::int32_t absorbed) {
    WordBoard copy = board.Copy();
    Tile& tile = copy.wordTiles[static_cast<size_t>(crossroad)];
    tile.region = keep;
    tile.regionLocked = true;
    RegionPartitioning::ConvertRegionForCrossroad(copy, keep, keep);
    RegionPartitioning::ConvertRegionForCrossroad(copy, absorbed, keep);
    return copy;
}

// A copy in which the crossroad's own region `own` absorbs the region `absorbed`.
WordBoard AbsorbIntoCrossroadRegion(const WordBoard& board, std::int32_t own,
                                    std::int32_t absorbed) {
    WordBoard copy = board.Copy();
    RegionPartitioning::ConvertRegionForCrossroad(copy, own, own);
    RegionPartitioning::ConvertRegionForCrossroad(copy, absorbed, own);
    return copy;
}

}  // namespace

void RegionPartitioning::ResetRegions(WordBoard& board) {
    for (Tile& tile : board.wordTiles) {
        tile.region = 0;
        tile.regionLocked = false;
    }
}

void RegionPartitioning::FillRegions(WordBoard& board, const TileList& validIndexes) {
    std::int32_t next = 1;
    const auto tileCount = static_cast<std::int32_t>(board.wordTiles.size());
    for (std::int32_t i = 0; i < tileCount; ++i) {
        if (validIndexes.Contains(i) && IsUnassignedRegion(board, i)) {
            FillRegion(board, i, next);
            ++next;
        }
    }
}

void RegionPartitioning::FillRegion(WordBoard& board, std::int32_t index, std::int32_t region) {
    board.wordTiles[static_cast<size_t>(index)].region = region;
    const std::int32_t row = index / board.size;
    const std::int32_t column = index % board.size;
    const auto spreadTo = [&](bool exists, std::int32_t neighbour) {
        if (exists && IsUnassignedRegion(board, neighbour)) {
            FillRegion(board, neighbour, region);
        }
    };
    spreadTo(row > 0, index - board.size);
    spreadTo(row < board.size - 1, index + board.size);
    spreadTo(column > 0, index - 1);
    spreadTo(column < board.size - 1, index + 1);
}

bool RegionPartitioning::IsUnassignedRegion(const WordBoard& board, std::int32_t i) {
    const Tile& tile = board.wordTiles[static_cast<size_t>(i)];
    return IsFree(tile) && tile.region == 0;
}

RegionTable RegionPartitioning::GetRegionIndexes(const WordBoard& board) {
    RegionTable table;
    const auto tileCount = static_cast<std::int32_t>(board.wordTiles.size());
    for (std::int32_t i = 0; i < tileCount; ++i) {
        const std::int32_t region = RegionOf(board, i);
        if (region == 0) {
            continue;
        }
        auto entry = std::find_if(table.begin(), table.end(),
                                  [region](const auto& e) { return e.first == region; });
        if (entry == table.end()) {
            table.emplace_back(region, std::vector<std::int32_t>{i});
        } else {
            entry->second.push_back(i);
        }
    }
    return table;
}

std::vector<std::int32_t> RegionPartitioning::GetCornerRegionIndexes(const WordBoard& board,
                                                                     std::int32_t index) {
    const std::int32_t own = RegionOf(board, index);
    const std::int32_t corners[] = {index - board.size - 1, index - board.size + 1,
                                    index + board.size - 1, index + board.size + 1};
    std::vector<std::int32_t> result;
    std::vector<std::int32_t> taken;
    for (const std::int32_t corner : corners) {
        const std::int32_t region = RegionOf(board, corner);
        if (region != 0 && region != own && !IsLocked(board, corner) &&
            std::find(taken.begin(), taken.end(), region) == taken.end()) {
            result.push_back(corner);
            taken.push_back(region);
        }
    }
    return result;
}

bool RegionPartitioning::IsCrossroad(const WordBoard& board, std::int32_t index) {
    if (!IsInterior(board, index) || RegionOf(board, index) == 0) {
        return false;
    }
    const size_t cornerCount = GetCornerRegionIndexes(board, index).size();
    if (cornerCount >= 3) {
        return true;
    }
    return cornerCount == 2 && HasOrthogonalNeighbourInRegion(board, index, RegionOf(board, index));
}

std::int32_t RegionPartitioning::GetAnyCrossroad(const WordBoard& board) {
    for (std::int32_t row = 1; row < board.size - 1; ++row) {
        for (std::int32_t column = 1; column < board.size - 1; ++column) {
            if (IsCrossroad(board, row * board.size + column)) {
                return row * board.size + column;
            }
        }
    }
    return -1;
}

void RegionPartitioning::MergeRegions(WordBoard& board) {
    for (std::int32_t row = 1; row < board.size - 1; ++row) {
        for (std::int32_t column = 1; column < board.size - 1; ++column) {
            MergeRegion(board, row * board.size + column);
        }
    }
}

void RegionPartitioning::MergeRegion(WordBoard& board, std::int32_t i) {
    const std::int32_t reg = RegionOf(board, i);
    if (reg == 0 || IsLocked(board, i)) {
        return;
    }
    const std::vector<std::int32_t> corners = GetCornerRegionIndexes(board, i);
    if (corners.size() == 2) {
        if (HasOrthogonalNeighbourInRegion(board, i, reg)) {
            return;  // a crossroad, not a link
        }
        AbsorbCorner(board, corners[0], reg);
        AbsorbCorner(board, corners[1], reg);
    } else if (corners.size() == 1) {
        AbsorbCorner(board, corners[0], reg);
    }
}

void RegionPartitioning::ConvertRegion(WordBoard& board, std::int32_t fromRegion,
                                       std::int32_t toRegion) {
    std::vector<std::int32_t> crossroads;
    const auto tileCount = static_cast<std::int32_t>(board.wordTiles.size());
    for (std::int32_t i = 0; i < tileCount; ++i) {
        if (RegionOf(board, i) != fromRegion) {
            continue;
        }
        if (IsCrossroad(board, i)) {
            crossroads.push_back(i);
        }
        board.wordTiles[static_cast<size_t>(i)].region = toRegion;
    }
    for (const std::int32_t crossroad : crossroads) {
        MergeRegion(board, crossroad);
    }
}

void RegionPartitioning::ConvertRegionForCrossroad(WordBoard& board, std::int32_t fromRegion,
                                                   std::int32_t toRegion) {
    for (Tile& tile : board.wordTiles) {
        if (tile.region == fromRegion) {
            tile.region = toRegion;
            tile.regionLocked = true;
        }
    }
}

bool RegionPartitioning::ForEachRegionCombination(WordBoard& board, const CombinationVisitor& visit,
                                                  const std::stop_token& stop) {
    if (stop.stop_requested()) {
        return false;
    }
    MergeRegions(board);
    const std::int32_t crossroad = GetAnyCrossroad(board);
    if (crossroad == -1) {
        return visit(board);
    }
    const std::vector<std::int32_t> corners = GetCornerRegionIndexes(board, crossroad);
    const auto visitAll = [&](WordBoard copy) {
        return ForEachRegionCombination(copy, visit, stop);
    };
    if (corners.size() == 2) {
        const std::int32_t own = RegionOf(board, crossroad);
        const std::int32_t first = RegionOf(board, corners[0]);
        const std::int32_t second = RegionOf(board, corners[1]);
        return visitAll(JoinThroughCrossroad(board, crossroad, first, second)) ||
               visitAll(AbsorbIntoCrossroadRegion(board, own, first)) ||
               visitAll(AbsorbIntoCrossroadRegion(board, own, second));
    }
    for (size_t p = 0; p < corners.size(); ++p) {
        for (size_t q = p + 1; q < corners.size(); ++q) {
            if (visitAll(JoinThroughCrossroad(board, crossroad, RegionOf(board, corners[p]),
                                              RegionOf(board, corners[q])))) {
                return true;
            }
        }
    }
    return false;
}
