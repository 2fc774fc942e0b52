/*
 * Checks how word boards are read from text, written back, named, located on disk and copied.
 * Tests that need files use a fixture that points the application data path at a temporary folder,
 * places board files below its Resources folder and puts the old path back, because that path
 * outlives a single test. The other tests work on strings and board objects alone. Both kinds rely
 * on one format, id,size,words,tiles, where underscores join the words and each tile is a used
 * flag, a letter flag and a letter.
 */
#include "boards/word_board.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "boards/board_text.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/result.h"
#include "support/temp_folder.h"

namespace {

using Tile = WordBoard::WordTile;

// A private application data folder for one test, so board files can be placed as resources.
class ResourceFolder : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = cny::Resources::ApplicationDataPath();
        cny::Resources::SetApplicationDataPath(folder_.path());
    }
    // gtest calls TearDown before it destroys the fixture, so the path stops pointing into folder_
    // while folder_ still exists.
    void TearDown() override { cny::Resources::SetApplicationDataPath(previous_); }

    // Writes text as a resource, replacing an earlier one of the same path; the malformed-text
    // test reuses one name and depends on that. relativePath is UTF-8, hence u8path, which keeps
    // the Chinese file names intact.
    void PlaceResource(const std::string& relativePath, const std::string& text) {
        const auto file = folder_.path() / "Resources" / std::filesystem::u8path(relativePath);
        // An ofstream creates no folders, so without this step the write would quietly produce
        // nothing.
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps "\n" and "\r\n" exactly as given. The temporary stream closes at the
        // end of the statement, so a load that follows sees the whole text.
        std::ofstream(file, std::ios::binary) << text;
    }

    // The board read from a board file that must be one; none for a missing resource.
    static std::optional<WordBoard> Load(std::string_view directory, std::string_view id) {
        cny::Result<std::optional<WordBoard>> board = Utilities::LoadWordBoard(directory, id);
        // There are two levels of absence: a failed result means unreadable text and fails the
        // test, while a successful result may still hold an empty optional for a missing resource.
        if (!board) {
            // ASSERT macros cannot be used in a function that returns a value, so the failure is
            // recorded and the caller's own check on the optional stops the test.
            ADD_FAILURE() << id << ": " << board.error();
            return std::nullopt;
        }
        return *std::move(board);
    }

    cny::testing::TempFolder folder_;

private:
    std::filesystem::path previous_;
};

using LoadWordBoardTest = ResourceFolder;

TEST_F(LoadWordBoardTest, ReadsFieldsAndTilesInIndexOrder) {
    // Size 2 calls for 2 * 2 = 4 tiles of three characters: 11A, 11B, 11D and 11C, at indices 0 to
    // 3.
    PlaceResource("Boards/Demo_0.csv", "Demo_0,2,AB_CD,11A11B11D11C");
    const std::optional<WordBoard> board = Load("Boards", "Demo_0");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->id, "Demo_0");
    EXPECT_EQ(board->size, 2);
    EXPECT_EQ(board->words, (std::vector<std::string>{"AB", "CD"}));
    ASSERT_EQ(board->wordTiles.size(), 4u);
    EXPECT_EQ(board->wordTiles[0], (Tile{true, true, u'A', 0, false}));
    // D comes before C in the tile field although the word is CD, so a reader that placed letters
    // by word order would fail here.
    EXPECT_EQ(board->wordTiles[2], (Tile{true, true, u'D', 0, false}));
    EXPECT_EQ(board->wordTiles[3], (Tile{true, true, u'C', 0, false}));
    // The file has no field for play state, so a freshly read board must start with these values.
    EXPECT_EQ(board->boardState, WordBoard::BoardState::Processing);
    EXPECT_FALSE(board->rand.has_value());
    EXPECT_EQ(board->restartTime, 0);
}

