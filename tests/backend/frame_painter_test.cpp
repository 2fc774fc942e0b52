/*
 * Paints draw lists twice, once through a FramePainter into `changes` and once through a plain
 * Painter into `whole`, and compares the two targets pixel by pixel. The lists come from
 * `Frame(t)`, a small animation, or are built inside a test around one situation. FramePainter
 * carries the last frame from call to call, so the order of paints within a test matters, and
 * `Forget` is how a test starts afresh. Other tests check what the paint calls return, or plant a
 * pixel by hand to see which parts of the target were touched.
 */
#include "platform/backend/sdl/frame_painter.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "backend/sdl_fixture.h"
#include "platform/backend/sdl/offscreen_target.h"
#include "platform/resources.h"
#include "support/temp_folder.h"

namespace cny::sdl {
namespace {

constexpr Color kBackground = Color::FromHex(0x204060);

widgets::DrawImage Quad(glm::vec2 min, glm::vec2 size, Color color) {
    widgets::DrawImage image;
    image.placement.rect = {min, size};
    image.color = color;
    return image;
}

widgets::DrawText Text(glm::vec2 min, glm::vec2 size, std::string text, Color color) {
    widgets::DrawText drawn;
    drawn.placement.rect = {min, size};
    drawn.text = std::move(text);
    drawn.fontSize = 24;
    drawn.color = color;
    return drawn;
}

// Frame `t` of a screen where something of every kind moves, changes, comes and goes, while a
// text and a panel in the middle stay put under and over the moving things.
widgets::DrawList Frame(int t) {
    // The list depends on `t` alone, so two calls with the same number give equal frames.
    widgets::DrawList list;
    list.clearColor = kBackground;
    const float f = static_cast<float>(t);
    list.commands.push_back(Quad({0, 0}, {270, 120}, Color::FromHex(0x402020)));
    // Steps of 3.3 and a height of 50.5 put the edges between whole pixels: the left edge is at 10
    // in frame 0, 13.3 in frame 1 and 16.6 in frame 2. A repainted area rounded too tightly would
    // leave part of an old edge behind.
    widgets::DrawImage rounded =
        Quad({10 + f * 3.3f, 140.25f}, {80, 50.5f}, Color::FromHex(0xE0B040));
    rounded.cornerRadius = 18;
    list.commands.push_back(rounded);
    list.commands.push_back(Text({40, 150}, {190, 40}, "恭喜發財", Color::White()));
    widgets::DrawImage scaled;
    scaled.picture = "Images/stripes";
    // The width alternates between 90.4 and 97.4, so the 37 by 23 picture is stretched differently
    // from one frame to the next while its top left corner stays put.
    scaled.placement.rect = {{20.6f, 260.3f}, {90.4f + static_cast<float>(t % 2) * 7, 61.7f}};
    list.commands.push_back(scaled);
    widgets::DrawImage turned = scaled;
    turned.placement.rect = {{150, 250}, {70, 70}};
    turned.placement.rotationDegrees = f * 7;
    // The centre of the rectangle: 150 + 35 and 250 + 35.
    turned.placement.pivot = {185, 285};
    list.commands.push_back(turned);
    widgets::DrawImage ring = Quad({180, 380}, {66, 66}, Color::FromHex(0x30C030));
    ring.fillMethod = widgets::FillMethod::Radial360;
    // Falls from a full ring in frame 0 to 0.01 in frame 9; a frame 10 would go below zero.
    ring.fillAmount = 1.0f - f * 0.11f;
    list.commands.push_back(ring);
    list.commands.push_back(Text({10, 380}, {160, 50}, t < 3 ? "第一題" : "第二題",
                                 Color::FromHex(0xFFE0A0).WithAlpha(1.0f - f * 0.08f)));
    widgets::DrawImage clipped = Quad({0, 200}, {270, 40}, Color::FromHex(0x8080FF));
    // The quad itself stays the same and its clip moves 20 to the right per frame, so a change in
    // the clip alone has to count as a change.
    clipped.clip = widgets::ScreenRect{{f * 20, 190}, {50, 60}};
    list.commands.push_back(clipped);
    // Comes in frame 2 and goes after frame 4; when it goes, what lay beneath has to be painted
    // again.
    if (t >= 2 && t < 5) {
        list.commands.push_back(Quad({100, 60}, {60, 120}, Color::White().WithAlpha(0.5f)));
    }
    // Two overlapping quads whose order swaps: which one is on top changes, nothing else.
    widgets::DrawImage red = Quad({200, 20}, {40, 40}, Color::FromHex(0xFF0000));
    widgets::DrawImage green = Quad({220, 40}, {40, 40}, Color::FromHex(0x00FF00));
    // The order swaps in frame 4 and swaps back in frame 5. The quads share the square from (220,
    // 40) to (240, 60), where green is on top except in frame 4.
    list.commands.push_back(t == 4 ? green : red);
    list.commands.push_back(t == 4 ? red : green);
    // Being translucent, this panel would come out too dark if it were blended again over its own
    // old pixels, so what lies beneath it has to be restored first.
    list.commands.push_back(Quad({60, 100}, {150, 30}, Color::FromHex(0x101010).WithAlpha(0.7f)));
    // A layer that turns, stops, and then changes its picture alone.
    widgets::DrawLayer wheel{"layer:wheel", {80, 80}, {}};
    // Positions inside the layer count from the layer's own corner, not the screen's. A radius of
    // 40 on a side of 80 makes the quad a circle.
    widgets::DrawImage disc = Quad({0, 0}, {80, 80}, Color::FromHex(0xFFD040));
    disc.cornerRadius = 40;
    wheel.commands.push_back(disc);
    // The colour changes in frame 6, when the wheel has already stopped turning, so the command
    // that draws the layer is the same as in frame 5 and only the layer's content tells the frames
    // apart.
    widgets::DrawImage slice = Quad({5, 5}, {70, 70}, Color::FromHex(t < 6 ? 0xC02020 : 0x2040C0));
    slice.fillMethod = widgets::FillMethod::Radial360;
    slice.fillAmount = 0.3f;
    wheel.commands.push_back(slice);
    list.layers.push_back(wheel);
    widgets::DrawImage spun = Quad({95.5f, 300.25f}, {80, 80}, Color::White());
    spun.picture = wheel.name;
    // Turns 17 degrees a frame up to 85 in frame 5 and stays there.
    spun.placement.rotationDegrees = std::min(f, 5.0f) * 17;
    spun.placement.pivot = {135.5f, 340.25f};
    list.commands.push_back(spun);
    return list;
}

// Enough to pass each switch in `Frame`, the last being at 6, while the ring's fill is still above
// zero.
constexpr int kFrames = 10;

// Two targets of the same size: one painted through a FramePainter, one painted whole.
class FramePainterTest : public SdlFixture, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        SdlFixture::SetUp();
        ASSERT_TRUE(changes.Ok() && whole.Ok());
        // The path is set through a static call and would outlast the test, so the old one is kept
        // for `TearDown` to put back.
        previous = Resources::ApplicationDataPath();
        std::filesystem::create_directories(folder.path() / "Resources" / "Images");
        Resources::SetApplicationDataPath(folder.path());
        // Stripes of every colour, so a texel taken from the wrong place shows.
        SurfaceHandle picture(
            SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ARGB8888));
        auto* pixels = static_cast<Uint32*>(picture->pixels);
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 37; ++x) {
                // Red grows by 6 per column up to 216 and green by 11 per row up to 242, so both
                // fit in their byte, and blue flips between 0 and 255 like a chessboard. The pixel
                // at (1, 0) is 0xFF0600FF. Indexing by `y * 37 + x` relies on rows without
                // padding.
                pixels[y * 37 + x] = 0xFF000000u | static_cast<Uint32>(x * 6) << 16 |
                                     static_cast<Uint32>(y * 11) << 8 |
                                     static_cast<Uint32>((x + y) % 2 * 255);
            }
        }
        ASSERT_EQ(IMG_SavePNG(picture.get(),
                              (folder.path() / "Resources" / "Images" / "stripes.png").c_str()),
                  0);
    }
    void TearDown() override { Resources::SetApplicationDataPath(previous); }

    // The first pixel where the two targets differ, or "" when none does.
    std::string FirstDifference() const {
        // Compares exactly, alpha included, row by row from the top. Both targets are made from
        // the same parameter, so the size of one serves for both.
        const SDL_Surface* a = changes.Surface();
        const SDL_Surface* b = whole.Surface();
        for (int y = 0; y < a->h; ++y) {
            for (int x = 0; x < a->w; ++x) {
                const Uint32 pa = static_cast<const Uint32*>(a->pixels)[y * a->w + x];
                const Uint32 pb = static_cast<const Uint32*>(b->pixels)[y * b->w + x];
                if (pa != pb) {
                    char text[64];
                    std::snprintf(text, sizeof text, "(%d, %d): %08X, painted whole %08X", x, y, pa,
                                  pb);
                    return text;
                }
            }
        }
        return "";
    }
    // Serves for reading and for scribbling: the reference points into the target's own pixels.
    // The coordinates are target pixels, bars included, and are not checked against its size.
    Uint32& TargetPixel(int x, int y) const {
        SDL_Surface* surface = changes.Surface();
        return static_cast<Uint32*>(surface->pixels)[y * surface->w + x];
    }

    // The order of these members matters: the painters take their renderers from the targets, and
    // `framePainter` takes `changesPainter`, so each must be declared after what it uses.
    OffscreenTarget changes{GetParam()};
    OffscreenTarget whole{GetParam()};
    Painter changesPainter{changes.Renderer(), Fonts()};
    Painter wholePainter{whole.Renderer(), Fonts()};
    FramePainter framePainter{changesPainter, FramePainter::Target::KeepsPixels};
    testing::TempFolder folder;
    std::filesystem::path previous;
};

