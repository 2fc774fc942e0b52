/*
 * Checks turning a picture by an angle at three levels. The pure arithmetic is tested in plain
 * memory: the bounding box of a turn comes first, and the buffer that the texels are written into
 * is sized from it. Drawing through a renderer is then compared with SDL's own rotated copy of the
 * same picture. Those tests draw into offscreen targets and read the surface's pixels directly, so
 * each helper that draws through a renderer flushes it before returning. Pictures carry a version,
 * which one test raises when it changes the pixels in place.
 */
#include "platform/backend/sdl/turned_picture.h"

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "backend/sdl_fixture.h"
#include "platform/backend/sdl/offscreen_target.h"

namespace cny::sdl {
namespace {

// A 4 x 2 picture whose every texel differs.
PixelGrid Distinct() {
    // The last value is the grid's version. Texel i holds grey level (i + 1) * 0x10, from
    // 0xFF101010 to 0xFF808080, so the sum never carries into the alpha byte.
    PixelGrid grid{4, 2, {}, 1};
    for (Uint32 i = 0; i < 8; ++i) {
        grid.pixels.push_back(0xFF000000u | (i + 1) * 0x101010u);
    }
    return grid;
}

// The expected mapping is given as plain function pointers, which the captureless lambdas below
// convert to. Both take the size of the turned box, not that of the source, because a quarter turn
// swaps width and height.
struct QuarterTurnCase {
    std::string name;
    double degrees;
    // The texel (x, y) expected at column c, row r of the turned box of w x h.
    int (*sourceX)(int column, int row, int width, int height);
    int (*sourceY)(int column, int row, int width, int height);
};

class TurnPixelsTest : public testing::TestWithParam<QuarterTurnCase> {};

// Whole quarter turns about a texel corner move texels exactly: no texel lost or doubled.
TEST_P(TurnPixelsTest, QuarterTurnsMoveEveryTexelExactly) {
    // The centre is relative to the top left corner, so the picture turns about (12, 21) on the
    // target. Both are whole numbers, which keeps quarter turns on the pixel grid.
    const PixelGrid source = Distinct();
    const PictureTurn turn{{10.0f, 20.0f}, {2.0f, 1.0f}, GetParam().degrees};
    const SDL_Rect area = TurnedBounds(source.width, source.height, turn);
    // The filler has alpha 0xDE while every source texel has 0xFF, so a pixel left unwritten
    // cannot pass for a texel.
    std::vector<Uint32> out(static_cast<std::size_t>(area.w * area.h), 0xDEADBEEFu);
    TurnPixels(source, turn, area, out.data(), area.w);
    for (int row = 0; row < area.h; ++row) {
        for (int column = 0; column < area.w; ++column) {
            // For 90 degrees the box is 2 x 4: column 0, row 0 expects x = 0 and y = 2 - 1 - 0 =
            // 1, the source's bottom left texel, at index 1 * 4 + 0 = 4.
            const int x = GetParam().sourceX(column, row, area.w, area.h);
            const int y = GetParam().sourceY(column, row, area.w, area.h);
            EXPECT_EQ(out[static_cast<std::size_t>(row * area.w + column)],
                      source.pixels[static_cast<std::size_t>(y * source.width + x)])
                << "column " << column << ", row " << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Turns, TurnPixelsTest,
    testing::Values(QuarterTurnCase{"Upright", 0.0, [](int c, int, int, int) { return c; },
                                    [](int, int r, int, int) { return r; }},
                    // Clockwise on the screen: the top row becomes the right column.
                    QuarterTurnCase{"QuarterClockwise", 90.0,
                                    [](int, int r, int, int) { return r; },
                                    [](int c, int, int w, int) { return w - 1 - c; }},
                    QuarterTurnCase{"Half", 180.0, [](int c, int, int w, int) { return w - 1 - c; },
                                    [](int, int r, int, int h) { return h - 1 - r; }},
                    QuarterTurnCase{"QuarterAnticlockwise", -90.0,
                                    [](int, int r, int, int h) { return h - 1 - r; },
                                    [](int c, int, int, int) { return c; }}),
    [](const testing::TestParamInfo<QuarterTurnCase>& info) { return info.param.name; });

TEST(TurnedBoundsTest, CoverTheTurnedCornersOnWholePixels) {
    // 4 x 2 turned a quarter about (12, 21) stands 2 wide and 4 high.
    const SDL_Rect bounds = TurnedBounds(4, 2, {{10.0f, 20.0f}, {2.0f, 1.0f}, 90.0});
    // Relative to the centre the corners span -2..2 by -1..1; turned, they span -1..1 by -2..2, so
    // x runs from 11 to 13 and y from 19 to 23.
    EXPECT_EQ(bounds.x, 11);
    EXPECT_EQ(bounds.y, 19);
    EXPECT_EQ(bounds.w, 2);
    EXPECT_EQ(bounds.h, 4);
    // Half a pixel off the grid takes in the pixels partly covered.
    const SDL_Rect shifted = TurnedBounds(4, 2, {{10.5f, 20.0f}, {2.0f, 1.0f}, 0.0});
    // The picture spans 10.5 to 14.5, which widens outwards to 10 and 15, hence a width of 5.
    EXPECT_EQ(shifted.x, 10);
    EXPECT_EQ(shifted.w, 5);
}

// Bounds are whole pixels on the side the turn lies, however far; a turn of NaN lies nowhere.
TEST(TurnedBoundsTest, AreClampedBeyondAnyTargetAndEmptyForNaN) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // 3e9 is beyond the largest 32-bit int, so it has to be limited before it becomes an integer.
    // The checks ask only for the right side and a size that is not negative, not for a particular
    // limit.
    const SDL_Rect right = TurnedBounds(4, 2, {{3e9f, 20.0f}, {2.0f, 1.0f}, 30.0});
    EXPECT_GT(right.x, 1 << 20);
    EXPECT_GE(right.w, 0);
    const SDL_Rect above = TurnedBounds(4, 2, {{10.0f, -1e30f}, {2.0f, 1.0f}, 0.0});
    EXPECT_LT(above.y, -(1 << 20));
    EXPECT_GE(above.h, 0);
    // An infinite angle belongs here too, since its sine and cosine are NaN.
    for (const PictureTurn& nowhere :
         {PictureTurn{{kNaN, 20.0f}, {2.0f, 1.0f}, 0.0},
          PictureTurn{{10.0f, 20.0f}, {2.0f, kNaN}, 0.0},
          PictureTurn{{10.0f, 20.0f}, {2.0f, 1.0f}, std::numeric_limits<double>::infinity()}}) {
        const SDL_Rect bounds = TurnedBounds(4, 2, nowhere);
        EXPECT_TRUE(bounds.x == 0 && bounds.y == 0 && bounds.w == 0 && bounds.h == 0);
    }
}

// Each test gets a fresh pair of targets, built after the suite's setup has started SDL and
// destroyed before its teardown.
class TurnedPictureTest : public SdlFixture {
protected:
    static constexpr glm::ivec2 kSize{160, 140};
    static constexpr Uint32 kBackground = 0xFF204060u;

    // Rings and spokes in several colours, partly see-through, like a wheel's picture.
    static PixelGrid Wheel() {
        // Colour blocks are 12 x 10 texels and alpha switches every 24 columns: texel (0, 0) is
        // 0x80FF2020, and (30, 25) has the same red but alpha 0xFF.
        PixelGrid grid{96, 80, {}, 1};
        for (int y = 0; y < grid.height; ++y) {
            for (int x = 0; x < grid.width; ++x) {
                const int band = ((x / 12) + (y / 10)) % 4;
                const Uint32 alpha = (x / 24) % 2 == 0 ? 0x80u : 0xFFu;
                const Uint32 colours[] = {0xFF2020u, 0x20FF20u, 0x2020FFu, 0xFFD700u};
                grid.pixels.push_back((alpha << 24) | colours[band]);
            }
        }
        return grid;
    }

    // The fill writes the raw value straight into the surface, without going through the renderer.
    static void Clear(OffscreenTarget& target) {
        SDL_FillRect(target.Surface(), nullptr, kBackground);
    }

    // Compares the four channels one by one, allowing for rounding in blending: 0x20 and 0x22
    // agree, 0x20 and 0x23 do not.
    static bool Close(Uint32 a, Uint32 b) {
        constexpr int kSlack = 2;
        for (int shift = 0; shift < 32; shift += 8) {
            const int l = static_cast<int>((a >> shift) & 0xFFu);
            const int r = static_cast<int>((b >> shift) & 0xFFu);
            if (std::abs(l - r) > kSlack) {
                return false;
            }
        }
        return true;
    }

    // Pixels of `ours` with no pixel of nearly their colour at most one pixel away in `theirs`:
    // turning by another rounding may move an edge by a pixel, no more.
    static int Mismatches(const OffscreenTarget& theirs, const OffscreenTarget& ours) {
        // Indexing by kSize.x relies on rows without padding.
        const auto* expected = static_cast<const Uint32*>(theirs.Surface()->pixels);
        const auto* actual = static_cast<const Uint32*>(ours.Surface()->pixels);
        int count = 0;
        // The outermost ring is skipped so that the neighbours looked up stay inside the target.
        for (int y = 1; y + 1 < kSize.y; ++y) {
            for (int x = 1; x + 1 < kSize.x; ++x) {
                bool matched = false;
                for (int dy = -1; dy <= 1 && !matched; ++dy) {
                    for (int dx = -1; dx <= 1 && !matched; ++dx) {
                        matched =
                            Close(actual[y * kSize.x + x], expected[(y + dy) * kSize.x + x + dx]);
                    }
                }
                count += matched ? 0 : 1;
            }
        }
        return count;
    }

    // The picture turned by SDL's own software renderer.
    static void DrawTurnedBySdl(OffscreenTarget& target, const PixelGrid& source,
                                const PictureTurn& turn, SDL_Color tint) {
        // The surface borrows the grid's pixels, so the grid must outlive it; the cast is needed
        // only because SDL takes a non-const pointer.
        SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<Uint32*>(source.pixels.data()), source.width, source.height, 32,
            source.width * 4, SDL_PIXELFORMAT_ARGB8888));
        TextureHandle texture(SDL_CreateTextureFromSurface(target.Renderer(), surface.get()));
        ASSERT_TRUE(texture);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        // Nearest sampling keeps SDL from mixing neighbouring texels, which would give colours the
        // picture does not have.
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
        SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture.get(), tint.a);
        const SDL_FRect rect{turn.topLeft.x, turn.topLeft.y, static_cast<float>(source.width),
                             static_cast<float>(source.height)};
        SDL_RenderCopyExF(target.Renderer(), texture.get(), nullptr, &rect, turn.degrees,
                          &turn.centre, SDL_FLIP_NONE);
        // SDL may queue draw commands; without the flush the surface could still lack this picture
        // when its pixels are read.
        SDL_RenderFlush(target.Renderer());
    }

