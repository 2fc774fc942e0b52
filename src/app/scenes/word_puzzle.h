#pragma once
// "CS_WordPuzzle": the word puzzle. A category list, and a board screen with the level's words
// above a square grid of letter tiles, hint and restart controls, the level-complete overlay and
// the banner advert. The categories and levels come from the catalogue file shipped beside the
// resources, so content changes need no rebuild; each level's board is read from its board file.
#include <filesystem>
#include <vector>

#include "platform/engine.h"
#include "puzzle/game_manager.h"

namespace cny::app {

inline constexpr const char* kWordPuzzleScene = "CS_WordPuzzle";

void BuildWordPuzzle(Engine& engine);

// <application data>/puzzle/catalogue.json
std::filesystem::path PuzzleCataloguePath();

// The categories of a catalogue file, in play order. Empty, with an error logged, when the file is
// missing or is not a catalogue; a category without a name is skipped with a warning.
std::vector<GameManager::CategoryInfo> LoadPuzzleCatalogue(const std::filesystem::path& file);

}  // namespace cny::app