TEST_P(FramePainterTest, EveryFramePaintedWhereItChangedEqualsItPaintedWhole) {
    for (int t = 0; t < kFrames; ++t) {
        const widgets::DrawList list = Frame(t);
        EXPECT_TRUE(framePainter.Paint(list, changes.View())) << "frame " << t;
        wholePainter.Paint(list, whole.View());
        // Stops at the first wrong frame, since later frames are painted on top of its pixels.
        ASSERT_EQ(FirstDifference(), "") << "frame " << t;
    }
}

// A layer's picture is drawn whole even when its command asks for a fill or rounded corners, so
// a change beneath the part they would leave out is painted over by it again, and where it went
// nothing of it stays.
TEST_P(FramePainterTest, ALayerPictureIsRepaintedWhereverItLiesWhateverItsCommandAsks) {
    struct Asked {
        const char* what;
        std::function<void(widgets::DrawImage&)> ask;
    };
    const Asked cases[] = {
        {"a fill from the right",
         [](widgets::DrawImage& card) {
             card.fillMethod = widgets::FillMethod::Horizontal;
             // A quarter filled from the right would cover x from 85 to 110, leaving out the quad
             // beneath at 12 to 32.
             card.fillAmount = 0.25f;
             card.fillFromRight = true;
         }},
        {"rounded corners, turned",
         [](widgets::DrawImage& card) {
             card.cornerRadius = 30;
             // Turned about its centre, the square card reaches about 71 from (60, 60) at its
             // corners, beyond its upright rectangle; rounded by 30 it would reach only about 58.
             card.placement.rotationDegrees = 45;
             card.placement.pivot = {60, 60};
         }},
    };
    for (const Asked& asked : cases) {
        SCOPED_TRACE(asked.what);
        // Drops the frame remembered from the case before.
        framePainter.Forget();
        for (int frame = 0; frame < 3; ++frame) {
            widgets::DrawList list;
            list.clearColor = kBackground;
            list.commands.push_back(
                Quad({12, 12}, {20, 20}, Color::FromHex(frame == 0 ? 0xFF0000 : 0x0000FF)));
            widgets::DrawLayer layer{"layer:card", {100, 100}, {}};
            layer.commands.push_back(Quad({0, 0}, {100, 100}, Color::FromHex(0x30C030)));
            list.layers.push_back(layer);
            widgets::DrawImage card = Quad({10, 10}, {100, 100}, Color::White());
            card.picture = layer.name;
            asked.ask(card);
            // Frame 1 changes the quad beneath the card from red to blue. Frame 2 takes the card
            // away but keeps its layer in the list, so its whole area must go back to background
            // and quad.
            if (frame < 2) {
                list.commands.push_back(card);
            }
            framePainter.Paint(list, changes.View());
            wholePainter.Paint(list, whole.View());
            ASSERT_EQ(FirstDifference(), "") << "frame " << frame;
        }
    }
}

