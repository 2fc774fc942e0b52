/*
 * Moves a headless engine's wall clock by fixed steps and compares what an object shows with the
 * value its tween's curve gives at that moment. A tween opens its time window on the first frame
 * it runs, so tests take a short opening step before the steps they measure. An object has one
 * running tween per type: starting that type again retargets it, while a tween stopped in an
 * earlier frame is reused as a new one. The tests also cover finish callbacks, both kinds of loop,
 * position spaces, rotation pivots and colours.
 */
#include "tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/epsilon.hpp>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/sprite_renderer.h"

namespace {

using cny::GameObject;
using Style = Tween::TweenStyle;
using Type = Tween::TweenType;
using Loop = Tween::LoopType;

// Compares by component within 0.001, which leaves room for float rounding in rotations and parent
// transforms.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what = {}) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-3f)))
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
        << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Alpha is compared as well, since a colour tween changes it along with the other channels.
void ExpectNear(const cny::Color& actual, const cny::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// Every finish call as the tween reported it.
struct FinishRecord {
    GameObject* object;
    // A copy, so the record stays valid after the tween drops or replaces its own bundle.
    BundleObjects bundle;
    // Taken during the call, which shows whether the last value was written before the callback
    // ran.
    float xAtCall;
};

// Gives every test a fresh runner with one object to tween. The order of the members matters: the
// engine comes from the runner, the object from the engine and the transform from the object.
struct TweenTest : ::testing::Test {
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    GameObject& object = engine.CreateObject("Tile");
    cny::Transform& transform = object.transform();
    std::vector<FinishRecord> finishes;

    // Moves the wall clock by `milliseconds`, then runs one frame.
    void StepMs(double milliseconds) { runner.Step(milliseconds / 1000.0); }

    // Returns a callback that appends to `finishes`; it holds the fixture's address, so it is for
    // tweens that live within the test.
    OnTweenFinished Recorder() {
        return [this](GameObject& tweened, const BundleObjects& bundle) {
            finishes.push_back({&tweened, bundle, tweened.transform().Position().x});
        };
    }
    float X() const { return transform.Position().x; }
};

// ---- easing and the time window

struct EasingCase {
    Style style;
    double elapsedMs;
    float expectedX;
};

class TweenEasingTest : public TweenTest, public ::testing::WithParamInterface<EasingCase> {};

TEST_P(TweenEasingTest, MovesAlongItsCurveFromTheFirstFrame) {
    const EasingCase& c = GetParam();
    Tween::PositionX(transform, c.style, 0, 100, 1000);
    StepMs(16);  // the window opens on this frame
    EXPECT_FLOAT_EQ(X(), 0.0f);
    // Time counts from the frame above, so the 16 ms before it are not part of the elapsed time.
    StepMs(c.elapsedMs);
    EXPECT_NEAR(X(), c.expectedX, 1e-3f);
}

// The ease-in values are the cube of the elapsed share: at 250 of 1000 ms, 0.25 cubed is 0.015625,
// giving 1.5625. Ease-out is one minus the cube of the share left: 1 - 0.75 cubed is 0.578125,
// giving 57.8125.
INSTANTIATE_TEST_SUITE_P(Styles, TweenEasingTest,
                         ::testing::Values(EasingCase{Style::Linear, 500, 50.0f},
                                           EasingCase{Style::EaseIn, 500, 12.5f},
                                           EasingCase{Style::EaseOut, 500, 87.5f},
                                           EasingCase{Style::Linear, 250, 25.0f},
                                           EasingCase{Style::EaseIn, 250, 1.5625f},
                                           EasingCase{Style::EaseOut, 250, 57.8125f}));

TEST_F(TweenTest, WindowOpensWhenTheTweenStartsNotWhenItIsCreated) {
    Tween& tween = Tween::PositionX(transform, Style::Linear, 0, 100, 1000);
    EXPECT_EQ(tween.startTime, 0.0) << "creating does not touch the window";
    // Five seconds exceed the one-second duration, so a window opened at creation would already be
    // over on the first frame.
    runner.wallClock().Advance(5.0);  // time that passes before the first frame does not count
    StepMs(20);
    // The window is kept in milliseconds of the wall clock, while the clock itself counts seconds.
    EXPECT_DOUBLE_EQ(tween.startTime, runner.wallClock().NowSeconds() * 1000.0);
    EXPECT_DOUBLE_EQ(tween.endTime, tween.startTime + 1000.0);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(TweenTest, RunsOnTheWallClockWhateverTheTimeScale) {
    // A scale of zero would hold back a tween that ran on scaled time; this one still covers 300
    // of its 1000 ms and reaches 30.
    engine.time().timeScale = 0.0;
    Tween::PositionX(transform, Style::Linear, 0, 100, 1000);
    StepMs(16);
    StepMs(300);
    EXPECT_NEAR(X(), 30.0f, 1e-3f);
}

// ---- the end of a run

TEST_F(TweenTest, NonLoopingTweenShowsItsEndValueRemovesItselfThenCallsBack) {
    Tween& tween = Tween::PositionX(transform, Style::EaseOut, 0, 100, 300);
    bool lookedUpDuringCallback = false;
    tween.SetFinishCallback(
        [&](GameObject& tweened, const BundleObjects& bundle) {
            // Makes a recorder and calls it at once, so this callback can record the finish and
            // make checks of its own.
            Recorder()(tweened, bundle);
            // The tween is already marked and no longer found by type while its callback runs,
            // which leaves the callback free to start another of that type.
            EXPECT_TRUE(tween.isDestroyed);
            EXPECT_EQ(Tween::GetTween(&tweened, Type::PositionX), nullptr);
            lookedUpDuringCallback = true;
        },
        7, std::string("word"));
    StepMs(16);
    StepMs(200);
    EXPECT_TRUE(finishes.empty());
    // Brings the time since the window opened to 300 ms, the whole duration; reaching the end is
    // enough to finish.
    StepMs(100);

    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_TRUE(lookedUpDuringCallback);
    EXPECT_EQ(finishes[0].object, &object);
    EXPECT_FLOAT_EQ(finishes[0].xAtCall, 100.0f) << "the end value is shown before the callback";
    ASSERT_EQ(finishes[0].bundle.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(finishes[0].bundle[0]), 7);
    EXPECT_EQ(std::any_cast<std::string>(finishes[0].bundle[1]), "word");

    // Moves the object by hand, so a tween that still wrote its end value would pull it back to
    // 100.
    transform.localPosition.x = 42;
    StepMs(500);
    EXPECT_EQ(finishes.size(), 1u);
    EXPECT_FLOAT_EQ(X(), 42.0f) << "a finished tween does nothing more";
}

TEST_F(TweenTest, ZeroOrNegativeDurationEndsOnTheFirstFrame) {
    // In both cases the end of the window is not after its start, so the first frame shows 20
    // straight away and never 10.
    for (float duration : {0.0f, -50.0f}) {
        SCOPED_TRACE(duration);
        finishes.clear();
        transform.localPosition = glm::vec3(0.0f);
        Tween::PositionY(transform, Style::EaseIn, 10, 20, duration).SetFinishCallback(Recorder());
        StepMs(16);
        EXPECT_FLOAT_EQ(transform.Position().y, 20.0f);
        EXPECT_EQ(Tween::GetTween(&object, Type::PositionY), nullptr);
        // One more frame, to show that the callback is not called twice.
        StepMs(16);
        EXPECT_EQ(finishes.size(), 1u);
        ASSERT_FALSE(finishes.empty());
        EXPECT_TRUE(finishes[0].bundle.empty()) << "no bundle values give an empty bundle";
    }
}

TEST_F(TweenTest, ResetLoopJumpsBackAndNeverShowsTheEndValue) {
    Tween::PositionX(transform, Style::Linear, 0, 100, 100, false, Loop::Reset)
        .SetFinishCallback(Recorder());
    StepMs(16);
    std::vector<float> shown;
    // Each run restarts on the frame that ended the last: runs end at 120, 240, 360 and 480 ms.
    for (int frame = 0; frame < 16; ++frame) {
        // A run lasts 100 ms but frames come every 30, so it shows 30, 60 and 90 and ends on the
        // fourth frame. The 20 ms left over are not carried into the next run, and 16 frames make
        // exactly four runs.
        StepMs(30);
        shown.push_back(X());
    }
    for (float x : shown) {
        EXPECT_LT(x, 100.0f);
    }
    ASSERT_EQ(finishes.size(), 4u);
    for (const FinishRecord& finish : finishes) {
        EXPECT_FLOAT_EQ(finish.xAtCall, 0.0f) << "the run ends on the start value";
    }
    EXPECT_NE(Tween::GetTween(&object, Type::PositionX), nullptr) << "a loop keeps running";
}

TEST_F(TweenTest, ReverseLoopAlternatesAndShowsEachRunsExactEnd) {
    Tween& tween = Tween::PositionX(transform, Style::EaseOut, 0, 100, 100, false, Loop::Reverse);
    tween.SetFinishCallback(Recorder());
    StepMs(16);
    StepMs(101);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_FLOAT_EQ(finishes[0].xAtCall, 100.0f);
    // The loop swaps its two values at the end of a run, before the next one starts, so these
    // fields describe the run to come.
    EXPECT_FLOAT_EQ(tween.fromValue, 100.0f);
    EXPECT_FLOAT_EQ(tween.toValue, 0.0f);

    StepMs(50);
    // The way back has its own ease-out from 100 to 0: half the time covers 87.5 % of the
    // distance, leaving 12.5.
    EXPECT_NEAR(X(), 12.5f, 1e-3f) << "going back, eased out";
    StepMs(51);
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_FLOAT_EQ(finishes[1].xAtCall, 0.0f);
    StepMs(50);
    EXPECT_NEAR(X(), 87.5f, 1e-3f) << "and forward again";

    // Stops the tween from inside its own callback; the loop must not carry on with another run
    // afterwards.
    tween.SetFinishCallback([](GameObject& tweened, const BundleObjects&) {
        Tween::GetTween(&tweened, Type::PositionX)->DestroyTween();
    });
    StepMs(51);
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_TRUE(tween.isDestroyed) << "a loop runs until it is stopped";
    StepMs(50);
    EXPECT_FLOAT_EQ(X(), 100.0f);
}

// ---- one tween per type

TEST_F(TweenTest, SecondTweenOfARunningTypeRetargetsItAndKeepsItsWindowAndCallback) {
    Tween& first = Tween::PositionX(transform, Style::Linear, 0, 100, 1000);
    first.SetFinishCallback(Recorder(), 1);
    first.SetUseRectTransform(false);
    StepMs(16);
    StepMs(500);
    const double endTime = first.endTime;

    // Only the values are taken over. The 5000 ms are ignored, because the running tween keeps the
    // window it opened.
    Tween& second = Tween::PositionX(transform, Style::Linear, 200, 300, 5000);
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(object.GetComponents<Tween>().size(), 1u);
    EXPECT_DOUBLE_EQ(second.endTime, endTime);
    StepMs(100);
    // 600 of the first 1000 ms have passed, so x is 200 + 0.6 * 100 = 260.
    EXPECT_NEAR(X(), 260.0f, 1e-3f) << "the new values on the old window (60 %)";
    StepMs(400);
    ASSERT_EQ(finishes.size(), 1u) << "ends at the first tween's end time";
    EXPECT_FLOAT_EQ(finishes[0].xAtCall, 300.0f);
    // The bundle value 1 belongs to the first call, so its callback and bundle outlived the
    // retargeting.
    EXPECT_EQ(std::any_cast<int>(finishes[0].bundle.at(0)), 1);
}

TEST_F(TweenTest, DifferentTypesRunSideBySide) {
    Tween::PositionX(transform, Style::Linear, 0, 10, 100);
    Tween::PositionY(transform, Style::Linear, 0, 20, 100);
    Tween::ScaleX(transform, Style::Linear, 1, 3, 100);
    Tween::ScaleY(transform, Style::Linear, 1, 5, 100);
    Tween::PositionZ(transform, Style::Linear, 0, 4, 100);
    Tween::ScaleZ(transform, Style::Linear, 1, 2, 100);
    // Six types on one object make six components, since a tween is shared only within its type.
    EXPECT_EQ(object.GetComponents<Tween>().size(), 6u);
    StepMs(16);
    StepMs(50);
    // Half way through, x is 5 of 10, y 10 of 20 and z 2 of 4; the scales are half way from 1 to
    // 3, 5 and 2.
    ExpectNear(transform.Position(), {5, 10, 2}, "position");
    ExpectNear(transform.localScale, {2, 3, 1.5f}, "scale");
    StepMs(50);
    ExpectNear(transform.Position(), {10, 20, 4}, "position");
    ExpectNear(transform.localScale, {3, 5, 2}, "scale");
}

TEST_F(TweenTest, CallbackThatStartsTheSameTypeGetsANewIndependentTween) {
    Tween& first = Tween::PositionX(transform, Style::Linear, 0, 100, 100);
    Tween* second = nullptr;
    first.SetFinishCallback([&](GameObject& tweened, const BundleObjects&) {
        // The first tween has ended but was stopped in this same frame, so it is neither
        // retargeted nor reused, and a second component is made.
        second = &Tween::PositionX(tweened.transform(), Style::Linear, 100, 0, 100);
    });
    StepMs(16);
    StepMs(100);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, &first);
    EXPECT_TRUE(first.isDestroyed);
    EXPECT_FALSE(second->isDestroyed);
    EXPECT_FALSE(second->finishCallback) << "nothing of the finished tween is carried over";
    EXPECT_EQ(Tween::GetTween(&object, Type::PositionX), second);

    StepMs(30);  // the new tween opens its window on this frame
    EXPECT_FLOAT_EQ(X(), 100.0f);
    // Counted from the frame above, this is half of the 100 ms, on the way from 100 down to 0.
    StepMs(50);
    EXPECT_NEAR(X(), 50.0f, 1e-3f);
}

TEST_F(TweenTest, StoppedTweensAreReusedAsFreshOnesInLaterFrames) {
    Tween& first = Tween::ScaleX(transform, Style::Linear, 1, 2, 50);
    first.SetFinishCallback(Recorder(), 3);
    // Leaves a setting behind, besides the callback and its bundle, that reuse has to clear.
    first.SetUseRectTransform(true);
    StepMs(16);
    StepMs(50);
    ASSERT_EQ(finishes.size(), 1u);

    for (int round = 0; round < 5; ++round) {
        StepMs(16);  // a tween stopped in the current frame is not reused yet
        // The type may differ from the one the component had before: a scale tween becomes a
        // position tween in the first round.
        Tween& again = Tween::PositionY(transform, Style::Linear, 0, 10, 50);
        EXPECT_EQ(&again, &first) << "round " << round;
        EXPECT_FALSE(again.finishCallback);
        EXPECT_TRUE(again.bundleObjects.empty());
        EXPECT_FALSE(again.useRectTransform);
        // Counted from the reuse, 40 of 50 ms would already show 8; the window opens on this frame
        // instead, so y is still 0.
        StepMs(40);
        EXPECT_FLOAT_EQ(transform.Position().y, 0.0f) << "a reused tween starts like a new one";
        StepMs(51);
        EXPECT_FLOAT_EQ(transform.Position().y, 10.0f);
    }
    EXPECT_EQ(object.GetComponents<Tween>().size(), 1u);
    // The one finish is that of the scale tween, so the reused tween never called the old
    // recorder.
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(TweenTest, TweenReusedDuringAFrameOpensItsWindowOnTheNextFrame) {
    GameObject& later = engine.CreateObject("Later");  // updated after `object` in each frame
    Tween::ScaleX(later.transform(), Style::Linear, 1, 2, 10);
    StepMs(16);
    StepMs(20);  // the scale tween stops, to be reused below
    Tween* reused = nullptr;
    Tween::PositionX(transform, Style::Linear, 0, 1, 10)
        .SetFinishCallback([&](GameObject&, const BundleObjects&) {
            // Runs while `object` is being updated, so `later` still has its turn in the same
            // frame and could run the reused tween at once.
            reused = &Tween::PositionY(later.transform(), Style::Linear, 5, 6, 100);
        });
    StepMs(16);
    StepMs(20);
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(later.GetComponents<Tween>().size(), 1u);
    // Zero is the value of a tween whose window has not opened, so the old window was cleared on
    // reuse.
    EXPECT_EQ(reused->startTime, 0.0) << "not run in the frame it was reused in";
    EXPECT_FLOAT_EQ(later.transform().Position().y, 0.0f);
    StepMs(30);
    EXPECT_DOUBLE_EQ(reused->startTime, runner.wallClock().NowSeconds() * 1000.0);
    EXPECT_FLOAT_EQ(later.transform().Position().y, 5.0f);
}

TEST_F(TweenTest, RemoveTweenStopsWithoutEndValueOrCallback) {
    Tween::PositionX(transform, Style::Linear, 0, 100, 100).SetFinishCallback(Recorder());
    StepMs(16);
    StepMs(50);
    // Half of the time has passed, so x stays at the 50 last shown.
    Tween::RemoveTween(&object, Type::PositionX);
    EXPECT_EQ(Tween::GetTween(&object, Type::PositionX), nullptr);
    StepMs(100);
    EXPECT_NEAR(X(), 50.0f, 1e-3f);
    EXPECT_TRUE(finishes.empty());

    Tween::RemoveTween(&object, Type::ScaleY);  // nothing to remove
    // Null is accepted by both calls: removing does nothing and looking up gives null.
    Tween::RemoveTween(nullptr, Type::PositionX);
    EXPECT_EQ(Tween::GetTween(nullptr, Type::PositionX), nullptr);
}

TEST_F(TweenTest, LaterFinishCallbackReplacesTheEarlierOne) {
    Tween& tween = Tween::PositionX(transform, Style::Linear, 0, 1, 100, false, Loop::Reverse);
    int earlierCalls = 0;
    // The values 1 and 2 go with this callback and must disappear with it; the later call gives
    // none, so its bundle is empty.
    tween.SetFinishCallback([&](GameObject&, const BundleObjects&) { ++earlierCalls; }, 1, 2);
    // The callback replaces itself while it runs; it must not pull the rug from under the call.
    tween.SetFinishCallback([&](GameObject& tweened, const BundleObjects& bundle) {
        // The bundle is read after this replacement and must still be that of the running call,
        // empty, not the one holding \"next\".
        tween.SetFinishCallback(Recorder(), std::string("next"));
        finishes.push_back({&tweened, bundle, 0});
    });
    StepMs(16);
    StepMs(101);
    StepMs(101);
    EXPECT_EQ(earlierCalls, 0);
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_TRUE(finishes[0].bundle.empty());
    EXPECT_EQ(std::any_cast<std::string>(finishes[1].bundle.at(0)), "next");
}

// ---- where positions are written

TEST_F(TweenTest, PositionsGoToTheWorldOrTheLocalPosition) {
    GameObject& parent = engine.CreateObject("Row");
    parent.transform().localPosition = {100, 0, 0};
    object.SetParent(&parent, false);

    Tween::PositionX(transform, Style::Linear, 0, 10, 100);
    Tween::PositionY(transform, Style::Linear, 0, 10, 100, true);
    StepMs(16);
    StepMs(100);
    // X was written in world space: under a parent at 100, a world x of 10 is a local x of 10 -
    // 100 = -90. Y was started with the local flag and goes to the local position.
    EXPECT_FLOAT_EQ(transform.Position().x, 10.0f);
    EXPECT_FLOAT_EQ(transform.localPosition.x, -90.0f);
    EXPECT_FLOAT_EQ(transform.localPosition.y, 10.0f);
}

// Adds a panel on a canvas. The base fixture is built first, so its engine is ready when these
// members create their objects; the components follow in SetUp.
struct TweenRectTest : TweenTest {
    GameObject& canvasObject = engine.CreateObject("Canvas");
    GameObject& panel = engine.CreateObject("Panel", &canvasObject);
    cny::widgets::RectTransform* rect = nullptr;

    void SetUp() override {
        engine.input().SetScreenSize({1080.0f, 1920.0f});
        canvasObject.AddComponent<cny::widgets::Canvas>();
        rect = &cny::widgets::EnsureRectTransform(panel);
        // Anchored to the left edge, so the anchored position differs from the local one.
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition({0, 40});
    }
};

TEST_F(TweenRectTest, UiRectanglePositionsGoToTheAnchoredPosition) {
    Tween::PositionX(panel.transform(), Style::EaseOut, 1080, 0, 500).SetUseRectTransform(true);
    StepMs(16);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 1080.0f);
    StepMs(500);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 0.0f);
    // The 40 set beforehand is kept, so writing x leaves the other coordinate alone.
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 40.0f);
}

