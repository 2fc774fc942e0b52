/*
 * Builds the playable part of the word-puzzle scene in code and gives tests ways to act on it. The
 * fixture's constructor hangs a tile builder and a scene builder on hooks it inherits; the scene
 * builder creates the camera, canvas and screens, attaches the letter board and word grid to the
 * game manager, and hands both back through the manager's parts. It also keeps pointers to what it
 * made, so the helpers that find words and read the grid work only after the scene has been built.
 */
#pragma once
// The word-puzzle scene's play parts around the game manager (a canvas with the list and board
// screens and the level-complete overlay, the letter board and the word grid), wired as the scene
// wires them. Tests that add the real screens build them on top through `addToScene`.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/widgets/camera.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/grid_layout_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "puzzle/game_manager.h"
#include "puzzle/game_manager_scene.h"
#include "puzzle/letter_board.h"
#include "puzzle/word_grid.h"

namespace puzzle_testing {

inline cny::widgets::RectTransform& Rect(cny::Engine& engine, std::string name,
                                         cny::GameObject& parent, glm::vec2 size) {
    cny::widgets::RectTransform& rect =
        cny::widgets::EnsureRectTransform(engine.CreateObject(std::move(name), &parent));
    rect.SetSizeDelta(size);
    return rect;
}

inline cny::widgets::Label& Text(cny::Engine& engine, std::string name, cny::GameObject& parent) {
    return engine.CreateObject(std::move(name), &parent).AddComponent<cny::widgets::Label>();
}

// The letter goes on a child of the same size as the tile, which carries the background itself.
// LetterTile is added last because its parts point at both components.
inline void BuildLetterTile(cny::GameObject& tile) {
    cny::widgets::EnsureRectTransform(tile).SetSizeDelta({200.0f, 200.0f});
    auto& background = tile.AddComponent<cny::widgets::Image>();
    cny::GameObject& letter = tile.engine().CreateObject("Letter", &tile);
    cny::widgets::EnsureRectTransform(letter).SetSizeDelta({200.0f, 200.0f});
    tile.AddComponent<LetterTile>(LetterTile::Parts{
        .backgroundImage = &background, .letterText = &letter.AddComponent<cny::widgets::Label>()});
}

class PuzzlePlayScene : public GameManagerScene {
protected:
    // A derived fixture that assigns its own addToScene replaces this one, so it has to call
    // BuildPlayParts itself or the pointers below stay null.
    PuzzlePlayScene() {
        letterTile = BuildLetterTile;
        addToScene = [this](cny::Engine& engine, GameManager& game, GameManager::Parts& parts) {
            BuildPlayParts(engine, game, parts);
        };
    }

