/*
 * Checks how a puzzle's progress becomes text, is read back, and is restored by a game that starts
 * from it. The first tests work on plain BoardState values: a state is converted to a JsonValue
 * and then to text, and ReadBack parses text into a state, or null when the state is refused. The
 * later tests run a whole start: WriteSave puts a file in place, StartScene brings up a
 * GameManager that reads it, and SaveText gives what the file holds afterwards. The file therefore
 * has to be written before StartScene, and a LogCapture has to be open by then to catch the
 * warnings of the start.
 */
#include "puzzle/saved_progress.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "common/language.h"
#include "platform/json.h"
#include "platform/log.h"
#include "puzzle/game_manager.h"
#include "puzzle/game_manager_scene.h"
#include "puzzle/puzzle_play_scene.h"

namespace {

using namespace std::string_literals;
using namespace puzzle_testing;
using BoardState = GameManager::BoardState;
using TileState = BoardState::TileState;
using Utilities::ConvertToJsonString;
using Utilities::JsonValue;

// The dialect differs from plain JSON in its capitalised True and False. It puts no spaces between
// parts and keeps map keys in the order they were added, so "z" stays ahead of "a".
TEST(ConvertToJsonString, WritesEachKindInTheFileDialect) {
    struct Case {
        JsonValue value;
        std::string expected;
    };
    // The smallest 64-bit integer is built as -9223372036854775807 - 1 because 9223372036854775808
    // does not fit a signed 64-bit literal. The s suffix makes a std::string of the full literal
    // length; without it the text would end at the embedded zero character.
    const Case cases[] = {
        {JsonValue::Map{}, "{}"},
        {JsonValue::List{}, "[]"},
        {JsonValue(true), "True"},
        {JsonValue(false), "False"},
        {JsonValue(0), "0"},
        {JsonValue(-17), "-17"},
        {JsonValue(std::int64_t{-9223372036854775807 - 1}), "-9223372036854775808"},
        {JsonValue(""), "\"\""},
        // Strings go out unchanged, control characters and all.
        {JsonValue("新\0\t\n"s), "\"新\0\t\n\""s},
        {JsonValue::List{1, "a", false, JsonValue::List{}}, "[1,\"a\",False,[]]"},
        {JsonValue::Map{{"z", 1}, {"a", JsonValue::Map{{"k", JsonValue::List{true}}}}},
         "{\"z\":1,\"a\":{\"k\":[True]}}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertToJsonString(c.value), c.expected);
    }
}

// A 2 × 2 board with one word still open, one found and one tile without a letter. Each hint pair
// is a word index and then a letter index, so {0, 1} stands for 喜 and {1, 0} for 發.
BoardState SampleState() {
    BoardState state;
    state.wordBoardId = "華語新年歌_1";
    state.wordBoardSize = 2;
    state.words = {"恭喜", "發"};
    state.foundWords = {false, true};
    // Tile states and tile letters share one index: tile 2 is Found because its letter 發 is the
    // whole of the found word, and tile 3 is NotUsed because it has no letter.
    state.tileStates = {TileState::UsedButNotFound, TileState::UsedButNotFound, TileState::Found,
                        TileState::NotUsed};
    state.tileLetters = {u'恭', u'喜', u'發', u'\0'};
    state.nextHintIndex = 1;
    state.hintLettersShown = {{0, 1}, {1, 0}};
    return state;
}

// Tile states are stored as numbers, here 2 for UsedButNotFound, 1 for Found and 0 for NotUsed, so
// changing the enumerators' values would change the meaning of files already saved. The s suffix
// covers all the joined literals, which keeps the zero character and what follows it in the
// comparison.
TEST(BoardStateJson, WritesTheEightKeysInOrderWithAnEmptyTileAsCharacterZero) {
    EXPECT_EQ(ConvertToJsonString(Utilities::ConvertBoardStateToJson(SampleState())),
              "{\"wordBoardId\":\"華語新年歌_1\",\"wordBoardSize\":2,\"nextHintIndex\":1,"
              "\"words\":[\"恭喜\",\"發\"],\"foundWords\":[False,True],\"tileStates\":[2,2,1,0],"
              "\"tileLetters\":[\"恭\",\"喜\",\"發\",\"\0\"],\"hintLetters\":[\"0,1\",\"1,0\"]}"s);
}

// Null can mean unparsable text or a refused state. The expectation on the parse tells them apart,
// so a test that waits for a refusal cannot pass merely because its text was malformed.
std::unique_ptr<BoardState> ReadBack(const std::string& text) {
    const std::optional<cny::JsonNode> node = cny::ParseJson(text);
    EXPECT_TRUE(node.has_value()) << text;
    return node ? Utilities::CreateBoardStateFromJson(*node) : nullptr;
}

// Compares field by field so that a failure shows which one differs. A field added to BoardState
// goes unchecked until it is added here too.
void ExpectSameState(const BoardState& actual, const BoardState& expected) {
    EXPECT_EQ(actual.wordBoardId, expected.wordBoardId);
    EXPECT_EQ(actual.wordBoardSize, expected.wordBoardSize);
    EXPECT_EQ(actual.words, expected.words);
    EXPECT_EQ(actual.foundWords, expected.foundWords);
    EXPECT_EQ(actual.tileStates, expected.tileStates);
    EXPECT_EQ(actual.tileLetters, expected.tileLetters);
    EXPECT_EQ(actual.nextHintIndex, expected.nextHintIndex);
    EXPECT_EQ(actual.hintLettersShown, expected.hintLettersShown);
}

// The written text holds a raw zero character and capitalised booleans, so the round trip also
// needs the parser to take both.
TEST(BoardStateJson, ReadsBackWhatItWroteIncludingTheLetterlessTile) {
    const BoardState original = SampleState();
    const std::unique_ptr<BoardState> read =
        ReadBack(ConvertToJsonString(Utilities::ConvertBoardStateToJson(original)));
    ASSERT_NE(read, nullptr);
    ExpectSameState(*read, original);
    EXPECT_EQ(read->tileLetters[3], u'\0');
}

// A default board has size 0 and empty arrays, which agree with each other, so the checks on array
// lengths have nothing to refuse.
TEST(BoardStateJson, MissingKeysReadAsAnEmptyBoard) {
    const std::unique_ptr<BoardState> read = ReadBack("{}");
    ASSERT_NE(read, nullptr);
    ExpectSameState(*read, BoardState{});
}

// Only arrays that are too short are refused. Here a 1 × 1 board with one word brings two tiles
// and two found flags, and the surplus stays in the state. The lower-case true and false show that
// the reader takes the standard spelling as well.
TEST(BoardStateJson, ArraysLongerThanTheBoardKeepTheirLength) {
    const std::unique_ptr<BoardState> read = ReadBack(
        "{\"wordBoardSize\":1,\"words\":[\"A\"],\"foundWords\":[true,false],"
        "\"tileStates\":[2,0],\"tileLetters\":[\"A\",\"B\"]}");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->foundWords.size(), 2u);
    EXPECT_EQ(read->tileStates.size(), 2u);
    EXPECT_EQ(read->tileLetters, (std::vector<char16_t>{u'A', u'B'}));
}

// A sound 2 × 2 board with the words "AB" and "C", with one part of its text replaced.
std::string BoardWith(const std::string& part, const std::string& replacement) {
    std::string text =
        "{\"wordBoardId\":\"X_0\",\"wordBoardSize\":2,\"nextHintIndex\":1,"
        "\"words\":[\"AB\",\"C\"],\"foundWords\":[False,False],\"tileStates\":[2,2,2,0],"
        "\"tileLetters\":[\"A\",\"B\",\"C\",\"\\u0000\"],\"hintLetters\":[\"0,1\"]}";
    // An empty part is found at position 0 and replaces nothing, which gives the unchanged board.
    // A part that does not occur fails the expectation, and replace then throws std::out_of_range,
    // so a mistyped case cannot pass unnoticed.
    const std::size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return text.replace(at, part.size(), replacement);
}

TEST(BoardStateJson, RefusesStatesThatWouldSendPlayOutsideTheirArrays) {
    const auto board = BoardWith;
    // With the base board accepted, each refusal below can be put down to its one replacement.
    ASSERT_NE(ReadBack(board("", "")), nullptr) << "the unchanged board is sound";

    struct Case {
        std::string part;
        std::string replacement;
    };
    // Two sizes need more than a comparison with size × size. For -1 the product is 1, which four
    // tiles would satisfy, so the sign matters by itself. For 2147483647 the product wraps to 1 in
    // 32 bits and would pass in the same way, so it has to be worked out in a wider type or
    // limited beforehand.
    const Case refused[] = {
        {"\"wordBoardSize\":2", "\"wordBoardSize\":3"},  // tiles shorter than 3 × 3
        {"\"wordBoardSize\":2", "\"wordBoardSize\":-1"},
        {"\"wordBoardSize\":2", "\"wordBoardSize\":2147483647"},
        {"[2,2,2,0]", "[2,2,2]"},
        {"[2,2,2,0]", "[2,2,3,0]"},  // no such tile state
        {"[2,2,2,0]", "[2,2,-1,0]"},
        {",\"\\u0000\"]", "]"},
        {"\"B\"", "\"BB\""},  // a tile letter of two characters
        {"\"B\"", "\"\""},
        {"\"B\"", "\"🎊\""},  // outside the 16-bit letters
        {"[False,False]", "[False]"},
        {"[\"0,1\"]", "[\"0,2\"]"},  // "AB" has no third letter
        {"[\"0,1\"]", "[\"1,1\"]"},
        {"[\"0,1\"]", "[\"2,0\"]"},  // no third word
        {"[\"0,1\"]", "[\"-1,0\"]"},
        {"[\"0,1\"]", "[\"0;1\"]"},
        {"[\"0,1\"]", "[\"0,x\"]"},
        {"[\"0,1\"]", "[\"\"]"},
        {"\"nextHintIndex\":1", "\"nextHintIndex\":-1"},
        {"\"nextHintIndex\":1", "\"nextHintIndex\":2"},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(ReadBack(board(c.part, c.replacement)), nullptr)
            << c.part << " -> " << c.replacement;
    }
}

// The quote and the backslash are both tried in the board id and as a tile letter, and the quote
// also inside a word, since each of these strings goes back into the file unescaped.
TEST(BoardStateJson, RefusesTextThatTheFileCouldNotHoldAgain) {
    // The reader takes escapes, the writer writes none: a double quote or a backslash read back
    // would end the string early at the next save and leave the whole file unreadable.
    const std::pair<std::string, std::string> refused[] = {
        {"\"X_0\"", "\"X\\\"_0\""},
        {"\"X_0\"", "\"X\\\\_0\""},
        {"[\"AB\",\"C\"]", "[\"AB\",\"C\\\"\"]"},
        {"\"B\",", "\"\\\"\","},
        {"\"B\",", "\"\\\\\","},
    };
    for (const auto& [part, replacement] : refused) {
        EXPECT_EQ(ReadBack(BoardWith(part, replacement)), nullptr) << replacement;
    }
}

// Adds a way to write the progress without first changing something in the game, for tests that
// look at what a restored game would save.
class SavedProgressTest : public GameManagerScene {
protected:
    // The game's progress file written now, as the game does after each change.
    void Save(const GameManager& game) { ProgressFile(runner.engine()).Write(game.Progress()); }
};

// Takes the scene that has a letter board, so that a word can be found by naming its tiles.
class SavedProgressPlayTest : public PuzzlePlayScene {};

// One hint is spent from the starting 3, which leaves 2. 新年 is already found, so the hint goes to
// word 1, letter 0, stored as "1,0", and the next hint index wraps round to (1 + 1) % 2 = 0.
TEST_F(SavedProgressPlayTest, ANewPlayersFirstWordAndHintGiveExactlyThisFile) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    ASSERT_EQ(letterBoard->LetterTiles().size(), 4u);
    Find("新年", {0, 1});
    game.DisplayNextHint();

