/*
 * Extends the play scene with a real ScreenUIManager and the widgets it writes to. The constructor
 * only stores a builder in addToScene; the objects are made when the scene is built. That builder
 * runs BuildPlayParts first and BuildScreens second, and BuildScreens then puts its own manager
 * into the game's parts. Tests reach the result through realScreens and hintText once StartScene
 * has returned.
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

// Builds the row that list items are made from: one child object for each widget, whose addresses
// go to the CategoryListItem on the row itself.
inline void BuildCategoryRow(cny::GameObject& row) {
    cny::widgets::EnsureRectTransform(row).SetSizeDelta({1000.0f, 200.0f});
    cny::Engine& engine = row.engine();
    CategoryListItem::Parts parts{
        .categoryText = &Text(engine, "Name", row),
        .infoText = &Text(engine, "Info", row),
        .nextLevelText = &Text(engine, "Next", row),
        .iconImage = &engine.CreateObject("Icon", &row).AddComponent<cny::widgets::Image>(),
        .completedImage =
            &engine.CreateObject("Completed", &row).AddComponent<cny::widgets::Image>(),
    };
    row.AddComponent<CategoryListItem>(parts);
}

class PuzzleWithScreensTest : public PuzzlePlayScene {
protected:
    PuzzleWithScreensTest() {
        cny::UseLanguage(runner.engine(), cny::Language::TraditionalChinese);
        // Captures this, so the builder fills in the fixture's own pointers when the scene is
        // built.
        addToScene = [this](cny::Engine& engine, GameManager& game, GameManager::Parts& parts) {
            BuildPlayParts(engine, game, parts);
            BuildScreens(engine, game, parts);
        };
    }

    // Needs boardScreen and overlay set beforehand, as both are dereferenced to parent the new
    // labels. The parts come in by reference, so the change to them reaches the caller.
    void BuildScreens(cny::Engine& engine, GameManager& game, GameManager::Parts& parts) {
        cny::GameObject& row = engine.CreateFromPrefab("CategoryRow", BuildCategoryRow);
        // This row is only the pattern passed as categoryListItemPrefab below, so it is switched
        // off and does not appear as a row of its own.
        row.SetActive(false);
        cny::GameObject& board = boardScreen->gameObject();
        realScreens = &engine.CreateObject("ScreenManager").AddComponent<ScreenUIManager>();
        // The hintButtonText entry also assigns hintText, so that tests read the very label the
        // manager writes to.
        ScreenUIManager::Parts screenParts{
            .gameManager = &game,
            .letterBoard = letterBoard,
            .categoryListContainer = categoryList,
            .categoryListItemPrefab = &row,
            .topBarCategoryText = &Text(engine, "TopBarCategory", board),
            .topBarLevelText = &Text(engine, "TopBarLevel", board),
            .selectedWordText = &Text(engine, "SelectedWord", board),
            .hintButtonText = hintText = &Text(engine, "HintText", board),
            .transitionLevelScreen = overlay,
            .completedCategoryText = &Text(engine, "CompletedCategory", overlay->gameObject()),
            .completedLevelText = &Text(engine, "CompletedLevel", overlay->gameObject()),
            .completedIconImage = &engine.CreateObject("CompletedIcon", &overlay->gameObject())
                                       .AddComponent<cny::widgets::Image>(),
            .screenTransitionSpeed = 500,
            .screens = {{ScreenUIManager::CategoryListScreenId, listScreen, {}},
                        {ScreenUIManager::BoardScreenId, boardScreen, {}}},
        };
        realScreens->Attach(std::move(screenParts));
        parts.screenUIManager = *realScreens;  // in place of the recording stand-in
    }

    // Both are null until BuildScreens has run. They point at components held by the scene, so the
    // fixture must not delete them.
    ScreenUIManager* realScreens = nullptr;
    cny::widgets::Label* hintText = nullptr;
};

}  // namespace puzzle_testing