    void BuildPlayParts(cny::Engine& engine, GameManager& game, GameManager::Parts& parts) {
        using cny::GameObject;
        engine.input().SetScreenSize({1080.0f, 1920.0f});
        GameObject& camera = engine.CreateObject("Main Camera");
        camera.SetTag(cny::widgets::Camera::kMainCameraTag);
        camera.AddComponent<cny::widgets::Camera>().orthographicSize = 5.0f;
        GameObject& canvasObject = engine.CreateObject("Canvas");
        cny::widgets::Canvas& canvas = canvasObject.AddComponent<cny::widgets::Canvas>();
        cny::widgets::EnsureRectTransform(canvasObject);
        // Must match the size given to the input above.
        const glm::vec2 screen{1080.0f, 1920.0f};

        listScreen = &Rect(engine, "CategoryListScreen", canvasObject, screen);
        categoryList = &Rect(engine, "Container", listScreen->gameObject(), {1000.0f, 1500.0f});
        boardScreen = &Rect(engine, "BoardScreen", canvasObject, screen);
        // The list screen stays active, so the scene opens with the board, and the letter board
        // and grid under it, switched off.
        boardScreen->gameObject().SetActive(false);
        GameObject& board = boardScreen->gameObject();
        overlay = &Rect(engine, "LevelCompleteScreen", canvasObject, screen);
        // Moved aside by its full width of 1080, while the other screens keep their default
        // position, so it starts beside them and not over them.
        overlay->SetAnchoredPosition({screen.x, 0.0f});

        GameObject& letterBoardObject = Rect(engine, "LetterBoard", board, screen).gameObject();
        GameObject& tiles =
            Rect(engine, "LetterTiles", letterBoardObject, {900.0f, 900.0f}).gameObject();
        letterBoard = &letterBoardObject.AddComponent<LetterBoard>();
        letterBoard->Attach(
            {.gameManager = &game,
             .uiCanvas = &canvas,
             .letterTileContainer = &tiles.AddComponent<cny::widgets::GridLayoutGroup>(),
             .tileSpacing = 10.0f});

        GameObject& wordGridObject =
            Rect(engine, "WordGrid", board, {1000.0f, 400.0f}).gameObject();
        wordGrid = &wordGridObject.AddComponent<WordGrid>();
        cny::widgets::RectTransform& rows = Rect(engine, "Rows", wordGridObject, {1000.0f, 0.0f});
        // A child of the board and not of the grid, at full screen size, so it is not bound to the
        // grid's 1000 by 400 area.
        cny::widgets::RectTransform& flying = Rect(engine, "Flying", board, screen);
        GameObject& slot = engine.CreateFromPrefab("Slot", [](GameObject& object) {
            cny::widgets::EnsureRectTransform(object).SetSizeDelta({100.0f, 100.0f});
            object.AddComponent<cny::widgets::Image>();
        });
        // Only a template for the grid's tiles, so it is switched off itself; its 100 by 100 size
        // agrees with tileSize below.
        slot.SetActive(false);
        wordGrid->Attach({.gameManager = &game,
                          .tilePrefab = &slot,
                          .tileContainer = &rows,
                          .animationContainer = &flying,
                          .tileSize = 100.0f,
                          .spaceBetweenLetters = 10.0f,
                          .spaceBetweenWords = 40.0f,
                          .spaceBetweenRows = 10.0f});

        parts.letterBoard = letterBoard;
        parts.wordGrid = wordGrid;
    }

    // Finds a word by a chain over its tiles, submitted as a release would be.
    void Find(const std::string& word, std::initializer_list<int> indices) {
        // The lookup is checked: an index past the last tile throws, and so does a negative one,
        // which the cast turns into a huge value.
        const auto tile = [this](int index) -> LetterTile& {
            return *letterBoard->LetterTiles().at(static_cast<std::size_t>(index));
        };
        // The list must hold at least one index, since its first is read unchecked. A failed
        // ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(letterBoard->StartChainAt(tile(*indices.begin()))) << word;
        // Starts again at the first index: {0, 1, 2} starts at 0 and then extends to 0, 1 and 2,
        // so extending to the tile the chain already ends on must change nothing.
        for (const int index : indices) {
            letterBoard->ExtendChainTo(tile(index));
        }
        // Checked before submitting, so wrong indices stop here and no other word reaches the
        // game.
        ASSERT_EQ(letterBoard->SelectedWord(), word);
        ASSERT_TRUE(letterBoard->SubmitChain()) << word;
    }

    // The letter counts from zero; an unknown word or a position past its end throws instead of
    // returning false.
    bool Displayed(const std::string& word, std::size_t letter) const {
        return wordGrid->AllGridTiles().at(word).at(letter).displayed;
    }

    cny::widgets::RectTransform* listScreen = nullptr;
    cny::widgets::RectTransform* categoryList = nullptr;
    cny::widgets::RectTransform* boardScreen = nullptr;
    cny::widgets::RectTransform* overlay = nullptr;
    LetterBoard* letterBoard = nullptr;
    WordGrid* wordGrid = nullptr;
};

}  // namespace puzzle_testing
