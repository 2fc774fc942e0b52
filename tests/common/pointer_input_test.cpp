#include "common/pointer_input.h"

#include <gtest/gtest.h>

#include "platform/backend/headless/headless_runner.h"
#include "platform/input.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_transform.h"

namespace {

using cny::MouseButton;

struct PointerInputTest : ::testing::Test {
    cny::Input input;

    // What the pointer helpers report in the current frame, then the frame ends.
    struct Frame {
        bool down;
        bool up;
    };
    // Reads both helpers before ending the frame, because ending it clears the changes they
    // report. Each call therefore consumes one frame, and a test must send its events before
    // calling it.
    Frame EndFrame() {
        const Frame frame{Utilities::MouseDown(input), Utilities::MouseUp(input)};
        input.EndFrame();
        return frame;
    }
};

TEST_F(PointerInputTest, ThePrimaryButtonIsDownAndUpOnlyInTheFramesItChanges) {
    input.PressMouse(MouseButton::Primary, {10, 20});
    const Frame pressed = EndFrame();
    EXPECT_TRUE(pressed.down);
    EXPECT_FALSE(pressed.up);

    input.MoveMouse({30, 40});
    const Frame held = EndFrame();
    EXPECT_FALSE(held.down) << "held is not a new press";
    EXPECT_FALSE(held.up);

    input.ReleaseMouse(MouseButton::Primary, {30, 40});
    const Frame released = EndFrame();
    EXPECT_FALSE(released.down);
    EXPECT_TRUE(released.up);
}

TEST_F(PointerInputTest, OtherMouseButtonsAreNotThePointer) {
    input.PressMouse(MouseButton::Secondary, {10, 20});
    EXPECT_FALSE(EndFrame().down);
    input.ReleaseMouse(MouseButton::Secondary, {10, 20});
    EXPECT_FALSE(EndFrame().up);
}

TEST_F(PointerInputTest, TheFirstTouchBeginsAndEndsLikeTheButton) {
    // The touch id is 7 rather than 0, so the helpers must go by which touch came first and not by
    // a particular id.
    input.BeginTouch(7, {100, 200});
    const Frame began = EndFrame();
    EXPECT_TRUE(began.down);
    EXPECT_FALSE(began.up);

    input.MoveTouch(7, {110, 210});
    EXPECT_FALSE(EndFrame().down);

    input.EndTouch(7, {110, 210});
    const Frame ended = EndFrame();
    EXPECT_FALSE(ended.down);
    EXPECT_TRUE(ended.up);
}

TEST_F(PointerInputTest, AQuickTapIsAPressInOneFrameAndAReleaseInTheNext) {
    input.BeginTouch(0, {100, 200});
    // Both events arrive before the frame ends. The release is held back to the next frame, so
    // code that looks for a press and then a release sees them in order.
    input.EndTouch(0, {100, 200});
    const Frame first = EndFrame();
    const Frame second = EndFrame();
    EXPECT_TRUE(first.down);
    EXPECT_FALSE(first.up);
    EXPECT_FALSE(second.down);
    EXPECT_TRUE(second.up);
}

TEST_F(PointerInputTest, ACancelledTouchIsNoRelease) {
    input.BeginTouch(0, {100, 200});
    EndFrame();
    input.CancelTouch(0, {100, 200});
    const Frame cancelled = EndFrame();
    EXPECT_FALSE(cancelled.up);
    EXPECT_FALSE(cancelled.down);
    // A further frame is read because a release can be delivered one frame late, as with a quick
    // tap.
    EXPECT_FALSE(EndFrame().up) << "nor later";
}

TEST_F(PointerInputTest, OnlyTheFirstTouchCounts) {
    input.BeginTouch(0, {100, 200});
    EndFrame();
    input.BeginTouch(1, {500, 600});
    EXPECT_FALSE(EndFrame().down) << "a second finger is no new press";
    input.EndTouch(1, {500, 600});
    EXPECT_FALSE(EndFrame().up) << "nor is its lifting a release";
    EXPECT_EQ(Utilities::MousePosition(input), glm::vec2(100, 200));
}

TEST_F(PointerInputTest, ThePositionIsTheFirstTouchsWhileOneIsPresentElseTheMouses) {
    input.MoveMouse({10, 20});
    EXPECT_EQ(Utilities::MousePosition(input), glm::vec2(10, 20));

    input.BeginTouch(3, {300, 400});
    input.BeginTouch(4, {700, 800});
    EXPECT_EQ(Utilities::MousePosition(input), glm::vec2(300, 400));
    EndFrame();
    // A lifted finger still supplies the position until its last frame ends, so code handling the
    // release can read where it happened. Only then does touch 4 take over at 700, 800.
    input.EndTouch(3, {320, 420});
    EXPECT_EQ(Utilities::MousePosition(input), glm::vec2(320, 420)) << "where it lifted";
    EndFrame();
    EXPECT_EQ(Utilities::MousePosition(input), glm::vec2(700, 800)) << "the remaining finger";
    input.EndTouch(4, {700, 800});
    EndFrame();
    EndFrame();
    // With both touches gone, the position falls back to the mouse, which has stayed at 10, 20
    // throughout.
    EXPECT_EQ(Utilities::MousePosition(input), glm::vec2(10, 20));
}

// Every place fed between two frames is kept in order with whether the pointer was down there,
// for the mouse and for the first touch alike (a tap that ends in the frame it began shows its
// end in the next frame); a frame without a move reports where the pointer rests.
TEST_F(PointerInputTest, ThePathHoldsEveryPlaceFedSinceTheLastFrame) {
    using Path = std::vector<cny::PointerSample>;
    input.MoveMouse({5, 5});
    input.PressMouse(MouseButton::Primary, {10, 10});
    input.MoveMouse({20, 10});
    input.ReleaseMouse(MouseButton::Primary, {30, 10});
    EXPECT_EQ(Utilities::PointerPath(input),
              (Path{{{5, 5}, false}, {{10, 10}, true}, {{20, 10}, true}, {{30, 10}, false}}));
    EndFrame();
    EXPECT_EQ(Utilities::PointerPath(input), (Path{{{30, 10}, false}})) << "at rest";

    input.BeginTouch(1, {100, 100});
    input.MoveTouch(1, {110, 100});
    input.EndTouch(1, {120, 100});
    EXPECT_EQ(Utilities::PointerPath(input), (Path{{{100, 100}, true}, {{110, 100}, true}}));
    EndFrame();
    EXPECT_EQ(Utilities::PointerPath(input), (Path{{{120, 100}, false}})) << "the end, deferred";
    EndFrame();

    input.BeginTouch(2, {200, 200});
    EndFrame();
    EXPECT_EQ(Utilities::PointerPath(input), (Path{{{200, 200}, true}})) << "held still";
    input.MoveTouch(2, {210, 200});
    input.MoveTouch(2, {220, 200});
    input.EndTouch(2, {230, 200});
    EXPECT_EQ(Utilities::PointerPath(input),
              (Path{{{210, 200}, true}, {{220, 200}, true}, {{230, 200}, false}}));
}

// The UI measures its screen bounds from the bottom-left corner with y up, as input does; a
// pointer over an element near the top of the screen must land inside that element's bounds.
TEST(PointerInputSpace, MatchesTheScreenBoundsOfUiElements) {
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    engine.input().SetScreenSize({540, 960});  // half the reference size: scale factor 0.5
    cny::GameObject& canvasObject = engine.CreateObject("Canvas");
    canvasObject.AddComponent<cny::widgets::Canvas>();
    cny::GameObject& strip = engine.CreateObject("TopStrip", &canvasObject);
    auto& rect = cny::widgets::EnsureRectTransform(strip);
    // Anchors and pivot all sit at the top-left corner, so the strip hangs down from it. At scale
    // 0.5 its 200 by 100 units become 100 by 50 pixels, covering x 0 to 100 and y 910 to 960.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({200, 100});
    runner.Step();

    engine.input().BeginTouch(0, {50, 935});  // 25 pixels below the top edge
    const cny::widgets::ScreenRect bounds = rect.ScreenBounds();
    // The touch at y 935 lies midway down the strip. If one side measured y from the top instead,
    // the point would be at 25 and miss it.
    EXPECT_TRUE(bounds.Contains(Utilities::MousePosition(engine.input())));
    EXPECT_FLOAT_EQ(bounds.max().y, 960.0f);
    EXPECT_FLOAT_EQ(bounds.size.x, 100.0f);
}

}  // namespace
