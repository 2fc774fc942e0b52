#pragma once
// What a level's words and a board id must satisfy before anything is generated or written. Every
// check names the offending text, so the designer sees at once what to change.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace boardgen {

// A check that yields nothing but may fail: empty when the input is sound.
using Fault = std::optional<std::string>;

// A word must be non-empty UTF-8 made only of board letters: no "," or "_" (the board file's
// separators), no double quote or backslash (the progress file cannot hold them), no control
// character, and no character outside the Basic Multilingual Plane (a tile holds one UTF-16 unit).
// The same word twice in one level is refused too: the word display keys its slots by word.
Fault CheckLevelWords(std::string_view boardId, const std::vector<std::string>& words);

// An id becomes a file name and the first field of a board file: non-empty UTF-8 without ",",
// "/", "\\" or control characters, not beginning with a byte-order mark, and neither "." nor "..".
Fault CheckBoardId(std::string_view boardId);

// Columns a text takes in a terminal: East Asian wide characters count two.
std::size_t DisplayWidth(std::string_view utf8);

// Splits at every `separator`, keeping empty pieces.
std::vector<std::string> SplitText(std::string_view text, char separator);

}  // namespace boardgen
