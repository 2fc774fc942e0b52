#include "boards/board_blocking.h"

#include <gtest/gtest.h>

#include "boardgen_fixtures.h"
#include "boards/board_text.h"

namespace boardgen {
namespace {

using testing::DrawBoard;

TEST(FindBlockingChain, ABoardWhoseEveryChainLeavesTheRestTraceableCannotBeBlocked) {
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
    EXPECT_EQ(analysis.moves[0].chain, (Chain{3, 4}));
}

TEST(FindBlockingChain, DecidesAtOnceABoardWhoseWordsShareNoLetterHoweverManyTheyAre) {
    // Eighteen words of two letters, no letter twice: a player can take them in 2^18 orders, more
    // positions than the search may visit, yet every word lies on the board one way only.
    std::vector<std::string> words;
    std::vector<std::u16string> rows(6);
    char16_t next = u'\u4E00';
    for (std::u16string& row : rows) {
        for (int pair = 0; pair < 3; ++pair) {
            const std::u16string word{next, static_cast<char16_t>(next + 1)};
            next += 2;
            row += word;
            words.push_back(BoardText::ToUtf8(word).value_or(""));
        }
    }
    EXPECT_EQ(FindBlockingChain(DrawBoard("U", words, rows)).outcome, BlockingOutcome::CannotBlock);
}

TEST(FindBlockingChain, RunningPastItsLimitLeavesTheAnswerUndecided) {
    const WordBoard board =
        DrawBoard("L", {"迎春", "花開", "春風"}, {u"迎.春", u"春風花", u"..開"});
    EXPECT_EQ(FindBlockingChain(board, {.maximumTraces = 1}).outcome, BlockingOutcome::Undecided);
}

}  // namespace
}  // namespace boardgen
