#include "platform/backend/sdl/window_fit.h"

#include <gtest/gtest.h>

#include "platform/backend/sdl/x11_desktop.h"

namespace cny::sdl {
namespace {

constexpr glm::ivec2 kGameSize{540, 960};
constexpr glm::ivec2 kSmallest{180, 320};
// A title bar of 20 and thin borders, as a common window manager draws them.
constexpr FrameBorders kFrame{1, 20, 1, 5};

struct FitCase {
    const char* screen;
    glm::ivec2 wanted;
    ScreenArea area;
    FrameBorders frame;
    glm::ivec2 size;
    glm::ivec2 corner;
};

class WindowFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFitTest, TheWindowWithItsFrameFitsTheUsableAreaInTheGamesShapeAndIsCentred) {
    const FitCase& fit = GetParam();
    const glm::ivec2 size = FitWindowSize(fit.wanted, fit.area, fit.frame, kSmallest);
    EXPECT_EQ(size, fit.size) << fit.screen;
    EXPECT_EQ(CentredWindowCorner(size, fit.area, fit.frame), fit.corner) << fit.screen;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowFitTest,
    ::testing::Values(
        // 768 - 25 = 743 high, 743 * 540 / 960 = 417.9 wide; the frame's top at 0.
        FitCase{"1366x768", kGameSize, {{0, 0}, {1366, 768}}, kFrame, {417, 743}, {474, 20}},
        // A panel of 32 at the top: the window starts below it.
        FitCase{"1366x768 with a top panel",
                kGameSize,
                {{0, 32}, {1366, 736}},
                kFrame,
                {399, 711},
                {483, 52}},
        // Room enough: the size as asked, centred.
        FitCase{"1920x1080", kGameSize, {{0, 0}, {1920, 1080}}, kFrame, {540, 960}, {690, 67}},
        // Without a window manager nothing frames the window.
        FitCase{"1366x768 bare", kGameSize, {{0, 0}, {1366, 768}}, {}, {432, 768}, {467, 0}},
        // A second monitor to the left of the first.
        FitCase{
            "left monitor", kGameSize, {{-1280, 0}, {1280, 800}}, kFrame, {435, 775}, {-858, 20}},
        // Width is the tighter side: a landscape-narrow area.
        FitCase{"narrow", kGameSize, {{0, 0}, {302, 2000}}, kFrame, {300, 533}, {1, 741}},
        // Smaller than a usable window: the smallest window, its top-left kept on screen.
        FitCase{"tiny", kGameSize, {{0, 0}, {160, 240}}, kFrame, kSmallest, {1, 20}},
        // A window asked at twice the size (a scaled desktop) shrinks the same way.
        FitCase{"2560x1440 scaled",
                {1080, 1920},
                {{0, 0}, {2560, 1440}},
                kFrame,
                {795, 1415},
                {882, 20}}));

TEST(DesktopScale, GdkScaleWinsThenXftDpiOver96ThenOne) {
    struct Case {
        const char* gdkScale;
        const char* resources;
        double scale;
    };
    const Case cases[] = {
        {nullptr, "", 1.0},
        {"2", "", 2.0},
        {"2", "Xft.dpi:\t144\n", 2.0},
        {nullptr, "Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 1.5},
        {nullptr, "Xft.dpi:\t192", 2.0},
        // Not scales: below 1, not a number, a dpi at or below 96, a resource of another name.
        {"0", "Xft.dpi:\t120\n", 1.25},
        {"big", "", 1.0},
        {nullptr, "Xft.dpi:\t96\n", 1.0},
        {nullptr, "Xft.dpi:\t72\n", 1.0},
        {nullptr, "Xft.dpix:\t192\nXcursor.size:\t48\n", 1.0},
        {nullptr, "Xft.dpi:\tlarge\n", 1.0},
        // Beyond any display: slips, not scales.
        {"inf", "", 1.0},
        {"40", "Xft.dpi:\t9600\n", 1.0},
        {"nan", "Xft.dpi:\t144\n", 1.5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(DesktopScale(c.gdkScale, c.resources), c.scale)
            << (c.gdkScale ? c.gdkScale : "(none)") << " / " << c.resources;
    }
}

}  // namespace
}  // namespace cny::sdl
