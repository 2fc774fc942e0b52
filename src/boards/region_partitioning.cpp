/*
 * Numbers the free areas of a board, joins areas that touch only at corners and tries the joins
 * that are open to choice. The usual path is to build a map, call FillRegions, then
 * ForEachRegionCombination, and let the visitor write a map back with StoreInto. Labels, the set
 * of labelled tiles and the set of locked tiles are kept in step throughout. Each alternative
 * works on its own copy, in which locks hold the choices already made.
 */
#include "boards/region_partitioning.h"

#include <algorithm>

// Keeps a pointer to the geometry, so the geometry must outlive this map and its copies.
template <std::size_t Words>
RegionMap<Words>::RegionMap(const Geometry& geometry, const Tiles& freeTiles)
    : geometry_(&geometry), free_(freeTiles) {}

template <std::size_t Words>
RegionMap<Words> RegionMap<Words>::FromBoard(const Geometry& geometry, const WordBoard& board) {
    RegionMap map(geometry, Tiles{});
    for (std::int32_t i = 0; i < geometry.tileCount; ++i) {
        const WordBoard::WordTile& tile = board.wordTiles[static_cast<std::size_t>(i)];
        // Free, region and lock are read independently of each other, so a tile with a letter
        // keeps the region it holds on the board.
        if (tile.used && !tile.hasLetter) {
            map.free_.Insert(i);
        }
        if (tile.region != 0) {
            map.assigned_.Insert(i);
        }
        if (tile.regionLocked) {
            map.locked_.Insert(i);
        }
        map.regions_[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(tile.region);
    }
    return map;
}

template <std::size_t Words>
void RegionMap<Words>::StoreInto(WordBoard& board) const {
    for (std::int32_t i = 0; i < geometry_->tileCount; ++i) {
        WordBoard::WordTile& tile = board.wordTiles[static_cast<std::size_t>(i)];
        tile.region = RegionOf(i);
        tile.regionLocked = IsLocked(i);
    }
}

template <std::size_t Words>
std::int32_t RegionMap<Words>::FillRegions(const Tiles& validIndexes) {
    // Numbering starts at 1 because 0 means no region. After three areas next is 4, and 3 is
    // returned.
    std::int32_t next = 1;
    ForEachFreeArea(*geometry_, free_.Without(assigned_), validIndexes,
                    [&](const Tiles& area) { Label(area, next++); });
    return next - 1;
}

// Tiles that already have a region are left out of the area to fill, so existing regions act as
// walls and are never overwritten.
template <std::size_t Words>
void RegionMap<Words>::FillRegion(std::int32_t index, std::int32_t region) {
    Tiles start;
    start.Insert(index);
    Label(geometry_->OrthogonalArea(start, free_.Without(assigned_)), region);
}

// The label array and assigned_ must change together, since the later walks go over assigned_
// alone. The region must not be 0 and must fit in 16 bits.
template <std::size_t Words>
void RegionMap<Words>::Label(const Tiles& area, std::int32_t region) {
    for (const std::int32_t tile : area) {
        regions_[static_cast<std::size_t>(tile)] = static_cast<std::int16_t>(region);
    }
    assigned_ = assigned_ | area;
}

// Walking the tiles in ascending order meets each region first at its lowest tile, which gives the
// table its order. Labels 5, 5, 2, 5 on tiles 0 to 3 give region 5 with tiles 0, 1 and 3, then
// region 2 with tile 2. Merging leaves gaps in the labels, so a region is searched for and not
// indexed by its number.
template <std::size_t Words>
void RegionMap<Words>::GetRegionIndexes(Table& table) const {
    table.clear();
    std::size_t last = 0;  // consecutive tiles mostly share a region
    for (const std::int32_t i : assigned_) {
        const std::int32_t region = RegionOf(i);
        // The table must be tested for emptiness first, as last points at nothing until the first
        // region is added.
        if (table.empty() || table[last].region != region) {
            const auto found = std::find_if(table.begin(), table.end(), [region](const Region& r) {
                return r.region == region;
            });
            if (found == table.end()) {
                table.push_back(Region{region, {}, 0});
                last = table.size() - 1;
            } else {
                last = static_cast<std::size_t>(found - table.begin());
            }
        }
        table[last].tiles.Insert(i);
        ++table[last].tileCount;
    }
}

template <std::size_t Words>
std::int32_t RegionMap<Words>::LeastRegionCount() const {
    return geometry_->CountTouchingGroups(assigned_);
}

// Nothing here checks the edges, so the tile must be an interior one. With size 5, tile 12 has the
// corners 6, 8, 16 and 18.
template <std::size_t Words>
typename RegionMap<Words>::Corners RegionMap<Words>::GetCornerRegionIndexes(
    std::int32_t index) const {
    const std::int32_t size = geometry_->size;
    const std::int32_t own = RegionOf(index);
    const std::int32_t cornerTiles[] = {index - size - 1, index - size + 1, index + size - 1,
                                        index + size + 1};
    Corners corners;
    std::array<std::int32_t, 4> taken{};
    for (const std::int32_t corner : cornerTiles) {
        const std::int32_t region = RegionOf(corner);
        // A region is represented by the first corner found in it: if corners 6 and 18 are both in
        // region 3, only 6 is listed. Locked corners are passed over because their region is
        // already settled.
        if (region == 0 || region == own || IsLocked(corner) ||
            std::find(taken.begin(), taken.begin() + corners.count, region) !=
                taken.begin() + corners.count) {
            continue;
        }
        taken[static_cast<std::size_t>(corners.count)] = region;
        corners.tiles[static_cast<std::size_t>(corners.count)] = corner;
        ++corners.count;
    }
    return corners;
}

template <std::size_t Words>
bool RegionMap<Words>::HasOrthogonalNeighbourInRegion(std::int32_t tile,
                                                      std::int32_t region) const {
    const std::int32_t size = geometry_->size;
    return RegionOf(tile - 1) == region || RegionOf(tile + 1) == region ||
           RegionOf(tile + size) == region || RegionOf(tile - size) == region;
}

template <std::size_t Words>
bool RegionMap<Words>::IsCrossroad(std::int32_t index) const {
    // The interior test has to come first, since the corner and neighbour lookups below would
    // otherwise read outside the board or across a row end.
    if (!geometry_->interior.Contains(index) || RegionOf(index) == 0) {
        return false;
    }
    const std::int32_t cornerCount = GetCornerRegionIndexes(index).count;
    if (cornerCount >= 3) {
        return true;
    }
    // With two foreign corners and no neighbour of its own region, the tile is a plain link that
    // MergeRegion joins to both. A neighbour of its own region makes it a choice.
    return cornerCount == 2 && HasOrthogonalNeighbourInRegion(index, RegionOf(index));
}

template <std::size_t Words>
std::int32_t RegionMap<Words>::GetAnyCrossroad() const {
    // Interior order is ascending index order over the interior tiles; tiles without a region
    // are never crossroads.
    for (const std::int32_t i : geometry_->interior& assigned_) {
        if (IsCrossroad(i)) {
            return i;
        }
    }
    return -1;
}

// One pass in ascending order. A merge relabels tiles that the pass has yet to reach, so the order
// of the tiles affects the result.
template <std::size_t Words>
void RegionMap<Words>::MergeRegions() {
    for (const std::int32_t i : geometry_->interior& assigned_) {
        MergeRegion(i);
    }
}

template <std::size_t Words>
void RegionMap<Words>::MergeRegion(std::int32_t tile) {
    const std::int32_t region = RegionOf(tile);
    if (region == 0 || IsLocked(tile)) {
        return;
    }
    // Three or four corners match neither branch below: such a tile is a crossroad and stays as it
    // is.
    const Corners corners = GetCornerRegionIndexes(tile);
    if (corners.count == 2) {
        if (HasOrthogonalNeighbourInRegion(tile, region)) {
            return;  // a crossroad, not a link
        }
        AbsorbCorner(corners.tiles[0], region);
        // The second corner's region is read only now, after the first conversion.
        AbsorbCorner(corners.tiles[1], region);
    } else if (corners.count == 1) {
        AbsorbCorner(corners.tiles[0], region);
    }
}

// Takes a tile and not a region number, because an earlier merge may have changed the corner's
// label in the meantime.
template <std::size_t Words>
void RegionMap<Words>::AbsorbCorner(std::int32_t corner, std::int32_t toRegion) {
    if (!IsCrossroad(corner) && !IsLocked(corner)) {
        ConvertRegion(RegionOf(corner), toRegion);
    }
}

template <std::size_t Words>
void RegionMap<Words>::ConvertRegion(std::int32_t fromRegion, std::int32_t toRegion) {
    // Each tile is tested with the tiles before it already converted.
    Tiles crossroads;
    for (const std::int32_t i : assigned_) {
        if (RegionOf(i) != fromRegion) {
            continue;
        }
        // Tested before the tile takes its new label, because the change can end its choice. Take
        // a tile of region 4 with corners in 2 and 3 and a right neighbour in 4: once 4 has become
        // 2, only corner 3 is foreign, and the second loop can merge it too.
        if (IsCrossroad(i)) {
            crossroads.Insert(i);
        }
        regions_[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(toRegion);
    }
    for (const std::int32_t crossroad : crossroads) {
        MergeRegion(crossroad);
    }
}

// Relabels and locks without merging anything further. Locked tiles start no merge and are not
// offered as corners, so the choice stays fixed. With both numbers equal it only locks the region.
template <std::size_t Words>
void RegionMap<Words>::ConvertRegionForCrossroad(std::int32_t fromRegion, std::int32_t toRegion) {
    for (const std::int32_t i : assigned_) {
        if (RegionOf(i) == fromRegion) {
            regions_[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(toRegion);
            locked_.Insert(i);
        }
    }
}

template <std::size_t Words>
bool RegionMap<Words>::ForEachRegionCombination(const CombinationVisitor& visit,
                                                const cny::compat::stop_token& stop) {
    // A stop gives the same false as a finished search, so a caller that must tell them apart has
    // to ask the token.
    if (stop.stop_requested()) {
        return false;
    }
    // Joins that leave no choice are made first. This changes the map it is called on, which stays
    // merged afterwards.
    MergeRegions();
    const std::int32_t crossroad = GetAnyCrossroad();
    if (crossroad == -1) {
        // Below the top level this map is a local copy, so the visitor must copy what it wants to
        // keep.
        return visit(*this);
    }
    const Corners corners = GetCornerRegionIndexes(crossroad);
    // With own region 1 and corners in 2 and 3, the alternatives are 2 joined with 3 through the
    // tile, 2 taken into 1, and 3 taken into 1. Each locks at least one corner that was unlocked,
    // and locks are never removed, so the recursion ends.
    if (corners.count == 2) {
        const std::int32_t own = RegionOf(crossroad);
        const std::int32_t first = RegionOf(corners.tiles[0]);
        const std::int32_t second = RegionOf(corners.tiles[1]);
        return VisitJoinedThroughCrossroad(crossroad, first, second, visit, stop) ||
               VisitAbsorbedIntoOwnRegion(own, first, visit, stop) ||
               VisitAbsorbedIntoOwnRegion(own, second, visit, stop);
    }
    // Each pair of corner regions is joined through the tile in turn: three corners give 3
    // alternatives, four give 6.
    for (std::int32_t p = 0; p < corners.count; ++p) {
        for (std::int32_t q = p + 1; q < corners.count; ++q) {
            if (VisitJoinedThroughCrossroad(crossroad, RegionOf(corners.tiles[p]),
                                            RegionOf(corners.tiles[q]), visit, stop)) {
                return true;
            }
        }
    }
    return false;
}

template <std::size_t Words>
bool RegionMap<Words>::VisitJoinedThroughCrossroad(std::int32_t crossroad, std::int32_t keep,
                                                   std::int32_t absorbed,
                                                   const CombinationVisitor& visit,
                                                   const cny::compat::stop_token& stop) const {
    // The copy leaves the parent unchanged for the alternatives that follow.
    RegionMap copy = *this;
    // The crossroad leaves its own region and becomes the bridge between the two corner regions.
    copy.regions_[static_cast<std::size_t>(crossroad)] = static_cast<std::int16_t>(keep);
    copy.locked_.Insert(crossroad);
    copy.ConvertRegionForCrossroad(keep, keep);
    copy.ConvertRegionForCrossroad(absorbed, keep);
    return copy.ForEachRegionCombination(visit, stop);
}

template <std::size_t Words>
bool RegionMap<Words>::VisitAbsorbedIntoOwnRegion(std::int32_t own, std::int32_t absorbed,
                                                  const CombinationVisitor& visit,
                                                  const cny::compat::stop_token& stop) const {
    RegionMap copy = *this;
    // The crossroad still carries the label own, so it is locked here with the rest of its region.
    copy.ConvertRegionForCrossroad(own, own);
    copy.ConvertRegionForCrossroad(absorbed, own);
    return copy.ForEachRegionCombination(visit, stop);
}

// The member definitions are in this source file, so another width needs its own line here and in
// the header, or it will not link.
template class RegionMap<kNarrowTileWords>;
template class RegionMap<kWideTileWords>;
