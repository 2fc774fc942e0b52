#include "boards/board_trace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "boards/drawn_board.h"

namespace {

using test::DrawBoard;
using test::ToLetters;

TraceResult Trace(const WordBoard& board, TraceLimits limits = {}) {
    const std::vector<std::u16string> words = ToLetters(board.words);
    // TraceGrid::Of returns an optional that is dereferenced here, so the board must be one it
    // accepts; the 121-tile board below goes to Of directly.
    return TraceWords(*TraceGrid::Of(board), words, limits);
}

// An independent look at a trace: each chain spells its word over touching tiles, no tile twice,
// every playable tile covered.
void ExpectSoundTrace(const WordBoard& board, const TraceResult& trace) {
    ASSERT_EQ(trace.outcome, TraceOutcome::Traced);
    const std::vector<std::u16string> words = ToLetters(board.words);
    ASSERT_EQ(trace.chains.size(), words.size());
    std::set<std::int32_t> covered;
    for (std::size_t w = 0; w < words.size(); ++w) {
        const std::vector<std::int32_t>& chain = trace.chains[w];
        ASSERT_EQ(chain.size(), words[w].size());
        for (std::size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(board.wordTiles[chain[i]].letter, words[w][i]);
            EXPECT_TRUE(covered.insert(chain[i]).second) << "tile " << chain[i] << " twice";
            if (i > 0) {
                // Row and column are compared separately because neighbouring numbers need not
                // touch: with a side of 3, tiles 2 and 3 lie two columns apart. A step that stays
                // on its tile passes here but fails the insert above.
                const int rows = std::abs(chain[i] / board.size - chain[i - 1] / board.size);
                const int columns = std::abs(chain[i] % board.size - chain[i - 1] % board.size);
                EXPECT_TRUE(rows <= 1 && columns <= 1) << "steps must touch";
            }
        }
    }
    for (std::int32_t tile = 0; tile < static_cast<std::int32_t>(board.wordTiles.size()); ++tile) {
        EXPECT_EQ(covered.contains(tile), board.wordTiles[tile].used) << "tile " << tile;
    }
}

TEST(TraceWords, FindsTheWordsOfTheBoardFileExample) {
    // Demo_0,2,AB_CD,11A11B11D11C: A, B in row 0 and D, C in row 1.
    const WordBoard board = DrawBoard("Demo_0", {"AB", "CD"}, {u"AB", u"DC"});
    const TraceResult trace = Trace(board);
    ExpectSoundTrace(board, trace);
    EXPECT_EQ(trace.chains[0], (std::vector<std::int32_t>{0, 1}));
    // The chain follows the spelling, not the tile order: C is tile 3 and D is tile 2.
    EXPECT_EQ(trace.chains[1], (std::vector<std::int32_t>{3, 2}));
}

TEST(TraceWords, BacktracksPastAWrongFirstGuessAndSkipsUnusedTiles) {
    // "恭喜" could start at either 恭; only the lower one leaves 發財 and 恭賀 a way through.
    const WordBoard board =
        DrawBoard("B", {"恭喜", "發財", "恭賀"}, {u"恭賀.", u"喜發.", u"恭財."});
    // With 恭喜 on tiles 0 and 3, 恭賀 would need 6 and 1, which are two rows apart. With 恭喜 on 6 and
    // 3, the rest fits as 4, 7 and 0, 1.
    ExpectSoundTrace(board, Trace(board));
}

TEST(TraceWords, WordsThatRepeatALetterUseDistinctTiles) {
    const WordBoard board =
        DrawBoard("R", {"年年有餘", "歡歡喜喜"}, {u"年年歡歡", u"餘有喜喜", u"....", u"...."});
    ExpectSoundTrace(board, Trace(board));
}

TEST(TraceWords, AManyWaysBoardOfOneLetterIsStillDecided) {
    const std::u16string row(6, u'A');
    const WordBoard board =
        DrawBoard("Same", std::vector<std::string>(9, "AAAA"), std::vector<std::u16string>(6, row));
    // Nine words of four letters cover all 36 tiles, and any chain of four spells any word, so the
    // number of ways is the difficulty. The default limits have to be enough.
    ExpectSoundTrace(board, Trace(board));
}

TEST(TraceWords, ASwappedTileBreaksTheChains) {
    // 恭喜 and 發財 each fill one column; swapping 喜 and 財 leaves both words split.
    const WordBoard sound =
        DrawBoard("S", {"恭喜", "發財", "紅包"}, {u"恭.發", u"喜.財", u"紅包."});
    ExpectSoundTrace(sound, Trace(sound));
    const WordBoard swapped =
        DrawBoard("S", {"恭喜", "發財", "紅包"}, {u"恭.發", u"財.喜", u"紅包."});
    // The letters still add up, so touching alone decides: 恭 on 0 and 喜 on 5 are two columns
    // apart, and so are 發 on 2 and 財 on 3.
    EXPECT_EQ(Trace(swapped).outcome, TraceOutcome::Untraceable);
}

TEST(TraceWords, ManyWaysAroundATileGroupNoWordsFitAreDecidedAtOnce) {
    // Two groups of 21 tiles, apart: ten AAAA and one AA add up to 42 letters, but no words
    // together make 21. Trying every way to lay the words over one group ran to the step bound
    // and gave up; within the default bound the tracer now says no.
    const std::u16string row = u"AAA.AAA";
    std::vector<std::string> words(10, "AAAA");
    words.push_back("AA");
    const WordBoard board = DrawBoard("Apart", words, std::vector<std::u16string>(7, row));
    EXPECT_EQ(Trace(board).outcome, TraceOutcome::Untraceable);
    // One AA split into two A lets each group take five AAAA and one A.
    words.back() = "A";
    words.push_back("A");
    const WordBoard split = DrawBoard("Apart", words, std::vector<std::u16string>(7, row));
    ExpectSoundTrace(split, Trace(split));
}

// A board drawn from its rows, and what tracing it must come to.
struct TraceCase {
    const char* name;
    std::vector<std::string> words;
    std::vector<std::u16string> rows;
    TraceOutcome outcome;
};

// Each case traces to its outcome within the default bound, and a trace found is sound.
void ExpectTraces(const std::vector<TraceCase>& cases) {
    for (const TraceCase& c : cases) {
        const WordBoard board = DrawBoard(c.name, c.words, c.rows);
        const TraceResult trace = Trace(board);
        EXPECT_EQ(trace.outcome, c.outcome) << c.name;
        EXPECT_LE(trace.steps, TraceLimits{}.maximumSteps) << c.name;
        if (c.outcome == TraceOutcome::Traced) {
            ExpectSoundTrace(board, trace);
        }
    }
}

TEST(TraceWords, BoardsOfTwoLettersAreTracedSoundly) {
    const std::vector<TraceCase> cases = {
        {"stripes",
         {"ABAB", "BABA", "ABBA", "BAAB"},
         {u"ABAB", u"BABA", u"ABBA", u"BAAB"},
         TraceOutcome::Traced},
        {"checks",
         {"ABABA", "BABAB", "ABAB", "BABA", "AB"},
         {u"ABABA", u"BABAB", u"ABABA", u"BABAB", u"....."},
         TraceOutcome::Traced},
        // The letters add up, but the B in the corner touches no tile at all.
        {"cornered B", {"AAA", "AB", "A"}, {u"AAA", u"A..", u"A.B"}, TraceOutcome::Untraceable},
    };
    ExpectTraces(cases);
}

TEST(TraceWords, SevenBySevenBoardsOfFewLettersAreDecidedWithinTheBound) {
    // Positions of generated boards after a player took one chain, each of which the search
    // used to give up on (about 250,000 and 290,000 steps before it decided them).
    const std::vector<TraceCase> cases = {
        {"two letters, traceable",
         {"AA", "BAAA", "AAA", "BAA", "BB", "AB", "ABA", "BBB", "BBAA", "ABBA", "BAB", "BBA", "BA",
          "ABAB", "BABA"},
         {u"AABAA.B", u"BAAB..A", u"ABBBAAB", u"BBAAAAB", u"BBAAAAB", u"BABAABA", u"BBBABBA"},
         TraceOutcome::Traced},
        {"four letters, untraceable",
         {"ADC", "DBAB", "CC", "ADCD", "CB", "BDBA", "CBA", "AABA", "CCCB", "DBA", "BA", "DD",
          "BCD", "DC", "BBDC"},
         {u"ADDABCD", u"ACABDDA", u"DBACABC", u"BACCDCD", u"BABABCC", u"CDDB.BB", u"CCB..DB"},
         TraceOutcome::Untraceable},
    };
    ExpectTraces(cases);
}

TEST(TraceWords, UntraceableWhenTheLettersDoNotAddUp) {
    const WordBoard board = DrawBoard("C", {"AB"}, {u"AB", u"C."});
    EXPECT_EQ(Trace(board).outcome, TraceOutcome::Untraceable);
    // Zero letters for zero playable tiles do add up, yet Untraceable is expected and not a trace
    // with an empty chain.
    const WordBoard empty = DrawBoard("E", {""}, {u"."});
    EXPECT_EQ(Trace(empty).outcome, TraceOutcome::Untraceable);
}

TEST(TraceWords, GivesUpRatherThanRunningPastItsLimits) {
    const std::u16string row(6, u'A');
    const WordBoard board =
        DrawBoard("Same", std::vector<std::string>(9, "AAAA"), std::vector<std::u16string>(6, row));
    EXPECT_EQ(Trace(board, {.maximumSteps = 3}).outcome, TraceOutcome::TooLarge);
    const std::u16string wide(11, u'A');
    const WordBoard large = DrawBoard("Large", std::vector<std::string>(11, "AAAAAAAAAAA"),
                                      std::vector<std::u16string>(11, wide));
    EXPECT_FALSE(TraceGrid::Of(large).has_value()) << "121 tiles are beyond the tracer";
}

TEST(TraceWords, TracesOverTheOpenTilesOnly) {
    // With 恭喜 taken over the upper 恭, 發財 and 恭賀 no longer fit the tiles left.
    const WordBoard board =
        DrawBoard("B", {"恭喜", "發財", "恭賀"}, {u"恭賀.", u"喜發.", u"恭財."});
    TraceGrid grid = *TraceGrid::Of(board);
    const std::vector<std::u16string> rest = {u"發財", u"恭賀"};
    grid.open.Erase(0);
    grid.open.Erase(3);
    EXPECT_EQ(TraceWords(grid, rest).outcome, TraceOutcome::Untraceable);
    // The erased tiles must be open again, so the grid is built anew. Taking 6 and 3 this time
    // leaves 0, 1, 4 and 7.
    grid = *TraceGrid::Of(board);
    grid.open.Erase(6);
    grid.open.Erase(3);
    const TraceResult traced = TraceWords(grid, rest);
    ASSERT_EQ(traced.outcome, TraceOutcome::Traced);
    EXPECT_EQ(traced.chains[0], (Chain{4, 7}));
    EXPECT_EQ(traced.chains[1], (Chain{0, 1}));
}

TEST(TraceWords, LettersThatDoNotAddUpFailWithoutSearching) {
    // No step is allowed, so only the letter count can decide.
    const WordBoard board = DrawBoard("C", {"AB", "CD"}, {u"AB", u"DC"});
    const TraceGrid grid = *TraceGrid::Of(board);
    const TraceLimits noSteps{.maximumSteps = 0};
    const std::vector<std::u16string> wrongLetter = {u"AB", u"CE"};
    const std::vector<std::u16string> tooLong = {u"AB", u"CDD"};
    const std::vector<std::u16string> sound = {u"AB", u"CD"};
    EXPECT_EQ(TraceWords(grid, wrongLetter, noSteps).outcome, TraceOutcome::Untraceable);
    EXPECT_EQ(TraceWords(grid, tooLong, noSteps).outcome, TraceOutcome::Untraceable);
    // The control: these letters match the tiles, so a search is needed and the zero step limit
    // ends it.
    EXPECT_EQ(TraceWords(grid, sound, noSteps).outcome, TraceOutcome::TooLarge);
}

TEST(TraceWords, RememberingNothingStillDecidesExactly) {
    const WordBoard board =
        DrawBoard("B", {"恭喜", "發財", "恭賀"}, {u"恭賀.", u"喜發.", u"恭財."});
    ExpectSoundTrace(board, Trace(board, {.maximumRemembered = 0}));
}

TEST(ForEachChain, VisitsEveryChainThatSpellsTheWordAndStopsWhenAsked) {
    const WordBoard board =
        DrawBoard("B", {"恭喜", "發財", "恭賀"}, {u"恭賀.", u"喜發.", u"恭財."});
    const TraceGrid grid = *TraceGrid::Of(board);
    std::vector<Chain> chains;
    ForEachChain(grid, u"恭喜", [&](const Chain& chain) {
        chains.push_back(chain);
        return true;
    });
    EXPECT_EQ(chains, (std::vector<Chain>{{0, 3}, {6, 3}}));
    int visits = 0;
    // The callback returns whether to go on. Its first call gives 1 < 1, which is false, so the
    // second chain {6, 3} is not visited.
    ForEachChain(grid, u"恭喜", [&](const Chain&) { return ++visits < 1; });
    EXPECT_EQ(visits, 1);
}

}  // namespace
