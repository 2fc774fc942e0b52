/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size delta into a
 * rectangle on screen, and how it keeps up when a parent, the transform or the screen size
 * changes. Elements are made with the fixture's Element, which leaves them centred in their
 * parent, and the tests then set the layout values and compare ScreenBounds or WorldCorners with
 * positions worked out by hand. Unless a test sets another screen size, one canvas unit is one
 * pixel and the canvas centre is (540, 960).
 */
#include <glm/gtc/epsilon.hpp>

#include "ui_fixture.h"

namespace cny::widgets::testing {
namespace {

// One layout and the rectangle it must give. The name becomes part of the test's name, so it has
// to be unique and made of letters and digits.
struct AnchorCase {
    const char* name;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 anchoredPosition;
    glm::vec2 sizeDelta;
    // Expected lower-left corner relative to the parent's lower-left corner, and size.
    glm::vec2 min;
    glm::vec2 size;
};

// UiFixture is already a ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class AnchorTest : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {};

// The parent is 400 x 200 with its lower-left corner at (340, 860) on screen.
TEST_P(AnchorTest, PlacesTheRectangleInsideItsParent) {
    const AnchorCase& c = GetParam();
    GameObject& parent = Element("Parent", canvasObject, {400, 200});
    // The zero size is a placeholder: the case sets its own size delta below, after the anchors.
    GameObject& child = Element("Child", parent, {0, 0});
    RectTransform& rect = RectOf(child);
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.sizeDelta);
    rect.SetAnchoredPosition(c.anchoredPosition);