TEST_F(TweenRectTest, PositionZIgnoresTheUiRectangle) {
    const glm::vec2 anchored = rect->AnchoredPosition();
    Tween::PositionZ(panel.transform(), Style::Linear, 0, -5, 100).SetUseRectTransform(true);
    StepMs(16);
    StepMs(100);
    EXPECT_FLOAT_EQ(panel.transform().Position().z, -5.0f);
    EXPECT_EQ(rect->AnchoredPosition(), anchored);
}

TEST_F(TweenTest, RectanglePositionOnAnObjectWithoutOneLeavesItInPlace) {
    transform.localPosition = {7, 8, 0};
    // The object has no rectangle to write to, and the tween does not fall back to the transform,
    // so x keeps its 7.
    Tween::PositionX(transform, Style::Linear, 0, 10, 100).SetUseRectTransform(true);
    StepMs(16);
    StepMs(100);
    ExpectNear(transform.Position(), {7, 8, 0}, "unmoved");
    EXPECT_EQ(Tween::GetTween(&object, Type::PositionX), nullptr) << "and the tween still ends";
}

// ---- rotations and their pivots

TEST_F(TweenTest, RotationTurnsAboutItsPivotAndEndsOnTheExactAngle) {
    transform.localPosition = {2, 0, 0};
    // The object starts one unit to the right of the pivot at (1, 0, 0), so 45 degrees put it at 1
    // + 0.7071 across and 0.7071 up.
    Tween& tween =
        Tween::RotateAround(transform, Style::Linear, glm::vec3(1, 0, 0), {0, 0, 1}, 90, 100);
    EXPECT_FLOAT_EQ(tween.fromValue, 0.0f);
    EXPECT_FLOAT_EQ(tween.toValue, 90.0f);
    // The pivot is a fixed point here, so there is no transform to follow.
    EXPECT_EQ(tween.pointT, nullptr);
    StepMs(16);
    StepMs(50);
    const float half = std::sqrt(0.5f);
    ExpectNear(transform.Position(), {1 + half, half, 0}, "45 degrees");
    EXPECT_NEAR(tween.angleSoFar, 45.0f, 1e-3f);
    // This makes 120 ms of 100; unclamped, the turn would reach 108 degrees, but it has to stop at
    // 90.
    StepMs(70);
    ExpectNear(transform.Position(), {1, 1, 0}, "90 degrees, counter-clockwise about +Z");
    ExpectNear(transform.EulerAngles(), {0, 0, 90}, "turned with it");
}

