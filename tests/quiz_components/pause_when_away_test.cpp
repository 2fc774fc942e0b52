/*
 * Sends application focus changes to the engine and counts how often the component reports that
 * the player is away.
 */
#include "quiz_components/pause_when_away.h"

#include "component_fixture.h"

namespace Brisvale::testing {
namespace {

struct PauseWhenAwayTest : ComponentFixture {
    int timesAway = 0;

    void SceneWithWatcher() {
        Scene("Quiz", [&](cny::Engine& scene) {
            scene.CreateObject("Bar").AddComponent<PauseWhenAway>(
                PauseWhenAway::Parts{[this] { ++timesAway; }});
        });
        // One frame runs before the focus changes, so the component has started by then.
        runner.Step();
    }
};

TEST_F(PauseWhenAwayTest, LosingTheFocusPausesAndRegainingItDoesNot) {
    SceneWithWatcher();
    engine.NotifyApplicationFocus(false);
    // Regaining the focus must leave this count at 1, so the callback answers the loss alone.
    EXPECT_EQ(timesAway, 1);
    engine.NotifyApplicationFocus(true);
    EXPECT_EQ(timesAway, 1);
}

TEST_F(PauseWhenAwayTest, AHiddenPartOfTheSceneDoesNotPause) {
    SceneWithWatcher();
    engine.Find("Bar")->SetActive(false);
    engine.NotifyApplicationFocus(false);
    EXPECT_EQ(timesAway, 0);
}

}  // namespace
}  // namespace Brisvale::testing
