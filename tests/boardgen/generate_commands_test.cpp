/*
 * Tests the commands that make boards: generate for one, batch for a list, catalogue for the
 * game's levels. Each test writes its input to a temporary folder, runs the command in the test
 * process with captured output, then reads back the board files and, in some tests, the JSON
 * stats. Generated boards are judged by CheckBoard or by comparing two runs with one seed, not
 * against a stored layout. Failing runs are also checked for what they leave behind, which should
 * be no board at all.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "boardgen/board_check.h"
#include "boardgen_fixtures.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace boardgen {
namespace {

using testing::Lines;
using testing::RunCommand;

class GeneratingCommands : public ::testing::Test {
protected:
    // The fixture only names this folder and does not create it, so most tests also show that the
    // command makes it when needed.
    std::string Out() const { return (folder_ / "out").string(); }
    std::string Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = folder_ / name;
        EXPECT_TRUE(cny::WriteTextFileAtomic(file, text));
        return file.string();
    }
    // Dereferences without a check, so call it only after the run is known to have succeeded.
    WordBoard ReadBoard(const std::string& id) const {
        return *Utilities::ParseBoardFile(
            *cny::ReadTextFile(std::filesystem::path(Out()) / (id + ".csv")));
    }
    // Lists the output folder's file names. With an error code given, a missing folder yields an
    // empty range instead of an exception, so "nothing written" holds whether or not the folder
    // was made. Sorting is needed because directory order is unspecified.
    std::vector<std::string> Written() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(Out(), error)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    cny::testing::TempFolder folder_;
};

TEST_F(GeneratingCommands, GenerateWritesOneSoundBoardAndPrintsItsPath) {
    const auto run = RunCommand(
        {"generate", "--id", "Demo_0", "--words", "恭喜,發財,紅包", "--seed", "5", "--out", Out()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // The four lines are the header, the board's row, the totals and the path of the file.
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_EQ(lines[0].substr(0, 2), "id");
    // Three words of two letters need six tiles: a 2x2 board has four, so 3x3 it is.
    EXPECT_EQ(lines[1].rfind("Demo_0   3x3      3  ", 0), 0u) << lines[1];
    EXPECT_TRUE(lines[1].ends_with("  0     5  ok")) << "no restart, seed 5: " << lines[1];
    EXPECT_TRUE(lines[2].starts_with("1 board, 0 failed, 0 restarts, ")) << lines[2];
    EXPECT_EQ(lines[3], Out() + "/Demo_0.csv");
    const WordBoard board = ReadBoard("Demo_0");
    EXPECT_EQ(board.words, (std::vector<std::string>{"恭喜", "發財", "紅包"}));
    EXPECT_TRUE(CheckBoard(board).faults.empty());
}

TEST_F(GeneratingCommands, BadInputWritesNothingAndExitsTwoWithOneLine) {
    // The first line is good and the second repeats a word; the whole batch must be refused, so
    // board A may not appear either.
    const std::string batch = Write("bad.tsv", "A\t恭喜,發財\nB\t紅包,紅包\n");
    // A plain file standing where the output folder would have to be.
    const std::string occupied = Write("occupied", "not a folder");
    // Among the words, 𠀀 lies outside the Basic Multilingual Plane and takes two UTF-16 units. The
    // id with a byte order mark is split into two literals because the A would otherwise be read
    // as a further digit of the hex escape.
    const std::vector<std::vector<std::string>> cases = {
        {"generate", "--id", "A", "--words", "恭喜,,發財"},
        {"generate", "--id", "A", "--words", "恭_喜"},
        {"generate", "--id", "A", "--words", "恭\"喜"},
        {"generate", "--id", "A", "--words", "恭\\喜"},
        {"generate", "--id", "A", "--words", "𠀀喜"},
        {"generate", "--id", "A", "--words", "恭喜,恭喜"},
        {"generate", "--id", "../A", "--words", "恭喜"},
        {"generate", "--id",
         "\xEF\xBB\xBF"
         "A",
         "--words", "恭喜"},
        {"generate", "--words", "恭喜"},
        {"generate", "--id", "A", "--words", "恭喜", "--seed", "x"},
        {"generate", "--id", "A", "--words", "恭喜", "--restart-ms", "5", "--no-restart"},
        {"generate", "--id", "A", "--words", "恭喜", "--restart-ms", "-1"},
        {"generate", "--id", "A", "--words", "恭喜", "--max-restarts", "3", "--no-restart"},
        {"generate", "--id", "A", "--words", "恭喜", "--max-restarts", "-1"},
        {"batch", batch},
        {"batch", (folder_ / "missing.tsv").string()},
        {"batch", batch, "--jobs", "0"},
        {"catalogue", Write("empty.json", "")},
        {"catalogue", Write("bad.json", R"({"categories": [{"name": "A"}]})")},
        {"catalogue", (folder_ / "missing.json").string()},
        {"catalogue"},
        {"frobnicate"},
        {},
    };
    for (std::vector<std::string> arguments : cases) {
        // The empty command line and the unknown command go in as they are, so that their error is
        // not about an option.
        if (!arguments.empty() && arguments[0] != "frobnicate") {
            arguments.insert(arguments.end(), {"--out", Out()});
        }
        const auto run = RunCommand(arguments);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
        EXPECT_EQ(run.err.rfind("boardgen: error: ", 0), 0u) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    // Kept out of the table because this case needs its own --out.
    EXPECT_EQ(RunCommand({"generate", "--id", "A", "--words", "恭喜", "--out", occupied}).exitCode,
              2);
    EXPECT_TRUE(Written().empty());
}

TEST_F(GeneratingCommands, WordsThatCannotFitFailAfterTheMostRestartsInsteadOfRunningForEver) {
    // Ten words of a hundred letters: no attempt ever finishes within a millisecond.
    std::vector<std::string> words;
    for (char letter = 'A'; letter < 'A' + 10; ++letter) {
        // A thousand letters in all need a board of at least 32x32, as 31 * 31 = 961 is too few.
        words.push_back(std::string(100, letter));
    }
    std::string list;
    for (const std::string& word : words) {
        // The comma goes before each word but the first, since an empty entry in the list is
        // refused as bad input.
        list += (list.empty() ? "" : ",") + word;
    }
    struct Case {
        std::vector<std::string> limit;
        std::string reason;
    };
    // The second case passes no limit and so pins the default of 100 restarts.
    const Case cases[] = {
        {{"--max-restarts", "3"}, "given up after 3 restarts"},
        {{}, "given up after 100 restarts"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"generate",     "--id", "Long_0", "--words", list,
                                              "--restart-ms", "1",    "--out",  Out()};
        arguments.insert(arguments.end(), c.limit.begin(), c.limit.end());
        const auto run = RunCommand(arguments);
        // Well-formed input for which no board was found exits with 1; 2 is kept for bad input.
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find("no board found for Long_0"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        // The board still gets its row in the summary, marked as failed, although no file is
        // written.
        EXPECT_NE(run.out.find("FAILED"), std::string::npos) << run.out;
    }
    EXPECT_TRUE(Written().empty());
}

TEST_F(GeneratingCommands, BatchWritesEveryBoardAndItsStats) {
    const std::string batch = Write(
        "boards.tsv", "One_0\t恭喜,發財\nOne_1\t迎春,花開,春風\nOne_2\t新年快樂,紅包,舞獅,煙花\n");
    const std::string stats = (folder_ / "stats.json").string();
    const auto run = RunCommand(
        {"batch", batch, "--out", Out(), "--jobs", "2", "--seed", "9", "--stats", stats});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Written(), (std::vector<std::string>{"One_0.csv", "One_1.csv", "One_2.csv"}));
    const auto document = nlohmann::json::parse(*cny::ReadTextFile(stats));
    EXPECT_EQ(document["command"], "batch");
    EXPECT_EQ(document["jobs"], 2);
    // No --restart-ms was given, so this is the default.
    EXPECT_EQ(document["restart_ms"], 1000);
    ASSERT_EQ(document["boards"].size(), 3u);
    // The stats keep the order of the batch file even with two jobs, so index 2 is One_2 whichever
    // board was done first.
    const auto& last = document["boards"][2];
    EXPECT_EQ(last["id"], "One_2");
    // The words have 4 + 2 + 2 + 2 = 10 letters, one more than a 3x3 board holds, so the side is
    // 4.
    EXPECT_EQ(last["size"], 4);
    EXPECT_EQ(last["words"], (nlohmann::json{"新年快樂", "紅包", "舞獅", "煙花"}));
    EXPECT_EQ(last["result"], "ok");
    EXPECT_EQ(last["file"], Out() + "/One_2.csv");
    EXPECT_TRUE(last.contains("seed") && last.contains("ms") && last.contains("restarts"));
    for (const std::string id : {"One_0", "One_1", "One_2"}) {
        EXPECT_TRUE(CheckBoard(ReadBoard(id)).faults.empty()) << id;
    }
}

TEST_F(GeneratingCommands, WithoutOutBoardsGoToTheCurrentFolder) {
    // The folder must exist before it can become the current one.
    std::filesystem::create_directories(Out());
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(Out());
    const auto run =
        RunCommand({"generate", "--id", "Here_0", "--words", "恭喜,發財", "--seed", "5"});
    // The current folder belongs to the whole process. It is put back before the first ASSERT,
    // which could leave the test early and strand later tests in a folder that is about to be
    // deleted.
    std::filesystem::current_path(before);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Written(), std::vector<std::string>{"Here_0.csv"});
}

TEST_F(GeneratingCommands, TheInstalledGamesDataIsNeverWritten) {
    const std::filesystem::path installed = folder_ / "share" / "cnyplay";
    std::filesystem::create_directories(installed / "Resources" / "Boards");
    const std::string catalogue = (installed / "puzzle" / "catalogue.json").string();
    ASSERT_TRUE(cny::WriteTextFileAtomic(
        catalogue, R"({"categories": [{"name": "A", "description": "d", "icon": "i",
                       "levels": [{"words": ["恭喜", "發財"]}]}]})"));
    const std::string inside = (installed / "Resources" / "Boards").string();
    // The second path goes up and down again through "..", so it has to be resolved before it is
    // compared. The reseed case is refused although its --out lies elsewhere, because the
    // catalogue it is given is the installed one.
    const std::vector<std::vector<std::string>> cases = {
        {"generate", "--id", "X_0", "--words", "恭喜,發財", "--out", inside},
        {"generate", "--id", "X_0", "--words", "恭喜,發財", "--out",
         (installed / "Resources" / ".." / "Resources" / "Boards").string()},
        {"catalogue", catalogue, "--out", installed.string()},
        {"reseed", catalogue, "--out", Out()},
    };
    for (const auto& arguments : cases) {
        // The installed folder is handed over as the console's installed data; without it these
        // would be ordinary folders.
        const auto run = RunCommand(arguments, installed);
        EXPECT_EQ(run.exitCode, 2) << arguments.back();
        EXPECT_NE(run.err.find("is in the installed game's data"), std::string::npos) << run.err;
        EXPECT_TRUE(std::filesystem::is_empty(inside)) << arguments.back();
    }
    // The same catalogue may be read as long as the boards go somewhere else.
    const auto elsewhere = RunCommand({"catalogue", catalogue, "--out", Out()}, installed);
    EXPECT_EQ(elsewhere.exitCode, 0)
        << "reading the installed catalogue is fine: " << elsewhere.err;
}

TEST_F(GeneratingCommands, ABatchWithoutASeedSaysTheSeedThatRepeatsIt) {
    const std::string batch = Write("boards.tsv", "One_0\t恭喜,發財\nOne_1\t迎春,花開,春風\n");
    // Restarts depend on elapsed milliseconds, so a slower run could restart where a faster one
    // did not. With --no-restart the seed alone decides the board.
    const auto run = RunCommand({"batch", batch, "--out", Out(), "--no-restart"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string said = "boardgen: batch: seed ";
    const std::size_t at = run.err.find(said);
    ASSERT_NE(at, std::string::npos) << run.err;
    // Takes the text between "seed " and the next space: from "seed 42 (--seed 42 repeats this
    // run)" it cuts "42".
    const std::string seed =
        run.err.substr(at + said.size(), run.err.find(' ', at + said.size()) - at - said.size());
    EXPECT_NE(run.err.find("(--seed " + seed + " repeats this run)"), std::string::npos) << run.err;
    // Without a terminal the progress ends as one plain line.
    EXPECT_NE(run.err.find("2/2 boards  "), std::string::npos) << run.err;
    // Read before the second run, which writes to the same file.
    const std::string first = *Utilities::FormatBoardFile(ReadBoard("One_1"));
    const auto again =
        RunCommand({"batch", batch, "--out", Out(), "--no-restart", "--seed", seed, "--quiet"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(*Utilities::FormatBoardFile(ReadBoard("One_1")), first);
    EXPECT_EQ(again.err, "") << "--quiet: no seed line, no progress";
    EXPECT_EQ(again.out, "") << "--quiet: no summary table";
}

TEST_F(GeneratingCommands, CatalogueNamesBoardsByLevelAndPinnedSeedsReproduceThem) {
    const std::string catalogue = Write("catalogue.json", R"({"categories": [
        {"name": "華語新年歌", "description": "d", "icon": "i", "levels": [
            {"words": ["恭喜", "發財"], "seed": 11},
            {"words": ["財神", "元寶", "金銀", "發財", "招財"], "seed": 2024}]},
        {"name": "Other Songs", "description": "d", "icon": "i", "levels": [
            {"words": ["紅包", "利是", "年糕"]}]}]})");
    const std::string stats = (folder_ / "stats.json").string();
    const auto first = RunCommand({"catalogue", catalogue, "--out", Out(), "--stats", stats});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // Names are the category with its space turned into an underscore, then the level's index from
    // 0. The list is sorted by bytes, so the Latin name comes first although its category is
    // second in the catalogue.
    EXPECT_EQ(Written(), (std::vector<std::string>{"Other_Songs_0.csv", "華語新年歌_0.csv",
                                                   "華語新年歌_1.csv"}));
    const auto document = nlohmann::json::parse(*cny::ReadTextFile(stats));
    // The stats follow the catalogue's order instead: index 1 is the first category's second
    // level, and index 2 the one level without a seed.
    EXPECT_EQ(document["boards"][1]["id"], "華語新年歌_1");
    EXPECT_EQ(document["boards"][1]["category"], "華語新年歌");
    EXPECT_EQ(document["boards"][1]["level"], 1);
    EXPECT_EQ(document["boards"][1]["seed"], 2024);
    EXPECT_EQ(document["boards"][1]["pinned_seed"], true);
    EXPECT_EQ(document["boards"][2]["pinned_seed"], false);

    const std::string pinnedBoard =
        *cny::ReadTextFile(std::filesystem::path(Out()) / "華語新年歌_1.csv");
    // With this file gone, --only-missing has exactly one board to make, and its pinned seed must
    // give the same bytes as before.
    std::filesystem::remove(std::filesystem::path(Out()) / "華語新年歌_1.csv");
    const auto again = RunCommand({"catalogue", catalogue, "--out", Out(), "--only-missing"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(Lines(again.out).size(), 3u) << "header, one board, totals: " << again.out;
    EXPECT_EQ(*cny::ReadTextFile(std::filesystem::path(Out()) / "華語新年歌_1.csv"), pinnedBoard);

    // Now that the board is back, the same command finds no gap and still counts as a success.
    const auto nothing = RunCommand({"catalogue", catalogue, "--out", Out(), "--only-missing"});
    EXPECT_EQ(nothing.exitCode, 0);
    EXPECT_EQ(nothing.out, "every board of the catalogue is present; nothing to generate\n");
}

TEST_F(GeneratingCommands, HelpListsEveryCommand) {
    const auto run = RunCommand({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* command : {"generate", "batch", "catalogue", "validate", "show"}) {
        // The two spaces before and the one after tie the match to a usage line, not to a mention
        // of the word in running text.
        EXPECT_NE(run.out.find("  " + std::string(command) + " "), std::string::npos) << command;
    }
}

}  // namespace
}  // namespace boardgen