    EXPECT_TRUE(Displayed("快樂", 0)) << "the hint shows the first letter of the second word";
    EXPECT_FALSE(Displayed("快樂", 1));
    EXPECT_EQ(screens.hints, 2);
    EXPECT_EQ(SaveText(),
              "{\"currentHints\":2,\"activeLevelCategory\":\"華語新年歌\",\"activeLevelIndex\":0,"
              "\"savedBoardStates\":[{\"wordBoardId\":\"華語新年歌_0\",\"wordBoardSize\":2,"
              "\"nextHintIndex\":0,\"words\":[\"新年\",\"快樂\"],\"foundWords\":[True,False],"
              "\"tileStates\":[1,1,2,2],\"tileLetters\":[\"新\",\"年\",\"快\",\"樂\"],"
              "\"hintLetters\":[\"1,0\"]}],\"completedLevels\":[]}");
}

// Reads the same text that the test above expects to be written, which ties reader and writer to
// one format: a change to either side alone breaks one of the two tests.
TEST_F(SavedProgressTest, TheWorkedExampleFileRestoresItsLevelBoardAndHints) {
    WriteSave(
        "{\"currentHints\":2,\"activeLevelCategory\":\"華語新年歌\",\"activeLevelIndex\":0,"
        "\"savedBoardStates\":[{\"wordBoardId\":\"華語新年歌_0\",\"wordBoardSize\":2,"
        "\"nextHintIndex\":0,\"words\":[\"新年\",\"快樂\"],\"foundWords\":[True,False],"
        "\"tileStates\":[1,1,2,2],\"tileLetters\":[\"新\",\"年\",\"快\",\"樂\"],"
        "\"hintLetters\":[\"1,0\"]}],\"completedLevels\":[]}");
    GameManager& game = StartScene();
    EXPECT_EQ(game.CurrentHints(), 2);
    // Addresses are compared, not contents. The active level has to be the catalogue's own entry,
    // and the active board the very object in the saved list, so that what play changes is also
    // what gets saved.
    EXPECT_EQ(game.ActiveLevel(), &game.Levels().at(kMandarin)[0]);
    ASSERT_EQ(game.SavedBoardStates().size(), 1u);
    ASSERT_EQ(game.ActiveBoardState(), game.SavedBoardStates()[0].get());
    BoardState expected;
    expected.wordBoardId = "華語新年歌_0";
    expected.wordBoardSize = 2;
    expected.words = {"新年", "快樂"};
    expected.foundWords = {true, false};
    expected.tileStates = {TileState::Found, TileState::Found, TileState::UsedButNotFound,
                           TileState::UsedButNotFound};
    expected.tileLetters = {u'新', u'年', u'快', u'樂'};
    expected.hintLettersShown = {{1, 0}};
    ExpectSameState(*game.ActiveBoardState(), expected);
}

