/*
 * Drives the start menu through simulated mouse and key input and checks which texts, locks and
 * prompts it shows and which scene it leads to. Open builds the menu on the fixture's engine, so
 * stored scores or a LeaveService have to be in place before it is called. Click and the key tests
 * then put input in and step the runner, because the menu reacts only when frames run. The results
 * are read back from the shown objects, the current scene's name, the log and the engine's quit
 * request.
 */
#include "app/scenes/start_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "common/language.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/leave_service.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "support/scene_objects.h"
#include "support/temp_folder.h"

namespace cny::app {
namespace {

// The start menu on the headless engine, with the word puzzle registered as a stand-in scene
// that only says it was opened.
class StartMenuSceneTest : public ::testing::Test {
protected:
    // The language and screen size are set before the menu is built, and two frames run before a
    // test looks at it. Calling it again builds the menu anew on the same engine with the same
    // prefs.
    void Open(Language language = Language::TraditionalChinese) {
        UseLanguage(engine(), language);
        engine().input().SetScreenSize({540, 960});
        engine().RegisterScene("CS_WordPuzzle",
                               [](Engine& engine) { engine.CreateObject("WordPuzzleOpened"); });
        runner.BuildScene(kStartMenuScene, BuildStartMenu);
        runner.RunFrames(2);
    }

    Engine& engine() { return runner.engine(); }
    GameObject& Object(std::string_view name) { return testing::ShownObject(engine(), name); }
    bool Unlocked(std::string_view button) {
        return Object(button).GetComponent<widgets::Button>()->interactable();
    }
    bool LockCaptionShown(std::string_view button) {
        return Object(button).FindChild("LockCaption")->ActiveInHierarchy();
    }
    // Press and release fall in separate frames, so the button sees a whole click. The point is
    // the middle of the drawn box: a box from (100, 200) sized 300 x 80 is pressed at (250, 240).
    void Click(std::string_view name) {
        const widgets::ScreenRect bounds =
            Object(name).GetComponent<widgets::RectTransform>()->ScreenBounds();
        const glm::vec2 centre = bounds.min + bounds.size * 0.5f;
        engine().input().PressMouse(MouseButton::Primary, centre);
        runner.Step();
        engine().input().ReleaseMouse(MouseButton::Primary, centre);
        runner.Step();
        runner.Step();  // the requested scene loads at the end of a frame
    }

