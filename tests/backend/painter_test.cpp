/*
 * Draw lists are painted by the software-readable offscreen target's Painter, and single pixels
 * are then compared with the colours expected there. A test fills `list`, calls Paint, and reads
 * back with At; the list and the painter, with its cached texts, last for the whole test, so a
 * second Paint shows what changes between frames. Coordinates count from the bottom-left, and only
 * At turns them into surface rows. A second fixture adds picture files in a temporary resource
 * folder. AlignText and FitPicture are also checked directly, without painting.
 */
#include "platform/backend/sdl/painter.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <limits>

#include "backend/sdl_fixture.h"
#include "platform/backend/sdl/offscreen_target.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "support/temp_folder.h"

namespace cny::sdl {
namespace {

// Tests read this clear colour as "nothing was painted here".
constexpr Color kBackground = Color::FromHex(0x204060);
constexpr Color kRed = Color::FromHex(0xFF0000);

class PainterTest : public SdlFixture {
protected:
    void SetUp() override {
        SdlFixture::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test reads pixels from a
        // target that could not be made.
        ASSERT_TRUE(target.Ok());
        list.clearColor = kBackground;
    }

    // The whole landscape surface is the view here: these tests are about painting, not bars.
    void Paint() {
        // With window, target and view all the same size, one view pixel is one surface pixel and
        // the expected positions need no scaling.
        const glm::vec2 size(target.Surface()->w, target.Surface()->h);
        painter.Paint(list, ViewMapping::Letterbox(size, size, size));
    }

    // The colour at view pixel (x, y), counted from the bottom-left like the draw list.
    Uint32 At(int x, int y) const {
        SDL_Surface* surface = target.Surface();
        // Surface rows run from the top: in a surface 100 high, y = 5 is row 94. The index below
        // counts in 32-bit pixels and takes rows to be exactly w pixels apart.
        const int row = surface->h - 1 - y;
        const Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[row * surface->w + x];
        return pixel & 0x00FFFFFFu;
    }
    // Packs red, green and blue in the order At returns them, so the two compare directly. Alpha
    // is left out, so this describes the colour as painted opaque.
    static Uint32 Rgb(const Color& color) {
        return (static_cast<Uint32>(color.r * 255) << 16) |
               (static_cast<Uint32>(color.g * 255) << 8) | static_cast<Uint32>(color.b * 255);
    }
    static widgets::DrawImage Quad(glm::vec2 min, glm::vec2 size, Color color) {
        widgets::DrawImage image;
        image.placement.rect = {min, size};
        image.color = color;
        return image;
    }

