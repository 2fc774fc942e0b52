/*
 * Checks that the daily command writes one board file for each date, equal to what the game's own
 * generator gives for that date, and that wrong input is refused. The first test runs the command
 * and then calls MakeDailyBoard with the same bank and dates, so it holds only while the generator
 * depends on nothing else. The second goes through a table of bad arguments and looks for the
 * expected words in the error text.
 */
#include "boardgen/daily_command.h"

#include <gtest/gtest.h>

#include <fstream>

#include "boardgen_fixtures.h"
#include "boards/daily_board.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace boardgen {
namespace {

using testing::CommandRun;
using testing::Lines;
using testing::RunCommand;

const std::string kBank = std::string(CNY_TEST_ASSETS_DIR) + "/puzzle/word_bank.tsv";

TEST(DailyCommand, WritesOneBoardFileADayNamedByItsDateExactlyAsTheGameMakesIt) {
    cny::testing::TempFolder folder;
    const CommandRun run = RunCommand(
        {"daily", "2027-02-27", "--days", "3", "--out", folder.path().string(), "--bank", kBank});
    ASSERT_EQ(run.exitCode, kExitSuccess) << run.err;
    const WordBank bank = *LoadWordBank(kBank).bank;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    // Three days from 27 February cross the end of the month; 2027 is not a leap year, so 1 March
    // follows the 28th.
    const std::vector<std::string> dates = {"2027-02-27", "2027-02-28", "2027-03-01"};
    for (std::size_t d = 0; d < dates.size(); ++d) {
        const DailyOutcome made = MakeDailyBoard(bank, *CalendarDate::Parse(dates[d]));
        ASSERT_TRUE(made.daily);
        const std::optional<std::string> written = cny::ReadTextFile(folder / (dates[d] + ".csv"));
        ASSERT_TRUE(written) << dates[d];
        EXPECT_EQ(*written, *Utilities::FormatBoardFile(made.daily->board));
        const std::string size = std::to_string(made.daily->board.size);
        EXPECT_TRUE(lines[d].starts_with(dates[d] + ": " + size + "x" + size + ", theme " +
                                         made.daily->themeKey))
            << lines[d];
        EXPECT_NE(lines[d].find(" ms, cannot be blocked"), std::string::npos) << lines[d];
    }
    // Counts the folder's entries: three days must leave three files and nothing beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              3);
}

TEST(DailyCommand, RefusesWrongInputAndWritesNothing) {
    cny::testing::TempFolder folder;
    const std::filesystem::path faultyBank = folder / "bank.txt";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // command reads it. The fault is on the second line, a word of one letter, and the expected
    // error names that line.
    std::ofstream(faultyBank) << "@a\t甲\tA\n福\tboth\tfortune\n";
    const std::string out = (folder / "out").string();
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{"daily"}, "daily needs exactly one date"},
        {{"daily", "2027-01-03", "2027-01-04"}, "daily needs exactly one date"},
        {{"daily", "2027-02-29"}, "\"2027-02-29\" is not a date written YYYY-MM-DD"},
        {{"daily", "03/01/2027"}, "is not a date"},
        {{"daily", "2027-01-03", "--days", "0"}, "--days"},
        {{"daily", "2027-01-03", "--days", "many"}, "--days"},
        {{"daily", "2027-01-03", "--bank", faultyBank.string()}, "line 2: \"福\" has 1"},
        {{"daily", "2027-01-03", "--colour"}, "--colour"},
    };
    // Each case is copied, not referenced, because the --out option is added to its arguments.
    for (Case c : cases) {
        c.arguments.insert(c.arguments.end(), {"--out", out});
        const CommandRun run = RunCommand(c.arguments);
        EXPECT_EQ(run.exitCode, kExitBadInput) << c.error;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(folder / "out" / "2027-01-03.csv")) << c.error;
    }
}

}  // namespace
}  // namespace boardgen