    // Declared before the runner, whose initializer takes its path, and so destroyed after it: the
    // folder is there for as long as the engine is.
    testing::TempFolder data;
    HeadlessRunner runner{HeadlessOptions{data.path()}};
};

TEST_F(StartMenuSceneTest, AFreshInstallShowsTheTitlesTheGamesWithTwoLockedAndAZeroHighScore) {
    Open();
    const std::set<std::string> texts = testing::ShownTexts(engine());
    for (const char* text : {"新春遊樂園", "CNY Play", "新春尋字", "最高分", "3800 分解鎖"}) {
        EXPECT_TRUE(texts.contains(text)) << text;
    }
    EXPECT_TRUE(Unlocked("Button1"));
    EXPECT_FALSE(Unlocked("Button2"));
    EXPECT_FALSE(Unlocked("Button3"));
    EXPECT_TRUE(LockCaptionShown("Button2"));
    EXPECT_TRUE(LockCaptionShown("Button3"));
    EXPECT_EQ(Object("HighScore").GetComponent<widgets::Label>()->text(), "0");
}

TEST_F(StartMenuSceneTest, InEnglishTheMenuNamesItsGamesInEnglish) {
    Open(Language::English);
    const std::set<std::string> texts = testing::ShownTexts(engine());
    for (const char* text : {"CNY Play", "Word Puzzle", "Quiz 1", "Quiz 2", "Quiz 3", "Best score",
                             "Unlocks at 3800"}) {
        EXPECT_TRUE(texts.contains(text)) << text;
    }
    EXPECT_FALSE(texts.contains("新春尋字"));
    EXPECT_EQ(testing::SpillingLabels(engine()), std::vector<std::string>{});
    EXPECT_FALSE(texts.contains("3800 分解鎖"));
}

// The high score label takes its number from CS_GameVerticalHighScore, while the locks go by the
// scores of games 1 and 2.
TEST_F(StartMenuSceneTest, StoredScoresUnlockButtonsAndHideTheirLockCaptions) {
    struct Case {
        float game1;
        float game2;
        bool button2;
        bool button3;
    };
    // 3800 in game 1 sits exactly on the limit and opens Button2 but not Button3. 4200.5 in game 2
    // opens both, even with nothing scored in game 1.
    for (const Case& c : {Case{3800, 0, true, false}, Case{0, 4200.5f, true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.game1 << " / " << c.game2);
        engine().prefs().SetFloat("CS_Game1HighScore", c.game1);
        engine().prefs().SetFloat("CS_Game2HighScore", c.game2);
        engine().prefs().SetFloat("CS_GameVerticalHighScore", 1234.5f);
        Open();
        EXPECT_EQ(Unlocked("Button2"), c.button2);
        EXPECT_EQ(Unlocked("Button3"), c.button3);
        EXPECT_EQ(LockCaptionShown("Button2"), !c.button2);
        EXPECT_EQ(LockCaptionShown("Button3"), !c.button3);
        EXPECT_EQ(Object("HighScore").GetComponent<widgets::Label>()->text(), "1234.5");
    }
}

TEST_F(StartMenuSceneTest, ClickingTheWordPuzzleButtonOpensTheWordPuzzle) {
    Open();
    Click("WordPuzzleButton");
    EXPECT_EQ(engine().CurrentSceneName(), "CS_WordPuzzle");
    EXPECT_NE(engine().Find("WordPuzzleOpened"), nullptr);
}

TEST_F(StartMenuSceneTest, ALockedQuizIgnoresClicksAndAnUnbuiltQuizOnlyLogsTheEnginesError) {
    Open();
    // Capturing starts after the menu is built, so the entries come from the clicks alone.
    LogCapture log;
    Click("Button2");
    EXPECT_EQ(engine().CurrentSceneName(), kStartMenuScene);
    // An empty log shows that the locked button did not even ask for a scene; a failed request
    // would leave an error, as Button1 does below.
    EXPECT_TRUE(log.Entries().empty());

    Click("Button1");
    EXPECT_EQ(engine().CurrentSceneName(), kStartMenuScene);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Scene CS_Game1 cannot be loaded: no scene has that name."));
}

TEST_F(StartMenuSceneTest, ReleasingTheBackKeyQuits) {
    Open();
    engine().input().PressKey(Key::Escape);
    runner.Step();
    EXPECT_FALSE(engine().QuitRequested());
    engine().input().ReleaseKey(Key::Escape);
    runner.Step();
    EXPECT_TRUE(engine().QuitRequested());
}

// A host that keeps the game when it is left (a browser page): it counts the times it was asked.
class CountingHost final : public LeaveService {
public:
    // The count stays with the caller and must still exist whenever Leave is called.
    explicit CountingHost(int& left) : left_(left) {}
    void Leave() override { ++left_; }

private:
    int& left_;
};

TEST_F(StartMenuSceneTest, WhereTheHostLeavesTheBackKeyAsksFirstAndNeverQuits) {
    int left = 0;
    engine().services().Provide<LeaveService>(std::make_unique<CountingHost>(left));
    Open(Language::English);
    const auto pressBack = [this] {
        engine().input().PressKey(Key::Escape);
        runner.Step();
        engine().input().ReleaseKey(Key::Escape);
        runner.Step();
    };
    // Find passes over hidden objects, so a prompt that exists but is closed counts as not shown.
    const auto promptShown = [this] { return engine().Find("LeavePrompt") != nullptr; };
    EXPECT_FALSE(promptShown());
    pressBack();
    EXPECT_TRUE(promptShown());
    EXPECT_TRUE(testing::ShownTexts(engine()).contains("Leave CNY Play?"));
    pressBack();
    EXPECT_FALSE(promptShown()) << "the back key again stays";
    pressBack();
    Click("LeaveCancelButton");
    EXPECT_FALSE(promptShown());
    EXPECT_EQ(left, 0);
    pressBack();
    Click("LeaveConfirmButton");
    // Of the four times the prompt opened, only the confirmed one reached the host.
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(engine().QuitRequested()) << "the page goes on drawing";
    EXPECT_EQ(engine().CurrentSceneName(), kStartMenuScene);
}

}  // namespace
}  // namespace cny::app