    // The painter is built from the target's renderer, so the target must be declared first.
    OffscreenTarget target{{200, 100}};
    Painter painter{target.Renderer(), Fonts()};
    widgets::DrawList list;
};

TEST_F(PainterTest, QuadsLandWithTheOriginAtTheBottomLeft) {
    list.commands.push_back(Quad({0, 0}, {50, 20}, kRed));
    Paint();
    EXPECT_EQ(At(5, 5), Rgb(kRed));
    // The quad covers x 0 to 49 and y 0 to 19, so this is its far corner pixel.
    EXPECT_EQ(At(49, 19), Rgb(kRed));
    EXPECT_EQ(At(5, 90), Rgb(kBackground)) << "the quad is at the bottom, not the top";
    EXPECT_EQ(At(60, 5), Rgb(kBackground));
}

// A square view letterboxed into the 200 x 100 surface leaves bars left and right: black on a
// desktop, a colour of the game's in a phone page.
TEST_F(PainterTest, BarsAreBlackOrTheColourGiven) {
    const glm::vec2 size(target.Surface()->w, target.Surface()->h);
    const ViewMapping square = ViewMapping::Letterbox(size, size, {100, 100});
    // The square fills the height of 100 and leaves 100 of the width for the two bars. The check
    // makes sure that column 5, which `bar` reads, lies in one of them.
    ASSERT_GT(square.viewOffset.x, 10.0f);
    list.commands.push_back(Quad({0, 0}, {100, 100}, kRed));
    const auto bar = [&] {
        SDL_Surface* surface = target.Surface();
        return static_cast<const Uint32*>(surface->pixels)[50 * surface->w + 5] & 0x00FFFFFFu;
    };
    painter.Paint(list, square);
    EXPECT_EQ(bar(), 0u);
    EXPECT_EQ(At(100, 50), Rgb(kRed)) << "the view itself";
    constexpr Color kDeepRed = Color::FromHex(0x5A0E0E);
    painter.SetBarColour(kDeepRed);
    painter.Paint(list, square);
    EXPECT_EQ(bar(), Rgb(kDeepRed));
    EXPECT_EQ(At(100, 50), Rgb(kRed));
}

TEST_F(PainterTest, LaterCommandsPaintOverEarlierOnesAndTintsBlend) {
    list.commands.push_back(Quad({0, 0}, {100, 100}, kRed));
    list.commands.push_back(Quad({0, 0}, {50, 100}, Color::White().WithAlpha(0.5f)));
    Paint();
    const Uint32 blended = At(10, 50);
    EXPECT_GE(blended >> 16, 0xF8u);
    // Half white over red keeps red full and lifts green from 0 to about 255 * 0.5 = 127.5; the
    // margin of 2 leaves room for rounding.
    EXPECT_NEAR(static_cast<int>((blended >> 8) & 0xFF), 128, 2);
    EXPECT_EQ(At(80, 50), Rgb(kRed));
}

TEST_F(PainterTest, ClippingKeepsDrawingInsideTheClipRectangle) {
    widgets::DrawImage image = Quad({0, 0}, {200, 100}, kRed);
    // The clip is a corner and a size, not two corners: it spans x 20 to 49 and y 10 to 49, so
    // (49, 49) is the last pixel inside.
    image.clip = widgets::ScreenRect{{20, 10}, {30, 40}};
    list.commands.push_back(image);
    Paint();
    EXPECT_EQ(At(25, 15), Rgb(kRed));
    EXPECT_EQ(At(49, 49), Rgb(kRed));
    EXPECT_EQ(At(15, 15), Rgb(kBackground));
    EXPECT_EQ(At(25, 55), Rgb(kBackground));
    EXPECT_EQ(At(100, 80), Rgb(kBackground));
}

// A clip is taken at its word however far it reaches: one beyond any target keeps what lies
// inside it, one beyond the view on one side shows nothing, and one of NaN, which lies nowhere,
// shows nothing either.
TEST_F(PainterTest, ClipsBeyondAnyTargetOrOfNaNAreTakenAtTheirWord) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        widgets::ScreenRect clip;
        bool shows;
    };
    // 3e9 lies beyond the largest 32-bit int, 2147483647, and C++ does not define converting such
    // a float, or NaN, to int. The clip therefore has to be bounded as floats before it becomes a
    // pixel rectangle.
    const Case cases[] = {
        {"all around", {{-3e9f, -3e9f}, {6e9f, 6e9f}}, true},
        {"beyond the right", {{3e9f, 0}, {1e30f, 100}}, false},
        {"beyond the top", {{0, 3e9f}, {200, 3e9f}}, false},
        {"NaN corner", {{kNaN, 0}, {200, 100}}, false},
        {"NaN size", {{0, 0}, {200, kNaN}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        widgets::DrawImage image = Quad({0, 0}, {200, 100}, kRed);
        image.clip = c.clip;
        list.commands = {image};
        Paint();
        EXPECT_EQ(At(100, 50), Rgb(c.shows ? kRed : kBackground));
    }
}

TEST_F(PainterTest, RoundedQuadsAtFractionalPositionsHaveNoSeams) {
    widgets::DrawImage image = Quad({59.5f, 5.2f}, {81, 91.8f}, kRed);
    image.cornerRadius = 32.4f;
    list.commands.push_back(image);
    Paint();
    // Each row must be one unbroken run of pure red from its first red pixel to its last. Edge
    // pixels blended with the background do not count as red, so they fall outside the run.
    for (int y = 10; y < 92; ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < 200; ++x) {
            if (At(x, y) == Rgb(kRed)) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        ASSERT_GE(first, 0) << y;
        for (int x = first; x <= last; ++x) {
            ASSERT_EQ(At(x, y), Rgb(kRed)) << "a gap at " << x << ", " << y;
        }
    }
}

TEST_F(PainterTest, RadialFillFromTheTopClockwiseFillsTheRightHalfFirst) {
    widgets::DrawImage image = Quad({0, 0}, {100, 100}, kRed);
    image.fillMethod = widgets::FillMethod::Radial360;
    // Half the circle sweeps from twelve o'clock through three to six. The four samples below take
    // one point from each quarter.
    image.fillAmount = 0.5f;
    list.commands.push_back(image);
    Paint();
    EXPECT_EQ(At(75, 75), Rgb(kRed));
    EXPECT_EQ(At(75, 25), Rgb(kRed));
    EXPECT_EQ(At(25, 75), Rgb(kBackground));
    EXPECT_EQ(At(25, 25), Rgb(kBackground));
}

TEST_F(PainterTest, TextIsDrawnInItsColourInsideItsBoxAndCachedOnce) {
    widgets::DrawText text;
    text.placement.rect = {{0, 0}, {200, 100}};
    text.text = "恭喜發財";
    text.fontSize = 40;
    text.color = kRed;
    list.commands.push_back(text);
    Paint();
    int red = 0;
    int redOutsideTheLine = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (At(x, y) == Rgb(kRed)) {
                ++red;
                // Centred: the line is about 40 pixels high around the middle.
                redOutsideTheLine += (y < 20 || y > 80) ? 1 : 0;
            }
        }
    }
    // Only fully covered pixels match the pure red, so the blended edges of the glyphs are not
    // counted.
    EXPECT_GT(red, 300);
    EXPECT_EQ(redOutsideTheLine, 0);

