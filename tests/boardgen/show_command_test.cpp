/*
 * Covers the show command from its two formatters up to the whole command. The formatters take a
 * drawn board together with the trace from CheckBoard, which tells where each word lies. The
 * command tests write board files to a temporary folder and compare exit code, output and error
 * text: 0 for a sound board, 1 for a fault found, 2 for input that cannot be read.
 */
#include "boardgen/show_command.h"

#include <gtest/gtest.h>

#include "boardgen/board_check.h"
#include "boardgen_fixtures.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "support/temp_folder.h"

namespace boardgen {
namespace {

using testing::DrawBoard;
using testing::RunCommand;

TEST(FormatBoardText, ShowsTheGridAndWhereEachWordLies) {
    // OK is drawn from right to left, so its path must start at (1,1) and go back to (1,0). Dots
    // mark unused tiles, which print as a wide character to keep the columns aligned.
    const WordBoard board = DrawBoard("Demo_0", {"恭喜", "OK"}, {u"恭喜.", u"KO.", u"..."});
    EXPECT_EQ(FormatBoardText(board, CheckBoard(board).trace),
              "Demo_0  3x3  2 words: 恭喜_OK\n"
              "恭 喜 ・\n"
              "K  O  ・\n"
              "・ ・ ・\n"
              "1 恭喜: (0,0) (0,1)\n"
              "2 OK: (1,1) (1,0)\n");
}

TEST(FormatBoardSvg, IsWellFormedWithOneChainPerWordAndEscapedText) {
    // The id and the second word hold characters that are special in XML. Parsing the picture and
    // reading the texts back shows that they were escaped once and not lost.
    const WordBoard board = DrawBoard("A&B<1>", {"恭喜", "&<"}, {u"恭喜", u"<&"});
    const std::string svg = FormatBoardSvg(board, CheckBoard(board).trace);
    const cny::Result<cny::XmlDocument> document = cny::XmlDocument::Parse(svg);
    ASSERT_TRUE(document) << document.error() << "\n" << svg;
    const auto roots = document->ElementsByTagName("svg");
    ASSERT_EQ(roots.size(), 1u);
    int polylines = 0;
    std::vector<std::string> texts;
    for (const cny::XmlNode& child : roots[0].ChildNodes()) {
        polylines += child.Name() == "polyline" ? 1 : 0;
        if (child.Name() == "text") {
            texts.push_back(child.TextContent());
        }
    }
    EXPECT_EQ(polylines, 2);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "&"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "A&B<1>  (2x2)"), texts.end());
}

TEST(ShowCommand, PrintsTheBoardWritesThePictureAndNamesFaults) {
    cny::testing::TempFolder folder;
    const std::string file = (folder / "Demo_0.csv").string();
    // After id, size and words, each tile takes three characters: a used flag, a letter flag and
    // the letter.
    ASSERT_TRUE(cny::WriteTextFileAtomic(file, "Demo_0,2,AB_CD,11A11B11C11D"));
    const std::string svg = (folder / "Demo_0.svg").string();
    const auto run = RunCommand({"show", file, "--svg", svg});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "Demo_0  2x2  2 words: AB_CD\n"
              "A  B\n"
              "C  D\n"
              "1 AB: (0,0) (0,1)\n"
              "2 CD: (1,0) (1,1)\n" +
                  svg + "\n");
    EXPECT_TRUE(cny::ReadTextFile(svg)->starts_with("<svg"));

    // In 10B the letter flag is 0 although the tile is used, so B is not shown and tile 1 is
    // reported.
    ASSERT_TRUE(cny::WriteTextFileAtomic(file, "Demo_0,2,AB_CD,11A10B11C11D"));
    const auto faulty = RunCommand({"show", file});
    EXPECT_EQ(faulty.exitCode, 1) << "a fault found is exit 1, as the usage says";
    EXPECT_NE(faulty.out.find("A  ？\n"), std::string::npos) << faulty.out;
    EXPECT_NE(faulty.out.find("fault: used tiles without a letter: tile 1 (row 0, column 1)"),
              std::string::npos);
}

TEST(ShowCommand, AnUnreadableBoardIsBadInput) {
    cny::testing::TempFolder folder;
    const std::string file = (folder / "bad.csv").string();
    ASSERT_TRUE(cny::WriteTextFileAtomic(file, "bad,x,AB,"));
    // In turn: a size that is no number, no file argument at all, and a path where no file exists.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"show", file}, {"show"}, {"show", (folder / "none.csv").string()}}) {
        const auto run = RunCommand(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(run.err.rfind("boardgen: error: ", 0), 0u) << run.err;
    }
}

}  // namespace
}  // namespace boardgen
