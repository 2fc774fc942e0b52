/*
 * Feeds an Input object directly, without an engine, and checks what it reports frame by frame.
 * Presses, releases, moves and touches change the current frame, and the queries read it at once.
 * EndFrame closes that frame: it drops what lasts one frame, such as down, up and pointer
 * movement, and moves touches on to their next phase, while anything held stays. Where EndFrame
 * stands between the feeding and the queries therefore decides the expected answer.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

namespace cny {
namespace {

TEST(Input, DownAndUpLastOneFrameWhileHeldLastsUntilRelease) {
    Input input;
    input.PressKey(Key::Enter);
    EXPECT_TRUE(input.GetKeyDown(Key::Enter));
    EXPECT_TRUE(input.GetKey(Key::Enter));
    input.EndFrame();
    EXPECT_FALSE(input.GetKeyDown(Key::Enter));
    EXPECT_TRUE(input.GetKey(Key::Enter));
    // A repeated press while held is not a second "down".
    input.PressKey(Key::Enter);
    EXPECT_FALSE(input.GetKeyDown(Key::Enter));
    // Releasing clears the held state in the same frame that reports the key as up, so the two
    // never read true together here.
    input.ReleaseKey(Key::Enter);
    EXPECT_TRUE(input.GetKeyUp(Key::Enter));
    EXPECT_FALSE(input.GetKey(Key::Enter));
    input.EndFrame();
    EXPECT_FALSE(input.GetKeyUp(Key::Enter));
}

// What the frame after the feed sees: anything fed counts once, anything held counts while held.
TEST(Input, ThePlayerIsActiveInAFrameWithInputAndWhileHoldingSomething) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture anything and act only on the
        // Input they are given.
        void (*feed)(Input&);
        // Whether the player still counts as active once two frames have ended after the feed.
        bool activeTheFrameAfter;
    };
    const Case cases[] = {
        {"a key pressed and held", [](Input& in) { in.PressKey(Key::Space); }, true},
        {"a key tapped", [](Input& in) { in.PressKey(Key::Space), in.ReleaseKey(Key::Space); },
         false},
        {"the pointer moved",
         [](Input& in) {
             in.MoveMouse({3, 4});
         },
         false},
        {"a button held",
         [](Input& in) {
             in.PressMouse(MouseButton::Primary, {1, 1});
         },
         true},
        {"a click",
         [](Input& in) {
             in.PressMouse(MouseButton::Primary, {1, 1});
             in.ReleaseMouse(MouseButton::Primary, {1, 1});
         },
         false},
        {"a finger held",
         [](Input& in) {
             in.BeginTouch(1, {5, 5});
         },
         true},
        {"a finger dragged and lifted",
         [](Input& in) {
             in.BeginTouch(1, {5, 5});
             // Ends the frame in which the touch began, so the drag and the lift act on a touch
             // already reported as begun.
             in.EndFrame();
             in.MoveTouch(1, {9, 9});
             in.EndTouch(1, {9, 9});
         },
         false},
        {"the stick pushed",
         [](Input& in) {
             // The stick keeps its last value until it is set again, so a pushed stick counts as
             // held without further events.
             in.SetStick({0.5f, 0});
         },
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new Input for each case, since a key or finger still held from one case would make the
        // next one active from the start.
        Input input;
        EXPECT_FALSE(input.PlayerActive()) << "nothing fed yet";
        test.feed(input);
        EXPECT_TRUE(input.PlayerActive());
        input.EndFrame();
        input.EndFrame();  // a touch that ended is gone only after the frame that reported it
        EXPECT_EQ(input.PlayerActive(), test.activeTheFrameAfter);
    }
}

TEST(Input, AxesCombineKeysAndStickWithinOneUnit) {
    struct Case {
        // Keys for opposite directions cancel, also across devices: W with GamepadDown gives 0.
        // Keys and stick together stay within one unit: D with the stick at 0.5 gives 1, not 1.5.
        std::vector<Key> held;
        glm::vec2 stick;
        float horizontal;
        float vertical;
    };
    const Case cases[] = {
        {{}, {0, 0}, 0, 0},
        {{Key::Right}, {0, 0}, 1, 0},
        {{Key::A}, {0, 0}, -1, 0},
        {{Key::Left, Key::Right}, {0, 0}, 0, 0},
        {{Key::W, Key::GamepadDown}, {0, 0}, 0, 0},
        {{Key::GamepadUp}, {0, 0}, 0, 1},
        {{}, {0.25f, -0.5f}, 0.25f, -0.5f},
        {{Key::D}, {0.5f, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        Input input;
        for (Key key : c.held) {
            input.PressKey(key);
        }
        input.SetStick(c.stick);
        EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), c.vertical);
        // An axis name that is not known reads as 0 instead of failing, whatever is held.
        EXPECT_FLOAT_EQ(input.GetAxis("Unknown"), 0.0f);
    }
}

TEST(Input, MouseAxesAreThisFramesMovement) {
    Input input;
    // Sets the starting point. Ending the frame here keeps this first jump out of the movement
    // measured below.
    input.MoveMouse({10, 10});
    input.EndFrame();
    input.MoveMouse({13, 8});
    // A press carries a position and so moves the pointer as well. From (10, 10) through (13, 8)
    // to (15, 4) the frame's movement adds up to 5 and -6.
    input.PressMouse(MouseButton::Primary, {15, 4});
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 5.0f);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -6.0f);
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Primary));
    EXPECT_EQ(input.MousePosition(), glm::vec2(15, 4));
    // Movement goes back to zero with the new frame, but the button stays held because nothing
    // released it.
    input.EndFrame();
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 0.0f);
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Primary));
}

TEST(Input, TouchPhasesAgeAndFinishedTouchesLeaveAfterTheirFrame) {
    Input input;
    // The 7 identifies the finger in later events, while GetTouch takes a position in the list of
    // current touches.
    input.BeginTouch(7, {1, 1});
    input.MoveTouch(7, {2, 3});  // still Began in its first frame
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Began);
    input.EndFrame();
    // The move to (2, 3) belonged to the first frame, so without a new event the touch now counts
    // as resting.
    EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Stationary);
    input.MoveTouch(7, {5, 3});
    EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Moved);
    // Measured from where the finger was when the last frame ended, (2, 3), not from where it
    // first touched: (5, 3) - (2, 3) = (3, 0).
    EXPECT_EQ(input.GetTouch(0)->deltaPosition, glm::vec2(3, 0));
    input.BeginTouch(9, {0, 0});
    // The second finger needs a finished frame of its own before it is cancelled; otherwise it
    // would still be reported as Began.
    input.EndFrame();
    input.CancelTouch(9, {0, 0});
    input.EndTouch(7, {6, 3});
    // Touches are listed in the order they began, so finger 7 stays first although finger 9
    // finished before it.
    EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1)->phase, TouchPhase::Canceled);
    // An index past the last touch gives an empty optional, so callers can ask without checking
    // the count first.
    EXPECT_FALSE(input.GetTouch(2).has_value());
    input.EndFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    // Events for a finger that is not down are ignored.
    input.MoveTouch(7, {1, 1});
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, ATapWithinOneFrameShowsItsBeginningThenItsEnd) {
    for (const TouchPhase ending : {TouchPhase::Ended, TouchPhase::Canceled}) {
        Input input;
        input.BeginTouch(1, {10, 10});
        if (ending == TouchPhase::Ended) {
            input.EndTouch(1, {12, 10});
        } else {
            input.CancelTouch(1, {12, 10});
        }
        ASSERT_EQ(input.TouchCount(), 1);
        // Code that looks once per frame would miss a touch whose start was overwritten by its
        // end. The ending is held back for one frame, together with its position: (10, 10) is seen
        // now and (12, 10) in the next.
        EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Began);
        EXPECT_EQ(input.GetTouch(0)->position, glm::vec2(10, 10));
        input.EndFrame();
        ASSERT_EQ(input.TouchCount(), 1);
        EXPECT_EQ(input.GetTouch(0)->phase, ending);
        EXPECT_EQ(input.GetTouch(0)->position, glm::vec2(12, 10));
        // The delayed ending gets a full frame of its own, so it takes a second EndFrame before
        // the touch is gone.
        input.EndFrame();
        EXPECT_EQ(input.TouchCount(), 0);
    }
}

}  // namespace
}  // namespace cny
