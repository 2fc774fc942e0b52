#pragma once
// Word lists and boards for generator tests, and checks of finished boards.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "boards/board_text.h"
#include "boards/word_board.h"

namespace test {

// Words of `minLength` to `maxLength` letters (the last one shorter if need be), `letters` in
// all. Every letter of a list is different, so a misplaced letter always shows.
inline std::vector<std::u16string> RandomWords(std::mt19937& random, int letters, int minLength,
                                               int maxLength) {
    std::vector<std::u16string> words;
    char16_t next = u'\u4E00';
    while (letters > 0) {
        const int span = maxLength - minLength + 1;
        int length = minLength + static_cast<int>(random() % static_cast<unsigned>(span));
        length = std::min(length, letters);
        std::u16string word;
        for (int i = 0; i < length; ++i) {
            word += next++;
        }
        words.push_back(std::move(word));
        letters -= length;
    }
    return words;
}

// A square board drawn row by row: '.' a free tile (used, no letter), 'x' a used tile with a
// letter, anything else a tile that is not used.
inline WordBoard BoardFromRows(const std::vector<std::string>& rows) {
    WordBoard board;
    board.size = static_cast<std::int32_t>(rows.size());
    for (const std::string& row : rows) {
        for (const char c : row) {
            WordBoard::WordTile tile;
            tile.used = c == '.' || c == 'x';
            tile.hasLetter = c == 'x';
            tile.letter = tile.hasLetter ? u'x' : u'\0';
            board.wordTiles.push_back(tile);
        }
    }
    return board;
}

inline std::string Describe(const std::vector<std::u16string>& words) {
    std::string text = "words";
    for (const std::u16string& word : words) {
        text += " \"" + BoardText::ToUtf8(word).value_or("?") + "\"";
    }
    return text;
}

// Equal as a board file stores them: flags, and the letter of every tile that has one.
inline ::testing::AssertionResult SameTiles(const WordBoard& actual, const WordBoard& expected) {
    if (actual.wordTiles.size() != expected.wordTiles.size()) {
        return ::testing::AssertionFailure() << actual.wordTiles.size() << " tiles where "
                                             << expected.wordTiles.size() << " were expected";
    }
    for (size_t i = 0; i < actual.wordTiles.size(); ++i) {
        const WordBoard::WordTile& a = actual.wordTiles[i];
        const WordBoard::WordTile& e = expected.wordTiles[i];
        if (a.used != e.used || a.hasLetter != e.hasLetter ||
            (a.hasLetter && a.letter != e.letter)) {
            return ::testing::AssertionFailure()
                   << "tile " << i << " is (used " << a.used << ", letter " << a.hasLetter << " "
                   << static_cast<int>(a.letter) << ") where (used " << e.used << ", letter "
                   << e.hasLetter << " " << static_cast<int>(e.letter) << ") was expected";
        }
    }
    return ::testing::AssertionSuccess();
}

// Whether the words can be traced on the board, each along its own chain of touching tiles, so
// that together they use every used tile exactly once and no tile that is not used holds a letter.
inline ::testing::AssertionResult WordsLieAlongChains(const WordBoard& board,
                                                      const std::vector<std::u16string>& words) {
    const std::int32_t size = board.size;
    const auto count = static_cast<std::int32_t>(board.wordTiles.size());
    std::vector<bool> taken(board.wordTiles.size(), false);
    const auto fits = [&](std::int32_t tile, char16_t letter) {
        const WordBoard::WordTile& t = board.wordTiles[static_cast<size_t>(tile)];
        return !taken[static_cast<size_t>(tile)] && t.used && t.hasLetter && t.letter == letter;
    };
    const auto touch = [size](std::int32_t a, std::int32_t b) {
        return a != b && std::abs(a / size - b / size) <= 1 && std::abs(a % size - b % size) <= 1;
    };
    std::function<bool(size_t, size_t, std::int32_t)> trace = [&](size_t word, size_t letter,
                                                                  std::int32_t last) {
        if (word == words.size()) {
            for (std::int32_t i = 0; i < count; ++i) {
                if (board.wordTiles[static_cast<size_t>(i)].used != taken[static_cast<size_t>(i)]) {
                    return false;
                }
            }
            return true;
        }
        if (letter == words[word].size()) {
            return trace(word + 1, 0, -1);
        }
        for (std::int32_t tile = 0; tile < count; ++tile) {
            if ((last == -1 || touch(last, tile)) && fits(tile, words[word][letter])) {
                taken[static_cast<size_t>(tile)] = true;
                if (trace(word, letter + 1, tile)) {
                    return true;
                }
                taken[static_cast<size_t>(tile)] = false;
            }
        }
        return false;
    };
    for (const WordBoard::WordTile& tile : board.wordTiles) {
        if (tile.hasLetter && !tile.used) {
            return ::testing::AssertionFailure() << "a tile that is not used holds a letter";
        }
    }
    if (!trace(0, 0, -1)) {
        return ::testing::AssertionFailure() << "the words cannot be traced on the board";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace test
