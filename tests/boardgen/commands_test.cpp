/*
 * Runs the boardgen command line inside the test process and checks its version, its help, its
 * quiet mode and how it reads options. RunCommand returns the exit code with the captured output
 * and error text, so nothing is printed. The help tests need no files; the others write small
 * boards to a temporary folder and pass their paths to validate. Exit codes carry much of the
 * meaning: 0 for success, 1 for a board with faults, 2 for input that cannot be used.
 */
#include "boardgen/commands.h"

#include <gtest/gtest.h>

#include "boardgen_fixtures.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace boardgen {
namespace {

using testing::DrawBoard;
using testing::Lines;
using testing::RunCommand;

TEST(BoardgenCommandLine, TellsItsVersion) {
    // rfind with position 0 looks only at the start of the text, so a result of 0 means "begins
    // with".
    const auto run = RunCommand({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    // As GNU programs tell it: the name and version, then the copyright and the licence.
    EXPECT_EQ(run.out.rfind(std::string("boardgen (CNY Play) ") + CNY_TEST_VERSION + "\n", 0), 0u)
        << run.out;
    // The leading newline makes sure the words begin a line of their own.
    EXPECT_NE(run.out.find("\nCopyright (C) "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nLicense "), std::string::npos) << run.out;
}

TEST(BoardgenCommandLine, EveryCommandHasItsOwnHelp) {
    for (const char* command :
         {"generate", "batch", "catalogue", "reseed", "validate", "show", "daily"}) {
        for (const std::vector<std::string>& asked : {std::vector<std::string>{command, "--help"},
                                                      {command, "-h"},
                                                      {"help", command},
                                                      {command, "some-file", "--help"}}) {
            // The last form names a file that does not exist: help must win before the arguments
            // are looked at.
            const auto run = RunCommand(asked);
            EXPECT_EQ(run.exitCode, 0) << command << run.err;
            const std::vector<std::string> lines = Lines(run.out);
            ASSERT_GE(lines.size(), 2u) << command;
            EXPECT_EQ(lines[1].rfind(std::string("  ") + command + " ", 0), 0u) << lines[1];
            // show is left out because its own help holds the very line searched for. Wrapping the
            // literal in a string compares the text; two char pointers would compare addresses.
            if (command != std::string("show")) {
                EXPECT_EQ(run.out.find("  show FILE"), std::string::npos)
                    << command << ": only its own lines, not the whole usage";
            }
        }
    }
    const auto all = RunCommand({"--help"});
    EXPECT_EQ(all.exitCode, 0);
    EXPECT_NE(all.out.find("  generate --id ID"), std::string::npos);
    EXPECT_NE(all.out.find("  daily YYYY-MM-DD"), std::string::npos);
}

class QuietCommands : public ::testing::Test {
protected:
    // The file is named after the board's id, and the path is returned as text, ready to be an
    // argument.
    std::string Write(const WordBoard& board) {
        const std::filesystem::path file = folder_ / (board.id + ".csv");
        EXPECT_TRUE(cny::WriteTextFileAtomic(file, *Utilities::FormatBoardFile(board)));
        return file.string();
    }
    cny::testing::TempFolder folder_;
};

TEST_F(QuietCommands, QuietLeavesOnlyTheFaults) {
    const std::string sound = Write(DrawBoard("Demo_0", {"AB", "CD"}, {u"AB", u"DC"}));
    // 恭 lies in the top left corner and 喜 at the right end of the row below, two columns apart, so
    // 恭喜 cannot be traced over touching tiles; 發財 fails the same way.
    const std::string swapped =
        Write(DrawBoard("S_0", {"恭喜", "發財", "紅包"}, {u"恭.發", u"財.喜", u"紅包."}));
    // The option must work both before and after the command's name.
    for (const std::vector<std::string>& quiet :
         {std::vector<std::string>{"--quiet", "validate", sound, swapped},
          {"validate", "--quiet", sound, swapped}}) {
        const auto run = RunCommand(quiet);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(
            Lines(run.out),
            (std::vector<std::string>{swapped + ": the words cannot be traced as chains of "
                                                "touching tiles that use every used tile once"}));
    }
    const auto soundOnly = RunCommand({"validate", "--quiet", sound});
    EXPECT_EQ(soundOnly.exitCode, 0);
    EXPECT_EQ(soundOnly.out, "");
    const auto loud = RunCommand({"validate", sound});
    EXPECT_EQ(Lines(loud.out).size(), 2u) << "the summary, without --quiet";
}

TEST_F(QuietCommands, OptionsTakeEqualsAndDoubleDashEndsThem) {
    const std::string sound = Write(DrawBoard("Demo_0", {"AB", "CD"}, {u"AB", u"DC"}));
    const std::string catalogue = (folder_ / "catalogue.json").string();
    ASSERT_TRUE(cny::WriteTextFileAtomic(
        catalogue,
        R"({"categories": [{"name": "Demo", "description": "d", "icon": "i",
            "levels": [{"words": ["AB", "CD"]}]}]})"));
    // The board's id, Demo_0, is the category's name and the level's index, so the file matches
    // the catalogue's first level and its words.
    const auto run = RunCommand({"validate", "--catalogue=" + catalogue, "--", sound});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // After "--" even a name that looks like an option is a file to check.
    const auto dashed = RunCommand({"validate", "--", "--quiet"});
    EXPECT_EQ(dashed.exitCode, 2);
    EXPECT_NE(dashed.err.find("no such board file or folder: --quiet"), std::string::npos)
        << dashed.err;
}

}  // namespace
}  // namespace boardgen