    // Fading text reuses its texture; another colour or other text adds one.
    std::get<widgets::DrawText>(list.commands[0]).color = kRed.WithAlpha(0.5f);
    Paint();
    // The fade changed only alpha, which is applied when the texture is drawn, so the first
    // texture still serves.
    EXPECT_EQ(painter.Texts().CachedCount(), 1u);
    std::get<widgets::DrawText>(list.commands[0]).color = Color::Black();
    Paint();
    EXPECT_EQ(painter.Texts().CachedCount(), 2u);
    std::get<widgets::DrawText>(list.commands[0]).text = "華語新年歌";
    Paint();
    // Earlier textures stay cached beside the new one: red, black, then the other text make three.
    EXPECT_EQ(painter.Texts().CachedCount(), 3u);
}

TEST_F(PainterTest, AlignedTextSitsOnWholePixelsAtTheBoxEdges) {
    widgets::DrawText text;
    text.placement.rect = {{10.4f, 20.0f}, {100, 50}};
    text.horizontalAlign = widgets::HorizontalAlign::Right;
    text.verticalAlign = widgets::VerticalAlign::Top;
    // Right: 10.4 + 100 - 30 = 80.4, rounded to 80. Top: 20 + 50 - 10 = 60, as y points up.
    EXPECT_EQ(AlignText(text, {30, 10}), (widgets::ScreenRect{{80, 60}, {30, 10}}));
    text.horizontalAlign = widgets::HorizontalAlign::Left;
    text.verticalAlign = widgets::VerticalAlign::Bottom;
    EXPECT_EQ(AlignText(text, {30, 10}), (widgets::ScreenRect{{10, 20}, {30, 10}}));
    text.horizontalAlign = widgets::HorizontalAlign::Center;
    text.verticalAlign = widgets::VerticalAlign::Middle;
    // Centre: 10.4 + (100 - 30) / 2 = 45.4, rounded to 45. Middle: 20 + (50 - 10) / 2 = 40.
    EXPECT_EQ(AlignText(text, {30, 10}), (widgets::ScreenRect{{45, 40}, {30, 10}}));
}

// A picture of a red left half and a green right half, 100 x 50, drawn at (20, 10).
TEST_F(PainterTest, ALayersPictureShowsItsCommandsWhereItLiesTurnedWithIt) {
    widgets::DrawLayer layer{"layer:halves", {100, 50}, {}};
    layer.commands.push_back(Quad({0, 0}, {50, 50}, kRed));
    layer.commands.push_back(Quad({50, 0}, {50, 50}, Color::FromHex(0x00FF00)));
    list.layers.push_back(layer);
    widgets::DrawImage picture = Quad({20, 10}, {100, 50}, Color::White());
    // The image finds the layer by name, in the same field that otherwise holds a resource path.
    // Its white colour leaves the layer's own colours unchanged.
    picture.picture = layer.name;
    // The pivot is in view pixels, not relative to the quad: (20 + 50, 10 + 25) is the quad's
    // centre, so turning keeps it in place.
    picture.placement.pivot = {70, 35};
    list.commands.push_back(picture);
    Paint();
    EXPECT_EQ(At(25, 15), Rgb(kRed));
    EXPECT_EQ(At(115, 55), 0x00FF00u);
    EXPECT_EQ(At(10, 5), Rgb(kBackground));
    EXPECT_EQ(At(125, 35), Rgb(kBackground));

    // Half a turn counter-clockwise puts the green half on the left.
    std::get<widgets::DrawImage>(list.commands[0]).placement.rotationDegrees = 180;
    Paint();
    EXPECT_EQ(At(25, 15), 0x00FF00u);
    EXPECT_EQ(At(115, 55), Rgb(kRed));
    // A quarter turn stands it upright about its centre: 50 wide, 100 high.
    std::get<widgets::DrawImage>(list.commands[0]).placement.rotationDegrees = 90;
    Paint();
    EXPECT_EQ(At(70, 5), Rgb(kRed)) << "the left half turns down";
    EXPECT_EQ(At(70, 80), 0x00FF00u);
    // This point was inside the lying picture, which spanned x 20 to 120; upright it spans only x
    // 45 to 95.
    EXPECT_EQ(At(30, 35), Rgb(kBackground));

    // New commands for the layer make a new picture, under the same name.
    list.layers[0].commands[0] = Quad({0, 0}, {50, 50}, Color::FromHex(0x0000FF));
    Paint();
    // The quarter turn is still in force, so the layer's left half is still at the bottom. A
    // picture cached by name alone would show red here.
    EXPECT_EQ(At(70, 5), 0x0000FFu);
}