TEST_F(TweenTest, RotationAboutAnObjectFollowsThatObject) {
    GameObject& hub = engine.CreateObject("Hub");
    transform.localPosition = {1, 0, 0};
    Tween::RotateAround(transform, Style::Linear, hub.transform(), {0, 0, 1}, 180, 100);
    StepMs(16);
    StepMs(50);
    ExpectNear(transform.Position(), {0, 1, 0}, "quarter turn about the hub at the origin");
    // The object is not carried along with the hub. Seen from the new hub at (0, 2, 0) it lies one
    // unit below, and a quarter turn from there puts it one unit to the right, at (1, 2, 0).
    hub.transform().localPosition = {0, 2, 0};
    StepMs(50);
    ExpectNear(transform.Position(), {1, 2, 0}, "the last quarter turns about the moved hub");
}

TEST_F(TweenTest, LoopingRotationsComeBackToWhereTheyBegan) {
    for (Loop loop : {Loop::Reset, Loop::Reverse}) {
        SCOPED_TRACE(static_cast<int>(loop));
        // Ends the loop left from the pass before, which a new rotation would otherwise only
        // retarget. The first pass has nothing to remove.
        Tween::RemoveTween(&object, Type::Rotation);
        StepMs(16);
        transform.localPosition = {1, 0, 0};
        transform.SetLocalEulerAngles({0, 0, 0});
        int runs = 0;
        Tween::RotateAround(transform, Style::EaseOut, glm::vec3(0.0f), {0, 0, 1}, 90, 100, loop)
            .SetFinishCallback([&](GameObject&, const BundleObjects&) { ++runs; });
        StepMs(16);
        // The frame limit ends the test if the loop stops finishing its runs. Four is an even
        // number, so the reverse loop is back at its start as well.
        for (int frame = 0; frame < 100 && runs < 4; ++frame) {
            StepMs(30);
        }
        ASSERT_EQ(runs, 4);
        ExpectNear(transform.Position(), {1, 0, 0}, "after four runs");
        // The facing is checked separately, because the object could be back in place and still be
        // turned.
        ExpectNear(transform.TransformDirection({1, 0, 0}), {1, 0, 0}, "facing as at first");
    }
}

