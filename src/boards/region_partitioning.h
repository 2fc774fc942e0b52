#pragma once
// Splits the free tiles (used, no letter) of a board into numbered regions, joins regions that
// meet only at a diagonal corner, and goes through the alternative numberings that a crossroad (a
// tile that could join its diagonal neighbours in more than one way) allows.
//
// A RegionMap holds what the board's tiles hold in their `region` and `regionLocked` fields while
// the generator partitions them, as a label array and tile sets, so that copying an alternative
// and testing a tile cost no allocation and no scan of the board. Region numbers are labels: only
// their equality matters, and a region's place in the table is the place of its lowest tile.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "boards/board_geometry.h"
#include "boards/tile_set.h"
#include "boards/word_board.h"
#include "platform/std_compat.h"

// Calls `visit` with each region that FillRegions numbers, in numbering order: the free tiles
// reached by horizontal and vertical steps through free tiles from each free tile of
// `validIndexes` that no earlier region holds.
template <std::size_t Words, typename Visit>
void ForEachFreeArea(const BoardGeometry<Words>& geometry, const TileSet<Words>& freeTiles,
                     const TileSet<Words>& validIndexes, Visit visit) {
    TileSet<Words> left = freeTiles;
    for (TileSet<Words> starts = validIndexes & freeTiles; !starts.Empty();) {
        TileSet<Words> start;
        start.Insert(starts.First());
        const TileSet<Words> area = geometry.OrthogonalArea(start, left);
        visit(area);
        left = left.Without(area);
        starts = starts.Without(area);
    }
}

template <std::size_t Words>
class RegionMap {
public:
    using Tiles = TileSet<Words>;
    using Geometry = BoardGeometry<Words>;

    struct Region {
        std::int32_t region = 0;
        Tiles tiles;
        std::int32_t tileCount = 0;
    };
    // Regions in the order of their lowest tile.
    using Table = std::vector<Region>;

    // The corners (above-left, above-right, below-left, below-right) of a tile that lie in other,
    // mergeable regions, each of a different region.
    struct Corners {
        std::array<std::int32_t, 4> tiles{};
        std::int32_t count = 0;
    };

    // No tile has a region and none is locked (the regions of a board just reset).
    RegionMap(const Geometry& geometry, const Tiles& freeTiles);
    // The free tiles, regions and locks that the board's tiles hold.
    static RegionMap FromBoard(const Geometry& geometry, const WordBoard& board);
    // Writes the regions and locks into the board's tiles.
    void StoreInto(WordBoard& board) const;

    std::int32_t RegionOf(std::int32_t tile) const {
        return regions_[static_cast<std::size_t>(tile)];
    }
    bool IsLocked(std::int32_t tile) const { return locked_.Contains(tile); }

    // Numbers the regions 1, 2, … in the order of their lowest tile of `validIndexes`; only the
    // start tiles are tested against it, the flood fill spreads over any free tile. Returns how
    // many regions it numbered.
    std::int32_t FillRegions(const Tiles& validIndexes);
    // Gives `region` to the free tiles without a region connected to `index` by horizontal and
    // vertical steps.
    void FillRegion(std::int32_t index, std::int32_t region);
    // Gives `region` to the tiles of `area`, as FillRegions does for each area that it finds.
    void Label(const Tiles& area, std::int32_t region);
    bool IsUnassignedRegion(std::int32_t tile) const {
        return free_.Contains(tile) && RegionOf(tile) == 0;
    }
    void GetRegionIndexes(Table& table) const;
    // No combination of this map has fewer regions than this: regions only ever join regions
    // that they touch, diagonal steps included, so it is the number of groups of touching tiles.
    std::int32_t LeastRegionCount() const;

    // Interior tiles only.
    Corners GetCornerRegionIndexes(std::int32_t index) const;
    bool IsCrossroad(std::int32_t index) const;
    // The first crossroad in interior order; −1 for none.
    std::int32_t GetAnyCrossroad() const;

    void MergeRegions();
    void MergeRegion(std::int32_t tile);
    void ConvertRegion(std::int32_t fromRegion, std::int32_t toRegion);
    void ConvertRegionForCrossroad(std::int32_t fromRegion, std::int32_t toRegion);

    // Merges the regions, then visits every alternative numbering in the order of the full list
    // of combinations: this map itself when it has no crossroad (always so for a single region,
    // which has no corner in another region), otherwise, depth first, the
    // alternatives of the first crossroad in their fixed order. Each alternative is copied when it
    // is reached, from a parent that has not changed since it was merged, so the sequence is the
    // one that building the whole list first would give. Stops at the first visit that returns
    // true and returns true; false when every visit returned false or `stop` was requested.
    using CombinationVisitor = std::function<bool(const RegionMap& combination)>;
    bool ForEachRegionCombination(const CombinationVisitor& visit,
                                  const cny::compat::stop_token& stop = {});

private:
    bool HasOrthogonalNeighbourInRegion(std::int32_t tile, std::int32_t region) const;
    // Joins the region that `corner` holds now into `toRegion`, unless the corner is a crossroad
    // (it stays open for its own alternatives) or locked.
    void AbsorbCorner(std::int32_t corner, std::int32_t toRegion);
    bool VisitJoinedThroughCrossroad(std::int32_t crossroad, std::int32_t keep,
                                     std::int32_t absorbed, const CombinationVisitor& visit,
                                     const cny::compat::stop_token& stop) const;
    bool VisitAbsorbedIntoOwnRegion(std::int32_t own, std::int32_t absorbed,
                                    const CombinationVisitor& visit,
                                    const cny::compat::stop_token& stop) const;

    const Geometry* geometry_;
    Tiles free_;
    // The tiles whose region is not 0; conversions never take a region away, so it only grows.
    Tiles assigned_;
    Tiles locked_;
    std::array<std::int16_t, Tiles::kCapacity> regions_{};
};

extern template class RegionMap<kNarrowTileWords>;
extern template class RegionMap<kWideTileWords>;