// Adds picture files under a data folder of the test's own. Resources keeps its data path in
// static state shared by all tests, so SetUp saves the old path before replacing it and TearDown
// puts it back.
class PainterPictureTest : public PainterTest {
protected:
    void SetUp() override {
        PainterTest::SetUp();
        previous = Resources::ApplicationDataPath();
        std::filesystem::create_directories(folder.path() / "Resources" / "Images");
        Resources::SetApplicationDataPath(folder.path());
        // A 2x2 picture: green on top, blue below.
        SurfaceHandle picture(
            SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888));
        auto* pixels = static_cast<Uint32*>(picture->pixels);
        pixels[0] = pixels[1] = 0xFF00FF00u;
        pixels[2] = pixels[3] = 0xFF0000FFu;
        ASSERT_EQ(IMG_SavePNG(picture.get(),
                              (folder.path() / "Resources" / "Images" / "square.png").c_str()),
                  0);
        // The same halves in 64 x 64: the renderer's triangles sample tiny pictures coarsely.
        SurfaceHandle large(
            SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
        auto* largePixels = static_cast<Uint32*>(large->pixels);
        // Surface rows start at the top, so the first 32 * 64 pixels are the upper half, green as
        // in the small picture.
        for (int i = 0; i < 64 * 64; ++i) {
            largePixels[i] = i < 32 * 64 ? 0xFF00FF00u : 0xFF0000FFu;
        }
        ASSERT_EQ(IMG_SavePNG(large.get(),
                              (folder.path() / "Resources" / "Images" / "large.png").c_str()),
                  0);
    }
    void TearDown() override { Resources::SetApplicationDataPath(previous); }

    testing::TempFolder folder;
    std::filesystem::path previous;
};

TEST_F(PainterPictureTest, PicturesComeFromResourcesTheRightWayUp) {
    widgets::DrawImage image = Quad({0, 0}, {100, 100}, Color::White());
    image.picture = "Images/square";
    list.commands.push_back(image);
    Paint();
    EXPECT_EQ(At(50, 90), 0x00FF00u);
    EXPECT_EQ(At(50, 10), 0x0000FFu);
    // Cut from the right, the quad's corners come in another order; the picture stays put.
    auto& filled = std::get<widgets::DrawImage>(list.commands[0]);
    // The right half, x 50 to 100, is left. The colours must stay green over blue there; texture
    // corners paired with the wrong quad corners would flip or mirror the picture.
    filled.fillMethod = widgets::FillMethod::Horizontal;
    filled.fillFromRight = true;
    filled.fillAmount = 0.5f;
    Paint();
    EXPECT_EQ(At(75, 90), 0x00FF00u);
    EXPECT_EQ(At(75, 10), 0x0000FFu);
    EXPECT_EQ(At(25, 50), Rgb(kBackground));
}

