// The game played without a pointer, as a desktop player with a keyboard or a gamepad plays it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/scene_registry.h"
#include "app/scenes/quiz_scenes.h"
#include "app/scenes/start_menu.h"
#include "app/scenes/word_puzzle.h"
#include "common/language.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/stand_in/ad_placeholders.h"
#include "platform/input.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/selectable.h"
#include "puzzle/board_keys.h"
#include "puzzle/letter_board.h"
#include "shell/advertising.h"
#include "support/scene_objects.h"
#include "support/temp_folder.h"

namespace cny::app {
namespace {

class KeyboardPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdmobController::ResetAppRunForTesting();
        stand_in::InstallStandInAds(engine());
        UseLanguage(engine(), Language::TraditionalChinese);
        engine().input().SetScreenSize({540, 960});
        RegisterScenes(engine());
        ASSERT_TRUE(runner.LoadScene(kStartMenuScene));
        runner.RunFrames(2);
    }
    Engine& engine() { return runner.engine(); }
    // A key pressed and let go, then a while for what it set off.
    void Press(Key key, double seconds = 0.3) {
        engine().input().PressKey(key);
        runner.Step();
        engine().input().ReleaseKey(key);
        runner.RunSeconds(seconds);
    }
    LetterBoard& Board() { return *engine().FindObjectOfType<LetterBoard>(); }
    std::string Selected() { return Board().SelectedWord(); }

    testing::TempFolder data;
    HeadlessRunner runner{HeadlessOptions{data.path()}};
};

// Level 1 from the start menu to the level-complete screen by keys alone: the focus opens the
// word puzzle and its first category; on the board the first key shows the cursor, Enter starts a
// chain, an arrow extends it over the touching tile, Enter submits it. The back key drops a chain
// before it leaves the board, and the gamepad's buttons do the same as the keys.
TEST_F(KeyboardPlayTest, LevelOneIsPlayedFromTheStartMenuToLevelCompleteByKeysAlone) {
    Press(Key::Enter, 1.0);
    ASSERT_EQ(engine().CurrentSceneName(), kWordPuzzleScene);
    Press(Key::Down);
    Press(Key::Down);
    Press(Key::Enter, 1.5);
    ASSERT_TRUE(testing::ShownObject(engine(), "BoardScreen").ActiveInHierarchy());
    ASSERT_EQ(Board().CurrentBoardSize(), 2);
    const BoardKeys& keys = *Board().gameObject().GetComponent<BoardKeys>();
    EXPECT_EQ(keys.CursorTile(), nullptr);

    Press(Key::Right);  // shows the cursor on the first tile
    ASSERT_NE(keys.CursorTile(), nullptr);
    EXPECT_EQ(keys.CursorTile()->TileIndex(), 0);
    EXPECT_TRUE(testing::ShownObject(engine(), "KeyboardCursor").ActiveInHierarchy());
    Press(Key::GamepadA);
    Press(Key::GamepadRight);
    EXPECT_EQ(Selected(), "發財");
    Press(Key::Escape);
    EXPECT_EQ(Selected(), "") << "the back key drops the chain";
    EXPECT_TRUE(testing::ShownObject(engine(), "BoardScreen").ActiveInHierarchy())
        << "and stays on the board";

    Press(Key::Left);
    EXPECT_EQ(keys.CursorTile()->TileIndex(), 0);
    Press(Key::Enter);
    Press(Key::Right);
    Press(Key::Enter, 1.0);
    EXPECT_TRUE(Board().LetterTiles()[0]->Found());
    ASSERT_NE(keys.CursorTile(), nullptr);
    EXPECT_EQ(keys.CursorTile()->TileIndex(), 2) << "the cursor goes on to a tile still in play";
    Press(Key::Space);
    Press(Key::Right);
    Press(Key::Space, 1.0);
    EXPECT_TRUE(testing::ShownObject(engine(), "LevelCompleteOverlay").ActiveInHierarchy());
}

// An arrow held for a while, or two held together, steps the cursor once: one tile, or one
// diagonal tile, on level 3's 3 x 3 board, whether or not a chain is being made. Two arrows
// pressed together by a player reach the game a frame or two apart, and still step diagonally.
// A chain made by keys is the keys' alone: a mouse resting over the board does not extend it.
TEST_F(KeyboardPlayTest, AnArrowHeldStepsOnceTwoStepDiagonallyAndTheMouseKeepsOut) {
    std::filesystem::copy_file(
        std::filesystem::path(CNY_TEST_FIXTURES_DIR) / "progress_before_mandarin_level_3.json",
        data.path() / "save.dat");
    ASSERT_TRUE(runner.LoadScene(kWordPuzzleScene));
    runner.RunFrames(2);
    Press(Key::Down);
    Press(Key::Down);
    Press(Key::Enter, 1.5);
    ASSERT_EQ(Board().CurrentBoardSize(), 3);
    const BoardKeys& keys = *Board().gameObject().GetComponent<BoardKeys>();
    Press(Key::Right);  // shows the cursor on the first tile
    ASSERT_NE(keys.CursorTile(), nullptr);
    ASSERT_EQ(keys.CursorTile()->TileIndex(), 0);
    const auto hold = [this](std::initializer_list<Key> held, int framesApart = 0) {
        for (const Key key : held) {
            engine().input().PressKey(key);
            runner.RunFrames(framesApart);
        }
        runner.RunSeconds(0.3);
        for (const Key key : held) {
            engine().input().ReleaseKey(key);
            runner.Step();
        }
        runner.RunSeconds(0.2);
    };
    hold({Key::Right});
    EXPECT_EQ(keys.CursorTile()->TileIndex(), 1);
    hold({Key::Down, Key::Right});
    EXPECT_EQ(keys.CursorTile()->TileIndex(), 5);
    hold({Key::Left, Key::Up}, 2);
    EXPECT_EQ(keys.CursorTile()->TileIndex(), 1);
    hold({Key::Down, Key::Right}, 2);
    EXPECT_EQ(keys.CursorTile()->TileIndex(), 5);
    Press(Key::Enter);
    // A mouse resting over the board, moved over a touching tile, does not take part.
    const widgets::ScreenRect next =
        Board().LetterTiles()[4]->gameObject().GetComponent<widgets::RectTransform>()->ScreenBounds();
    engine().input().MoveMouse(next.min + next.size * 0.5f);
    runner.RunFrames(3);
    EXPECT_EQ(Selected(), "年") << "the chain made by keys";
    hold({Key::Left, Key::Down});
    EXPECT_EQ(keys.CursorTile()->TileIndex(), 7);
    EXPECT_EQ(Selected().size(), std::string("年春").size()) << "two tiles chained";
}