    ExpectRect(rect.ScreenBounds(), glm::vec2(340, 860) + c.min, c.size);
    EXPECT_NEAR(rect.Width(), c.size.x, 1e-3f);
    EXPECT_NEAR(rect.Height(), c.size.y, 1e-3f);
    // The offsets are the corners relative to the anchors.
    const glm::vec2 anchorLow = glm::vec2(400, 200) * c.anchorMin;
    const glm::vec2 anchorHigh = glm::vec2(400, 200) * c.anchorMax;
    // For CentredFixedSize both anchors lie at (200, 100), so the lower offset is (160, 95) -
    // (200, 100) = (-40, -5) and the upper one is (260, 145) - (200, 100) = (60, 45). Their
    // difference is the size, 100 x 50.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(rect.OffsetMin(), c.min - anchorLow, 1e-3f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(rect.OffsetMax(), c.min + c.size - anchorHigh, 1e-3f)));
}

// The size is the distance between the anchors plus the size delta, and the anchored position
// moves the pivot from its place between the anchors. In the last case the size is (400 - 20, 200
// - 40) = (380, 160); the pivot (0, 1) starts at the parent's upper-left corner (0, 200) and moves
// to (10, 190), so the lower edge is at 190 - 160 = 30.
INSTANTIATE_TEST_SUITE_P(Cases, AnchorTest,
                         ::testing::Values(AnchorCase{"CentredFixedSize",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {10, 20},
                                                      {100, 50},
                                                      {160, 95},
                                                      {100, 50}},
                                           AnchorCase{"TopRightCornerWithItsPivot",
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {-5, -5},
                                                      {50, 50},
                                                      {345, 145},
                                                      {50, 50}},
                                           AnchorCase{"LowerLeftPivotAtTheOrigin",
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {100, 100},
                                                      {0, 0},
                                                      {100, 100}},
                                           AnchorCase{"StretchedAcrossNarrowerBySizeDelta",
                                                      {0, 0.5f},
                                                      {1, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {-100, 60},
                                                      {50, 70},
                                                      {300, 60}},
                                           AnchorCase{"StretchedBothWaysWithAnOffsetPivot",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0, 1},
                                                      {10, -10},
                                                      {-20, -40},
                                                      {10, 30},
                                                      {380, 160}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, OffsetsMoveTheCornersOfAStretchedRectangle) {
    GameObject& parent = Element("Parent", canvasObject, {400, 200});
    RectTransform& rect = RectOf(Element("Picture", parent, {0, 0}));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    // The lower-left corner moves in by (10, 20) and the upper-right one by (30, 40), which leaves
    // 400 - 40 = 360 by 200 - 60 = 140.
    ExpectRect(rect.ScreenBounds(), {350, 880}, {360, 140});

    // Closing the offsets back to zero fills the parent again (the close-up reveal).
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    ExpectRect(rect.ScreenBounds(), {340, 860}, {400, 200});
}

TEST_F(UiFixture, NestedStretchedRectanglesFollowTheirParentsSize) {
    GameObject& panel = Element("Panel", canvasObject, {400, 200});
    GameObject& inner = Element("Inner", panel, {0, 0});
    RectOf(inner).SetAnchors({0, 0}, {1, 1});
    RectOf(inner).SetSizeDelta({-40, -40});
    GameObject& leaf = Element("Leaf", inner, {0, 0});
    RectOf(leaf).SetAnchors({0, 0}, {0.5f, 1});
    RectOf(leaf).SetSizeDelta({0, 0});
    // The inner panel is 400 - 40 = 360 wide and the leaf spans half of it. The width is read
    // before any frame has run, so it can't depend on a step.
    EXPECT_FLOAT_EQ(RectOf(leaf).Width(), 180.0f);

    RectOf(panel).SetSizeDelta({800, 200});
    // Only the outermost size changed, yet the leaf two levels down follows at once: (800 - 40) /
    // 2 = 380.
    EXPECT_FLOAT_EQ(RectOf(leaf).Width(), 380.0f);
    runner.Step();
    // The wider panel now starts at 540 - 400 = 140, and the inner one begins 20 further in on
    // each side, at (160, 880).
    ExpectRect(RectOf(leaf).ScreenBounds(), {160, 880}, {380, 160});
}

TEST_F(UiFixture, MovesOfTheTransformBecomeTheAnchoredPosition) {
    GameObject& panel = Element("Panel", canvasObject, {400, 200});
    RectTransform& rect = RectOf(panel);
    // With both anchors in the canvas's lower-left corner, the anchored position equals the
    // pivot's screen position, which makes the numbers below directly comparable.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition({300, 400});
    EXPECT_EQ(panel.transform().Position(), glm::vec3(300, 400, 0));

    // A tween or a template copy moves the transform; the rectangle follows.
    panel.transform().SetPosition({250, 100, 0});
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(250, 100));
    // The canvas's origin is its centre; the anchor is its lower-left corner.
    panel.transform().localPosition = {0, 0, 0};
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(540, 960));
    ExpectRect(rect.ScreenBounds(), {340, 860}, {400, 200});
}

TEST_F(UiFixture, ReparentingKeepingTheLocalLayoutKeepsTheAnchoredPosition) {
    GameObject& left = Element("Left", canvasObject, {200, 200});
    RectOf(left).SetAnchoredPosition({-300, 0});
    GameObject& right = Element("Right", canvasObject, {200, 200});
    RectOf(right).SetAnchoredPosition({300, 0});
    GameObject& row = Element("Row", left, {100, 50});
    RectOf(row).SetAnchors({0, 1}, {0, 1});
    RectOf(row).SetAnchoredPosition({60, -40});

    // False keeps the local layout, so the row moves along to the new parent; keeping its world
    // position instead would change the anchored position.
    row.SetParent(&right, false);
    EXPECT_EQ(RectOf(row).AnchoredPosition(), glm::vec2(60, -40));
    // The right panel's upper-left corner is (740, 1060); the row's pivot sits 60 right, 40 down.
    ExpectRect(RectOf(row).ScreenBounds(), {750, 995}, {100, 50});
}

TEST_F(UiFixture, TheCanvasScalesTheReferenceResolutionToTheScreen) {
    engine.input().SetScreenSize({540, 960});
    GameObject& badge = Element("Badge", canvasObject, {200, 100});
    RectOf(badge).SetAnchoredPosition({100, 0});
    // The tests on the canvas scale run a frame after each change of screen size before reading
    // positions.
    runner.Step();

    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    EXPECT_EQ(canvas.CanvasSize(), glm::vec2(1080, 1920));
    // World positions under a screen-space canvas are screen pixels.
    EXPECT_EQ(badge.transform().Position(), glm::vec3(320, 480, 0));
    // In canvas units the badge's centre is (640, 960); halved it is (320, 480), and half of the
    // scaled size 100 x 50 comes off that.
    ExpectRect(RectOf(badge).ScreenBounds(), {270, 455}, {100, 50});

    engine.input().SetScreenSize({1080, 1920});
    runner.Step();
    EXPECT_EQ(badge.transform().Position(), glm::vec3(640, 960, 0));
}

TEST_F(UiFixture, WorldCornersTurnWithTheTransform) {
    GameObject& needle = Element("Needle", canvasObject, {100, 20});
    // The pivot in the middle of the left edge stays at (540, 960) while the needle turns about
    // it.
    RectOf(needle).SetPivot({0, 0.5f});
    needle.transform().SetLocalEulerAngles({0, 0, 90});
    const auto corners = RectOf(needle).WorldCorners();
    EXPECT_NEAR(corners[0].x, 550, 1e-3f);  // lower-left went to the right of the pivot
    EXPECT_NEAR(corners[0].y, 960, 1e-3f);
    // Corner 2 is the upper-right one: (100, 10) from the pivot turns by 90 degrees into (-10,
    // 100), which gives (530, 1060).
    EXPECT_NEAR(corners[2].x, 530, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1060, 1e-3f);
    EXPECT_TRUE(RectOf(needle).ContainsWorldPoint({540, 1050}));
    // This point lies within the unturned rectangle, 60 right and 5 up from the pivot, so it fails
    // if the turn is ignored.
    EXPECT_FALSE(RectOf(needle).ContainsWorldPoint({600, 965}));
}

}  // namespace
}  // namespace cny::widgets::testing