TEST_F(TweenTest, RotationPointMovesTheRotationsPivot) {
    Tween& rotation =
        Tween::RotateAround(transform, Style::Linear, glm::vec3(0.0f), {0, 0, 1}, 90, 1000);
    // The pivot tween sits on the same object under its own type and moves the point the rotation
    // turns about. It takes 100 ms and the rotation 1000, so the rotation is still running when
    // the pivot arrives.
    Tween* pivot =
        rotation.TweenRotationPoint(Style::Linear, {0, 0, 0}, {10, 0, 0}, 100, Loop::None);
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->tweenType, Type::RotationPoint);
    EXPECT_EQ(Tween::GetTween(&object, Type::RotationPoint), pivot);
    StepMs(16);
    StepMs(50);
    ExpectNear(rotation.Point(), {5, 0, 0}, "half way");
    StepMs(50);
    ExpectNear(rotation.Point(), {10, 0, 0}, "the end");
    EXPECT_TRUE(pivot->isDestroyed);
}

TEST_F(TweenTest, RotationPointOnlyOnARotationTween) {
    cny::LogCapture log;
    Tween& move = Tween::PositionX(transform, Style::Linear, 0, 1, 100);
    EXPECT_EQ(move.TweenRotationPoint(Style::Linear, {0, 0, 0}, {1, 1, 1}, 100), nullptr);
    EXPECT_TRUE(log.Contains(
        cny::LogLevel::Warning,
        "Cannot set a TweenType.RotationPoint on a Tween that is not a TweenType.Rotation."));
    EXPECT_EQ(Tween::GetTween(&object, Type::RotationPoint), nullptr);
    // The refused call adds no component; the one found is the move.
    EXPECT_EQ(object.GetComponents<Tween>().size(), 1u);
}

