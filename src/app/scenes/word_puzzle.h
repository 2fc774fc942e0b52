#pragma once
// "CS_WordPuzzle": the word puzzle. A category list, and a board screen with the level's words
// above a square grid of letter tiles, hint and restart controls, the level-complete overlay and
// the banner advert. The categories and levels come from the catalogue file shipped beside the
// resources, so content changes need no rebuild; each level's board is read from its board file.
#include "platform/engine.h"
#include "ui/screen_manager.h"

class BoardKeys;
class GameManager;
class LetterBoard;
class WordGrid;
namespace cny::widgets {
class Button;
class Canvas;
class GridLayoutGroup;
class RectTransform;
}  // namespace cny::widgets

namespace cny::app {

inline constexpr const char* kWordPuzzleScene = "CS_WordPuzzle";

void BuildWordPuzzle(Engine& engine);

// The word puzzle's screens and managers, for the scenes that play on them; the caller wires the
// top bar's back button and the back key, and chooses the first screen shown. A scene that plays
// its own board (the day's) has no catalogue and no progress file.
struct PuzzleScene {
    ScreenUIManager& screens;
    GameManager& game;
    GameObject& canvas;
    GameObject& managers;
    GameObject& listScreen;
    GameObject& boardScreen;
    widgets::Button& backButton;
    BoardKeys& boardKeys;
};
PuzzleScene BuildPuzzleScene(Engine& engine, bool playsOwnBoard);

// The word puzzle's camera, templates and screens, built first by BuildPuzzleScene: the parts its
// screen manager is handed (all but the game manager, which comes after), the letter board and
// word grid not yet attached, and the controls the managers are wired to.
struct PuzzleScreenParts {
    ScreenUIManager::Parts screens;
    GameObject& canvasObject;
    widgets::Canvas& canvas;
    GameObject& letterTile;  // the templates
    GameObject& wordSlot;
    widgets::GridLayoutGroup& letterGrid;
    widgets::RectTransform& wordTiles;
    widgets::RectTransform& flyingTiles;
    LetterBoard& letterBoard;
    WordGrid& wordGrid;
    GameObject& listScreen;
    GameObject& boardScreen;
    widgets::Button& backButton;
    widgets::Button& hintButton;
    widgets::Button& moreHintsButton;
    widgets::Button& restartButton;
    widgets::Button& nextLevelButton;
    widgets::Button& celebrationBackButton;
    widgets::Button& restartConfirmButton;
    widgets::Button& restartCancelButton;
};
PuzzleScreenParts BuildPuzzleScreens(Engine& engine);

}  // namespace cny::app
