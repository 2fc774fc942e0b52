/*
 * Pins down how free tiles become numbered regions: filling spreads across shared sides, merging
 * joins regions that touch only at a corner, and a crossroad yields one combination for each way
 * its tile can link the regions around it. Hand-drawn boards, indexed row by row with `x` for a
 * letter and `.` for a free tile, give exact tables of region numbers and tiles. The last test
 * draws random boards and compares each stage with the plain reading in `reference`. Region
 * numbers have to be in place before merging or combining, and both can change the map they are
 * called on.
 */
#include "boards/region_partitioning.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "boards/board_filling.h"
#include "boards/board_test_support.h"
#include "boards/reference_board_search.h"

namespace {

using Map = RegionMap<kNarrowTileWords>;
using Geometry = BoardGeometry<kNarrowTileWords>;
using Tiles = TileSet<kNarrowTileWords>;
// Region number → its tiles, regions in table order.
using Table = std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>>;

template <std::size_t Words>
std::vector<std::int32_t> ListOf(const TileSet<Words>& tiles) {
    return {tiles.begin(), tiles.end()};
}

// Also checks that each region's stored tile count agrees with its tile set, so the count is
// tested wherever a table is compared.
template <std::size_t Words>
Table TableOf(const RegionMap<Words>& map) {
    typename RegionMap<Words>::Table regions;
    map.GetRegionIndexes(regions);
    Table table;
    for (const auto& region : regions) {
        EXPECT_EQ(region.tileCount, region.tiles.Count());
        table.emplace_back(region.region, ListOf(region.tiles));
    }
    return table;
}

// Each combination is turned into a table inside the callback, so nothing refers to the visited
// map afterwards. Returning false lets the visits go on to the next combination. Without a
// crossroad the map itself is merged in place, so this belongs after every other use of the
// unmerged map.
template <std::size_t Words>
std::vector<Table> CombinationsOf(RegionMap<Words>& map) {
    std::vector<Table> tables;
    map.ForEachRegionCombination([&](const RegionMap<Words>& combination) {
        tables.push_back(TableOf(combination));
        return false;
    });
    return tables;
}

// The board's free tiles as regions just filled from every tile.
struct Filled {
    explicit Filled(const std::vector<std::string>& rows)
        : board(test::BoardFromRows(rows)),
          geometry(board.size),
          map(Map::FromBoard(geometry, board)) {
        map.FillRegions(geometry.all);
    }

