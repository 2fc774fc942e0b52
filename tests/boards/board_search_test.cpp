/*
 * Checks finished word boards against a slow plain search and against results worked out by hand.
 * Corpus draws the word lists, Generate runs BoardFilling::ProcessBoard on a freshly seeded board,
 * and the first test sets the outcome beside reference::GenerateBoard for the same words and seed.
 * The other tests fix the grid's side, the choice of used tiles, repeatability, and the outcome
 * for empty, impossible and oversized input. Random input comes from fixed seeds, so each run
 * draws the same lists.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "boards/board_filling.h"
#include "boards/board_test_support.h"
#include "boards/reference_board_search.h"

namespace {

using State = WordBoard::BoardState;

struct Shape {
    int letters;
    int minLength;
    int maxLength;
    // Half the number of lists drawn: the loop in Corpus runs to twice this value.
    int lists;
};

// Word lists of every kind the generator meets, and some it should never meet: short and long
// words, many words of one length (where fitting has most to try), single letters, and empty
// words, which make some boards impossible.
std::vector<std::vector<std::u16string>> Corpus() {
    const Shape shapes[] = {
        {1, 1, 1, 2},    {2, 1, 2, 4},   {5, 1, 3, 6},   {9, 2, 4, 8},   {9, 9, 9, 2},
        {10, 10, 10, 2}, {12, 1, 1, 2},  {15, 2, 4, 8},  {16, 2, 2, 6},  {16, 4, 4, 4},
        {20, 2, 5, 8},   {24, 1, 3, 8},  {25, 2, 3, 10}, {28, 2, 4, 10}, {30, 3, 3, 6},
        {36, 2, 4, 10},  {36, 4, 6, 6},  {42, 3, 5, 6},  {49, 2, 4, 8},  {49, 5, 7, 4},
        {56, 3, 5, 4},   {64, 2, 4, 8},  {64, 6, 9, 4},  {81, 2, 4, 3},  {100, 2, 4, 3},
        {122, 1, 3, 3},  {144, 1, 3, 2},
    };
    // std::mt19937 yields the same numbers with every standard library, and RandomWords reduces
    // them with %, so the corpus does not vary. A draw added here shifts all lists after it.
    std::mt19937 random(20240210);
    std::vector<std::vector<std::u16string>> corpus;
    for (const Shape& shape : shapes) {
        for (int list = 0; list < 2 * shape.lists; ++list) {
            corpus.push_back(
                test::RandomWords(random, shape.letters, shape.minLength, shape.maxLength));
        }
    }
    // Impossible: the empty word is left with no free tile, after every chain of the first word.
    for (int letters = 1; letters <= 9; ++letters) {
        std::vector<std::u16string> words = test::RandomWords(random, letters, letters, letters);
        words.push_back(u"");
        corpus.push_back(std::move(words));
    }
    for (int list = 0; list < 6; ++list) {
        std::vector<std::u16string> words = test::RandomWords(random, 8 + 4 * list, 1, 4);
        // The position runs from 0 to words.size() inclusive, so the empty word may come first, in
        // between or last.
        words.insert(words.begin() + static_cast<long>(random() % (words.size() + 1)), u"");
        corpus.push_back(std::move(words));
    }
    return corpus;
}

// Seeds board.rand just as reference::GenerateBoard does; a tile for tile comparison needs both
// searches to draw from equal generators. The fields have to be set before ProcessBoard runs.
WordBoard Generate(const std::vector<std::u16string>& words, std::int32_t seed) {
    WordBoard board;
    board.randSeed = seed;
    board.rand.emplace(seed);
    board.restartTime = BoardFilling::kNoTimeLimit;
    BoardFilling::ProcessBoard(board, words);
    return board;
}

// Failed boards are compared too, since the state after the last undo has to agree as well.
// SameTiles ignores the letter of a tile whose hasLetter is false, where the plain search leaves
// old letters behind.
TEST(BoardSearch, LaysOutTileForTileTheBoardThatThePlainSearchLaysOut) {
    // The plain search runs for minutes on some lists; it gives up after this many steps.
    constexpr std::int64_t kPlainSearchSteps = 300'000;
    std::mt19937 seeds(7);
    int compared = 0;
    int failedBoards = 0;
    int wideBoards = 0;
    int skipped = 0;
    for (const std::vector<std::u16string>& words : Corpus()) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            // The remainder lies in 0 to 2147483646 and so fits the signed type. It is drawn
            // before the skip below, so the step budget does not change the seeds of later lists.
            const auto seed = static_cast<std::int32_t>(seeds() % 2147483647u);
            const reference::Result expected =
                reference::GenerateBoard(words, seed, kPlainSearchSteps);
            if (!expected.finished) {
                ++skipped;
                continue;
            }
            const WordBoard board = Generate(words, seed);
            const std::string what = test::Describe(words) + " seed " + std::to_string(seed);
            ASSERT_EQ(board.boardState.Load(),
                      expected.complete ? State::DoneSuccess : State::DoneFailed)
                << what;
            ASSERT_EQ(board.size, expected.board.size) << what;
            ASSERT_TRUE(test::SameTiles(board, expected.board)) << what;
            ++compared;
            failedBoards += expected.complete ? 0 : 1;
            wideBoards += board.size > 11 ? 1 : 0;
        }
    }
    // The shapes give 2 * 147 = 294 lists, and the 9 + 6 lists with an empty word make 309, or 927
    // attempts. With 800 of them compared, at most 127 can have been skipped.
    EXPECT_GE(compared, 800);
    EXPECT_GT(compared, 4 * skipped);
    // These two keep the comparison from passing without a failed or a wide board. A side of 12
    // takes at least 122 letters, which the last two shapes supply.
    EXPECT_GT(failedBoards, 0);
    EXPECT_GT(wideBoards, 0);
}

TEST(BoardSearch, GivesTheSameBoardForTheSameSeedAndAnotherForAnotherSeed) {
    std::mt19937 random(99);
    const std::vector<std::u16string> words = test::RandomWords(random, 36, 2, 4);
    const WordBoard first = Generate(words, 12345);
    const WordBoard again = Generate(words, 12345);
    ASSERT_EQ(first.boardState.Load(), State::DoneSuccess);
    EXPECT_TRUE(test::SameTiles(first, again));
    bool anotherDiffers = false;
    for (std::int32_t seed = 1; seed <= 5 && !anotherDiffers; ++seed) {
        anotherDiffers = !test::SameTiles(first, Generate(words, seed));
    }
    EXPECT_TRUE(anotherDiffers);
}

TEST(BoardSearch, SizesTheGridAndChoosesTheExtraTilesFromTheLastRowFirst) {
    struct Case {
        std::vector<std::u16string> words;
        std::int32_t size;
        // Tiles that are not used on the finished board.
        std::vector<std::int32_t> blank;
    };
    const Case cases[] = {
        {{u"ABCDEFGHI"}, 3, {}},
        {{u"ABCD", u"EFGH", u"IJKL", u"MNOP"}, 4, {}},
        // 15 letters: three last-row tiles and three last-column tiles; only the corner stays.
        {{u"ABCDE", u"FGHIJ", u"KLMNO"}, 4, {15}},
    };
    for (const Case& c : cases) {
        for (std::int32_t seed = 0; seed < 5; ++seed) {
            const WordBoard board = Generate(c.words, seed);
            ASSERT_EQ(board.boardState.Load(), State::DoneSuccess) << test::Describe(c.words);
            ASSERT_EQ(board.size, c.size);
            ASSERT_EQ(board.wordTiles.size(), static_cast<size_t>(c.size * c.size));
            for (std::int32_t i = 0; i < c.size * c.size; ++i) {
                const bool blank = std::find(c.blank.begin(), c.blank.end(), i) != c.blank.end();
                EXPECT_EQ(board.wordTiles[i].used, !blank) << i;
                EXPECT_EQ(board.wordTiles[i].hasLetter, !blank) << i;
            }
            EXPECT_TRUE(test::WordsLieAlongChains(board, c.words)) << test::Describe(c.words);
        }
    }
}

// From 17 to 24 letters the side is 5 around a full 4 by 4 square, so 1 to 8 of the eight edge
// tiles other than the corner are added.
TEST(BoardSearch, AddsTheTilesBeyondTheTopLeftSquareFromTheLastRowAndColumn) {
    std::mt19937 random(17);
    for (int letters = 17; letters <= 24; ++letters) {
        const std::vector<std::u16string> words = test::RandomWords(random, letters, 2, 4);
        const WordBoard board = Generate(words, letters);
        ASSERT_EQ(board.boardState.Load(), State::DoneSuccess) << letters;
        ASSERT_EQ(board.size, 5);
        int used = 0;
        for (std::int32_t i = 0; i < 25; ++i) {
            const std::int32_t row = i / 5;
            const std::int32_t column = i % 5;
            const bool inSquare = row < 4 && column < 4;
            // True when exactly one of row and column is the last, which leaves out the corner,
            // tile 24.
            const bool onEdge = (row == 4) != (column == 4);
            if (inSquare) {
                EXPECT_TRUE(board.wordTiles[i].used) << letters << " tile " << i;
            }
            if (!inSquare && !onEdge) {
                EXPECT_FALSE(board.wordTiles[i].used) << letters << " tile " << i;
            }
            used += board.wordTiles[i].used ? 1 : 0;
        }
        EXPECT_EQ(used, letters);
        EXPECT_TRUE(test::WordsLieAlongChains(board, words)) << test::Describe(words);
    }
}

TEST(BoardSearch, TakesOneTileOfTheLastRowForTenLetters) {
    for (std::int32_t seed = 0; seed < 20; ++seed) {
        const WordBoard board = Generate({u"ABCDEFGHIJ"}, seed);
        ASSERT_EQ(board.boardState.Load(), State::DoneSuccess);
        ASSERT_EQ(board.size, 4);
        std::vector<std::int32_t> used;
        for (std::int32_t i = 0; i < 16; ++i) {
            if (board.wordTiles[i].used) {
                used.push_back(i);
            }
        }
        ASSERT_EQ(used.size(), 10u);
        // Tiles were gathered in index order, so the 3 by 3 square comes first and the extra tile
        // last. An extra tile from the last column (3, 7 or 11) would fail this check or the next.
        EXPECT_EQ(std::vector<std::int32_t>(used.begin(), used.begin() + 9),
                  (std::vector<std::int32_t>{0, 1, 2, 4, 5, 6, 8, 9, 10}));
        EXPECT_TRUE(used[9] == 12 || used[9] == 13 || used[9] == 14) << used[9];
        EXPECT_TRUE(test::WordsLieAlongChains(board, {u"ABCDEFGHIJ"}));
    }
}

TEST(BoardSearch, FinishesBoardsWithoutLettersOrWithAnEmptyFirstWordAtOnce) {
    const WordBoard none = Generate({}, 1);
    EXPECT_EQ(none.boardState.Load(), State::DoneSuccess);
    EXPECT_EQ(none.size, 0);
    EXPECT_TRUE(none.wordTiles.empty());

    // A lone empty word is complete before any tile is looked for, so it succeeds on a board of
    // side 0.
    const WordBoard empty = Generate({u""}, 1);
    EXPECT_EQ(empty.boardState.Load(), State::DoneSuccess);
    EXPECT_EQ(empty.size, 0);
}

TEST(BoardSearch, FailsWhenAWordIsLeftWithoutRoom) {
    // After "A" no tile is free, and the empty word needs a region of its own.
    const WordBoard board = Generate({u"A", u""}, 3);
    EXPECT_EQ(board.boardState.Load(), State::DoneFailed);
    ASSERT_EQ(board.wordTiles.size(), 1u);
    // The used flag stays because the 1 by 1 square is set up before any letter is laid; the
    // letter of "A" is taken back when the search fails.
    EXPECT_TRUE(board.wordTiles[0].used);
    EXPECT_FALSE(board.wordTiles[0].hasLetter);
}

TEST(BoardSearch, RefusesMoreLettersThanTheWidestBoardHolds) {
    const WordBoard board = Generate({std::u16string(kMaxBoardTiles + 1, u'A')}, 1);
    EXPECT_EQ(board.boardState.Load(), State::DoneFailed);
}

}  // namespace
