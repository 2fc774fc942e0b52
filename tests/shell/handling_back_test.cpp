/*
 * Runs a headless scene with one back-key component and checks what a key press, a hold and a
 * release each lead to. BackKeyScene builds the scene. Its Press and Release change the input
 * first and then step one frame, so the next assertion sees the component's reaction.
 */
#include "shell/handling_back.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "support/temp_folder.h"

namespace {

// A scene holding only the back key, with the given back action (none: the app quits).
class BackKeyScene {
public:
    // An empty function goes into Parts unchanged and selects quitting.
    explicit BackKeyScene(std::function<void()> onBack = {}) {
        runner.BuildScene("Scene", [onBack](cny::Engine& engine) {
            engine.CreateObject("Shell").AddComponent<HandlingBack>(HandlingBack::Parts{onBack});
        });
        runner.Step();
    }

    void Press(cny::Key key) {
        Input().PressKey(key);
        runner.Step();
    }
    void Release(cny::Key key) {
        Input().ReleaseKey(key);
        runner.Step();
    }
    cny::Input& Input() { return runner.engine().input(); }
    bool Quit() { return runner.engine().QuitRequested(); }

    // Declared before the runner, whose initializer uses its path, and so destroyed after it.
    cny::testing::TempFolder data;
    cny::HeadlessRunner runner{cny::HeadlessOptions{data.path()}};
};

// Escape (the device back key) and the gamepad's B are both the back key.
TEST(HandlingBack, QuitsOnTheBackKeysReleaseNotWhileItIsHeld) {
    // Each key gets a new scene, so a quit requested through Escape cannot count for GamepadB.
    for (cny::Key back : {cny::Key::Escape, cny::Key::GamepadB}) {
        BackKeyScene scene;
        scene.Press(back);
        EXPECT_FALSE(scene.Quit());
        scene.runner.RunFrames(30);
        EXPECT_FALSE(scene.Quit()) << "held for half a second";
        scene.Release(back);
        EXPECT_TRUE(scene.Quit());
    }
}

TEST(HandlingBack, OtherKeysDoNotQuit) {
    BackKeyScene scene;
    for (cny::Key key :
         {cny::Key::Enter, cny::Key::Backspace, cny::Key::GamepadA, cny::Key::GamepadStart}) {
        scene.Press(key);
        scene.Release(key);
    }
    EXPECT_FALSE(scene.Quit());
}

TEST(HandlingBack, ASceneBackActionRunsOncePerReleaseInsteadOfQuitting) {
    int backs = 0;
    BackKeyScene scene([&backs] { ++backs; });
    scene.Press(cny::Key::Escape);
    EXPECT_EQ(backs, 0) << "the key going down does nothing";
    scene.Release(cny::Key::Escape);
    EXPECT_EQ(backs, 1);
    // Idle frames after the release would expose an action that repeats for as long as the key is
    // up.
    scene.runner.RunFrames(5);
    EXPECT_EQ(backs, 1);
    scene.Press(cny::Key::Enter);
    scene.Release(cny::Key::Enter);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(scene.Quit());
}

}  // namespace