    static void DrawTurnedHere(OffscreenTarget& target, TurnedPicture& turned,
                               const PixelGrid& source, const PictureTurn& turn, SDL_Color tint) {
        const SDL_Rect everywhere{0, 0, kSize.x, kSize.y};
        ASSERT_TRUE(turned.Draw(source, turn, everywhere, tint));
        SDL_RenderFlush(target.Renderer());
    }

    OffscreenTarget sdl{kSize};
    OffscreenTarget ours{kSize};
};

// The same picture as SDL's, but for a texel here and there along the edges where a pixel's
// centre lies within rounding of a texel boundary.
TEST_F(TurnedPictureTest, MatchesSdlsTurnAtAnyAngle) {
    ASSERT_TRUE(sdl.Ok() && ours.Ok());
    const PixelGrid wheel = Wheel();
    TurnedPicture turned(ours.Renderer());
    const SDL_Color tint{255, 230, 200, 220};
    for (const double degrees : {0.0, 17.0, 45.0, 90.0, 133.5, -71.25, 300.0}) {
        // The centre lands on (79.25, 69.5) and the corners lie about 62.5 away, so the picture
        // fits the 160 x 140 target at any angle. The fractional position puts pixel centres off
        // the texel grid.
        const PictureTurn turn{{31.25f, 29.5f}, {48.0f, 40.0f}, degrees};
        // Both targets start afresh for each angle, as the see-through picture would otherwise
        // blend over the previous one.
        Clear(sdl);
        Clear(ours);
        DrawTurnedBySdl(sdl, wheel, turn, tint);
        DrawTurnedHere(ours, turned, wheel, turn, tint);
        const int covered = wheel.width * wheel.height;
        // 96 * 80 / 200 allows 38 mismatched pixels.
        EXPECT_LE(Mismatches(sdl, ours), covered / 200) << degrees << " degrees";
    }
}

