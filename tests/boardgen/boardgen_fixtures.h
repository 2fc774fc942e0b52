#pragma once
// Small helpers shared by the boardgen tests: boards drawn as rows of letters, and running a
// command the way main does, with its output captured.
#include <sstream>
#include <string>
#include <vector>

#include "boardgen/commands.h"
#include "boards/board_text.h"
#include "boards/word_board.h"

namespace boardgen::testing {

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

struct CommandRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline CommandRun RunCommand(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    Console console{out, err, nullptr};
    CommandRun run;
    run.exitCode = RunBoardgen(arguments, console);
    run.out = out.str();
    run.err = err.str();
    return run;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace boardgen::testing
