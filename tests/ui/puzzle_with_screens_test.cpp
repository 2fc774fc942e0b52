// Playing through the real screens: levels open from the category rows and follow each other
// behind the level-complete overlay.
#include "puzzle_with_screens.h"

#include <gtest/gtest.h>

#include "platform/widgets/label.h"
#include "puzzle/game_manager.h"

namespace {

using namespace puzzle_testing;

TEST_F(PuzzleWithScreensTest, SceneStartFillsTheCategoryRowsAndTheHintLabel) {
    GameManager& game = StartScene();
    EXPECT_NE(realScreens->CategoryRow(kMandarin), nullptr);
    EXPECT_NE(realScreens->CategoryRow(kCantonese), nullptr);
    EXPECT_EQ(categoryList->gameObject().ChildCount(), 2u);
    EXPECT_EQ(hintText->text(), "提示 (3)");
    EXPECT_EQ(letterBoard->OnWordFound.ListenerCount(), 1u);
    EXPECT_EQ(game.ActiveBoardState(), nullptr);
}

TEST_F(PuzzleWithScreensTest,
       TheLastWordLandingCompletesTheLevelAndTheNextOneOpensBehindTheOverlay) {
    GameManager& game = StartScene();
    // A click on the category's row opens its level and slides the board screen in.
    realScreens->OnCategoryItemClicked(kMandarin, false);
    runner.RunSeconds(1.0);
    ASSERT_NE(game.ActiveBoardState(), nullptr);
    Find("新年", {0, 1});
    Find("快樂", {2, 3});
    EXPECT_FALSE(game.Levels().at(kMandarin)[0].completed) << "not before the letter lands";

    runner.RunSeconds(0.4);
    EXPECT_TRUE(game.Levels().at(kMandarin)[0].completed);
    EXPECT_NE(SaveText().find("\"completedLevels\":[\"華語新年歌;0\"]"), std::string::npos);

    EXPECT_EQ(game.ActiveBoardState(), nullptr);
    ASSERT_TRUE(runner.RunUntil([&] { return game.ActiveBoardState() != nullptr; }, 600));
    EXPECT_EQ(game.ActiveBoardState()->wordBoardId, "華語新年歌_1");
    EXPECT_EQ(letterBoard->CurrentBoardSize(), 3);
}

TEST_F(PuzzleWithScreensTest, ALevelReopenedWhileItsLastWordFliesIsStillCompleted) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    Find("新年", {0, 1});
    Find("快樂", {2, 3});
    // Back to the list and a tap on the category's row before the last letter lands.
    ASSERT_TRUE(game.StartLevel(kMandarin));
    ASSERT_TRUE(runner.RunUntil([&] { return game.Levels().at(kMandarin)[0].completed; }, 120));
    ASSERT_TRUE(runner.RunUntil([&] { return game.ActiveBoardState() != nullptr; }, 600));
    EXPECT_EQ(game.ActiveBoardState()->wordBoardId, "華語新年歌_1");
}

}  // namespace
