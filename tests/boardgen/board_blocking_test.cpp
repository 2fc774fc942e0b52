/*
 * Checks the search for a chain that blocks a board, meaning a way to trace one word that leaves
 * the other words untraceable on the remaining tiles. The tests cover the outcomes of proving
 * there is none, naming one, and stopping at a limit first.
 */
#include "boardgen/board_blocking.h"

#include <gtest/gtest.h>

#include "boardgen_fixtures.h"

namespace boardgen {
namespace {

using testing::DrawBoard;

TEST(FindBlockingChain, ABoardWhoseEveryChainLeavesTheRestTraceableCannotBeBlocked) {
    // Each letter occurs once, so each word has a single chain: tiles 0, 2 for 恭喜 and 1, 3 for 發財.
    const WordBoard board = DrawBoard("S", {"恭喜", "發財"}, {u"恭發", u"喜財"});
    EXPECT_EQ(FindBlockingChain(board).outcome, BlockingOutcome::CannotBlock);
}

TEST(FindBlockingChain, NamesTheChainThatLeavesTheOtherWordsApart) {
    // 迎春 花開 春風 with two 春: 春風 from the lower 春 leaves 迎 and the other 春 apart.
    const WordBoard board =
        DrawBoard("L", {"迎春", "花開", "春風"}, {u"迎.春", u"春風花", u"..開"});
    const BlockingAnalysis analysis = FindBlockingChain(board);
    ASSERT_EQ(analysis.outcome, BlockingOutcome::CanBlock);
    ASSERT_EQ(analysis.moves.size(), 1u);
    EXPECT_EQ(analysis.moves[0].word, 2u);
    // Tiles count row by row, three to a row: 3 is the lower 春 and 4 is 風. What remains is 迎 at 0
    // and 春 at 2, two columns apart.
    EXPECT_EQ(analysis.moves[0].chain, (Chain{3, 4}));
}

TEST(FindBlockingChain, RunningPastItsLimitLeavesTheAnswerUndecided) {
    const WordBoard board =
        DrawBoard("L", {"迎春", "花開", "春風"}, {u"迎.春", u"春風花", u"..開"});
    EXPECT_EQ(FindBlockingChain(board, {.maximumTraces = 1}).outcome, BlockingOutcome::Undecided);
}

}  // namespace
}  // namespace boardgen