// Every screen shows the focused control inside the same ring once keys are used, Tab and
// Shift+Tab move the focus as the arrows do, and a press of the pointer hides the ring again.
TEST_F(KeyboardPlayTest, TheFocusRingFollowsTheFocusMovedByTabAndHidesForThePointer) {
    {
        GameObject& ring = *engine().Find("FocusOverlay")->FindChild("FocusRing");
        EXPECT_FALSE(ring.activeSelf()) << "no ring before a key is used";
        const auto focused = [this] {
            return widgets::EventSystem::Current(engine())->CurrentSelected();
        };
        const auto ringHoldsTheFocus = [&] {
            const widgets::ScreenRect around =
                ring.GetComponent<widgets::RectTransform>()->ScreenBounds();
            const widgets::ScreenRect control = focused()->rectTransform().ScreenBounds();
            return ring.activeSelf() && around.min.x < control.min.x &&
                   around.min.y < control.min.y &&
                   around.min.x + around.size.x > control.min.x + control.size.x &&
                   around.min.y + around.size.y > control.min.y + control.size.y;
        };
        Press(Key::Tab);
        ASSERT_NE(focused(), nullptr);
        EXPECT_TRUE(ringHoldsTheFocus());
        const widgets::Selectable* first = focused();
        const auto height = [](const widgets::Selectable* control) {
            return control->rectTransform().ScreenBounds().min.y;
        };
        Press(Key::Tab);
        const widgets::Selectable* second = focused();
        EXPECT_NE(second, first) << "Tab moves on";
        EXPECT_LT(height(second), height(first)) << "down, as the Down arrow does";
        EXPECT_TRUE(ringHoldsTheFocus());
        engine().input().PressKey(Key::Shift);
        Press(Key::Tab);
        engine().input().ReleaseKey(Key::Shift);
        EXPECT_GT(height(focused()), height(second)) << "Shift+Tab moves back up";
        EXPECT_TRUE(ringHoldsTheFocus());
        engine().input().PressMouse(MouseButton::Primary, {5, 5});
        runner.Step();
        engine().input().ReleaseMouse(MouseButton::Primary, {5, 5});
        runner.Step();
        EXPECT_FALSE(ring.activeSelf()) << "the pointer hides it";
    }
}

// In a quiz the ring shows on the answers, on Next after an answer, and on the top bar's sound
// button, reached by the arrows alone.
TEST_F(KeyboardPlayTest, TheQuizsAnswersNextAndSoundButtonShowTheFocusRing) {
    ASSERT_TRUE(runner.LoadScene(kQuizGame1Scene));
    runner.RunFrames(2);
    GameObject& ring = *engine().Find("FocusOverlay")->FindChild("FocusRing");
    const auto focusedName = [this] {
        const widgets::Selectable* focused =
            widgets::EventSystem::Current(engine())->CurrentSelected();
        return focused != nullptr ? focused->gameObject().name() : std::string("none");
    };
    Press(Key::Enter, 4.0);  // 開始, then the first question comes in
    Press(Key::Down);
    EXPECT_EQ(focusedName().rfind("Answer", 0), 0u) << focusedName();
    EXPECT_TRUE(ring.activeSelf());
    // Answers until the question ends: right at once, or after the two misses it allows.
    Press(Key::Enter, 1.0);
    for (int tries = 0; tries < 4 && engine().Find("ButtonContinue") == nullptr; ++tries) {
        Press(Key::Down);
        Press(Key::Enter, 1.0);
    }
    ASSERT_NE(engine().Find("ButtonContinue"), nullptr);
    bool next = false;
    for (int step = 0; step < 6 && !next; ++step) {
        Press(Key::Down);
        next = focusedName() == "ButtonContinue";
    }
    EXPECT_TRUE(next) << "Next is reached by the arrows";
    EXPECT_TRUE(ring.activeSelf());
    bool sound = false;
    for (int step = 0; step < 12 && !sound; ++step) {
        Press(step < 8 ? Key::Up : Key::Right);
        sound = focusedName() == "SoundButton";
    }
    EXPECT_TRUE(sound) << "the sound button too, at " << focusedName();
    EXPECT_TRUE(ring.activeSelf());
}

}  // namespace
}  // namespace cny::app
