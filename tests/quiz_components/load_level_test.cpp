/*
 * Sends named operations to a loader component and checks what the engine does with them: load a
 * scene, restart, open an address, quit or start the game. The fixture's constructor builds a
 * paused quiz scene and runs one frame, so each test begins with the time scale at 0. Loading and
 * opening happen after a delay, which the tests bracket by running quarter-second frames before
 * and after it.
 */
#include "quiz_components/load_level.h"

#include "component_fixture.h"
#include "quiz_components/pause.h"

namespace Brisvale::testing {
namespace {

struct LoadLevelTest : ComponentFixture {
    // Counted inside the scene builder, so it rises with each build, a restart included.
    int quizBuilds = 0;
    int starts = 0;  // as the quiz controller connected to OnStartGame would start
    BVLLoadLevel* loader = nullptr;

    // A quiz scene that starts paused, with its controller and a "Back" control that loads the
    // menu; the menu scene is empty.
    LoadLevelTest() {
        // Registered up front because the loader refers to this scene by name.
        engine.RegisterScene("CS_StartMenu", [](cny::Engine&) {});
        Scene("Quiz", [this](cny::Engine& scene) {
            ++quizBuilds;
            Controller(scene);
            scene.CreateObject("Pause").AddComponent<BVLPause>();
            loader = &scene.CreateObject("Back").AddComponent<BVLLoadLevel>(
                BVLLoadLevel::Parts{.urlName = "https://example.org/quiz",
                                    .levelName = "CS_StartMenu",
                                    .soundLoad = NamedClip("whoosh")});
            loader->OnStartGame.AddListener([this] { ++starts; });
        });
        runner.Step(0.25);
    }
    // Looks the object up by name on each call, so it reaches the one in the current scene even
    // after a rebuild.
    void Send(const char* operation) { engine.Find("Back")->SendMessage(operation); }
};

TEST_F(LoadLevelTest, LoadingEndsThePausePlaysTheSoundAndLoadsTheSceneAfterTheDelay) {
    ASSERT_EQ(engine.time().timeScale, 0);
    Send("LoadLevel");
    EXPECT_EQ(engine.time().timeScale, 1);
    ASSERT_EQ(device.History().size(), 1u);
    EXPECT_EQ(device.History()[0].source, "GameController");
    EXPECT_EQ(device.History()[0].clip, "whoosh");
    EXPECT_TRUE(device.History()[0].oneShot);

    // Three frames make 0.75 seconds and two more make 1.25, so the delay has to end between those
    // two marks.
    runner.RunFrames(3, 0.25);
    EXPECT_EQ(engine.CurrentSceneName(), "Quiz") << "before the delay";
    runner.RunFrames(2, 0.25);
    EXPECT_EQ(engine.CurrentSceneName(), "CS_StartMenu");
}

TEST_F(LoadLevelTest, RestartingBuildsTheCurrentSceneAgain) {
    Send("RestartLevel");
    runner.RunFrames(5, 0.25);
    EXPECT_EQ(engine.CurrentSceneName(), "Quiz");
    // One build comes from the constructor and one from the restart.
    EXPECT_EQ(quizBuilds, 2);
}

TEST_F(LoadLevelTest, TheWebAddressOpensAfterTheDelayAndExitQuitsAtOnce) {
    Send("LoadURL");
    runner.RunFrames(3, 0.25);
    EXPECT_TRUE(engine.OpenedUrls().empty());
    runner.RunFrames(2, 0.25);
    EXPECT_EQ(engine.OpenedUrls(), std::vector<std::string>{"https://example.org/quiz"});

    EXPECT_FALSE(engine.QuitRequested());
    // No frame runs between the message and the check, so the quit request must be made within the
    // call.
    Send("ExitGame");
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(LoadLevelTest, StartGameReachesTheConnectedController) {
    Send("StartGame");
    EXPECT_EQ(starts, 1);
}

TEST_F(LoadLevelTest, WithoutAControllerOrItsSourceTheLoadStillHappensWithAWarning) {
    // A sound source that is there but cannot play.
    Scene("Quiz", [this](cny::Engine& scene) {
        // This scene replaces the constructor's and has neither a controller object nor a listener
        // on the start event.
        loader = &scene.CreateObject("Back").AddComponent<BVLLoadLevel>(
            BVLLoadLevel::Parts{.levelName = "CS_StartMenu",
                                .soundLoad = NamedClip("whoosh"),
                                .soundSource = &scene.CreateObject("Mute")});
    });
    runner.Step(0.25);
    Send("StartGame");
    // The log counts from the start of the test, so this 1 comes from the start request and the
    // later 2 adds one for the sound.
    EXPECT_EQ(log.Warnings(), 1u);

    Send("LoadLevel");
    EXPECT_EQ(log.Warnings(), 2u);
    runner.RunFrames(5, 0.25);
    EXPECT_EQ(engine.CurrentSceneName(), "CS_StartMenu");
    EXPECT_TRUE(device.History().empty());
}

}  // namespace
}  // namespace Brisvale::testing
