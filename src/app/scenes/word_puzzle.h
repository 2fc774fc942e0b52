#pragma once
// "CS_WordPuzzle": the word puzzle. A category list, and a board screen with the level's words
// above a square grid of letter tiles, hint and restart controls, the level-complete overlay and
// the banner advert. The categories and levels come from the catalogue file shipped beside the
// resources, so content changes need no rebuild; each level's board is read from its board file.
#include "platform/engine.h"

class BoardKeys;
class GameManager;
class ScreenUIManager;
namespace cny::widgets {
class Button;
}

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

}  // namespace cny::app