TEST_F(LoadWordBoardTest, ReadsAFourByFourBoardOfChineseLettersGroupByGroup) {
    // Each of the 16 letters takes one UTF-16 unit, so the string index is also the tile index.
    const std::u16string letters = u"恭喜發財新年快樂萬事如意年年有餘";
    std::u16string tiles;
    for (size_t i = 0; i < letters.size(); ++i) {
        // Every third tile is unused and letterless, flagged with characters other than "1".
        tiles += i % 3 == 0 ? u"0x" : u"11";
        tiles += letters[i];
    }
    PlaceResource("Boards/華語新年歌_0.csv", "華語新年歌_0,4,恭喜發財_新年快樂_萬事如意_年年有餘," +
                                                 *BoardText::ToUtf8(tiles));
    const std::optional<WordBoard> board = Load("Boards", "華語新年歌_0");
    ASSERT_TRUE(board);
    ASSERT_EQ(board->wordTiles.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(board->wordTiles[i].used, i % 3 != 0) << i;
        EXPECT_EQ(board->wordTiles[i].hasLetter, i % 3 != 0) << i;
        // The letter is kept even where the flags say there is none: tile 0 is written 0x恭 and
        // still reads back 恭.
        EXPECT_EQ(board->wordTiles[i].letter, letters[i]) << i;
        EXPECT_EQ(board->wordTiles[i].region, 0) << i;
    }
    EXPECT_EQ(board->words,
              (std::vector<std::string>{"恭喜發財", "新年快樂", "萬事如意", "年年有餘"}));
}

TEST_F(LoadWordBoardTest, IgnoresATrailingLineBreak) {
    const std::string base = "Demo_0,2,AB_CD,11A11B11D11C";
    // The id inside stays Demo_0 while the file names differ; loading goes by file name and
    // accepts the mismatch.
    PlaceResource("Boards/Plain.csv", base);
    PlaceResource("Boards/Lf.csv", base + "\n");
    PlaceResource("Boards/CrLf.csv", base + "\r\n");
    const auto plain = Load("Boards", "Plain");
    for (const char* name : {"Lf", "CrLf"}) {
        const auto board = Load("Boards", name);
        ASSERT_TRUE(board) << name;
        EXPECT_EQ(board->wordTiles, plain->wordTiles) << name;
        EXPECT_EQ(board->words, plain->words) << name;
    }
}

TEST_F(LoadWordBoardTest, SplitsTheWordFieldAtEveryUnderscore) {
    PlaceResource("Boards/One.csv", "One,1,A,11A");
    // Three words on a board of size 2 show that the number of words is not tied to the side
    // length.
    PlaceResource("Boards/Three.csv", "Three,2,AB_C_D,11A11B11C11D");
    EXPECT_EQ(Load("Boards", "One")->words, std::vector<std::string>{"A"});
    EXPECT_EQ(Load("Boards", "Three")->words, (std::vector<std::string>{"AB", "C", "D"}));
}

TEST_F(LoadWordBoardTest, NormalisesTheDirectoryBeforeLookingUp) {
    PlaceResource("Boards/Demo_0.csv", "Demo_0,1,A,11A");
    PlaceResource("Top.csv", "Top,1,B,11B");
    for (const char* directory : {"Boards", "/Boards", "Boards/", "/Boards/"}) {
        const auto board = Load(directory, "Demo_0");
        ASSERT_TRUE(board) << directory;
        EXPECT_EQ(board->id, "Demo_0");
    }
    // Both spellings mean the Resources folder itself, where Top.csv lies.
    for (const char* directory : {"", "/"}) {
        const auto board = Load(directory, "Top");
        ASSERT_TRUE(board) << directory;
        EXPECT_EQ(board->id, "Top");
    }
}

