#include "platform/backend/sdl/view_mapping.h"

#include <gtest/gtest.h>

namespace cny::sdl {
namespace {

TEST(ViewMapping, LetterboxKeepsThePortraitAspectAndCentresTheView) {
    struct Case {
        glm::vec2 window;
        glm::vec2 drawable;
        glm::vec2 offset;
        glm::vec2 size;
    };
    const Case cases[] = {
        {{540, 960}, {540, 960}, {0, 0}, {540, 960}},       // exact aspect
        {{1000, 960}, {1000, 960}, {230, 0}, {540, 960}},   // too wide: bars left and right
        {{540, 1200}, {540, 1200}, {0, 120}, {540, 960}},   // too tall: bars above and below
        {{540, 960}, {1080, 1920}, {0, 0}, {1080, 1920}},   // high-DPI: drawable pixels count
        {{800, 600}, {1600, 1200}, {462, 0}, {675, 1200}},  // landscape monitor, 2x
    };
    for (const Case& c : cases) {
        const ViewMapping view = ViewMapping::Letterbox(c.window, c.drawable);
        EXPECT_EQ(view.viewOffset, c.offset) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(view.viewSize, c.size) << c.window.x << "x" << c.window.y;
    }
}

TEST(ViewMapping, WindowPointsBecomeViewPixelsWithYUp) {
    // 1000x960 points at 2x: the view is 1080x1920 pixels starting 460 pixels in.
    const ViewMapping view = ViewMapping::Letterbox({1000, 960}, {2000, 1920});
    ASSERT_EQ(view.viewOffset, glm::vec2(460, 0));
    EXPECT_EQ(view.WindowToView({230, 960}), glm::vec2(0, 0));      // bottom-left of the view
    EXPECT_EQ(view.WindowToView({770, 0}), glm::vec2(1080, 1920));  // top-right
    EXPECT_EQ(view.WindowToView({500, 480}), glm::vec2(540, 960));  // centre
    // Round trip to render-target pixels.
    EXPECT_EQ(view.ViewToTarget({0, 0}), glm::vec2(460, 1920));
    EXPECT_EQ(view.ViewToTarget({540, 960}), glm::vec2(1000, 960));
    for (const glm::vec2 point : {glm::vec2(230, 960), glm::vec2(400, 100), glm::vec2(770, 0)}) {
        EXPECT_EQ(view.ViewToWindow(view.WindowToView(point)), point);
    }
}

}  // namespace
}  // namespace cny::sdl
