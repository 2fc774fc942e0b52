/*
 * Runs the validate command on board files written for each test and on the shipped boards, and
 * compares its report line by line. Boards are drawn as rows of letters, saved by the fixture and
 * passed to the command as files or as a folder. Exit code 0 means no faults, 1 means faults were
 * found, and 2 means the input could not be used. A board that a wrong chain can block is reported
 * and counted, but does not change the exit code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "boardgen_fixtures.h"
#include "boards/board_text.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace boardgen {
namespace {

using testing::DrawBoard;
using testing::Lines;
using testing::RunCommand;

// Joined at compile time, so CNY_TEST_ASSETS_DIR must be a string literal.
const std::string kShippedCatalogue = CNY_TEST_ASSETS_DIR "/puzzle/catalogue.json";
const std::string kShippedBoards = CNY_TEST_ASSETS_DIR "/Resources/Boards";

// Each test gets its own instance and so its own folder, which lets a test validate the whole
// folder and count exactly the files it wrote.
class ValidateCommand : public ::testing::Test {
protected:
    // Returns the full path as text, which is the form the report lines begin with. A failed write
    // is recorded, but the test goes on.
    std::string Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = folder_ / name;
        EXPECT_TRUE(cny::WriteTextFileAtomic(file, text));
        return file.string();
    }
    // The file is named after the board's id, because validate reports a file whose name differs
    // from the id inside. The board must be one that can be formatted, since the result is
    // dereferenced unchecked.
    std::string Write(const WordBoard& board) {
        return Write(board.id + ".csv", *Utilities::FormatBoardFile(board));
    }
    // Takes the level objects as JSON and puts them in a single category called Demo. A level's id
    // is the category name and its position from zero, so the third level is Demo_2, while
    // messages count from one and call it level 3.
    std::string Catalogue(const std::string& levels) {
        return Write("catalogue.json",
                     R"({"categories": [{"name": "Demo", "description": "d", "icon": "i",
                        "levels": [)" +
                         levels + "]}]}");
    }
    std::string Folder() const { return folder_.path().string(); }

    cny::testing::TempFolder folder_;
};

TEST_F(ValidateCommand, SoundBoardsPass) {
    // The letters differ and every tile of a 2x2 grid touches the others, so each word has one
    // place and no wrong chain exists.
    Write(DrawBoard("Demo_0", {"AB", "CD"}, {u"AB", u"DC"}));
    Write(DrawBoard("Demo_1", {"恭喜", "發財"}, {u"恭發", u"喜財"}));
    const auto run = RunCommand({"validate", Folder()});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out,
              "0 of 2 board files can be blocked by a wrong chain (the game refuses such a "
              "chain)\n2 board files checked, 0 faults\n");
}

TEST_F(ValidateCommand, EveryFaultGetsOneLineAndExitOne) {
    // 恭 lies at row 0, column 0 and 喜 at row 1, column 2. They are two columns apart, so the first
    // word cannot be traced.
    const std::string swapped =
        Write(DrawBoard("S_0", {"恭喜", "發財", "紅包"}, {u"恭.發", u"財.喜", u"紅包."}));
    // The board inside is sound; the mismatch between Demo_0 and Other is its one fault.
    const std::string misnamed = Write("Other.csv", "Demo_0,2,AB_CD,11A11B11D11C");
    const std::string shortTiles = Write("Short.csv", "Short,2,AB_CD,11A11B11D");
    const std::string fewFields = Write("Few.csv", "Few,2");
    const auto run = RunCommand({"validate", swapped, misnamed, shortTiles, fewFields});
    EXPECT_EQ(run.exitCode, 1);
    // The lines follow the order of the arguments, with the two summary lines last. Files that
    // could not be parsed still count among the 4 checked.
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{
                  swapped + ": the words cannot be traced as chains of touching tiles that use "
                            "every used tile once",
                  misnamed + ": the id Demo_0 is not the file's name, so the game would not find "
                             "this board",
                  shortTiles + ": board file holds 3 tiles where its size 2 needs 4",
                  fewFields + ": board file has 2 fields where 4 are needed",
                  "0 of 4 board files can be blocked by a wrong chain (the game refuses such a "
                  "chain)",
                  "4 board files checked, 4 faults"}));
}

TEST_F(ValidateCommand, WithACatalogueTheWordsMustBeTheLevelsInOrder) {
    const std::string catalogue =
        Catalogue(R"({"words": ["AB", "CD"]}, {"words": ["EF", "GH"]}, {"words": ["IJ", "KL"]})");
    // The tiles can be traced, but the words stand in the opposite order to level 1, and the order
    // counts as part of the match.
    Write(DrawBoard("Demo_0", {"CD", "AB"}, {u"AB", u"DC"}));
    Write(DrawBoard("Demo_1", {"EF", "GH"}, {u"EF", u"HG"}));
    // A sound board whose id belongs to no level. Together with the wrong order above and the
    // absent file for Demo_2 this makes three faults.
    Write(DrawBoard("Stray_0", {"MN", "OP"}, {u"MN", u"PO"}));
    const auto run = RunCommand({"validate", "--catalogue", catalogue, Folder()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{
                  (folder_ / "Demo_0.csv").string() +
                      ": the words CD_AB differ from AB_CD, the words of level 1 "
                      "of Demo",
                  (folder_ / "Stray_0.csv").string() + ": no catalogue level has the id Stray_0",
                  "catalogue: no board file for Demo_2, level 3 of Demo",
                  "0 of 3 board files can be blocked by a wrong chain (the game refuses such a "
                  "chain)",
                  "3 board files checked, 3 faults"}));
}

TEST_F(ValidateCommand, ABoardAWrongChainCanBlockIsReportedAndCountedButIsNoFault) {
    // AB traced from the middle A to the left B leaves the right B and the C apart.
    const std::string blockable =
        Write(DrawBoard("Block_0", {"AB", "BC"}, {u"BAB", u"C..", u"..."}));
    // The second board cannot be blocked, so the count must read 1 of 2.
    Write(DrawBoard("Demo_1", {"恭喜", "發財"}, {u"恭發", u"喜財"}));
    const auto run = RunCommand({"validate", Folder()});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{
                  blockable + ": a wrong chain can block it: AB over tile 1 (row 0, column 1), "
                              "tile 0 (row 0, column 0) leaves the other words untraceable",
                  "1 of 2 board files can be blocked by a wrong chain (the game refuses such a "
                  "chain)",
                  "2 board files checked, 0 faults"}));
}

TEST_F(ValidateCommand, BadInputExitsTwoWithOneLine) {
    // The JSON stops inside an array, so the catalogue exists but cannot be parsed.
    const std::string broken = Write("broken.json", "{\"categories\": [");
    // In turn: no path, a missing board file, a missing catalogue, a broken catalogue and an
    // unknown option.
    const std::vector<std::vector<std::string>> cases = {
        {"validate"},
        {"validate", Folder() + "/missing.csv"},
        {"validate", "--catalogue", Folder() + "/none.json", Folder()},
        {"validate", "--catalogue", broken, Folder()},
        {"validate", "--bogus", Folder()},
    };
    for (const auto& arguments : cases) {
        const auto run = RunCommand(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.back();
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
        EXPECT_EQ(run.err.rfind("boardgen: error: ", 0), 0u) << run.err;
    }
}

// Checks the real assets, so adding or removing a shipped board means changing the 60 in both
// expected lines.
TEST(ShippedBoards, MatchTheCatalogueAndNoneCanBeBlocked) {
    const auto run = RunCommand({"validate", "--catalogue", kShippedCatalogue, kShippedBoards});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{
                  "0 of 60 board files can be blocked by a wrong chain (the game refuses such a "
                  "chain)",
                  "60 board files checked, 0 faults"}));
}

// In a shipped board, moves the second letter of a two-letter word whose letters occur once each
// to a tile that does not touch the first: that word can then lie nowhere.
TEST(ShippedBoards, OneTileSwappedFailsValidation) {
    cny::testing::TempFolder folder;
    // The order of the files is unspecified, so the board that gets changed may differ between
    // systems. The expected text therefore depends on the file's path alone.
    for (const auto& entry : std::filesystem::directory_iterator(kShippedBoards)) {
        WordBoard board = *Utilities::ParseBoardFile(*cny::ReadTextFile(entry.path()));
        std::map<char16_t, int> counts;
        for (const WordBoard::WordTile& tile : board.wordTiles) {
            // Tiles without a letter add 0, so they do not make a letter look repeated.
            counts[tile.letter] += tile.hasLetter ? 1 : 0;
        }
        // Returns the index of the first tile with the letter, or -1. The callers below use the
        // result as an index, which holds because they ask just for letters counted exactly once.
        const auto find = [&](char16_t letter) {
            for (std::int32_t t = 0; t < static_cast<std::int32_t>(board.wordTiles.size()); ++t) {
                if (board.wordTiles[t].hasLetter && board.wordTiles[t].letter == letter) {
                    return t;
                }
            }
            return -1;
        };
        for (const std::string& word : board.words) {
            const std::u16string letters = *BoardText::ToUtf16(word);
            // A word of two equal letters is skipped too, as its letter is counted at least twice.
            if (letters.size() != 2 || counts[letters[0]] != 1 || counts[letters[1]] != 1) {
                continue;
            }
            const std::int32_t first = find(letters[0]);
            const std::int32_t second = find(letters[1]);
            for (std::int32_t far = 0; far < static_cast<std::int32_t>(board.wordTiles.size());
                 ++far) {
                // Row is index / size and column is index % size. With size 4, tile 5 is (1,1) and
                // tile 7 is (1,3); the columns differ by 2, so they do not touch. A tile counts as
                // touching itself, which keeps far from being first.
                const bool touches = std::abs(far / board.size - first / board.size) <= 1 &&
                                     std::abs(far % board.size - first % board.size) <= 1;
                // Swapping two tiles that both have letters keeps the number of letters and the
                // shape of the used area, so tracing is the one thing that breaks.
                if (!touches && board.wordTiles[far].hasLetter) {
                    std::swap(board.wordTiles[far], board.wordTiles[second]);
                    // The original file name is kept so that the id and the catalogue level still
                    // match and add no fault of their own.
                    const std::filesystem::path file = folder / entry.path().filename().string();
                    ASSERT_TRUE(cny::WriteTextFileAtomic(file, *Utilities::FormatBoardFile(board)));
                    const auto run =
                        RunCommand({"validate", "--catalogue", kShippedCatalogue, file.string()});
                    EXPECT_EQ(run.exitCode, 1);
                    // With a single file given instead of a folder, the catalogue's other levels
                    // are not reported as lacking a board. The counts also switch to the singular.
                    EXPECT_EQ(run.out, file.string() +
                                           ": the words cannot be traced as chains of touching "
                                           "tiles that use every used tile once\n"
                                           "0 of 1 board file can be blocked by a wrong chain "
                                           "(the game refuses such a chain)\n"
                                           "1 board file checked, 1 fault\n");
                    return;
                }
            }
        }
    }
    // Reached when no board offered a suitable word, so the test cannot pass without having
    // checked anything.
    FAIL() << "no shipped board has a two-letter word of unique letters";
}

}  // namespace
}  // namespace boardgen
