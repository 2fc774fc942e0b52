#pragma once
// "CS_WordPuzzle": the word puzzle. A category list, and a board screen with the level's words
// above a square grid of letter tiles, hint and restart controls, the level-complete overlay and
// the banner advert. The categories and levels come from the catalogue file shipped beside the
// resources, so content changes need no rebuild; each level's board is read from its board file.
#include "platform/engine.h"

namespace cny::app {

inline constexpr const char* kWordPuzzleScene = "CS_WordPuzzle";

void BuildWordPuzzle(Engine& engine);

}  // namespace cny::app
