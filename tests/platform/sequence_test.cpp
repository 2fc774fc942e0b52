/*
 * Checks coroutine sequences and delayed calls by moving a headless runner's clock in exact steps.
 * Sequences started on a host component append a word to its list after each wait, so the list
 * shows both what ran and in which order. Nothing advances between calls to the runner, which is
 * why each test can state precisely what has happened so far. Game time follows the time scale and
 * real time does not, and several tests rest on that difference.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/headless_runner.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

using cny::GameObject;
using cny::Sequence;

struct Host : cny::Component {
    std::vector<std::string> steps;
    int fixedTicks = 0;
    void FixedUpdate() override { ++fixedTicks; }

    Sequence GameTimeWait(double seconds) {
        co_await cny::WaitForSeconds{seconds};
        steps.push_back("game");
    }
    Sequence RealTimeWait(double seconds) {
        co_await cny::WaitForSecondsRealtime{seconds};
        steps.push_back("real");
    }
    Sequence FrameByFrame() {
        steps.push_back("f0");
        co_await cny::NextFrame{};
        steps.push_back("f1");
        co_await cny::NextFixedTick{};
        steps.push_back("tick");
    }
    Sequence Inner() {
        steps.push_back("inner-start");
        co_await cny::WaitForSeconds{0.1};
        steps.push_back("inner-end");
    }
    Sequence Outer() {
        // Waits for the whole inner sequence, so "outer-end" can't appear before "inner-end".
        co_await Inner();
        steps.push_back("outer-end");
    }
    Sequence Failing() {
        co_await cny::NextFrame{};
        throw std::runtime_error("boom");
    }
    void Ping() { steps.push_back("ping"); }
};

struct SequenceTest : ::testing::Test {
    cny::HeadlessRunner runner;
    // Set while the scene is built. The engine owns the component, so this pointer is good only as
    // long as the object has not been destroyed.
    Host* host = nullptr;
    void SetUp() override {
        runner.BuildScene("S", [this](cny::Engine& engine) {
            host = &engine.CreateObject("Host").AddComponent<Host>();
        });
    }
};

TEST_F(SequenceTest, GameTimeFreezesAtTimeScaleZeroWhileRealTimeGoesOn) {
    // With a scale of 0, two seconds of frames add nothing to game time, so only the real-time
    // wait can end.
    runner.engine().time().timeScale = 0;
    host->StartSequence(host->GameTimeWait(0.5));
    host->StartSequence(host->RealTimeWait(0.5));
    runner.RunSeconds(2.0);
    EXPECT_EQ(host->steps, std::vector<std::string>{"real"});
    EXPECT_DOUBLE_EQ(runner.engine().time().time, 0.0);
    EXPECT_NEAR(runner.engine().time().realtimeSinceStartup, 2.0, 1e-9);

    runner.engine().time().timeScale = 1;
    runner.RunSeconds(0.6);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"real", "game"}));
}

TEST_F(SequenceTest, FixedTicksFollowScaledTimeAndStopAtTimeScaleZero) {
    runner.RunFrames(50, 0.02);
    EXPECT_EQ(host->fixedTicks, 50);
    runner.engine().time().timeScale = 0;
    runner.RunFrames(50, 0.02);
    EXPECT_EQ(host->fixedTicks, 50);
    runner.engine().time().timeScale = 0.5;
    runner.RunFrames(50, 0.02);
    // Fifty frames of 0.02 s make one second and gave 50 ticks at full scale. At half scale they
    // make 0.5 s of game time, which adds 25 to the 50.
    EXPECT_EQ(host->fixedTicks, 75);
}

TEST_F(SequenceTest, RunsAtOnceToTheFirstWaitThenFrameByFrame) {
    host->StartSequence(host->FrameByFrame());
    EXPECT_EQ(host->steps, std::vector<std::string>{"f0"});
    runner.Step(0.001);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"f0", "f1"}));
    runner.Step(0.001);
    EXPECT_EQ(host->steps.size(), 2u) << "no fixed tick in 2 ms";
    // The two short frames add up to 0.002 s. This one brings the total to 0.022 s, past the 0.02
    // s of a fixed tick.
    runner.Step(0.02);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"f0", "f1", "tick"}));
}

TEST_F(SequenceTest, WaitUntilResumesOnceTheConditionHolds) {
    bool downloaded = false;
    bool resumed = false;
    // A coroutine lambda reads its captures from the lambda object, so it is kept in a named
    // variable that lives until the sequence has finished.
    auto waiting = [&]() -> Sequence {
        co_await cny::WaitUntil{[&] { return downloaded; }};
        resumed = true;
    };
    host->StartSequence(waiting());
    runner.RunFrames(5);
    EXPECT_FALSE(resumed);
    downloaded = true;
    runner.Step();
    EXPECT_TRUE(resumed);
}

TEST_F(SequenceTest, ASequenceCanRunAnotherAndWaitForIt) {
    host->StartSequence(host->Outer());
    EXPECT_EQ(host->steps, std::vector<std::string>{"inner-start"});
    runner.RunSeconds(0.2);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"inner-start", "inner-end", "outer-end"}));
}

TEST_F(SequenceTest, SequencesEndWithTheirComponentOrWhenItsObjectIsHidden) {
    host->StartSequence(host->GameTimeWait(0.1));
    host->gameObject().SetActive(false);
    // Showing the object again does not bring back the sequence that hiding it ended.
    host->gameObject().SetActive(true);
    runner.RunSeconds(0.5);
    EXPECT_TRUE(host->steps.empty());

    host->StartSequence(host->GameTimeWait(0.1));
    EXPECT_EQ(runner.engine().sequences().Count(), 1u);
    runner.engine().Destroy(host->gameObject());
    // The count is taken after a full frame, so that the destruction has had time to take effect.
    runner.Step();
    EXPECT_EQ(runner.engine().sequences().Count(), 0u);
}

TEST_F(SequenceTest, AStoppedSequenceNeverResumes) {
    cny::SequenceId id = host->StartSequence(host->GameTimeWait(0.1));
    host->StopSequence(id);
    runner.RunSeconds(0.5);
    EXPECT_TRUE(host->steps.empty());
}

TEST_F(SequenceTest, AnErrorInsideASequenceIsLoggedAndEndsOnlyThatSequence) {
    cny::LogCapture log;
    host->StartSequence(host->Failing());
    // Started beside the failing one and due after it has thrown, so it shows that the error stops
    // nothing else.
    host->StartSequence(host->GameTimeWait(0.1));
    runner.RunSeconds(0.5);
    EXPECT_TRUE(log.Contains(cny::LogLevel::Error, "A timed sequence ended by an error: boom"));
    EXPECT_EQ(host->steps, std::vector<std::string>{"game"});
}

struct Invoker : cny::Component {
    int calls = 0;
    Invoker() { Expose("Count", &Invoker::Count); }
    void Count() { ++calls; }
};

TEST(DelayedCalls, RunByNameAfterTheDelayOfGameTimeAndCanBeCancelled) {
    cny::HeadlessRunner runner;
    Invoker* invoker = nullptr;
    runner.BuildScene("S", [&](cny::Engine& engine) {
        invoker = &engine.CreateObject("I").AddComponent<Invoker>();
    });
    invoker->Invoke("Count", 0.5);
    EXPECT_TRUE(invoker->IsInvoking("Count"));
    runner.RunSeconds(0.4);
    EXPECT_EQ(invoker->calls, 0);
    // The first run stops at 0.4 s, before the delay of 0.5 s is over, and this one takes the
    // total to 0.6 s.
    runner.RunSeconds(0.2);
    EXPECT_EQ(invoker->calls, 1);
    EXPECT_FALSE(invoker->IsInvoking("Count"));

    invoker->Invoke("Count", 0.5);
    invoker->CancelInvoke("Count");
    runner.RunSeconds(1.0);
    EXPECT_EQ(invoker->calls, 1);

    cny::LogCapture log;
    // The warning comes from the call itself: no frame runs before the log is checked.
    invoker->Invoke("Missing", 0.1);
    EXPECT_EQ(log.Texts(cny::LogLevel::Warning).size(), 1u);
}

}  // namespace