TEST_F(SavedProgressTest, ANewPlayerGetsTheStartingHintsAndAFileHoldingZeroKeepsZero) {
    EXPECT_EQ(StartScene().CurrentHints(), 3);
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "nothing to save yet";

    // A stored 0 has to be told apart from a missing count; treating it as missing would hand the
    // player 3 hints at each restart.
    WriteSave("{\"currentHints\":0}");
    EXPECT_EQ(StartScene().CurrentHints(), 0);
}

// Without a level the category is empty and the index is -1. Adding one hint to the starting 3 is
// what causes the file to be written, and the restart has to take -1 as no level and not as a
// position in the list.
TEST_F(SavedProgressTest, BeforeAnyLevelTheFileNamesNoActiveLevelAndRestoresNone) {
    GameManager& game = StartScene();
    game.AddHint();
    EXPECT_EQ(SaveText(),
              "{\"currentHints\":4,\"activeLevelCategory\":\"\",\"activeLevelIndex\":-1,"
              "\"savedBoardStates\":[],\"completedLevels\":[]}");
    GameManager& restarted = StartScene();
    EXPECT_EQ(restarted.ActiveLevel(), nullptr);
    EXPECT_EQ(restarted.CurrentHints(), 4);
}

TEST_F(SavedProgressTest, CompletedLevelsAreListedInCatalogueOrderAndOnesItCannotPlaceAreKept) {
    // One category appears twice, with 2 levels and with 1, and both count towards the same list
    // of 3. That is why 華語新年歌;2 can be placed while 華語新年歌;7 cannot.
    categories = {Category(kMandarin, 2), Category(kCantonese, 3), Category(kMandarin, 1)};
    WriteSave(
        "{\"currentHints\":1,\"activeLevelCategory\":\"京劇\",\"activeLevelIndex\":0,"
        "\"savedBoardStates\":[{\"wordBoardId\":\"京劇_0\"}],"
        "\"completedLevels\":[\"粵語新年歌;2\",\"京劇;0\",\"華語新年歌;2\",\"華語新年歌;0\","
        "\"華語新年歌;7\",\"粵語新年歌\",\"粵語新年歌;x\"]}");
    cny::LogCapture log;
    GameManager& game = StartScene();
    EXPECT_TRUE(log.Texts(cny::LogLevel::Error).empty());
    EXPECT_EQ(game.ActiveLevel(), nullptr) << "its category is gone";
    EXPECT_EQ(game.SavedBoardStates().size(), 1u) << "kept, as it may come back";

    Save(game);
    // Placed entries come first, by category and then by index. The four that cannot be placed
    // follow in the order the old file had them, including the two that are not a category with a
    // number.
    const std::string saved = SaveText();
    EXPECT_NE(saved.find("\"completedLevels\":[\"華語新年歌;0\",\"華語新年歌;2\",\"粵語新年歌;2\","
                         "\"京劇;0\",\"華語新年歌;7\",\"粵語新年歌\",\"粵語新年歌;x\"]"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("\"savedBoardStates\":[{\"wordBoardId\":\"京劇_0\""), std::string::npos);
}

TEST_F(SavedProgressTest, ACategoryMissingForOneRunHasItsCompletedLevelsBackWhenItReturns) {
    WriteSave(
        "{\"currentHints\":1,\"activeLevelCategory\":\"\",\"activeLevelIndex\":-1,"
        "\"savedBoardStates\":[],\"completedLevels\":[\"華語新年歌;0\",\"粵語新年歌;0\"]}");
    const std::vector<GameManager::CategoryInfo> both = categories;
    categories = {Category(kMandarin, 2)};  // the other category could not be read this time
    // This run rewrites the file while it knows just one of the categories. If it dropped the
    // entry it cannot place, the completed level would be lost for good.
    Save(StartScene());

    categories = both;
    GameManager& restored = StartScene();
    EXPECT_TRUE(restored.Levels().at(kMandarin)[0].completed);
    EXPECT_TRUE(restored.Levels().at(kCantonese)[0].completed);
}

TEST_F(SavedProgressTest, AProgressFileThatCannotBeWrittenIsReportedToTheEngine) {
    // A folder of the same name makes the write fail on any platform without touching file
    // permissions.
    std::filesystem::create_directory(SavePath());  // a folder where the file should be
    GameManager& game = StartScene();
    cny::LogCapture log;
    Save(game);
    // The failure count is read after Flush, when the attempt has come to its end. The second
    // round shows that a repeated failure is counted again.
    runner.engine().saves().Flush();
    EXPECT_EQ(runner.engine().SaveFailures(), 1);
    Save(game);
    runner.engine().saves().Flush();
    EXPECT_EQ(runner.engine().SaveFailures(), 2);
}

// The text breaks off in the middle of a key, as after an interrupted write. The start leaves it
// alone and goes on with the 3 starting hints instead of the 7 that can still be made out.
TEST_F(SavedProgressTest, AnUnreadableFileIsKeptAsideAndPlayStartsAsForANewPlayer) {
    const std::string corrupt = "{\"currentHints\":7,\"savedBoardStates\":[{\"wordBo";
    WriteSave(corrupt);
    cny::LogCapture log;
    GameManager& game = StartScene();
    EXPECT_TRUE(log.Contains(cny::LogLevel::Warning,
                             "[GameManager] The progress file could not be read; starting "
                             "without it."));
    EXPECT_EQ(game.CurrentHints(), 3);
    EXPECT_EQ(game.ActiveLevel(), nullptr);
    EXPECT_EQ(SaveText(), corrupt) << "not rewritten by the start";

    // Starting a level saves over the damaged file, so its text has to be in the .bad copy by
    // then, byte for byte, while the file itself parses again.
    ASSERT_TRUE(game.StartLevel(kMandarin));
    std::ifstream copy(SavePath().string() + ".bad", std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(copy)), {});
    EXPECT_EQ(kept, corrupt);
    EXPECT_TRUE(cny::ParseJson(SaveText()).has_value());
}

