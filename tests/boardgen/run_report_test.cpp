/*
 * Checks the two kinds of text a run shows: the summary table at its end, compared line by line,
 * and the progress line during it. The progress line gets a terminal stream and a plain stream,
 * and string streams stand in for both so that control sequences can be compared exactly.
 */
#include "boardgen/run_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "boardgen/console.h"
#include "boardgen/text_checks.h"
#include "boardgen_fixtures.h"

namespace boardgen {
namespace {

TEST(FormatSummaryTable, ColumnsLineUpWhateverTheCharacters) {
    RunReport report;
    // Exactly halfway between two printed values, 12.25 comes out as 12.2 in the last line, while
    // 250.126 rounds up to 250.13.
    report.wallMilliseconds = 12.25;
    const auto entry = [](std::string id, std::int32_t size, std::vector<std::string> words,
                          double milliseconds, std::int32_t restarts, std::int32_t seed,
                          bool succeeded) {
        ReportEntry made;
        made.id = std::move(id);
        made.size = size;
        made.words = std::move(words);
        made.milliseconds = milliseconds;
        made.restarts = restarts;
        made.seed = seed;
        made.succeeded = succeeded;
        return made;
    };
    report.entries.push_back(entry("華語新年歌_10", 6, {"a", "b"}, 1.5, 2, 123456, true));
    report.entries.push_back(entry("X_1", 2, {"a"}, 250.126, 0, -7, false));
    const std::vector<std::string> lines = testing::Lines(FormatSummaryTable(report));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "id             size  words      ms  restarts    seed  result");
    EXPECT_EQ(lines[1], "華語新年歌_10   6x6      2    1.50         2  123456  ok");
    EXPECT_EQ(lines[2], "X_1             2x2      1  250.13         0      -7  FAILED");
    EXPECT_EQ(lines[3], "2 boards, 1 failed, 2 restarts, 12.2 ms in all");
    // The header ends in "result" with six columns and this row in "ok" with two, hence the
    // difference of 4.
    EXPECT_EQ(DisplayWidth(lines[1]), DisplayWidth(lines[0]) - 4);
}

TEST(ProgressLine, RewritesOneLineOnATerminalAtMostFourTimesASecondAndClearsIt) {
    std::ostringstream terminal;
    std::ostringstream plain;
    {
        // The inner scope destroys the line before the text is read, which accounts for the final
        // clearing sequence. The first state draws at 1.25 s; 1.3 and 1.45 come too soon, and 1.5
        // is a full 250 ms later, so it draws.
        ProgressLine line(&terminal, &plain);
        for (const GenerationProgress& state :
             {GenerationProgress{3, 60, 1.25, 2}, GenerationProgress{4, 60, 1.3, 2},
              GenerationProgress{5, 60, 1.45, 2}, GenerationProgress{6, 60, 1.5, 3}}) {
            line.Show(FormatProgressLine(state), state.elapsedSeconds);
        }
    }
    EXPECT_EQ(
        terminal.str(),
        "\r\x1b[K3/60 boards  1.2 s  2 restarts\r\x1b[K6/60 boards  1.5 s  3 restarts\r\x1b[K")
        << "the states 50 and 200 ms after a redraw wait";
    EXPECT_EQ(plain.str(), "") << "a terminal gets no plain line";
}

TEST(ProgressLine, WithoutATerminalWritesTheLastStateOnceAsAPlainLine) {
    std::ostringstream plain;
    {
        // A null terminal selects plain output, where the state 0/2 must leave no trace.
        ProgressLine line(nullptr, &plain);
        line.Show(FormatProgressLine({0, 2, 0.0, 0}), 0.0);
        line.Show(FormatProgressLine({2, 2, 3.0, 1}), 3.0);
    }
    EXPECT_EQ(plain.str(), "2/2 boards  3.0 s  1 restarts\n");
}

}  // namespace
}  // namespace boardgen
