/*
 * Extends the play scene with a screen manager and the widgets it writes to. The constructor only
 * stores a callback; the widgets come into being when the scene is built and the callback runs,
 * first the play parts and then the screens. Until then the pointers that derived tests use are
 * null.
 */
#pragma once
// The game manager, letter board and word grid with the real screens on top, as the word-puzzle
// scene wires them: the screens open levels and, after the level-complete overlay, the next one.
#include <gtest/gtest.h>

#include "common/language.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "puzzle/game_manager.h"
#include "puzzle/puzzle_play_scene.h"
#include "ui/category_list_item.h"
#include "ui/screen_manager.h"

namespace puzzle_testing {

// Serves as the builder for the row prefab. The child names and the pointers set here make up a
// complete row, so a widget added to CategoryListItem needs a line here too.
inline void BuildCategoryRow(cny::GameObject& row) {
    cny::widgets::EnsureRectTransform(row).SetSizeDelta({1000.0f, 200.0f});
    auto& item = row.AddComponent<CategoryListItem>();
    cny::Engine& engine = row.engine();
    item.categoryText = &Text(engine, "Name", row);
    item.infoText = &Text(engine, "Info", row);
    item.nextLevelText = &Text(engine, "Next", row);
    item.iconImage = &engine.CreateObject("Icon", &row).AddComponent<cny::widgets::Image>();
    item.completedImage =
        &engine.CreateObject("Completed", &row).AddComponent<cny::widgets::Image>();
}

class PuzzleWithScreensTest : public PuzzlePlayScene {
protected:
    PuzzleWithScreensTest() {
        cny::UseLanguage(runner.engine(), cny::Language::TraditionalChinese);
        // The order matters: BuildScreens dereferences the board screen and the overlay, so these
        // must exist before it runs. The callback captures the fixture and must not outlive it.
        addToScene = [this](cny::Engine& engine, GameManager& game) {
            BuildPlayParts(engine, game);
            BuildScreens(engine, game);
        };
    }

    void BuildScreens(cny::Engine& engine, GameManager& game) {
        cny::GameObject& row = engine.CreateFromPrefab("CategoryRow", BuildCategoryRow);
        // This row is only the template for the list's entries, so it is kept inactive and does
        // not show up as an entry itself.
        row.SetActive(false);
        cny::GameObject& board = boardScreen->gameObject();
        realScreens = &engine.CreateObject("ScreenManager").AddComponent<ScreenUIManager>();
        realScreens->letterBoard = letterBoard;
        realScreens->categoryListContainer = categoryList;
        realScreens->categoryListItemPrefab = &row;
        realScreens->topBarCategoryText = &Text(engine, "TopBarCategory", board);
        realScreens->topBarLevelText = &Text(engine, "TopBarLevel", board);
        realScreens->selectedWordText = &Text(engine, "SelectedWord", board);
        // The label is also kept in the fixture, so that tests can read the hint count shown on
        // the button.
        realScreens->hintButtonText = hintText = &Text(engine, "HintText", board);
        realScreens->transitionLevelScreen = overlay;
        // The completed texts and icon are children of the overlay, so they appear and disappear
        // along with it.
        realScreens->completedCategoryText =
            &Text(engine, "CompletedCategory", overlay->gameObject());
        realScreens->completedLevelText = &Text(engine, "CompletedLevel", overlay->gameObject());
        realScreens->completedIconImage =
            &engine.CreateObject("CompletedIcon", &overlay->gameObject())
                 .AddComponent<cny::widgets::Image>();
        realScreens->screenTransitionSpeed = 500;
        // Ties each screen id to its object; the manager needs both entries to move between the
        // list and the board.
        realScreens->screens = {{ScreenUIManager::CategoryListScreenId, listScreen, {}},
                                {ScreenUIManager::BoardScreenId, boardScreen, {}}};
        game.screenUIManager = realScreens;
    }

    // Both point at components owned by the engine's objects, so they are valid only while the
    // scene that BuildScreens filled is alive.
    ScreenUIManager* realScreens = nullptr;
    cny::widgets::Label* hintText = nullptr;
};

}  // namespace puzzle_testing
