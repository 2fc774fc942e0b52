/*
 * Checks TraceWords, which looks for one chain of touching tiles per word so that the chains
 * together use up the used tiles. Boards with a solution go through ExpectSoundTrace, which
 * verifies the chains from the board alone and so accepts any valid solution. The other tests
 * separate a proven Untraceable from TooLarge, the answer when a limit stops the search.
 */
#include "boardgen/board_trace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "boardgen_fixtures.h"

namespace boardgen {
namespace {

using testing::DrawBoard;
using testing::ToLetters;

// An independent look at a trace: each chain spells its word over touching tiles, no tile twice,
// every playable tile covered.
void ExpectSoundTrace(const WordBoard& board, const TraceResult& trace) {
    ASSERT_EQ(trace.outcome, TraceOutcome::Traced);
    // Letters are compared as UTF-16 units, so a chain's length equals the number of characters
    // and not of UTF-8 bytes.
    const std::vector<std::u16string> words = ToLetters(board.words);
    ASSERT_EQ(trace.chains.size(), words.size());
    std::set<std::int32_t> covered;
    for (std::size_t w = 0; w < words.size(); ++w) {
        const std::vector<std::int32_t>& chain = trace.chains[w];
        ASSERT_EQ(chain.size(), words[w].size());
        for (std::size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(board.wordTiles[chain[i]].letter, words[w][i]);
            // The set is shared by all words, so a tile used again fails here whether the same
            // word or an earlier one took it.
            EXPECT_TRUE(covered.insert(chain[i]).second) << "tile " << chain[i] << " twice";
            if (i > 0) {
                // Row and column are the quotient and remainder of the tile index. Neighbouring
                // indices need not touch: with size 3, tile 2 is row 0, column 2 and tile 3 is row
                // 1, column 0. Diagonal steps are allowed.
                const int rows = std::abs(chain[i] / board.size - chain[i - 1] / board.size);
                const int columns = std::abs(chain[i] % board.size - chain[i - 1] % board.size);
                EXPECT_TRUE(rows <= 1 && columns <= 1) << "steps must touch";
            }
        }
    }
    for (std::int32_t tile = 0; tile < static_cast<std::int32_t>(board.wordTiles.size()); ++tile) {
        // Works in both directions: a used tile left uncovered fails, and so does an unused tile
        // that a chain ran over.
        EXPECT_EQ(covered.contains(tile), board.wordTiles[tile].used) << "tile " << tile;
    }
}

TEST(TraceWords, FindsTheWordsOfTheBoardFileExample) {
    // Demo_0,2,AB_CD,11A11B11D11C: A, B in row 0 and D, C in row 1.
    const WordBoard board = DrawBoard("Demo_0", {"AB", "CD"}, {u"AB", u"DC"});
    const TraceResult trace = TraceWords(board, ToLetters(board.words));
    ExpectSoundTrace(board, trace);
    EXPECT_EQ(trace.chains[0], (std::vector<std::int32_t>{0, 1}));
    // Row 1 reads D, C, so spelling CD runs backwards from tile 3 to tile 2.
    EXPECT_EQ(trace.chains[1], (std::vector<std::int32_t>{3, 2}));
}

TEST(TraceWords, BacktracksPastAWrongFirstGuessAndSkipsUnusedTiles) {
    // "恭喜" could start at either 恭; only the lower one leaves 發財 and 恭賀 a way through.
    const WordBoard board =
        DrawBoard("B", {"恭喜", "發財", "恭賀"}, {u"恭賀.", u"喜發.", u"恭財."});
    // Starting 恭喜 at tile 0 leaves the 恭 at tile 6 two rows away from 賀 at tile 1. The chain 6, 3
    // keeps 0, 1 free for 恭賀 and 4, 7 for 發財.
    ExpectSoundTrace(board, TraceWords(board, ToLetters(board.words)));
}

TEST(TraceWords, WordsThatRepeatALetterUseDistinctTiles) {
    const WordBoard board =
        DrawBoard("R", {"年年有餘", "歡歡喜喜"}, {u"年年歡歡", u"餘有喜喜", u"....", u"...."});
    ExpectSoundTrace(board, TraceWords(board, ToLetters(board.words)));
}

TEST(TraceWords, AManyWaysBoardOfOneLetterIsStillDecided) {
    // Nine words of four letters fill the 36 tiles exactly. Since each tile fits each letter, dead
    // ends come from the shape of what is left over, not from the letters.
    const std::u16string row(6, u'A');
    const WordBoard board =
        DrawBoard("Same", std::vector<std::string>(9, "AAAA"), std::vector<std::u16string>(6, row));
    ExpectSoundTrace(board, TraceWords(board, ToLetters(board.words)));
}

TEST(TraceWords, ASwappedTileBreaksTheChains) {
    // 恭喜 and 發財 each fill one column; swapping 喜 and 財 leaves both words split.
    const WordBoard sound =
        DrawBoard("S", {"恭喜", "發財", "紅包"}, {u"恭.發", u"喜.財", u"紅包."});
    ExpectSoundTrace(sound, TraceWords(sound, ToLetters(sound.words)));
    const WordBoard swapped =
        DrawBoard("S", {"恭喜", "發財", "紅包"}, {u"恭.發", u"財.喜", u"紅包."});
    // 恭 is now at tile 0 and 喜 at tile 5, two columns apart, and the same holds for 發 and 財.
    EXPECT_EQ(TraceWords(swapped, ToLetters(swapped.words)).outcome, TraceOutcome::Untraceable);
}

TEST(TraceWords, UntraceableWhenTheLettersDoNotAddUp) {
    const WordBoard board = DrawBoard("C", {"AB"}, {u"AB", u"C."});
    EXPECT_EQ(TraceWords(board, ToLetters(board.words)).outcome, TraceOutcome::Untraceable);
    // A board with nothing to trace counts as Untraceable, not as trivially traced.
    const WordBoard empty = DrawBoard("E", {""}, {u"."});
    EXPECT_EQ(TraceWords(empty, ToLetters(empty.words)).outcome, TraceOutcome::Untraceable);
}

TEST(TraceWords, GivesUpRatherThanRunningPastItsLimits) {
    const std::u16string row(6, u'A');
    const WordBoard board =
        DrawBoard("Same", std::vector<std::string>(9, "AAAA"), std::vector<std::u16string>(6, row));
    // The same board is traced under the default limits, so TooLarge says nothing about whether a
    // solution exists. In the second call, 35 is one less than the board's 36 tiles.
    EXPECT_EQ(TraceWords(board, ToLetters(board.words), {64 * 64, 3}).outcome,
              TraceOutcome::TooLarge);
    EXPECT_EQ(TraceWords(board, ToLetters(board.words), {35, 1000}).outcome,
              TraceOutcome::TooLarge);
}

}  // namespace
}  // namespace boardgen