    // Members are initialised in the order declared here: the geometry needs the board's size and
    // the map needs both, so this order must stay.
    WordBoard board;
    Geometry geometry;
    Map map;
};

TEST(RegionPartitioning, NumbersAreasThatTouchNowhereInTheOrderOfTheirLowestTile) {
    Filled filled({
        "..xx",
        ".xx.",
        "xx..",
        "xxxx",
    });
    // Tile 7 belongs to region 2 through 11 below it. The two areas do not even share a corner, so
    // merging changes nothing and the single combination equals the filled table.
    const Table expected = {{1, {0, 1, 4}}, {2, {7, 10, 11}}};
    EXPECT_EQ(TableOf(filled.map), expected);
    EXPECT_EQ(CombinationsOf(filled.map), std::vector<Table>{expected});
}

TEST(RegionPartitioning, SpreadsFromTheValidTilesOverEveryFreeTile) {
    const WordBoard board = test::BoardFromRows({
        "..xx",
        ".xx.",
        "xx..",
        "xxxx",
    });
    const Geometry geometry(board.size);
    Map map = Map::FromBoard(geometry, board);
    Tiles valid;
    // The valid tiles decide only where a fill may start, not how far it reaches: 7 and 11 are not
    // valid but still join 10. The area of 0, 1 and 4 has no valid tile and stays unassigned.
    valid.Insert(10);
    EXPECT_EQ(map.FillRegions(valid), 1);
    EXPECT_EQ(TableOf(map), (Table{{1, {7, 10, 11}}}));
    EXPECT_FALSE(map.IsUnassignedRegion(10));
    EXPECT_TRUE(map.IsUnassignedRegion(0));
    EXPECT_FALSE(map.IsUnassignedRegion(2));  // holds a letter
}

TEST(RegionPartitioning, JoinsRegionsWhoseOnlyContactIsOneCorner) {
    Filled filled({
        "..xx",
        "..xx",
        "xx..",
        "xx..",
    });
    EXPECT_EQ(TableOf(filled.map), (Table{{1, {0, 1, 4, 5}}, {2, {10, 11, 14, 15}}}));
    // Tiles 5 and 10 are the single diagonal contact, and all eight tiles end up with number 1,
    // the number of 5.
    filled.map.MergeRegions();
    EXPECT_EQ(TableOf(filled.map), (Table{{1, {0, 1, 4, 5, 10, 11, 14, 15}}}));
}

TEST(RegionPartitioning, JoinsTheDiagonalOfTheWorkedExampleIntoOneRegion) {
    Filled filled({
        "xxxxx",
        "x.xxx",
        "xx.xx",
        "xxx.x",
        "xxxxx",
    });
    EXPECT_EQ(TableOf(filled.map), (Table{{1, {6}}, {2, {12}}, {3, {18}}}));
    // Two corner regions alone do not make 12 a crossroad here: it has no neighbour at a side. In
    // the two-corner test further down, the same tile also has 13 beside it and does count as one.
    EXPECT_FALSE(filled.map.IsCrossroad(12));
    int visits = 0;
    filled.map.ForEachRegionCombination([&](const Map& combination) {
        ++visits;
        EXPECT_EQ(&combination, &filled.map);  // no crossroad: the board itself
        EXPECT_EQ(TableOf(combination), (Table{{1, {6, 12, 18}}}));
        return false;
    });
    EXPECT_EQ(visits, 1);
}

TEST(RegionPartitioning, LaysAThreeLetterWordAlongTheDiagonalOfTheWorkedExample) {
    WordBoard board = test::BoardFromRows({
        "xxxxx",
        "x.xxx",
        "xx.xx",
        "xxx.x",
        "xxxxx",
    });
    // The seed decides which way round the word is laid, so the test accepts A at either end. B
    // has one possible place, because 6 and 18 both touch 12 but not each other.
    board.rand.emplace(5);
    const std::vector<std::u16string> words = {u"x", u"ABC"};
    BoardSearch<kNarrowTileWords> search(board, words, {});
    ASSERT_TRUE(search.FillRestOfWords(Geometry(5).all, search.AllWords()));
    search.StoreTiles();
    EXPECT_EQ(board.wordTiles[12].letter, u'B');
    EXPECT_TRUE((board.wordTiles[6].letter == u'A' && board.wordTiles[18].letter == u'C') ||
                (board.wordTiles[6].letter == u'C' && board.wordTiles[18].letter == u'A'));
}

TEST(RegionPartitioning, SplitsATwoCornerCrossroadIntoJoinedThenOwnWithFirstThenOwnWithSecond) {
    Filled filled({
        "xxxxx",
        "x.xxx",
        "xx..x",
        "x.xxx",
        "xxxxx",
    });
    EXPECT_EQ(TableOf(filled.map), (Table{{1, {6}}, {2, {12, 13}}, {3, {16}}}));
    EXPECT_TRUE(filled.map.IsCrossroad(12));
    EXPECT_EQ(filled.map.GetAnyCrossroad(), 12);
    const Map::Corners corners = filled.map.GetCornerRegionIndexes(12);
    ASSERT_EQ(corners.count, 2);
    EXPECT_EQ(corners.tiles[0], 6);
    EXPECT_EQ(corners.tiles[1], 16);
    // Tile 12 can link two of three partners: 6, 16 and its own neighbour 13. In the first table
    // it leaves region 2, so 13 remains there alone. In the other two, region 2 keeps 12 and 13
    // and gives its number to one corner while the other corner stays apart.
    const std::vector<Table> expected = {
        {{1, {6, 12, 16}}, {2, {13}}},  // the crossroad joins the two corners
        {{2, {6, 12, 13}}, {3, {16}}},  // its own region takes the first corner's
        {{1, {6}}, {2, {12, 13, 16}}},  // and the second corner's
    };
    EXPECT_EQ(CombinationsOf(filled.map), expected);
}

TEST(RegionPartitioning, SplitsACrossroadOfThreeCornersIntoEveryPairInOrder) {
    Filled filled({
        "xxxxx",
        "x.x.x",
        "xx.xx",
        "x.xxx",
        "xxxxx",
    });
    EXPECT_EQ(filled.map.GetCornerRegionIndexes(12).count, 3);
    // Filling numbers 6, 8, 12 and 16 as 1 to 4. Tile 12 is the whole of region 3, so that number
    // disappears, and each joined pair takes the lower number of its two corners.
    const std::vector<Table> expected = {
        {{1, {6, 8, 12}}, {4, {16}}},
        {{1, {6, 12, 16}}, {2, {8}}},
        {{1, {6}}, {2, {8, 12, 16}}},
    };
    EXPECT_EQ(CombinationsOf(filled.map), expected);
}

TEST(RegionPartitioning, RenumbersEdgeTilesButNeverTakesThemAsCrossroads) {
    Filled filled({
        ".xxx",
        "x.xx",
        "xxxx",
        "xxxx",
    });
    for (const std::int32_t edge : {0, 1, 2, 3, 4, 7, 8, 11, 12, 13, 14, 15}) {
        EXPECT_FALSE(filled.map.IsCrossroad(edge)) << edge;
    }
    // Tile 5 is the one free inner tile. Filling gave 0 number 1 and 5 number 2, and the merged
    // region is number 2, so the edge tile takes the inner tile's number although its own is
    // lower.
    filled.map.MergeRegions();
    EXPECT_EQ(TableOf(filled.map), (Table{{2, {0, 5}}}));
}

TEST(RegionPartitioning, NeitherTakesALockedTileAsACornerNorMergesFromOne) {
    // `FromBoard` takes region numbers and locks over from the tiles, so both are set by hand and
    // no fill is needed. Without a lock the two diagonal neighbours would merge.
    const auto regionsAfterMerge = [](std::int32_t lockedTile) {
        WordBoard board = test::BoardFromRows({
            "xxxxx",
            "x.xxx",
            "xx.xx",
            "xxxxx",
            "xxxxx",
        });
        board.wordTiles[6].region = 1;
        board.wordTiles[12].region = 2;
        board.wordTiles[static_cast<size_t>(lockedTile)].regionLocked = true;
        const Geometry geometry(board.size);
        Map map = Map::FromBoard(geometry, board);
        map.MergeRegions();
        return TableOf(map);
    };
    const Table apart = {{1, {6}}, {2, {12}}};
    EXPECT_EQ(regionsAfterMerge(12), apart);  // 6 does not see its locked corner
    EXPECT_EQ(regionsAfterMerge(6), apart);   // 6 is locked, and 12 does not see it either
}

TEST(RegionPartitioning, LocksARegionForACrossroadAndOnlyLocksItWhenKeepingItsNumber) {
    WordBoard board = test::BoardFromRows({
        "...",
        "xxx",
        "..x",
    });
    const Geometry geometry(board.size);
    Map map = Map::FromBoard(geometry, board);
    map.FillRegions(geometry.all);
    // Same number in and out: the table does not change, but tiles 6 and 7 become locked.
    map.ConvertRegionForCrossroad(2, 2);
    EXPECT_EQ(TableOf(map), (Table{{1, {0, 1, 2}}, {2, {6, 7}}}));
    EXPECT_TRUE(map.IsLocked(6) && map.IsLocked(7));
    EXPECT_FALSE(map.IsLocked(0));
    // Region 1 moves into the locked region 2, and its tiles become locked as well.
    map.ConvertRegionForCrossroad(1, 2);
    EXPECT_EQ(TableOf(map), (Table{{2, {0, 1, 2, 6, 7}}}));
    EXPECT_TRUE(map.IsLocked(0));
    // Numbers and locks reach the board's tiles through this call; tile 3 holds a letter and keeps
    // region 0.
    map.StoreInto(board);
    EXPECT_EQ(board.wordTiles[1].region, 2);
    EXPECT_TRUE(board.wordTiles[1].regionLocked);
    EXPECT_EQ(board.wordTiles[3].region, 0);
}

// Random free tiles on boards of `sizes`, numbered from every tile or from a random part of them,
// compared step by step with the plain reading: the numbering, the merged regions and every
// combination in order. Returns how many boards had more than one combination.
template <std::size_t Words>
int CompareWithThePlainReading(std::mt19937& random, std::int32_t smallest, std::int32_t largest,
                               int rounds) {
    // Counted so that the caller can demand a minimum: without crossroads among the random boards,
    // the comparison of combinations would prove little.
    int crossroadBoards = 0;
    for (int round = 0; round < rounds; ++round) {
        // Cycles through the sizes: with 3 to 11, round 8 uses size 11 and round 9 starts again at
        // 3.
        const std::int32_t size = smallest + round % (largest - smallest + 1);
        WordBoard board;
        board.size = size;
        board.wordTiles.resize(static_cast<size_t>(size * size));
        const unsigned freeShare = 30 + random() % 40;
        const bool allValid = round % 3 != 0;
        reference::List valid;
        TileSet<Words> validTiles;
        for (std::int32_t i = 0; i < size * size; ++i) {
            WordBoard::WordTile& tile = board.wordTiles[static_cast<size_t>(i)];
            // About one tile in ten is unused. Such a tile never gets a letter, so both searches
            // must tell "not in play" from "free".
            tile.used = random() % 10 != 0;
            tile.hasLetter = tile.used && random() % 100 >= freeShare;
            // The list and the tile set must hold the same tiles, or the two fills would start
            // from different places.
            if (allValid || random() % 3 == 0) {
                valid.push_back(i);
                validTiles.Insert(i);
            }
        }
        const BoardGeometry<Words> geometry(size);
        RegionMap<Words> map = RegionMap<Words>::FromBoard(geometry, board);
        map.FillRegions(validTiles);

        // The plain reading writes regions into the board's own tiles, so it works on a copy and
        // clears them before filling.
        WordBoard plain = board.Copy();
        reference::ResetRegions(plain);
        reference::FillRegions(plain, valid);
        EXPECT_EQ(TableOf(map), reference::GetRegionIndexes(plain)) << "round " << round;

        // Merging is tried on a copy because the combinations below have to start from the
        // unmerged regions.
        RegionMap<Words> merged = map;
        merged.MergeRegions();
        WordBoard plainMerged = plain.Copy();
        reference::MergeRegions(plainMerged);
        EXPECT_EQ(TableOf(merged), reference::GetRegionIndexes(plainMerged)) << "round " << round;

        std::vector<Table> expected;
        for (const WordBoard& combination : reference::GetAllBoardRegionCombinations(plain)) {
            expected.push_back(reference::GetRegionIndexes(combination));
        }
        EXPECT_EQ(CombinationsOf(map), expected) << "round " << round;
        crossroadBoards += expected.size() > 1 ? 1 : 0;
    }
    return crossroadBoards;
}

TEST(RegionPartitioning, MatchesThePlainReadingOnRandomBoards) {
    // A fixed seed gives the same boards on each run. Both calls draw from this one generator, so
    // changing the rounds of the first also changes the boards of the second.
    std::mt19937 random(31);
    EXPECT_GT(CompareWithThePlainReading<kNarrowTileWords>(random, 3, 11, 1500), 100);
    EXPECT_GT(CompareWithThePlainReading<kWideTileWords>(random, 12, 20, 100), 10);
}

}  // namespace