// A frame whose texts are not made yet is held while they are made, the last frame standing in
// for it, for a few frames at most; with time enough it is painted at once.
TEST_P(FramePainterTest, AFrameIsHeldWhileItsTextsAreMadeForAFewFramesAtMost) {
    const auto now = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    constexpr double kPast = 0.0;
    const double later = now() + 60.0;
    widgets::DrawList first;
    first.clearColor = kBackground;
    first.commands.push_back(Quad({0, 0}, {100, 100}, Color::FromHex(0x30C030)));
    ASSERT_EQ(framePainter.PaintWhenReady(first, changes.View(), kPast, now),
              FramePainter::Outcome::Painted)
        << "a quad needs nothing made";
    const Uint32 lastFrame = TargetPixel(50, 400);

    widgets::DrawList texts = first;
    for (const char* line : {"新年快樂", "恭喜發財", "萬事如意"}) {
        texts.commands.push_back(Text({0, 0}, {200, 40}, line, Color::White()));
    }
    // With no time left, the same list is held until the limit is reached; the next call paints it
    // regardless, and the one after finds nothing new.
    for (int held = 0; held < FramePainter::kMostHeldFrames; ++held) {
        EXPECT_EQ(framePainter.PaintWhenReady(texts, changes.View(), kPast, now),
                  FramePainter::Outcome::Held);
    }
    EXPECT_EQ(TargetPixel(50, 400), lastFrame);
    EXPECT_EQ(framePainter.PaintWhenReady(texts, changes.View(), kPast, now),
              FramePainter::Outcome::Painted);
    EXPECT_EQ(framePainter.PaintWhenReady(texts, changes.View(), kPast, now),
              FramePainter::Outcome::Unchanged);
    wholePainter.Paint(texts, whole.View());
    EXPECT_EQ(FirstDifference(), "");

    widgets::DrawList more = texts;
    // A line not used before, so its text still has to be made; the deadline a minute ahead leaves
    // time to do so within this one call.
    more.commands.push_back(Text({0, 100}, {200, 40}, "身體健康", Color::White()));
    EXPECT_EQ(framePainter.PaintWhenReady(more, changes.View(), later, now),
              FramePainter::Outcome::Painted);
}

