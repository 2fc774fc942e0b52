/*
 * Checks the list of faults that CheckBoard returns for a drawn board, together with the trace it
 * tried. Each test breaks one rule: tile flags, letters, the word list or the chains. The exact
 * counts and positions matter, because they pin which faults are reported together and in what
 * order.
 */
#include "boardgen/board_check.h"

#include <gtest/gtest.h>

#include "boardgen_fixtures.h"

namespace boardgen {
namespace {

using testing::DrawBoard;

TEST(CheckBoard, ASoundBoardHasNoFaultsAndItsTrace) {
    const BoardCheck check = CheckBoard(DrawBoard("Demo_0", {"AB", "CD"}, {u"AB", u"DC"}));
    EXPECT_TRUE(check.faults.empty());
    EXPECT_EQ(check.trace.outcome, TraceOutcome::Traced);
}

TEST(CheckBoard, UsedMustMeanHoldingALetter) {
    WordBoard board = DrawBoard("F", {"AB", "CD"}, {u"AB", u"DC"});
    // The two tiles are broken in opposite ways: tile 1 stays used without a letter, tile 2 keeps
    // its letter but is no longer used.
    board.wordTiles[1].hasLetter = false;
    board.wordTiles[2].used = false;
    const BoardCheck check = CheckBoard(board);
    ASSERT_GE(check.faults.size(), 2u);
    EXPECT_EQ(check.faults[0], "used tiles without a letter: tile 1 (row 0, column 1)");
    EXPECT_EQ(check.faults[1], "unused tiles with a letter: tile 2 (row 1, column 0)");
    EXPECT_NE(check.trace.outcome, TraceOutcome::Traced);
}

TEST(CheckBoard, LettersMustBeTheWordsLetters) {
    // X in place of D keeps the count at four, so just the difference in letters is reported,
    // although CD cannot be traced either.
    const BoardCheck wrongLetter = CheckBoard(DrawBoard("L", {"AB", "CD"}, {u"AB", u"XC"}));
    ASSERT_EQ(wrongLetter.faults.size(), 1u);
    EXPECT_EQ(wrongLetter.faults[0],
              "the tiles' letters differ from the words' letters (missing: \"D\", extra: \"X\")");

    const BoardCheck tooFew = CheckBoard(DrawBoard("L", {"AB", "CD"}, {u"AB", u"D."}));
    ASSERT_EQ(tooFew.faults.size(), 2u);
    EXPECT_EQ(tooFew.faults[0], "the words have 4 letters but 3 tiles hold letters");
}

TEST(CheckBoard, WordsThatNoBoardMayHoldAreAFault) {
    // Both copies of AB could be traced, one per row, which leaves the repeated word as the single
    // fault.
    const BoardCheck check = CheckBoard(DrawBoard("W", {"AB", "AB"}, {u"AB", u"AB"}));
    ASSERT_EQ(check.faults.size(), 1u);
    EXPECT_NE(check.faults[0].find("appears twice"), std::string::npos);
}

TEST(CheckBoard, WordsThatCannotBeTracedAreAFault) {
    // The letters match, but the empty middle row puts A two rows from C and B two rows from D, so
    // neither word has touching tiles.
    const BoardCheck check = CheckBoard(DrawBoard("T", {"AC", "BD"}, {u"AB", u"..", u"CD"}));
    ASSERT_EQ(check.faults.size(), 1u);
    EXPECT_EQ(check.faults[0],
              "the words cannot be traced as chains of touching tiles that use every used tile "
              "once");
}

}  // namespace
}  // namespace boardgen
