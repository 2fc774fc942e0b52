#pragma once
// The catalogue as the game plays it: read at scene start from the file shipped beside the
// resources, so content changes need no rebuild.
#include <filesystem>
#include <vector>

#include "puzzle/game_manager.h"

// <application data>/puzzle/catalogue.json
std::filesystem::path PuzzleCataloguePath();

// The categories of a catalogue file, in play order. Empty, with an error logged, when the file
// is missing or is no catalogue; a faulty category or level is left out with a warning, and the
// rest is played.
std::vector<GameManager::CategoryInfo> LoadPuzzleCatalogue(const std::filesystem::path& file);