TEST_F(PainterPictureTest, AQuarterTurnedPictureOnAnUprightQuadStaysTurned) {
    // A picture turned by whole quarter turns still lands on an upright rectangle, which the
    // renderer would blit the right way up unless told otherwise.
    struct Case {
        float degrees;
        glm::ivec2 green;  // where the picture's top half lands
        glm::ivec2 blue;
        glm::ivec2 quarter;  // inside the top-right quarter, filled from the top, once turned
        glm::ivec2 opposite;
    };
    // Turns are counter-clockwise about (50, 50). At 90 degrees the top half swings to the left,
    // and the top-right quarter's middle (75, 75) goes to (25, 75); `opposite` is the point across
    // the centre from it.
    for (const Case& c : {Case{90, {25, 50}, {75, 50}, {25, 75}, {75, 25}},
                          Case{180, {50, 25}, {50, 75}, {25, 25}, {75, 75}},
                          Case{270, {75, 50}, {25, 50}, {75, 25}, {25, 75}}}) {
        list.commands.clear();
        widgets::DrawImage image = Quad({0, 0}, {100, 100}, Color::White());
        image.picture = "Images/square";
        image.placement.pivot = {50, 50};
        image.placement.rotationDegrees = c.degrees;
        list.commands.push_back(image);
        Paint();
        EXPECT_EQ(At(c.green.x, c.green.y), 0x00FF00u) << c.degrees;
        EXPECT_EQ(At(c.blue.x, c.blue.y), 0x0000FFu) << c.degrees;

        auto& quarter = std::get<widgets::DrawImage>(list.commands[0]);
        quarter.fillMethod = widgets::FillMethod::Radial360;
        // A quarter clockwise from the top is the top-right quarter of the unturned picture, which
        // is all green. The fill is cut first and then turned with the picture, so the green
        // follows the turn.
        quarter.fillAmount = 0.25f;
        Paint();
        EXPECT_EQ(At(c.quarter.x, c.quarter.y), 0x00FF00u) << c.degrees;
        EXPECT_EQ(At(c.opposite.x, c.opposite.y), Rgb(kBackground)) << c.degrees;
    }
    // Tilted, the picture is left to the renderer's triangles as it is.
    list.commands.clear();
    widgets::DrawImage tilted = Quad({0, 0}, {100, 100}, Color::White());
    tilted.picture = "Images/large";
    tilted.placement.pivot = {50, 50};
    tilted.placement.rotationDegrees = 45;
    list.commands.push_back(tilted);
    Paint();
    // At 45 degrees the line between the halves runs from lower left to upper right through (50,
    // 50): (30, 60) lies above it and is green, (70, 40) below it and is blue.
    for (glm::ivec2 green : {glm::ivec2{50, 80}, glm::ivec2{30, 60}, glm::ivec2{70, 70}}) {
        EXPECT_EQ(At(green.x, green.y), 0x00FF00u) << green.x << "," << green.y;
    }
    for (glm::ivec2 blue : {glm::ivec2{50, 20}, glm::ivec2{70, 40}, glm::ivec2{40, 20}}) {
        EXPECT_EQ(At(blue.x, blue.y), 0x0000FFu) << blue.x << "," << blue.y;
    }
}

TEST_F(PainterPictureTest, APictureAtAFractionalPositionIsDrawn) {
    widgets::DrawImage image = Quad({74.5f, 10.83334f}, {59.16667f, 59.16667f}, Color::White());
    image.picture = "Images/square";
    list.commands.push_back(image);
    Paint();
    // The quad reaches from about y 10.8 to 70, so its halves meet near y 40 and the samples lie
    // well to either side.
    EXPECT_EQ(At(104, 60), 0x00FF00u);
    EXPECT_EQ(At(104, 20), 0x0000FFu);
}

TEST_F(PainterPictureTest, APictureThatKeepsItsAspectIsCentredInItsBox) {
    // The smaller scale wins: min(100 / 2, 50 / 2) = 25 gives 50 x 50, centred at x = (100 - 50) /
    // 2 = 25. Below, a scale of 10 gives 40 x 20 at y = 10 + (100 - 20) / 2 = 50.
    EXPECT_EQ(FitPicture({{0, 0}, {100, 50}}, {2, 2}), (widgets::ScreenRect{{25, 0}, {50, 50}}));
    EXPECT_EQ(FitPicture({{10, 10}, {40, 100}}, {4, 2}), (widgets::ScreenRect{{10, 50}, {40, 20}}));
    widgets::DrawImage image = Quad({0, 0}, {200, 100}, Color::White());
    image.picture = "Images/square";
    image.preserveAspect = true;
    list.commands.push_back(image);
    Paint();
    EXPECT_EQ(At(100, 90), 0x00FF00u);
    EXPECT_EQ(At(100, 10), 0x0000FFu);
    // The square picture becomes 100 x 100 in the 200-wide box, from x 50 to 150, so both side
    // samples lie outside it.
    EXPECT_EQ(At(20, 50), Rgb(kBackground)) << "no stretching into the sides";
    EXPECT_EQ(At(180, 50), Rgb(kBackground));
}

TEST_F(PainterPictureTest, AMissingPictureIsReportedOnceAndDrawsNothing) {
    LogCapture log;
    widgets::DrawImage image = Quad({0, 0}, {100, 100}, Color::White());
    image.picture = "Images/none";
    list.commands.push_back(image);
    // Painted twice because the lookup fails in both frames, yet the log must hold exactly one
    // warning; otherwise a missing picture would fill the log frame after frame.
    Paint();
    Paint();
    EXPECT_EQ(At(50, 50), Rgb(kBackground));
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"Picture not found: Images/none"});
}

}  // namespace
}  // namespace cny::sdl
