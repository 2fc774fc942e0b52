/*
 * Adds rectangles to a DamagedArea and checks the set it keeps: clipped to the bounds, free of
 * overlaps and limited in number, yet covering everything that was added inside. Covers and
 * Disjoint read the resulting rectangles, so the tests need not fix how scattered ones are merged.
 */
#include "platform/backend/sdl/damaged_area.h"

#include <gtest/gtest.h>

namespace cny::sdl {
namespace {

bool Covers(const DamagedArea& area, int x, int y) {
    const SDL_Point point{x, y};
    for (const SDL_Rect& rect : area.Rectangles()) {
        if (SDL_PointInRect(&point, &rect)) {
            return true;
        }
    }
    return false;
}

bool Disjoint(const DamagedArea& area) {
    const auto& rects = area.Rectangles();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            // Rectangles that merely share an edge do not intersect for SDL, so touching
            // neighbours still count as disjoint.
            if (SDL_HasIntersection(&rects[i], &rects[j])) {
                return false;
            }
        }
    }
    return true;
}

TEST(DamagedArea, OverlappingRectanglesBecomeOneAndApartOnesStayApart) {
    DamagedArea area({0, 0, 200, 100});
    area.Add({10, 10, 20, 20});
    area.Add({100, 10, 20, 20});
    EXPECT_EQ(area.Rectangles().size(), 2u);
    // Two rectangles of 20 * 20 make 800.
    EXPECT_EQ(area.Area(), 800);
    area.Add({25, 25, 10, 10});
    ASSERT_EQ(area.Rectangles().size(), 2u);
    // The union of 10..30 and 25..35 on both axes runs from 10 to 35, with the right and bottom
    // edges excluded, so 34 is its last covered pixel.
    EXPECT_TRUE(Covers(area, 34, 34));
    EXPECT_TRUE(Disjoint(area));
    // A union reaching the other rectangle takes it in too.
    area.Add({20, 15, 85, 5});
    EXPECT_EQ(area.Rectangles().size(), 1u);
}

TEST(DamagedArea, StaysInsideItsBoundsAndIgnoresWhatLiesOutside) {
    DamagedArea area({0, 0, 200, 100});
    area.Add({-10, 90, 30, 30});
    ASSERT_EQ(area.Rectangles().size(), 1u);
    // x from -10 to 20 is cut to 0..20, and y from 90 to 120 is cut to 90..100.
    const SDL_Rect expected{0, 90, 20, 10};
    EXPECT_TRUE(SDL_RectEquals(&area.Rectangles()[0], &expected));
    area.Add({300, 10, 5, 5});
    // A rectangle without width covers nothing and must not take up an entry.
    area.Add({10, 10, 0, 5});
    EXPECT_EQ(area.Rectangles().size(), 1u);
}

TEST(DamagedArea, ManyScatteredRectanglesAreMergedDownButAllStayCovered) {
    DamagedArea area({0, 0, 1000, 1000});
    for (int i = 0; i < 30; ++i) {
        area.Add({(i * 37) % 900, (i * 91) % 900, 10, 10});
    }
    EXPECT_LE(area.Rectangles().size(), DamagedArea::kMostRectangles);
    EXPECT_TRUE(Disjoint(area));
    for (int i = 0; i < 30; ++i) {
        // The offset of 5 probes the middle of each 10 by 10 square.
        EXPECT_TRUE(Covers(area, (i * 37) % 900 + 5, (i * 91) % 900 + 5)) << i;
    }
}

}  // namespace
}  // namespace cny::sdl
