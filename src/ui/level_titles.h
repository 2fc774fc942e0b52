#pragma once
// The titles of the word puzzle's levels: levels of the two song categories are named after a
// song, any other level by its number alone.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/language.h"

// "第 N 關", "Level N".
std::string NumberedLevelTitle(cny::Language language, std::int32_t levelNumber);

// The title of level `levelNumber` (counted from 1) of `category`: its song title (as written, in
// every language), or the numbered title for a level beyond the song list; none for a category
// without song titles.
std::optional<std::string> SongLevelTitle(cny::Language language, std::string_view category,
                                          std::int32_t levelNumber);