TEST_P(FramePainterTest, AFrameLikeTheLastIsNotPaintedAgain) {
    EXPECT_TRUE(framePainter.Paint(Frame(1), changes.View()));
    EXPECT_FALSE(framePainter.Paint(Frame(1), changes.View()));
    framePainter.Forget();
    EXPECT_TRUE(framePainter.Paint(Frame(1), changes.View()));
}

// A pixel scribbled where nothing changes survives a small change, and goes when the frame is
// painted whole: after Forget, on a target that loses its pixels, or when most of it changed.
TEST_P(FramePainterTest, OnlyTheChangedPartIsPaintedUnlessTheWholeMustBe) {
    const int x = 2;
    const int y = 2;
    constexpr Uint32 kScribble = 0xFF123456u;
    const widgets::DrawList first = Frame(0);
    widgets::DrawList small = first;
    small.commands.push_back(Quad({100, 400}, {20, 20}, Color::White()));
    widgets::DrawList large = first;
    // Put in front of the other commands, it lies behind them and still changes most of the view.
    large.commands.insert(large.commands.begin(), Quad({0, 0}, {270, 480}, Color::White()));

    // Painting `first` before each scribble gives every case the same last frame, whatever the
    // case before it painted.
    const auto scribbleSurvives = [&](const std::function<void()>& paint) {
        framePainter.Paint(first, changes.View());
        TargetPixel(x, y) = kScribble;
        paint();
        return TargetPixel(x, y) == kScribble;
    };
    EXPECT_TRUE(scribbleSurvives([&] { framePainter.Paint(small, changes.View()); }));
    EXPECT_FALSE(scribbleSurvives([&] {
        framePainter.Forget();
        framePainter.Paint(small, changes.View());
    }));
    EXPECT_FALSE(scribbleSurvives([&] { framePainter.Paint(large, changes.View()); }));
    FramePainter losing(changesPainter, FramePainter::Target::LosesPixels);
    EXPECT_FALSE(scribbleSurvives([&] {
        // `losing` has its own memory of the last frame, so it must paint `first` itself. The
        // pixel is scribbled again afterwards so that the result depends on the small change
        // alone.
        losing.Paint(first, changes.View());
        TargetPixel(x, y) = kScribble;
        losing.Paint(small, changes.View());
    }));
}

// The game view alone, and inside bars.
INSTANTIATE_TEST_SUITE_P(Targets, FramePainterTest,
                         ::testing::Values(glm::ivec2(270, 480), glm::ivec2(400, 480)),
                         [](const auto& info) {
                             // Gives names such as 270x480, since a test name may hold only
                             // letters, digits and underscores.
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace cny::sdl