// The text is valid JSON, so parsing alone does not catch it: the root also has to be an object.
TEST_F(SavedProgressTest, ADocumentThatIsNotAnObjectCountsAsUnreadable) {
    WriteSave("[1,2,3]");
    cny::LogCapture log;
    EXPECT_EQ(StartScene().CurrentHints(), 3);
    EXPECT_EQ(log.Texts(cny::LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(SavePath().string() + ".bad"));
}

// The first board has 3 tile states where 2 × 2 needs 4; the second is sound. One refused board
// must not cost the player the hint count, the active level or the other boards.
TEST_F(SavedProgressTest, ABoardStateThatDoesNotFitItsBoardIsLeftOutWithAWarning) {
    const std::string text =
        "{\"currentHints\":5,\"activeLevelCategory\":\"華語新年歌\",\"activeLevelIndex\":0,"
        "\"savedBoardStates\":[{\"wordBoardId\":\"華語新年歌_0\",\"wordBoardSize\":2,"
        "\"words\":[\"新年\",\"快樂\"],\"foundWords\":[True,False],\"tileStates\":[1,1,2],"
        "\"tileLetters\":[\"新\",\"年\",\"快\",\"樂\"]},"
        "{\"wordBoardId\":\"粵語新年歌_0\",\"wordBoardSize\":2,\"words\":[\"萬事\",\"如意\"],"
        "\"foundWords\":[False,False],\"tileStates\":[2,2,2,2],"
        "\"tileLetters\":[\"萬\",\"事\",\"如\",\"意\"]}],\"completedLevels\":[]}";
    WriteSave(text);
    cny::LogCapture log;
    GameManager& game = StartScene();
    EXPECT_TRUE(log.Contains(cny::LogLevel::Warning,
                             "[GameManager] The saved board \"華語新年歌_0\" does not fit its own "
                             "sizes and is left out."));
    EXPECT_EQ(game.CurrentHints(), 5) << "the rest of the file still counts";
    ASSERT_EQ(game.SavedBoardStates().size(), 1u);
    EXPECT_EQ(game.SavedBoardStates()[0]->wordBoardId, "粵語新年歌_0");
    EXPECT_EQ(game.ActiveLevel(), &game.Levels().at(kMandarin)[0]);
    EXPECT_EQ(game.ActiveBoardState(), nullptr) << "no board opens";
    // The file is also copied aside when just one part of it is dropped, because the next save no
    // longer holds that part.
    EXPECT_TRUE(std::filesystem::exists(SavePath().string() + ".bad"));

    // The refused board had 新年 marked as found. Both flags are false now, so nothing of it was
    // carried over.
    ASSERT_TRUE(game.StartLevel(kMandarin));
    EXPECT_EQ(game.ActiveBoardState()->foundWords, (std::vector<bool>{false, false}))
        << "a fresh board";
}

}  // namespace

