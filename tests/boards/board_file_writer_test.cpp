/*
 * Writes boards below a temporary application data path and reads them back through the game's own
 * loader. The fixture redirects that path, which is shared by the whole process, and puts the old
 * one back afterwards. Boards or ids that cannot be stored must be refused with an error and leave
 * nothing on disk.
 */
#include "boards/board_file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "support/temp_folder.h"

namespace {

using Tile = WordBoard::WordTile;

class BoardFileWriterTest : public ::testing::Test {
protected:
    // The old path is read in the initializer list, before the body replaces it; the other way
    // round it would be lost.
    BoardFileWriterTest() : previous_(cny::Resources::ApplicationDataPath()) {
        cny::Resources::SetApplicationDataPath(folder_.path());
    }
    ~BoardFileWriterTest() override { cny::Resources::SetApplicationDataPath(previous_); }

    static WordBoard Board(std::string id) {
        WordBoard board;
        board.id = std::move(id);
        board.size = 2;
        board.words = {"恭喜", "發"};
        // Three letters leave the fourth tile of the 2x2 grid unused, which the file shows as 000.
        board.wordTiles = {Tile{true, true, u'恭'}, Tile{true, true, u'喜'},
                           Tile{true, true, u'發'}, Tile{}};
        return board;
    }

    cny::testing::TempFolder folder_;
    std::filesystem::path previous_;
};

TEST_F(BoardFileWriterTest, WritesWhereTheGameLoadsBoardsFrom) {
    ASSERT_TRUE(Utilities::WriteBoardFile(Board("華語新年歌_0"), "Boards"));
    const auto file =
        std::filesystem::u8path(Utilities::GetBoardFileFullPath("Boards", "華語新年歌_0"));
    EXPECT_EQ(cny::ReadTextFile(file), "華語新年歌_0,2,恭喜_發,11恭11喜11發000");
    const cny::Result<std::optional<WordBoard>> read =
        Utilities::LoadWordBoard("Boards", "華語新年歌_0");
    ASSERT_TRUE(read) << read.error();
    const std::optional<WordBoard>& loaded = *read;
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->words, Board("x").words);
    EXPECT_EQ(loaded->wordTiles[2].letter, u'發');
    EXPECT_FALSE(loaded->wordTiles[3].used);
}

TEST_F(BoardFileWriterTest, WritesNothingForABoardThatNoFileCanHoldOrAnIdThatIsNoFileName) {
    cny::LogCapture log;
    WordBoard comma = Board("Bad_0");
    comma.words = {"恭,喜", "發"};
    EXPECT_FALSE(Utilities::WriteBoardFile(comma, "Boards"));
    // This id would lead out of the Boards folder, and the empty one below gives no name at all.
    EXPECT_FALSE(Utilities::WriteBoardFile(Board("../Escaped"), "Boards"));
    EXPECT_FALSE(Utilities::WriteBoardFile(Board(""), "Boards"));
    EXPECT_EQ(log.Texts(cny::LogLevel::Error).size(), 3u);
    // Refusal comes before any folder is created.
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "Resources"));
}

}  // namespace