TEST_F(TurnedPictureTest, ShowsNewPixelsOfTheSamePictureAtTheSameTurn) {
    ASSERT_TRUE(ours.Ok());
    PixelGrid picture{2, 2, {0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u}, 1};
    TurnedPicture turned(ours.Renderer());
    // A half turn about the picture's own middle, (11, 11), maps it onto the same four pixels, so
    // (10, 10) is covered in both draws.
    const PictureTurn turn{{10.0f, 10.0f}, {1.0f, 1.0f}, 180.0};
    DrawTurnedHere(ours, turned, picture, turn, {255, 255, 255, 255});
    const auto* pixels = static_cast<const Uint32*>(ours.Surface()->pixels);
    EXPECT_EQ(pixels[10 * kSize.x + 10], 0xFFFF0000u);
    std::fill(picture.pixels.begin(), picture.pixels.end(), 0xFF0000FFu);
    // The grid object, its size and the turn all stay the same; besides the pixels, only the
    // version tells the second draw from the first.
    picture.version = 2;
    DrawTurnedHere(ours, turned, picture, turn, {255, 255, 255, 255});
    EXPECT_EQ(pixels[10 * kSize.x + 10], 0xFF0000FFu);
}

// Only `within` is drawn, even where the turned picture reaches further.
TEST_F(TurnedPictureTest, DrawsOnlyWithinTheGivenRectangle) {
    ASSERT_TRUE(ours.Ok());
    Clear(ours);
    const PixelGrid wheel = Wheel();
    TurnedPicture turned(ours.Renderer());
    const SDL_Rect within{40, 40, 20, 20};
    ASSERT_TRUE(
        turned.Draw(wheel, {{30.0f, 30.0f}, {48.0f, 40.0f}, 30.0}, within, {255, 255, 255, 255}));
    SDL_RenderFlush(ours.Renderer());
    const auto* pixels = static_cast<const Uint32*>(ours.Surface()->pixels);
    // The rectangle covers 40 to 59 both ways. (50, 50) is inside it, while (70, 70) and column 50
    // of row 39 lie under the turned picture but outside the rectangle, so they must keep the
    // background.
    EXPECT_NE(pixels[50 * kSize.x + 50], kBackground);
    EXPECT_EQ(pixels[70 * kSize.x + 70], kBackground);
    EXPECT_EQ(pixels[39 * kSize.x + 50], kBackground);
}

}  // namespace
}  // namespace cny::sdl