// The stored count is text that goes into the file as it stands. The name becomes part of the
// test's name, where GoogleTest wants letters, digits and underscores, and no two cases may share
// one.
struct HintCountCase {
    const char* name;
    const char* stored;
    std::int32_t restored;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the type;
// otherwise a failure would print the raw bytes of the case.
void PrintTo(const HintCountCase& c, std::ostream* out) {
    *out << c.name;
}

class HintCountTest : public SavedProgressTest,
                      public ::testing::WithParamInterface<HintCountCase> {};

TEST_P(HintCountTest, AStoredHintCountIsHeldToWhatAPlayerCanHave) {
    WriteSave(std::string("{\"currentHints\":") + GetParam().stored + "}");
    EXPECT_EQ(StartScene().CurrentHints(), GetParam().restored);
}

// The counts are held between 0 and MostHints, which is 9999: -5 becomes 0, 9999 passes unchanged,
// and 10000 is the first to be cut down.
INSTANTIATE_TEST_SUITE_P(
    SavedProgress, HintCountTest,
    ::testing::Values(HintCountCase{"Negative", "-5", 0}, HintCountCase{"Zero", "0", 0},
                      HintCountCase{"Most", "9999", GameManager::MostHints},
                      HintCountCase{"AboveTheMost", "10000", GameManager::MostHints},
                      HintCountCase{"LargestInteger", "2147483647", GameManager::MostHints}),
    [](const ::testing::TestParamInfo<HintCountCase>& info) { return info.param.name; });

// The restored count is already cut to 9999, so one more hint meets the upper limit. The count on
// screen has to agree with the one in the game.
TEST_F(SavedProgressTest, AnotherHintAtTheMostChangesNothingInsteadOfWrappingAround) {
    WriteSave("{\"currentHints\":2147483647}");
    GameManager& game = StartScene();
    game.AddHint();
    EXPECT_EQ(game.CurrentHints(), GameManager::MostHints);
    EXPECT_EQ(screens.hints, 9999);
}

// Nine tiles agree with the claimed 3 × 3, so this state passes the reader's own checks. The
// mismatch shows up only against the board file.
TEST_F(SavedProgressTest, ASavedBoardOfAnotherSizeThanItsBoardFileRestartsFreshWithAWarning) {
    // 華語新年歌_0 is a 2 x 2 board; the file claims a 3 x 3 one.
    WriteSave(
        "{\"currentHints\":2,\"activeLevelCategory\":\"華語新年歌\",\"activeLevelIndex\":0,"
        "\"savedBoardStates\":[{\"wordBoardId\":\"華語新年歌_0\",\"wordBoardSize\":3,"
        "\"nextHintIndex\":0,\"words\":[\"新年\",\"快樂\"],\"foundWords\":[True,False],"
        "\"tileStates\":[1,1,2,2,0,0,0,0,0],"
        "\"tileLetters\":[\"新\",\"年\",\"快\",\"樂\",\"\\u0000\",\"\\u0000\",\"\\u0000\","
        "\"\\u0000\",\"\\u0000\"],\"hintLetters\":[]}],\"completedLevels\":[]}");
    cny::LogCapture log;
    GameManager& game = StartScene();
    EXPECT_TRUE(log.Contains(cny::LogLevel::Warning,
                             "[GameManager] The saved board 華語新年歌_0 does not fit its board "
                             "file; the level starts afresh."))
        << fmt::format("{}", fmt::join(log.Texts(cny::LogLevel::Warning), "\n"));
    ASSERT_NE(game.ActiveBoardState(), nullptr);
    EXPECT_EQ(game.ActiveBoardState()->wordBoardSize, 2);
    EXPECT_EQ(game.ActiveBoardState()->foundWords, (std::vector<bool>{false, false}));
    // The fresh board takes the place of the old state instead of joining it, so there are not two
    // entries with the same id.
    EXPECT_EQ(game.SavedBoardStates().size(), 1u);
}

TEST_F(SavedProgressTest, AnUnreadableFileIsToldToThePlayerOnceOnScreen) {
    // The notice is compared word for word, so the language has to be set before the start that
    // shows it.
    cny::UseLanguage(runner.engine(), cny::Language::TraditionalChinese);
    const std::string notice = "ShowNotice 無法恢復先前的進度";
    WriteSave("{\"currentHints\":7,\"savedBo");
    ASSERT_TRUE(StartScene().StartLevel(kMandarin));
    EXPECT_EQ(std::count(screens.calls.begin(), screens.calls.end(), notice), 1);
    screens.calls.clear();
    StartScene();  // the file the level start wrote reads again
    EXPECT_EQ(std::count(screens.calls.begin(), screens.calls.end(), notice), 0);
}
