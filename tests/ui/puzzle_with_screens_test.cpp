// The game manager, letter board and word grid with the real screens on top, as the word-puzzle
// scene wires them: the screens open levels and, after the level-complete overlay, the next one.
#include <gtest/gtest.h>

#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "puzzle/game_manager.h"
#include "puzzle/puzzle_play_scene.h"
#include "ui/category_list_item.h"
#include "ui/screen_manager.h"

namespace {

using namespace puzzle_testing;
using cny::GameObject;
using cny::widgets::Label;

void BuildCategoryRow(GameObject& row) {
    cny::widgets::EnsureRectTransform(row).SetSizeDelta({1000.0f, 200.0f});
    auto& item = row.AddComponent<CategoryListItem>();
    cny::Engine& engine = row.engine();
    item.categoryText = &Text(engine, "Name", row);
    item.infoText = &Text(engine, "Info", row);
    item.iconImage = &engine.CreateObject("Icon", &row).AddComponent<cny::widgets::Image>();
    item.completedImage =
        &engine.CreateObject("Completed", &row).AddComponent<cny::widgets::Image>();
}

class PuzzleWithScreensTest : public PuzzlePlayScene {
protected:
    PuzzleWithScreensTest() {
        addToScene = [this](cny::Engine& engine, GameManager& game) {
            BuildPlayParts(engine, game);
            BuildScreens(engine, game);
        };
    }

    void BuildScreens(cny::Engine& engine, GameManager& game) {
        GameObject& row = engine.CreateFromPrefab("CategoryRow", BuildCategoryRow);
        row.SetActive(false);
        GameObject& board = boardScreen->gameObject();
        realScreens = &engine.CreateObject("ScreenManager").AddComponent<ScreenUIManager>();
        realScreens->letterBoard = letterBoard;
        realScreens->categoryListContainer = categoryList;
        realScreens->categoryListItemPrefab = &row;
        realScreens->topBarCategoryText = &Text(engine, "TopBarCategory", board);
        realScreens->topBarLevelText = &Text(engine, "TopBarLevel", board);
        realScreens->selectedWordText = &Text(engine, "SelectedWord", board);
        realScreens->hintButtonText = hintText = &Text(engine, "HintText", board);
        realScreens->transitionLevelScreen = overlay;
        realScreens->completedCategoryText =
            &Text(engine, "CompletedCategory", overlay->gameObject());
        realScreens->completedLevelText = &Text(engine, "CompletedLevel", overlay->gameObject());
        realScreens->completedIconImage =
            &engine.CreateObject("CompletedIcon", &overlay->gameObject())
                 .AddComponent<cny::widgets::Image>();
        realScreens->screenTransitionSpeed = 500;
        realScreens->screens = {{ScreenUIManager::CategoryListScreenId, listScreen, {}},
                                {ScreenUIManager::BoardScreenId, boardScreen, {}}};
        game.screenUIManager = realScreens;
    }

    ScreenUIManager* realScreens = nullptr;
    Label* hintText = nullptr;
};

TEST_F(PuzzleWithScreensTest, SceneStartFillsTheCategoryRowsAndTheHintLabel) {
    GameManager& game = StartScene();
    EXPECT_EQ(realScreens->categoryListItems.size(), 2u);
    EXPECT_EQ(categoryList->gameObject().ChildCount(), 2u);
    EXPECT_EQ(hintText->text(), "HINT! (3)");
    EXPECT_EQ(letterBoard->OnWordFound.ListenerCount(), 1u);
    EXPECT_EQ(game.activeBoardState, nullptr);
}

TEST_F(PuzzleWithScreensTest,
       TheLastWordLandingCompletesTheLevelAndTheNextOneOpensBehindTheOverlay) {
    GameManager& game = StartScene();
    // A click on the category's row opens its level and slides the board screen in.
    realScreens->OnCategoryItemClicked(kMandarin, false);
    runner.RunSeconds(1.0);
    ASSERT_NE(game.activeBoardState, nullptr);
    Find("新年", {0, 1});
    Find("快樂", {2, 3});
    EXPECT_FALSE(game.levels.at(kMandarin)[0].completed) << "not before the letter lands";

    runner.RunSeconds(0.4);
    EXPECT_TRUE(game.levels.at(kMandarin)[0].completed);
    EXPECT_NE(SaveText().find("\"completedLevels\":[\"華語新年歌;0\"]"), std::string::npos);

    EXPECT_EQ(game.activeBoardState, nullptr);
    ASSERT_TRUE(runner.RunUntil([&] { return game.activeBoardState != nullptr; }, 600));
    EXPECT_EQ(game.activeBoardState->wordBoardId, "華語新年歌_1");
    EXPECT_EQ(letterBoard->currentBoardSize, 3);
}

TEST_F(PuzzleWithScreensTest, ALevelReopenedWhileItsLastWordFliesIsStillCompleted) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    Find("新年", {0, 1});
    Find("快樂", {2, 3});
    // Back to the list and a tap on the category's row before the last letter lands.
    ASSERT_TRUE(game.StartLevel(kMandarin));
    ASSERT_TRUE(runner.RunUntil([&] { return game.levels.at(kMandarin)[0].completed; }, 120));
    ASSERT_TRUE(runner.RunUntil([&] { return game.activeBoardState != nullptr; }, 600));
    EXPECT_EQ(game.activeBoardState->wordBoardId, "華語新年歌_1");
}

}  // namespace
