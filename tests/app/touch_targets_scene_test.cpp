// Every control a finger can press is at least 44 CSS pixels each way on a 360 x 640 phone held
// upright, the smallest phone screen the game is made for: the 540 x 960 view is shown there at
// two thirds, so 66 view pixels.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scene_registry.h"
#include "app/scenes/quiz_scenes.h"
#include "app/scenes/settings.h"
#include "app/scenes/start_menu.h"
#include "app/scenes/word_puzzle.h"
#include "common/language.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/stand_in/ad_placeholders.h"
#include "platform/input.h"
#include "platform/leave_service.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/selectable.h"
#include "quiz/game_controller.h"
#include "shell/advertising.h"
#include "support/scene_objects.h"
#include "support/temp_folder.h"
#include "ui/category_list_item.h"

namespace cny::app {
namespace {

constexpr glm::vec2 kView{540, 960};
constexpr float kSmallestTarget = 44.0f * 960.0f / 640.0f;

class TouchTargetsSceneTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        Brisvale::BVLGameController::ResetAppRunForTesting();
        AdmobController::ResetAppRunForTesting();
        UseLanguage(engine(), GetParam());
        stand_in::InstallStandInAds(engine());
        engine().input().SetScreenSize(kView);
        RegisterScenes(engine());
    }
    void TearDown() override { Brisvale::BVLGameController::ResetAppRunForTesting(); }

    Engine& engine() { return runner.engine(); }
    void Open(const char* scene) {
        ASSERT_TRUE(runner.LoadScene(scene));
        runner.RunFrames(3);
    }
    // Every control under `root` (by default every shown one) that takes a press now, smaller than
    // a fingertip: "screen: name W x H".
    std::vector<std::string> SmallTargets(std::string_view screen,
                                          const GameObject* root = nullptr) {
        std::vector<const GameObject*> roots{root};
        if (root == nullptr) {
            roots.clear();
            for (const GameObject* shown : engine().RootObjects()) {
                if (shown->activeSelf()) {
                    roots.push_back(shown);
                }
            }
        }
        std::vector<std::string> small;
        for (const GameObject* from : roots) {
            for (const widgets::Selectable* control :
                 from->GetComponentsInChildren<widgets::Selectable>()) {
                const glm::vec2 size = control->rectTransform().ScreenBounds().size;
                if (control->IsInteractable() &&
                    (size.x < kSmallestTarget || size.y < kSmallestTarget)) {
                    small.push_back(fmt::format("{0}: {1} {2:.0f} x {3:.0f}", screen,
                                                control->gameObject().name(), size.x, size.y));
                }
            }
        }
        return small;
    }
    void PressBack() {
        engine().input().PressKey(Key::Escape);
        runner.Step();
        engine().input().ReleaseKey(Key::Escape);
        runner.Step();
    }

    testing::TempFolder data;
    HeadlessRunner runner{HeadlessOptions{data.path()}};
};

// Leaving is the host's (a browser page), so the start menu asks first.
class StayingHost final : public LeaveService {
public:
    void Leave() override {}
};

TEST_P(TouchTargetsSceneTest, TheMenusControlsAreFingertipSized) {
    engine().services().Provide<LeaveService>(std::make_unique<StayingHost>());
    Open(kStartMenuScene);
    EXPECT_EQ(SmallTargets("start menu"), std::vector<std::string>{});
    PressBack();
    EXPECT_EQ(SmallTargets("leave prompt", &testing::ShownObject(engine(), "LeavePrompt")),
              std::vector<std::string>{});
    Open(kSettingsScene);
    EXPECT_EQ(SmallTargets("settings"), std::vector<std::string>{});
}

TEST_P(TouchTargetsSceneTest, TheWordPuzzlesListAndBoardControlsAreFingertipSized) {
    Open(kWordPuzzleScene);
    EXPECT_EQ(SmallTargets("list"), std::vector<std::string>{});
    auto rows = engine().Find("CategoryList")->GetComponentsInChildren<CategoryListItem>(true);
    ASSERT_FALSE(rows.empty());
    testing::TapShown(runner, rows.front()->gameObject().name());
    runner.RunSeconds(0.6);
    EXPECT_EQ(SmallTargets("board"), std::vector<std::string>{});
    // A word found along a row of level 1's 2 x 2 board, so that starting again asks first.
    engine().input().PressMouse(MouseButton::Primary, {168, 596});
    runner.Step();
    engine().input().MoveMouse({372, 596});
    runner.Step();
    engine().input().ReleaseMouse(MouseButton::Primary, {372, 596});
    runner.RunSeconds(1);
    testing::TapShown(runner, "RestartButton");
    runner.RunSeconds(0.5);
    EXPECT_EQ(SmallTargets("restart prompt", &testing::ShownObject(engine(), "RestartPrompt")),
              std::vector<std::string>{});
}

TEST_P(TouchTargetsSceneTest, EachQuizsControlsAreFingertipSizedBeforeAndWhileAsking) {
    for (const char* scene : {kQuizGame1Scene, kQuizGame2Scene}) {
        SCOPED_TRACE(scene);
        // Each quiz as the first of the run, with no advert between.
        Brisvale::BVLGameController::ResetAppRunForTesting();
        AdmobController::ResetAppRunForTesting();
        Open(scene);
        EXPECT_EQ(SmallTargets("start screen"), std::vector<std::string>{});
        testing::TapShown(runner, "StartButton");
        runner.RunFrames(2);
        if (engine().Find("WheelStartButton") != nullptr) {
            EXPECT_EQ(SmallTargets("wheel"), std::vector<std::string>{});
            testing::TapShown(runner, "WheelStartButton");
        }
        ASSERT_TRUE(runner.RunUntil(
            [this] {
                const auto* controller = engine().FindObjectOfType<Brisvale::BVLGameController>();
                return controller->AskingQuestion() && controller->TimerRunning();
            },
            900));
        runner.RunSeconds(1);  // the answers have grown to their size
        EXPECT_EQ(SmallTargets("question"), std::vector<std::string>{});
        testing::TapShown(runner, "PauseButton");
        runner.RunFrames(3);
        EXPECT_EQ(SmallTargets("paused", &testing::ShownObject(engine(), "PauseScreen")),
                  std::vector<std::string>{});
        testing::TapShown(runner, "ResumeButton");  // the pause holds the game's clock
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TouchTargetsSceneTest,
                         ::testing::Values(Language::TraditionalChinese, Language::English));

}  // namespace
}  // namespace cny::app
