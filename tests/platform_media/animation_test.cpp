/*
 * Checks keyframe animation of objects: clips hold curves or keys, an `Animation` component plays
 * them by name, and the runner's frames move them on. Most tests build a small clip, start it, run
 * some quarter-second frames and compare the object's pose with a value worked out by hand. They
 * cover direction, wrapping, queueing, child and colour tracks, automatic play, game time against
 * real time, and resting while the player is idle. The pose stays on the object after a clip ends,
 * so tests that reuse an object have to reckon with it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/animation.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

using cny::AnimatedChannel;
using cny::Animation;
using cny::AnimationClip;
using cny::AnimationCurve;
using cny::Color;
using cny::GameObject;
using cny::WrapMode;

// Anything with a tint, as UI images and labels are.
struct Tint : cny::Component, cny::Colored {
    Color color = Color::White();
    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }
};

// x goes 0 → 10 over the first second, then y 0 → 20 over the next.
std::shared_ptr<AnimationClip> SlideClip(const std::string& name,
                                         WrapMode wrapMode = WrapMode::Once) {
    auto clip = std::make_shared<AnimationClip>(name, wrapMode);
    // Both later keys have x at 10, which is what holds it there while y moves.
    clip->SetPositionKeys({{0, {0, 0, 0}}, {1, {10, 0, 0}}, {2, {10, 20, 0}}});
    return clip;
}

// One axis, 0 → 1 over `seconds`.
std::shared_ptr<AnimationClip> RampClip(const std::string& name, AnimatedChannel channel,
                                        float seconds = 1, WrapMode wrapMode = WrapMode::Once) {
    auto clip = std::make_shared<AnimationClip>(name, wrapMode);
    clip->SetCurve(channel, AnimationCurve{{0, 0}, {seconds, 1}});
    return clip;
}

// The members depend on each other from top to bottom, so their order of declaration matters.
// `Panel` carries the animation, and `Position` reads its local position.
struct AnimationTest : ::testing::Test {
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    GameObject& object = engine.CreateObject("Panel");
    Animation& animation = object.AddComponent<Animation>();

    glm::vec3 Position() const { return object.transform().localPosition; }
    // A quarter of a second has an exact binary form, so frame times add up without rounding and a
    // clip of one second ends exactly on the fourth frame.
    void Frames(int count, double seconds = 0.25) { runner.RunFrames(count, seconds); }
};

TEST_F(AnimationTest, SampleAtASetTimePosesTheObjectBetweenKeys) {
    animation.AddClip(SlideClip("slide"), "slide");
    cny::AnimationState& state = *animation.GetState("slide");
    // `Sample` applies the state without `Play` and without a frame being run, but the state has
    // to be enabled by hand first.
    state.enabled = true;
    struct Case {
        float time;
        glm::vec3 position;
    };
    // Between keys the value is linear: a quarter of the way to 10 is 2.5. Times before the first
    // or after the last key hold that key's value, as the rows for -1 and 3 show.
    for (const Case& c : {Case{0, {0, 0, 0}}, Case{0.25f, {2.5f, 0, 0}}, Case{1, {10, 0, 0}},
                          Case{1.5f, {10, 10, 0}}, Case{2, {10, 20, 0}}, Case{3, {10, 20, 0}},
                          Case{-1, {0, 0, 0}}}) {
        state.time = c.time;
        animation.Sample();
        EXPECT_FLOAT_EQ(Position().x, c.position.x) << "at " << c.time;
        EXPECT_FLOAT_EQ(Position().y, c.position.y) << "at " << c.time;
    }
    // The clip lasts 2 s, so 0.75 of it is 1.5 s.
    state.SetNormalizedTime(0.75f);
    EXPECT_FLOAT_EQ(state.time, 1.5f);
}

TEST_F(AnimationTest, PlayingMovesForwardsOnGameTimeAndBackwardsFromTheEndAtSpeedMinusOne) {
    animation.AddClip(SlideClip("slide"), "slide");
    ASSERT_TRUE(animation.Play("slide"));
    // Frame counts against the 2 s clip: 2 frames reach 0.5 s and x = 5, 4 more reach 1.5 s and y
    // = 10, and the last 2 reach the end.
    Frames(2);
    EXPECT_FLOAT_EQ(Position().x, 5);
    Frames(4);
    EXPECT_FLOAT_EQ(Position().y, 10);
    Frames(2);
    EXPECT_FALSE(animation.IsPlaying("slide"));
    EXPECT_EQ(Position(), glm::vec3(10, 20, 0));  // the last pose stays

    animation.GetState("slide")->speed = -1;
    // The clip has stopped, so with a negative speed it starts from its end. Two frames then lead
    // back to 1.5 s, and six more to the beginning.
    ASSERT_TRUE(animation.Play("slide"));
    EXPECT_EQ(Position(), glm::vec3(10, 20, 0));  // posed at once, at the end
    Frames(2);
    EXPECT_FLOAT_EQ(Position().y, 10);
    Frames(6);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(Position(), glm::vec3(0, 0, 0));
}

TEST_F(AnimationTest, PlayingAClipThatPlaysTurnsItRoundWhereItIs) {
    animation.AddClip(SlideClip("slide"), "slide");
    animation.Play("slide");
    Frames(3);
    animation.GetState("slide")->speed = -1;
    // The clip is still playing at 0.75 s, so it isn't sent to its end as a stopped one would be.
    // One frame back gives 0.5 s and x = 5.
    animation.Play("slide");
    EXPECT_FLOAT_EQ(animation.GetState("slide")->time, 0.75f);
    Frames(1);
    EXPECT_FLOAT_EQ(Position().x, 5);
}

TEST_F(AnimationTest, WrapModesAtTheEndOfTheClip) {
    struct Case {
        WrapMode mode;
        bool playingAfter;
        float xAfter;  // 1.25 s into a 1 s ramp
    };
    for (const Case& c : {Case{WrapMode::Once, false, 1}, Case{WrapMode::Loop, true, 0.25f},
                          Case{WrapMode::ClampForever, true, 1}}) {
        // The pose of the round before stays on the object, so it is cleared to keep the rounds
        // apart.
        object.transform().localPosition = {};
        animation.AddClip(RampClip("ramp", AnimatedChannel::PositionX, 1, c.mode), "ramp");
        animation.Play("ramp");
        // 1.25 s pass. `Loop` starts over after one second and stands at 0.25, while the other two
        // modes show the end value and differ in whether they still count as playing.
        Frames(5);
        EXPECT_EQ(animation.IsPlaying("ramp"), c.playingAfter) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(Position().x, c.xAfter) << static_cast<int>(c.mode);
        // Two of the three modes never end on their own, so the clip is stopped before the next
        // round adds another under the same name.
        animation.Stop();
    }
}

TEST_F(AnimationTest, QueuedClipsStartWhenTheCurrentOneEnds) {
    animation.AddClip(RampClip("show", AnimatedChannel::PositionX), "show");
    animation.AddClip(RampClip("hide", AnimatedChannel::PositionY, 0.5f), "hide");
    animation.Play("show");
    ASSERT_TRUE(animation.PlayQueued("hide"));
    // 0.75 s of the 1 s clip: the queued one is waiting and has not touched y yet.
    Frames(3);
    EXPECT_TRUE(animation.IsPlaying("show"));
    EXPECT_FALSE(animation.IsPlaying("hide"));
    EXPECT_FLOAT_EQ(Position().y, 0);

    Frames(1);  // "show" ends; "hide" starts at its beginning
    EXPECT_FALSE(animation.IsPlaying("show"));
    EXPECT_TRUE(animation.IsPlaying("hide"));
    EXPECT_FLOAT_EQ(Position().x, 1);
    Frames(1);
    // `hide` lasts half a second, so one frame takes it halfway.
    EXPECT_FLOAT_EQ(Position().y, 0.5f);

    // With nothing playing, a queued clip starts at once.
    Frames(2);
    ASSERT_FALSE(animation.IsPlaying());
    animation.PlayQueued("show");
    EXPECT_TRUE(animation.IsPlaying("show"));
}

TEST_F(AnimationTest, AQueuedCopyOfThePlayingClipReplaysItAndPlayDropsTheQueue) {
    animation.AddClip(RampClip("pulse", AnimatedChannel::ScaleX, 1), "pulse");
    animation.AddClip(RampClip("hide", AnimatedChannel::PositionY), "hide");
    animation.Play("pulse");
    animation.PlayQueued("pulse");
    // The clip ends exactly on the fourth frame and its queued copy begins in that same frame, at
    // time 0 and with scale 0 in place of the end value 1.
    Frames(4);
    EXPECT_TRUE(animation.IsPlaying("pulse"));
    EXPECT_FLOAT_EQ(animation.GetState("pulse")->time, 0);
    EXPECT_FLOAT_EQ(object.transform().localScale.x, 0);

    animation.PlayQueued("hide");
    animation.Play("pulse");
    // 2 s are enough for the 1 s pulse and for a 1 s `hide` after it. Had `Play` kept the queue, y
    // would have moved away from 0.
    Frames(8);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(Position().y, 0);
}

TEST_F(AnimationTest, AClipHeldAtItsEndLetsTheQueueGoOnAndReplaysFromItsStartWhenQueued) {
    animation.AddClip(RampClip("open", AnimatedChannel::PositionX, 0.5f, WrapMode::ClampForever),
                      "open");
    animation.Play("open");
    animation.PlayQueued("open");
    // `ClampForever` goes on counting as playing, so the queue can't wait for it to stop; reaching
    // the clip's length after 0.5 s is enough.
    Frames(2);  // held at its end: the queued copy starts afresh
    EXPECT_TRUE(animation.IsPlaying("open"));
    EXPECT_FLOAT_EQ(animation.GetState("open")->time, 0);
    EXPECT_FLOAT_EQ(Position().x, 0);
}

TEST_F(AnimationTest, ColourAndAlphaTracksRecolourTheObjectAndANamedChild) {
    GameObject& label = engine.CreateObject("Label", &object);
    Tint& panelTint = object.AddComponent<Tint>();
    Tint& labelTint = label.AddComponent<Tint>();
    labelTint.color = Color{0, 1, 0, 1};

    auto clip = std::make_shared<AnimationClip>("flash");
    clip->SetColorKeys({{0, Color::White()}, {1, Color{1, 0, 0, 0.5f}}});
    // The last argument is the name or path of a child of the animated object. The tracks without
    // it act on the object itself, and the track for a child that doesn't exist must not disturb
    // the others.
    clip->SetCurve(AnimatedChannel::ColorA, AnimationCurve{{0, 1}, {1, 0}}, "Label");
    clip->SetCurve(AnimatedChannel::RotationZ, AnimationCurve{{0, 0}, {1, 90}}, "Label");
    clip->SetCurve(AnimatedChannel::ColorA, AnimationCurve{{0, 1}, {1, 0}}, "Missing/Child");
    animation.AddClip(clip, "flash");

    animation.Play("flash");
    Frames(2);
    // Halfway from white to (1, 0, 0, 0.5): green and blue are at 0.5, and alpha at 0.75.
    EXPECT_EQ(panelTint.color, (Color{1, 0.5f, 0.5f, 0.75f}));
    EXPECT_EQ(labelTint.color, (Color{0, 1, 0, 0.5f}));  // alpha only: the tint stays green
    EXPECT_NEAR(label.transform().LocalEulerAngles().z, 45, 1e-3);
    EXPECT_EQ(object.transform().localScale, glm::vec3(1));  // unkeyed channels keep their values
}

TEST_F(AnimationTest, ARotationKeyedOnOneAxisKeepsTheOthers) {
    object.transform().SetLocalEulerAngles({30, 0, 0});
    animation.AddClip(RampClip("tilt", AnimatedChannel::RotationZ), "tilt");
    animation.Play("tilt");
    Frames(2);
    const glm::vec3 angles = object.transform().LocalEulerAngles();
    EXPECT_NEAR(angles.x, 30, 1e-3);
    // The ramp runs from 0 to 1 degree, so half a second gives 0.5. The 30 degrees about x must
    // survive, though all three angles belong to a single rotation.
    EXPECT_NEAR(angles.z, 0.5f, 1e-3);
}

TEST_F(AnimationTest, TheDefaultClipIsInTheSetHasItsLengthAndPlaysAutomatically) {
    auto clip = std::make_shared<AnimationClip>("intro");
    clip->SetScaleKeys({{0, glm::vec3(0)}, {0.8f, glm::vec3(1)}});
    // Without an explicit length the clip lasts until its last key; `SetLength` at the end of this
    // test replaces that.
    EXPECT_FLOAT_EQ(clip->Length(), 0.8f);

    struct Case {
        bool playAutomatically;
        bool playing;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        Animation* built = nullptr;
        // Automatic play is a matter of the scene starting: the flag and the clip are set while
        // the scene is built, and nobody calls `Play`. `built` is assigned anew in each round, as
        // it belongs to the scene just built.
        runner.BuildScene(c.playAutomatically ? "auto" : "manual", [&](cny::Engine& scene) {
            built = &scene.CreateObject("Intro").AddComponent<Animation>();
            built->playAutomatically = c.playAutomatically;
            built->SetClip(clip);
        });
        ASSERT_NE(built->GetState("intro"), nullptr);
        EXPECT_EQ(built->ClipCount(), 1u);
        EXPECT_FLOAT_EQ(built->GetState(built->clip()->name())->length(), 0.8f);
        EXPECT_EQ(built->IsPlaying("intro"), c.playing);
    }

    clip->SetLength(2);
    EXPECT_FLOAT_EQ(clip->Length(), 2);
}

TEST_F(AnimationTest, TimeScaleZeroFreezesGameTimePlaybackButNotRealTimePlayback) {
    GameObject& realTimeObject = engine.CreateObject("RealTime");
    Animation& realTime = realTimeObject.AddComponent<Animation>();
    realTime.useRealTime = true;
    for (Animation* each : {&animation, &realTime}) {
        each->AddClip(RampClip("ramp", AnimatedChannel::PositionX), "ramp");
        each->Play("ramp");
    }
    engine.time().timeScale = 0;
    // Half a real second passes while game time stands still, so the component on real time is
    // halfway through its 1 s ramp.
    Frames(2);
    EXPECT_FLOAT_EQ(Position().x, 0);
    EXPECT_FLOAT_EQ(realTimeObject.transform().localPosition.x, 0.5f);
}

TEST_F(AnimationTest, TheIdleTimeCountsRealSecondsWithoutInputAndStartsAgainAtInput) {
    engine.time().timeScale = 0;  // the player is idle whatever game time does
    Frames(8);
    EXPECT_DOUBLE_EQ(engine.time().idleTime, 2.0);
    // The input is seen by the next frame, which reports an idle time of 0 and not its own length.
    // Counting resumes with the frame after it.
    engine.input().MoveMouse({10, 10});
    Frames(1);
    EXPECT_DOUBLE_EQ(engine.time().idleTime, 0.0) << "the frame that sees the input";
    Frames(1);
    EXPECT_DOUBLE_EQ(engine.time().idleTime, 0.25);
}

TEST_F(AnimationTest, ALoopThatRestsWhenIdleComesToAStopAndGoesOnAtTheNextInput) {
    GameObject& restingObject = engine.CreateObject("Lantern");
    Animation& resting = restingObject.AddComponent<Animation>();
    resting.restWhenIdle = true;
    const auto angle = [](const GameObject& object) {
        return object.transform().LocalEulerAngles().z;
    };
    // A degree a second, for longer than the test runs.
    auto sway = std::make_shared<AnimationClip>("sway", WrapMode::Loop);
    // The loop jumps back to 0 after 40 s, which would upset the comparisons of angles below. If
    // the rest constants grow so much that the runs here reach that, the curve has to be
    // lengthened too.
    sway->SetCurve(AnimatedChannel::RotationZ, AnimationCurve{{0, 0}, {40, 40}});
    // Both components share one clip but keep their own playing state, so the plain one serves as
    // the measure for the one that rests.
    for (Animation* each : {&animation, &resting}) {
        each->AddClip(sway, "sway");
        each->Play("sway");
    }
    const double untilRest =
        cny::GameTime::kRestAfterIdleSeconds + cny::GameTime::kComingToRestSeconds;
    runner.RunSeconds(cny::GameTime::kRestAfterIdleSeconds, 0.25);
    EXPECT_NEAR(angle(restingObject), angle(object), 1e-3) << "full pace until the idle time";
    // This run lasts as long as coming to rest takes, so the angle read after it is the one the
    // object must keep.
    runner.RunSeconds(untilRest - cny::GameTime::kRestAfterIdleSeconds, 0.25);
    const float restAngle = angle(restingObject);
    EXPECT_LT(restAngle, angle(object)) << "slowed down while coming to rest";
    runner.RunSeconds(5, 0.25);
    EXPECT_FLOAT_EQ(angle(restingObject), restAngle) << "still at rest";
    // 5 s at one degree a second add 5 degrees to the plain loop, which was already ahead.
    EXPECT_GT(angle(object), restAngle + 4) << "a plain loop goes on";

    engine.input().PressKey(cny::Key::Space);
    Frames(1);
    EXPECT_GT(angle(restingObject), restAngle) << "moving again from the frame of the input";
}

TEST_F(AnimationTest, UnknownClipsAndAMissingDefaultClipAreReportedAndChangeNothing) {
    cny::LogCapture log;
    // Keeps the expected warnings off the console; the capture still receives them. The setting is
    // static and outlasts this test, so it has to be switched back on below.
    cny::Log::SetConsoleEnabled(false);
    animation.AddClip(SlideClip("slide"), "slide");
    animation.Play("slide");
    Frames(1);

    EXPECT_FALSE(animation.Play("nope"));
    EXPECT_FALSE(animation.PlayQueued("nope"));
    EXPECT_FALSE(animation.Play());
    animation.AddClip(nullptr, "empty");
    cny::Log::SetConsoleEnabled(true);

    EXPECT_TRUE(animation.IsPlaying("slide"));
    EXPECT_EQ(animation.ClipCount(), 1u);
    // One warning for each of the four calls above: an unknown name played, an unknown name
    // queued, `Play` with no default clip, and a null clip, which isn't added either.
    EXPECT_EQ(log.Texts(cny::LogLevel::Warning).size(), 4u);
    EXPECT_TRUE(
        log.Contains(cny::LogLevel::Warning, "Animation on \"Panel\" has no clip named \"nope\""));
}

}  // namespace
