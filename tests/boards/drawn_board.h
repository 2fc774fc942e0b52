#pragma once
// Boards drawn as rows of letters, for tests that need a board of a given shape.
#include <string>
#include <vector>

#include "boards/board_text.h"
#include "boards/word_board.h"

namespace test {

// Rows of equal length; "." is a tile outside the playable area.
inline WordBoard DrawBoard(std::string id, const std::vector<std::string>& words,
                           const std::vector<std::u16string>& rows) {
    WordBoard board;
    board.id = std::move(id);
    board.words = words;
    board.size = static_cast<std::int32_t>(rows.size());
    for (const std::u16string& row : rows) {
        for (const char16_t letter : row) {
            WordBoard::WordTile tile;
            tile.used = letter != u'.';
            tile.hasLetter = tile.used;
            tile.letter = tile.used ? letter : u'\0';
            board.wordTiles.push_back(tile);
        }
    }
    return board;
}

inline std::vector<std::u16string> ToLetters(const std::vector<std::string>& words) {
    std::vector<std::u16string> letters;
    for (const std::string& word : words) {
        letters.push_back(*BoardText::ToUtf16(word));
    }
    return letters;
}

}  // namespace test
