// Runs inside a virtual X server (see CMakeLists.txt): the settings in the real window, whose
// full-screen switch and the F11 key steer the same window.
#include <gtest/gtest.h>

#include "app/scenes/settings.h"
#include "platform/backend/stand_in/ad_placeholders.h"
#include "platform/window_service.h"
#include "shell/setting_switch.h"
#include "support/scene_window_fixture.h"

namespace cny::app {
namespace {

class SettingsWindowTest : public testing::SceneWindowFixture {
protected:
    void SetUp() override {
        testing::SceneWindowFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        stand_in::InstallStandInAds(engine);
        engine.services().Provide<WindowService>(std::make_unique<sdl::GameWindowService>(window));
        Show(kSettingsScene, BuildSettings);
    }

    void PressF11() {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.windowID = window->Id();
        key.key.keysym.sym = SDLK_F11;
        key.key.keysym.scancode = SDL_SCANCODE_F11;
        Push(key);
        Settle();
    }
    // The display server resizes the window a moment after it is asked to.
    void Settle() {
        for (int frame = 0; frame < 10; ++frame) {
            SDL_Delay(20);
            ASSERT_TRUE(loop->RunFrame());
        }
    }
    bool SwitchOn() {
        return engine.Find("FullscreenSwitch")->GetComponent<SettingSwitch>()->IsOn();
    }
};

TEST_F(SettingsWindowTest, F11AndTheFullScreenSwitchAgree) {
    ASSERT_FALSE(SwitchOn());
    PressF11();
    EXPECT_TRUE(window->Fullscreen());
    EXPECT_TRUE(SwitchOn()) << "the switch follows F11";
    ClickOn("FullscreenSwitch");
    Settle();
    EXPECT_FALSE(window->Fullscreen()) << "the switch leaves what F11 filled";
    EXPECT_FALSE(SwitchOn());
    ClickOn("FullscreenSwitch");
    Settle();
    EXPECT_TRUE(window->Fullscreen());
    PressF11();
    EXPECT_FALSE(window->Fullscreen());
    EXPECT_FALSE(SwitchOn());
}

}  // namespace
}  // namespace cny::app