TEST_F(LoadWordBoardTest, ReturnsNoneWithoutReportingWhenTheResourceIsMissing) {
    cny::LogCapture capture;
    // Load would add a test failure if the text were refused, so an empty optional passes here
    // only as a plain "not there".
    EXPECT_FALSE(Load("Boards", "Missing_0"));
    EXPECT_FALSE(Load("Boards", "../../outside"));
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(LoadWordBoardTest, ReportsMalformedTextAsAFailureThatSaysWhy) {
    struct Case {
        const char* why;
        std::string text;
    };
    // Several sizes are chosen so that a careless reader would accept them: -1 squared is 1 and
    // matches the one tile, 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, and "1x" starts
    // with a valid 1. The four-byte character needs two UTF-16 units, more than one tile letter
    // can hold.
    const Case cases[] = {
        {"three fields", "Bad,1,A"},
        {"size not a number", "Bad,two,A,11A"},
        {"size with trailing text", "Bad,1x,A,11A"},
        {"empty size", "Bad,,A,"},
        {"negative size", "Bad,-1,A,11A"},
        {"size beyond 32 bits", "Bad,4294967297,A,11A"},
        {"fewer tiles than size squared", "Bad,2,AB,11A11B11C"},
        {"more tiles than size squared", "Bad,1,AB,11A11B"},
        {"letter outside the Basic Multilingual Plane", "Bad,1,A,11\xF0\x9F\x90\x89"},
        {"not UTF-8", "Bad,1,A,11\xFF"},
        // Nothing to play: such a level would count as completed at once.
        {"size 0", "Bad,0,,"},
        {"size 0 with a word", "Bad,0,A,"},
        {"no tile in play", "Bad,1,A,00A"},
        {"no words", "Bad,1,,11A"},
        {"an empty word", "Bad,2,AB__C,11A11B11C00X"},
        {"an empty last word", "Bad,1,A_,11A"},
        // Trailing text is a fault, not something to skip.
        {"fields after the fourth", "Bad,1,A,11A,anything"},
        {"a character after the last tile", "Bad,1,A,11AX"},
        {"two characters after the last tile", "Bad,1,A,11AXY"},
        {"a line break and more", "Bad,1,A,11A\nX"},
        // The first byte-order mark is the file's; a second one would be the id's first
        // character, which no file name of the board matches once the first is stripped.
        {"an id beginning with a byte-order mark",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "Bad,1,A,11A"},
    };
    for (const Case& c : cases) {
        PlaceResource("Boards/Bad.csv", c.text);
        // Called directly because the Load helper would turn the expected failure into a test
        // failure. A file that was not found would give a successful, empty result and so fail the
        // check below.
        const cny::Result<std::optional<WordBoard>> board =
            Utilities::LoadWordBoard("Boards", "Bad");
        EXPECT_FALSE(board) << c.why;
        EXPECT_FALSE(board.error().empty()) << c.why;
    }
}

TEST(ParseBoardFile, AcceptsASignedSizeWithSurroundingWhiteSpace) {
    // White space around the number, line breaks included, a plus sign and a leading zero are all
    // tolerated: "\t+01\r\n" reads as 1. Other trailing text is refused, as the malformed cases
    // show.
    for (const auto& [text, size] :
         {std::pair{"Id, +1 ,A,11A", 1}, std::pair{"Id,\t+01\r\n,A,11A", 1},
          std::pair{"Id,\n2 ,AB,11A11B11C11D", 2}}) {
        const cny::Result<WordBoard> board = Utilities::ParseBoardFile(text);
        ASSERT_TRUE(board) << text << ": " << board.error();
        EXPECT_EQ(board->size, size) << text;
    }
}

TEST(FormatBoardFile, WritesWhatTheReaderReadsBack) {
    WordBoard board;
    board.id = "華語新年歌_3";
    board.size = 2;
    board.words = {"恭喜", "發"};
    board.wordTiles = {Tile{true, true, u'恭'}, Tile{true, true, u'喜'}, Tile{true, true, u'發'},
                       Tile{}};
    // The seed has no field in the format, so it must leave no trace in the expected text.
    board.randSeed = 7;
    const cny::Result<std::string> text = Utilities::FormatBoardFile(board);
    ASSERT_TRUE(text) << text.error();
    // The default tile is written as 000: both flags off and a 0 as filler in the letter position.
    EXPECT_EQ(*text, "華語新年歌_3,2,恭喜_發,11恭11喜11發000");
    const cny::Result<WordBoard> readBack = Utilities::ParseBoardFile(*text);
    ASSERT_TRUE(readBack) << readBack.error();
    const WordBoard& read = *readBack;
    EXPECT_EQ(read.id, board.id);
    EXPECT_EQ(read.size, board.size);
    EXPECT_EQ(read.words, board.words);
    ASSERT_EQ(read.wordTiles.size(), board.wordTiles.size());
    for (size_t i = 0; i < board.wordTiles.size(); ++i) {
        EXPECT_EQ(read.wordTiles[i].used, board.wordTiles[i].used) << i;
        EXPECT_EQ(read.wordTiles[i].hasLetter, board.wordTiles[i].hasLetter) << i;
        // The letter position of a letterless tile holds a filler that means nothing.
        if (board.wordTiles[i].hasLetter) {
            EXPECT_EQ(read.wordTiles[i].letter, board.wordTiles[i].letter) << i;
        }
    }
}

TEST(FormatBoardFile, RefusesBoardsThatNoBoardFileCanHold) {
    // Builds a new valid board on each call, so that every variant below differs from it in one
    // respect.
    const auto valid = [] {
        WordBoard board;
        board.id = "Id";
        board.size = 1;
        board.words = {"A"};
        board.wordTiles = {Tile{true, true, u'A'}};
        return board;
    };
    // Proves that the base board is accepted; otherwise the refusals below could all stem from
    // some other fault.
    ASSERT_TRUE(Utilities::FormatBoardFile(valid()));
    WordBoard commaInId = valid();
    commaInId.id = "I,d";
    WordBoard commaInWord = valid();
    commaInWord.words = {"A,"};
    WordBoard underscoreInWord = valid();
    // Written out, A_B would read back as the two words A and B.
    underscoreInWord.words = {"A_B"};
    WordBoard commaLetter = valid();
    commaLetter.wordTiles[0].letter = u',';
    WordBoard halfCharacter = valid();
    // A lone high surrogate, half of a pair, which has no valid UTF-8 form by itself.
    halfCharacter.wordTiles[0].letter = char16_t{0xD83D};
    WordBoard wrongTileCount = valid();
    wrongTileCount.size = 2;
    WordBoard noTiles = valid();
    // Size 0 with no tiles agrees in count, so the refusal has to come from there being nothing to
    // play.
    noTiles.size = 0;
    noTiles.wordTiles.clear();
    WordBoard noWords = valid();
    noWords.words.clear();
    WordBoard emptyWord = valid();
    emptyWord.words = {"A", ""};
    WordBoard noTileInPlay = valid();
    noTileInPlay.wordTiles[0].used = false;
    WordBoard byteOrderMarkId = valid();
    byteOrderMarkId.id = "\xEF\xBB\xBFId";
    for (const WordBoard* board :
         {&commaInId, &commaInWord, &underscoreInWord, &commaLetter, &halfCharacter,
          &wrongTileCount, &noTiles, &noWords, &emptyWord, &noTileInPlay, &byteOrderMarkId}) {
        const cny::Result<std::string> text = Utilities::FormatBoardFile(*board);
        // gtest evaluates the message only when the expectation fails, which is just when there is
        // a text to dereference.
        EXPECT_FALSE(text) << *text;
        EXPECT_FALSE(text.error().empty());
    }
}

TEST(FormatBoardId, JoinsCategoryAndIndexAndTurnsSpacesIntoUnderscores) {
    EXPECT_EQ(Utilities::FormatBoardId("華語新年歌", 0), "華語新年歌_0");
    EXPECT_EQ(Utilities::FormatBoardId("New Year", 0), "New_Year_0");
    // Spaces are neither trimmed nor merged: " a  b " becomes "_a__b_", and "_12" follows.
    EXPECT_EQ(Utilities::FormatBoardId(" a  b ", 12), "_a__b__12");
    EXPECT_EQ(Utilities::FormatBoardId("粵語新年歌", 29), "粵語新年歌_29");
}

TEST(FormatResourceDirectory, AddsExactlyTheMissingSlashes) {
    EXPECT_EQ(Utilities::FormatResourceDirectory(""), "/");
    EXPECT_EQ(Utilities::FormatResourceDirectory("/"), "/");
    EXPECT_EQ(Utilities::FormatResourceDirectory("a/b"), "/a/b/");
    EXPECT_EQ(Utilities::FormatResourceDirectory("Boards"), "/Boards/");
    EXPECT_EQ(Utilities::FormatResourceDirectory("/Boards/"), "/Boards/");
}

using BoardFilePathTest = ResourceFolder;

TEST_F(BoardFilePathTest, PlacesBoardFilesUnderTheResourcesFolderOfTheApplicationData) {
    // The expected paths use forward slashes, which generic_string gives on every platform.
    const std::string root = folder_.path().generic_string();
    EXPECT_EQ(Utilities::GetBoardFileDirectoryFullPath("Boards"), root + "/Resources/Boards/");
    EXPECT_EQ(Utilities::GetBoardFileDirectoryFullPath(""), root + "/Resources/");
    EXPECT_EQ(Utilities::GetBoardFileFullPath("/Boards", "華語新年歌_0"),
              root + "/Resources/Boards/華語新年歌_0.csv");
}

TEST(SaveWordBoard, OnlyLogsThatBoardsAreSavedInTheAuthoringEditor) {
    cny::LogCapture capture;
    WordBoard board;
    board.id = "Demo_0";
    Utilities::SaveWordBoard(board, "Boards");
    EXPECT_EQ(capture.Texts(cny::LogLevel::Error),
              std::vector<std::string>{"Word boards can only be saved in the authoring editor."});
}

TEST(WordBoardCopy, CopiesIdSizeAndTilesDeeplyAndNothingElse) {
    WordBoard board;
    board.id = "Demo_0";
    board.size = 2;
    board.words = {"AB", "CD"};
    // The tiles vary in flags, letter, region and the last field, so a copy that dropped one of
    // these would not compare equal.
    board.wordTiles = {Tile{true, true, u'A', 3, true}, Tile{true, false, u'B', 1, false}, Tile{},
                       Tile{true, true, u'C', 0, false}};
    board.boardState = WordBoard::BoardState::Restart;
    board.randSeed = 9;
    board.rand.emplace(9);
    board.restartTime = 100;
    board.stopwatch.Start();

    WordBoard copy = board.Copy();
    // Taken before the source is changed, so it holds the tiles as they were when Copy ran.
    const std::vector<Tile> original = board.wordTiles;
    board.wordTiles[0] = Tile{};
    board.wordTiles[1].region = 7;

    EXPECT_EQ(copy.id, "Demo_0");
    EXPECT_EQ(copy.size, 2);
    EXPECT_EQ(copy.wordTiles, original);
    // The words stay behind, so a copy cannot be written to a board file as it stands:
    // FormatBoardFile refuses a board without words.
    EXPECT_TRUE(copy.words.empty());
    EXPECT_EQ(copy.boardState, WordBoard::BoardState::Processing);
    EXPECT_EQ(copy.randSeed, 0);
    EXPECT_FALSE(copy.rand.has_value());
    EXPECT_FALSE(copy.stopwatch.IsRunning());
    EXPECT_EQ(copy.restartTime, 0);

    // Tests the other direction: a change to the copy must not reach the source. Tile 3 is used
    // because it was not altered above.
    copy.wordTiles[3].letter = u'Z';
    EXPECT_EQ(board.wordTiles[3].letter, u'C');
}

}  // namespace
