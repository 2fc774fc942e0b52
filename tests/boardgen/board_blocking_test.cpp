#include "boards/board_blocking.h"

#include <gtest/gtest.h>

#include <set>

#include "boardgen_fixtures.h"
#include "boards/board_text.h"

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

TEST(FindEveryBlockingChain, ListsEachBlockingChainOnceWithTheShortestWayToIt) {
    // A shipped board that two chains of the full board block, and more chains after other words.
    const WordBoard board = *Utilities::ParseBoardFile(
        "粵語新年歌_21,6,四喜臨門_雙喜臨門_五福臨門_喜迎春_揮春_桃花_喜氣_福氣_水仙花,"
        "11門11喜11雙11春11揮00011水11臨11花11門11福00011喜11仙11春11臨11氣00011氣11迎11四11喜11五"
        "00011喜11門11臨11福11花00000000000000011桃000");
    const BlockingAnalysis first = FindBlockingChain(board);
    const BlockingAnalysis every = FindEveryBlockingChain(board);
    ASSERT_EQ(every.outcome, BlockingOutcome::CanBlock);
    ASSERT_GE(every.everyBlocking.size(), 2u);
    EXPECT_EQ(every.everyBlocking[0].size(), 1u);
    EXPECT_EQ(every.everyBlocking[0][0].word, 0u);
    EXPECT_EQ(every.everyBlocking[0][0].chain, (Chain{20, 21, 26, 25}));
    EXPECT_EQ(every.everyBlocking[1].size(), 1u);
    EXPECT_EQ(every.everyBlocking[1][0].word, 6u);
    EXPECT_EQ(every.everyBlocking[1][0].chain, (Chain{21, 16}));
    ASSERT_EQ(first.moves.size(), 1u);
    EXPECT_EQ(first.moves[0].chain, every.moves[0].chain) << "the first is the one reported alone";
    std::set<std::pair<std::size_t, std::set<std::int32_t>>> seen;
    for (const std::vector<TakenWord>& moves : every.everyBlocking) {
        const TakenWord& last = moves.back();
        EXPECT_TRUE(seen.insert({last.word, {last.chain.begin(), last.chain.end()}}).second)
            << "word " << last.word << " over the same tiles twice";
    }
}

TEST(FindBlockingChain, RunningPastItsLimitLeavesTheAnswerUndecided) {
    const WordBoard board =
        DrawBoard("L", {"迎春", "花開", "春風"}, {u"迎.春", u"春風花", u"..開"});
    EXPECT_EQ(FindBlockingChain(board, {.maximumTraces = 1, .trace = {}}).outcome,
              BlockingOutcome::Undecided);
}

}  // namespace
}  // namespace boardgen
