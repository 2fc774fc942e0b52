/*
 * Checks that a pause component stops game time by setting the time scale to 0 and that resuming
 * puts the earlier scale back. Each test builds a scene with one pause object and runs a frame so
 * that pausing on start takes effect.
 */
#include "quiz_components/pause.h"

#include "component_fixture.h"

namespace Brisvale::testing {
namespace {

struct PauseTest : ComponentFixture {
    BVLPause* pause = nullptr;

    void SceneWithPause(bool pauseOnStart) {
        Scene("Quiz", [&](cny::Engine& scene) {
            pause = &scene.CreateObject("Pause").AddComponent<BVLPause>(
                BVLPause::Parts{.pauseOnStart = pauseOnStart});
        });
        runner.Step();
    }
};

TEST_F(PauseTest, TheScenePausesOnStartOnlyWhenAsked) {
    for (bool pauseOnStart : {true, false}) {
        // Both passes share one engine and the first leaves the scale at 0, so it is set back to 1
        // before each scene.
        engine.time().timeScale = 1;
        SceneWithPause(pauseOnStart);
        EXPECT_EQ(engine.time().timeScale, pauseOnStart ? 0 : 1);
    }
}

TEST_F(PauseTest, ResumeRestoresTheTimeScaleFromBeforeThePause) {
    SceneWithPause(false);
    engine.time().timeScale = 0.5;
    engine.Find("Pause")->SendMessage("Pause");
    EXPECT_EQ(engine.time().timeScale, 0);
    const double pausedAt = engine.time().time;
    runner.RunFrames(10);
    EXPECT_EQ(engine.time().time, pausedAt);

    engine.Find("Pause")->SendMessage("Resume");
    EXPECT_EQ(engine.time().timeScale, 0.5);
}

TEST_F(PauseTest, PausingAPausedSceneStillResumesIt) {
    SceneWithPause(true);
    // The scale is already 0 here; if this second pause remembered that 0, resuming would leave
    // the scene stopped.
    pause->Pause();
    pause->Resume();
    EXPECT_EQ(engine.time().timeScale, 1);
}

}  // namespace
}  // namespace Brisvale::testing