TEST_F(TweenTest, RotationPointWithoutARotationRemovesItselfSilently) {
    cny::LogCapture log;
    Tween& rotation =
        Tween::RotateAround(transform, Style::Linear, glm::vec3(0.0f), {0, 0, 1}, 90, 100);
    Tween* pivot = rotation.TweenRotationPoint(Style::Linear, {0, 0, 0}, {1, 0, 0}, 1000);
    ASSERT_NE(pivot, nullptr);
    int pivotFinishes = 0;
    pivot->SetFinishCallback([&](GameObject&, const BundleObjects&) { ++pivotFinishes; });
    // Takes the rotation away before the first frame, so the pivot tween finds nothing to steer
    // when it first runs.
    Tween::RemoveTween(&object, Type::Rotation);
    StepMs(16);
    EXPECT_TRUE(pivot->isDestroyed);
    EXPECT_EQ(Tween::GetTween(&object, Type::RotationPoint), nullptr);
    // Goes past the pivot's 1000 ms, when a tween that was still alive would have called back.
    StepMs(2000);
    EXPECT_EQ(pivotFinishes, 0);
    EXPECT_TRUE(log.Entries().empty());
}

// ---- colours

TEST_F(TweenTest, ColourTweensRecolourTheirOwnPart) {
    auto& image = object.AddComponent<cny::widgets::Image>();
    auto& label = object.AddComponent<cny::widgets::Label>();
    GameObject& lantern = engine.CreateObject("Lantern");
    auto& sprite = lantern.AddComponent<cny::widgets::SpriteRenderer>();
    const cny::Color red{1, 0, 0, 1};
    // Alpha differs between the two colours, so it has to be blended like the other channels.
    const cny::Color blue{0, 0, 1, 0};

    // Image and label share one object; black shows that the image's tween leaves the label as it
    // is.
    label.SetColor(cny::Color::Black());
    Tween& imageTween = Tween::Colour(image, Style::Linear, red, blue, 100);
    Tween& spriteTween = Tween::Colour(sprite, Style::EaseIn, red, blue, 100);
    EXPECT_EQ(imageTween.tweenType, Type::ColourImage);
    EXPECT_EQ(spriteTween.tweenType, Type::ColourMaterial);
    StepMs(16);
    StepMs(50);
    ExpectNear(image.GetColor(), {0.5f, 0, 0.5f, 0.5f});
    // Eased in, half the time covers only 12.5 % of the way to blue, which leaves red and alpha at
    // 0.875.
    ExpectNear(sprite.GetColor(), {0.875f, 0, 0.125f, 0.875f});
    ExpectNear(label.GetColor(), cny::Color::Black());

    Tween& labelTween = Tween::Colour(label, Style::Linear, blue, red, 100, Loop::Reset);
    EXPECT_EQ(labelTween.tweenType, Type::ColourText);
    // Takes the first two tweens to 101 of their 100 ms, and is also the frame on which the
    // label's window opens.
    StepMs(51);
    ExpectNear(image.GetColor(), blue);
    ExpectNear(sprite.GetColor(), blue);
    StepMs(50);
    ExpectNear(label.GetColor(), {0.5f, 0, 0.5f, 0.5f});
    StepMs(51);
    ExpectNear(label.GetColor(), blue);  // a reset loop jumps back to its start colour
}

}  // namespace
