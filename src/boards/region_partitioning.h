#pragma once
// Splits the free tiles (used, no letter) of a board into numbered regions kept in the tiles'
// `region` fields, joins regions that meet only at a diagonal corner, and enumerates the
// alternative numberings that a crossroad (a tile that could join its diagonal neighbours in more
// than one way) allows. Only `region` and `regionLocked` of tiles change; alternatives are copies.
#include <cstdint>
#include <functional>
#include <stop_token>
#include <utility>
#include <vector>

#include "boards/tile_list.h"
#include "boards/word_board.h"

// Region number → its tiles in ascending order; regions in the order of their lowest tile.
using RegionTable = std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>>;

struct RegionPartitioning {
    static void ResetRegions(WordBoard& board);
    // Numbers the regions 1, 2, … in the order of their lowest tile; only start tiles are tested
    // against `validIndexes`, the flood fill spreads over any free tile.
    static void FillRegions(WordBoard& board, const TileList& validIndexes);
    // Orthogonal flood fill over unassigned free tiles.
    static void FillRegion(WordBoard& board, std::int32_t index, std::int32_t region);
    static bool IsUnassignedRegion(const WordBoard& board, std::int32_t i);
    static RegionTable GetRegionIndexes(const WordBoard& board);

    // For interior tiles: the corners (above-left, above-right, below-left, below-right) that lie
    // in other regions, are not locked, and each add a region not met before.
    static std::vector<std::int32_t> GetCornerRegionIndexes(const WordBoard& board,
                                                            std::int32_t index);
    static bool IsCrossroad(const WordBoard& board, std::int32_t index);
    // The first crossroad in interior order (row by row over rows and columns 1 … size − 2); −1
    // for none.
    static std::int32_t GetAnyCrossroad(const WordBoard& board);

    static void MergeRegions(WordBoard& board);
    static void MergeRegion(WordBoard& board, std::int32_t i);
    static void ConvertRegion(WordBoard& board, std::int32_t fromRegion, std::int32_t toRegion);
    static void ConvertRegionForCrossroad(WordBoard& board, std::int32_t fromRegion,
                                          std::int32_t toRegion);

    // Merges the board's regions, then visits every alternative numbering in order: the board
    // itself when it has no crossroad, otherwise copies, depth first, for each crossroad the
    // alternatives in their fixed order. Each copy is made when it is reached, from a parent that
    // has not changed since it was merged, so the sequence is that of building the whole list
    // first. Stops at the first visit that returns true and returns true; false when every visit
    // returned false or `stop` was requested.
    using CombinationVisitor = std::function<bool(WordBoard& combination)>;
    static bool ForEachRegionCombination(WordBoard& board, const CombinationVisitor& visit,
                                         const std::stop_token& stop = {});
};
