/*
 * Drives a GameManager through headless scenes and checks which level it opens, what it writes to
 * the progress file and what it tells the screens. StartScene builds a new game manager over the
 * same data folder, so a second call within a test acts as an app restart that resumes from the
 * saved file. Without a letter board, tests pass found words straight to OnWordFound and finish a
 * level with BoardComplete; the play tests work on a scene with a real letter board and word grid.
 * Categories and starting hints are read while the scene is built, so they are set before
 * StartScene.
 */
#include "puzzle/game_manager.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "puzzle/game_manager_scene.h"
#include "puzzle/letter_board.h"
#include "puzzle/puzzle_play_scene.h"
#include "puzzle/word_grid.h"

namespace {

using namespace puzzle_testing;
using TileState = GameManager::BoardState::TileState;
using namespace std::string_view_literals;

// Adds nothing to the scene; it names the suite and is the base of the parameterized suites
// further down.
class GameManagerTest : public GameManagerScene {};

// Sets the flags directly instead of going through BoardComplete, so the screens are not told and
// nothing is saved by it.
void CompleteAll(std::vector<GameManager::Level>& levelList) {
    for (GameManager::Level& level : levelList) {
        level.completed = true;
    }
}

TEST_F(GameManagerTest, MergesCategoriesThatShareANameAndNumbersTheirLevelsOn) {
    categories = {Category("A", 2, "a1"), Category("B", 1), Category("A", 1, "a2"),
                  Category("A", 1, "a3")};
    // The warnings are logged while the scene starts, so the capture has to exist before
    // StartScene.
    cny::LogCapture log;
    GameManager& game = StartScene();

    const std::string warning =
        "There is more than one CategoryInfo with the same name: A, they will be merged.";
    // Three entries are named A; the first is taken as it is and the two repeats each give a
    // warning.
    EXPECT_EQ(log.Texts(cny::LogLevel::Warning), (std::vector<std::string>{warning, warning}));
    ASSERT_EQ(game.levels.size(), 2u);
    const std::vector<GameManager::Level>& merged = game.levels.at("A");
    ASSERT_EQ(merged.size(), 4u);
    const char* icons[] = {"a1", "a1", "a2", "a3"};
    for (std::size_t i = 0; i < merged.size(); ++i) {
        // The index runs on through the merged entries: levels 0 and 1 come from the first A, 2
        // from the second and 3 from the third.
        EXPECT_EQ(merged[i].index, static_cast<std::int32_t>(i));
        EXPECT_EQ(merged[i].category, "A");
        EXPECT_EQ(merged[i].categoryIcon, icons[i]) << "the icon of the entry that gave the level";
        EXPECT_FALSE(merged[i].completed);
    }
}

TEST_F(GameManagerTest, TheSearchForTheNextLevelEndsWhenNamesRepeat) {
    // Read literally, "the entry after the first A" is A again, and B leads back to A.
    categories = {Category("A", 1), Category("A", 1), Category("B", 1), Category("A", 1),
                  Category("C", 1)};
    GameManager& game = StartScene();

    // The repeats count as one category at the place where the name first appears, so the order is
    // A, B, C.
    EXPECT_EQ(game.GetNextCategory("A"), "B");
    EXPECT_EQ(game.GetNextCategory("B"), "C");
    EXPECT_EQ(game.GetNextCategory("C"), std::nullopt);
    EXPECT_EQ(game.GetNextCategory("unknown"), std::nullopt);

    for (auto& [name, levelList] : game.levels) {
        CompleteAll(levelList);
    }
    // With nothing left open the search has to run out and return null; following the repeated
    // names literally would go round between A and B for ever.
    EXPECT_EQ(game.GetNextLevel("A", -1), nullptr);
    EXPECT_EQ(game.GetNextLevel("B", 0), nullptr);
    game.levels.at("C")[0].completed = false;
    // The one open level is two categories on, so the search has to pass through B without being
    // led back to A.
    EXPECT_EQ(game.GetNextLevel("A", -1), &game.levels.at("C")[0]);
}

TEST_F(GameManagerTest, FindsTheNextUncompletedLevelForwardOnlyAndNeverWrapsBack) {
    categories = {Category("A", 3), Category("B", 2), Category("C", 1)};
    GameManager& game = StartScene();
    auto& a = game.levels.at("A");
    auto& b = game.levels.at("B");
    auto& c = game.levels.at("C");
    a[1].completed = true;
    b[0].completed = true;

    // The index is that of the level just left, so the search begins one after it and -1 begins at
    // level 0. The open levels here are 0 and 2 of A, 1 of B and 0 of C.
    EXPECT_EQ(game.GetNextLevel("A", -1), &a[0]);
    EXPECT_EQ(game.GetNextLevel("A", 0), &a[2]) << "skips the completed level 1";
    EXPECT_EQ(game.GetNextLevel("A", 2), &b[1]) << "on into the next category";
    EXPECT_EQ(game.GetNextLevel("B", 1), &c[0]);
    EXPECT_EQ(game.GetNextLevel("C", 0), nullptr) << "no wrap back to A";
    EXPECT_EQ(game.GetNextLevel("A", -9), &a[0]) << "indices below -1 start at the first level";
    EXPECT_EQ(game.GetNextLevel("unknown", -1), nullptr);

    EXPECT_EQ(GameManager::GetCompletedLevels(a), 1);
    EXPECT_EQ(GameManager::GetCompletedLevels(c), 0);
}

TEST_F(GameManagerTest, StartingAnUnknownCategoryFailsWithItsError) {
    GameManager& game = StartScene();
    cny::LogCapture log;
    EXPECT_FALSE(game.StartLevel("京劇"));
    EXPECT_TRUE(log.Contains(cny::LogLevel::Error,
                             "[GameManager] Could not start a new level because the category "
                             "\"京劇\" does not exist."));
    EXPECT_EQ(game.activeLevel, nullptr);
    // SavePath first writes out any save still waiting, so a missing file means that the refused
    // start asked for none.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(GameManagerTest, StartingAFreshLevelBuildsItsBoardStateFromTheBoardFileAndSaves) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    ASSERT_NE(game.activeLevel, nullptr);
    EXPECT_EQ(game.activeLevel, &game.levels.at(kMandarin)[0]);
    ASSERT_EQ(game.savedBoardStates.size(), 1u);
    // The active state is not a copy: it points at the entry owned by savedBoardStates, so
    // progress made on it is what gets saved.
    ASSERT_EQ(game.activeBoardState, game.savedBoardStates[0].get());
    EXPECT_EQ(game.activeBoardState->wordBoardId, "華語新年歌_0");
    EXPECT_TRUE(std::filesystem::exists(SavePath()));

    // Level 0 has not been completed. The next level is searched from the active index onwards, so
    // leaving a level unfinished does not bring it back here.
    ASSERT_TRUE(game.StartNextLevel());
    const GameManager::BoardState& state = *game.activeBoardState;
    EXPECT_EQ(state.wordBoardId, "華語新年歌_1");
    EXPECT_EQ(state.wordBoardSize, 3);
    EXPECT_EQ(state.words, (std::vector<std::string>{"恭喜", "發財", "紅包"}));
    EXPECT_EQ(state.foundWords, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(state.nextHintIndex, 0);
    EXPECT_TRUE(state.hintLettersShown.empty());
    const std::u16string letters(state.tileLetters.begin(), state.tileLetters.end());
    // The length is given because the text contains null characters; without it the string would
    // end before the first empty cell.
    EXPECT_EQ(letters, std::u16string(u"恭喜\0發財\0紅包\0", 9));
    for (std::size_t i = 0; i < state.tileStates.size(); ++i) {
        // In a board three wide, i % 3 == 2 picks the right column, cells 2, 5 and 8, which holds
        // no tiles.
        EXPECT_EQ(state.tileStates[i], i % 3 == 2 ? TileState::NotUsed : TileState::UsedButNotFound)
            << i;
    }
    EXPECT_EQ(game.savedBoardStates.size(), 2u) << "the first board's state stays saved";
}

TEST_F(GameManagerTest, ABoardFileThatCannotBeLoadedLeavesThePlayedLevelAsItWas) {
    // Replaces the good file that the scene's constructor wrote under the same board id.
    WriteResource("華語新年歌_1", "not a board file");
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    GameManager::Level* played = game.activeLevel;
    GameManager::BoardState* state = game.activeBoardState;

    cny::LogCapture log;
    EXPECT_FALSE(game.StartNextLevel()) << "the next level did not open";
    EXPECT_TRUE(log.Contains(cny::LogLevel::Error,
                             "Could not load WordBoard with the boardId: 華語新年歌_1"));
    // The new board has to be loaded before the active level is replaced; otherwise a failed load
    // would leave the player with no board.
    EXPECT_EQ(game.activeLevel, played);
    EXPECT_EQ(game.activeBoardState, state);

    std::filesystem::remove(assets_.path() / "Resources" / kBoardDirectory /
                            std::filesystem::u8path("粵語新年歌_0.csv"));
    game.levels.at(kMandarin)[1].completed = true;
    log.Clear();
    EXPECT_FALSE(game.StartLevel(kCantonese)) << "a level that does not open is no success";
    EXPECT_TRUE(log.Contains(cny::LogLevel::Error,
                             "Could not load WordBoard with the boardId: 粵語新年歌_0"));
    EXPECT_EQ(game.activeLevel, played);
    // Neither of the two failed openings left a state behind; the one entry is the board still
    // being played.
    EXPECT_EQ(game.savedBoardStates.size(), 1u);
}

TEST_F(GameManagerTest, AFinishedCategoryStartsTheFirstOpenLevelOfALaterOne) {
    GameManager& game = StartScene();
    CompleteAll(game.levels.at(kMandarin));
    // Asking for a finished category is no failure as long as a later one has an open level: the
    // search simply runs on.
    ASSERT_TRUE(game.StartLevel(kMandarin));
    EXPECT_EQ(game.activeLevel, &game.levels.at(kCantonese)[0]);

    CompleteAll(game.levels.at(kCantonese));
    // Taken before the refused starts, so that the text can be compared with what the file holds
    // after them.
    const std::string saved = SaveText();
    EXPECT_FALSE(game.StartLevel(kMandarin));
    EXPECT_FALSE(game.StartLevel(kCantonese));
    EXPECT_EQ(game.activeLevel, &game.levels.at(kCantonese)[0]) << "nothing changes";
    EXPECT_EQ(SaveText(), saved);
}

TEST_F(GameManagerTest, StartNextLevelNeedsAnActiveLevelAndClearsItAfterTheLastLevel) {
    GameManager& game = StartScene();
    cny::LogCapture log;
    EXPECT_FALSE(game.StartNextLevel());
    EXPECT_TRUE(log.Contains(cny::LogLevel::Error,
                             "[GameManager] StartNextLevel was called while there was no "
                             "activeLevel."));

    ASSERT_TRUE(game.StartLevel(kCantonese));
    // Both Mandarin levels are still open, but the search does not wrap back to them. The start
    // fails, and unlike a board that can't be loaded it also clears the active level.
    EXPECT_FALSE(game.StartNextLevel()) << "the last level of the last category";
    EXPECT_EQ(game.activeLevel, nullptr);
}

TEST_F(GameManagerTest, AStartedLevelResumesItsSavedState) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    game.OnWordFound("新年", TilesAt({0, 1}), false);
    // The states are held through pointers, so this address still stands when a second state is
    // added to the list.
    GameManager::BoardState* firstBoard = game.activeBoardState;
    ASSERT_TRUE(game.StartLevel(kCantonese));

    GameManager::Level& first = game.levels.at(kMandarin)[0];
    // Given a level instead of a category name, StartLevel opens that very level and does not look
    // for the next open one.
    game.StartLevel(first);
    EXPECT_EQ(game.activeBoardState, firstBoard) << "the saved state, not a fresh one";
    EXPECT_EQ(game.savedBoardStates.size(), 2u);
    EXPECT_EQ(firstBoard->foundWords, (std::vector<bool>{true, false}));

    // And after the app starts again, from the file.
    GameManager& restarted = StartScene();
    ASSERT_NE(restarted.activeLevel, nullptr);
    EXPECT_EQ(restarted.activeLevel, &restarted.levels.at(kMandarin)[0]);
    ASSERT_NE(restarted.activeBoardState, nullptr);
    EXPECT_EQ(restarted.activeBoardState->foundWords, (std::vector<bool>{true, false}));
    // Tiles 0 and 1 carried the found word, so they come back as found and the other two as still
    // to be found.
    EXPECT_EQ(restarted.activeBoardState->tileStates,
              (std::vector<TileState>{TileState::Found, TileState::Found,
                                      TileState::UsedButNotFound, TileState::UsedButNotFound}));
}

TEST_F(GameManagerTest, AStartedLevelHeldAsACopyStillPointsIntoTheCatalogue) {
    GameManager& game = StartScene();
    GameManager::Level copy = game.levels.at(kMandarin)[1];
    game.StartLevel(copy);
    // Comparing addresses shows that the level was looked up by its category and index; keeping a
    // pointer to the caller's copy would leave it dangling once the copy is gone.
    EXPECT_EQ(game.activeLevel, &game.levels.at(kMandarin)[1]);

    // The category has levels 0 and 1, so index 5 matches nothing: the start is refused with an
    // error and the level opened before stays active.
    GameManager::Level stranger;
    stranger.index = 5;
    stranger.category = kMandarin;
    cny::LogCapture log;
    game.StartLevel(stranger);
    EXPECT_EQ(game.activeLevel, &game.levels.at(kMandarin)[1]);
    EXPECT_FALSE(log.Texts(cny::LogLevel::Error).empty());
}

TEST_F(GameManagerTest, AFoundWordMarksItsTilesAndEveryEqualWordAndIsSaved) {
    WriteBoard(kCantonese, 0, {"萬事", "萬事"}, u"萬事萬事");
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kCantonese));
    // The board has cells 0 to 3, so 99 and -1 test both ends of the range; using either as an
    // index would reach outside tileStates.
    game.OnWordFound("萬事", TilesAt({2, 3, 99, -1}), false);

    const GameManager::BoardState& state = *game.activeBoardState;
    // Words are marked by their text, so one find settles both equal entries, while the tiles are
    // marked by position and the first pair stays open.
    EXPECT_EQ(state.foundWords, (std::vector<bool>{true, true}));
    EXPECT_EQ(state.tileStates,
              (std::vector<TileState>{TileState::UsedButNotFound, TileState::UsedButNotFound,
                                      TileState::Found, TileState::Found}))
        << "indices outside the board are passed over";
    // In the file a found tile is written as 1 and one still to be found as 2, and truth values
    // begin with a capital letter, so the text is not strict JSON.
    EXPECT_NE(SaveText().find("\"foundWords\":[True,True],\"tileStates\":[2,2,1,1]"),
              std::string::npos)
        << SaveText();
}

TEST_F(GameManagerTest, CompletingALevelDropsItsStateRecordsItAndKeepsItActive) {
    GameManager& game = StartScene();
    // Opened first so that a second saved state exists, which shows that completion drops the
    // finished board's state and leaves others alone.
    ASSERT_TRUE(game.StartLevel(kCantonese));
    ASSERT_TRUE(game.StartLevel(kMandarin));
    game.OnWordFound("新年", TilesAt({0, 1}), false);
    game.OnWordFound("快樂", TilesAt({2, 3}), true);
    game.BoardComplete();

    GameManager::Level& level = game.levels.at(kMandarin)[0];
    EXPECT_TRUE(level.completed);
    EXPECT_EQ(game.activeLevel, &level);
    // The level stays active although its board state is gone, so code that runs after a
    // completion can't take an active level to mean an open board.
    EXPECT_EQ(game.activeBoardState, nullptr);
    ASSERT_EQ(game.savedBoardStates.size(), 1u);
    EXPECT_EQ(game.savedBoardStates[0]->wordBoardId, "粵語新年歌_0");
    const std::string saved = SaveText();
    // A completed level is recorded as category, semicolon and index, while a board id joins the
    // two with an underscore. The next search can therefore tell a leftover board state from the
    // completion record.
    EXPECT_NE(saved.find("\"completedLevels\":[\"華語新年歌;0\"]"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("華語新年歌_0"), std::string::npos) << saved;
    EXPECT_EQ(game.currentHints, 3) << "completion grants no hint";

    // A completed active level goes on with the next level at the next start.
    GameManager& restarted = StartScene();
    EXPECT_TRUE(restarted.levels.at(kMandarin)[0].completed);
    ASSERT_NE(restarted.activeBoardState, nullptr);
    EXPECT_EQ(restarted.activeBoardState->wordBoardId, "華語新年歌_1");
}

TEST_F(GameManagerTest, ABoardLeftWithEveryLetterFoundIsCompletedAtTheNextStart) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    game.OnWordFound("新年", TilesAt({0, 1}), false);
    game.OnWordFound("快樂", TilesAt({2, 3}), true);
    // The app ends before the last letter lands.

    GameManager& restarted = StartScene();
    // The restart makes up for the missing BoardComplete. No board is open afterwards, whereas a
    // level already recorded as completed goes on with the next one at a restart.
    EXPECT_TRUE(restarted.levels.at(kMandarin)[0].completed);
    EXPECT_EQ(restarted.activeBoardState, nullptr);
    EXPECT_TRUE(restarted.savedBoardStates.empty());
    EXPECT_NE(SaveText().find("\"completedLevels\":[\"華語新年歌;0\"]"), std::string::npos);
}

TEST_F(GameManagerTest, RestartingABoardHidesItsWordsAgainButKeepsItsHints) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    // Moves to the 3 x 3 board, whose empty column shows whether a restart leaves unused cells
    // alone.
    game.StartNextLevel();
    GameManager::BoardState& state = *game.activeBoardState;
    game.OnWordFound("發財", TilesAt({3, 4}), false);
    // Each pair is a word's index and a letter's index within that word, so {2, 0} is the first
    // letter of 紅包. The test sets them by hand instead of spending hints.
    state.hintLettersShown = {{0, 0}, {2, 0}};
    state.nextHintIndex = 0;
    game.currentHints = 1;

    game.RestartBoard();
    EXPECT_EQ(state.foundWords, (std::vector<bool>{false, false, false}));
    for (std::size_t i = 0; i < state.tileStates.size(); ++i) {
        // A restart turns found tiles back into tiles to be found, but must not do the same to
        // cells that never held one.
        EXPECT_EQ(state.tileStates[i], i % 3 == 2 ? TileState::NotUsed : TileState::UsedButNotFound)
            << i;
    }
    EXPECT_EQ(state.hintLettersShown,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {2, 0}}));
    // The hint letters stay visible, and the hints spent on them are not given back.
    EXPECT_EQ(game.currentHints, 1);
    EXPECT_NE(SaveText().find("\"foundWords\":[False,False,False]"), std::string::npos);
    EXPECT_NE(SaveText().find("\"hintLetters\":[\"0,0\",\"2,0\"]"), std::string::npos);
}

TEST_F(GameManagerTest, AddingAHintHasNoUpperBoundAndIsSaved) {
    // Has to be set before StartScene, which copies it into the new game manager.
    startingHints = 0;
    GameManager& game = StartScene();
    for (int i = 0; i < 3; ++i) {
        game.AddHint();
    }
    EXPECT_EQ(game.currentHints, 3);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with the hint count.
    EXPECT_EQ(SaveText().rfind("{\"currentHints\":3,", 0), 0u) << SaveText();
}

TEST_F(GameManagerTest, WithoutAnOpenBoardHintsAndRestartsDoNothing) {
    GameManager& game = StartScene();
    cny::LogCapture log;
    game.DisplayNextHint();
    game.RestartBoard();
    EXPECT_EQ(game.currentHints, 3);
    // Neither call changed anything, so neither asked for a save.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    game.SetupActiveBoard();
    EXPECT_TRUE(
        log.Contains(cny::LogLevel::Error,
                     "[GameManager] No activeBoardState when SetupActiveBoard was called."));
}

TEST_F(GameManagerTest, LetterTilesComeFromAPoolOfSixteenUnderTheGameManager) {
    GameManager& game = StartScene();
    ASSERT_NE(game.letterTilePool, nullptr);
    ASSERT_EQ(game.letterTilePool->instantiatedObjects.size(), 16u);
    for (cny::GameObject* tile : game.letterTilePool->instantiatedObjects) {
        EXPECT_EQ(tile->Parent(), &game.gameObject());
        // The tiles wait inactive under the game manager until a caller takes one and shows it.
        EXPECT_FALSE(tile->activeSelf());
        EXPECT_NE(tile->GetComponent<LetterTile>(), nullptr);
    }
    LetterTile& tile = game.GetLetterTileInstance(true);
    EXPECT_EQ(&tile.gameObject(), game.letterTilePool->instantiatedObjects.front());
    EXPECT_FALSE(tile.gameObject().activeSelf()) << "the caller shows it";
    // The first tile was never activated, so it still counts as free and is handed out again.
    // TilesAt relies on this rule and activates each tile before it asks for the next; otherwise
    // it would get the same one every time.
    EXPECT_EQ(&game.GetLetterTileInstance(false), &tile) << "the hint flag changes nothing";
}

TEST_F(GameManagerTest, IsTheSingleInstanceOfItsScene) {
    GameManager& game = StartScene();
    EXPECT_EQ(GameManager::Instance(), &game);
    GameManager& restarted = StartScene();
    // The scene was rebuilt, so the instance has to move on to the new game manager and not keep
    // pointing at the old one.
    EXPECT_EQ(GameManager::Instance(), &restarted);
}

TEST_F(GameManagerTest, TellsTheScreensEachLevelItOpensEachHintCountAndEachCompletion) {
    categories = {Category(kMandarin, 2, "Images/mandarin"), Category(kCantonese, 1)};
    GameManager& game = StartScene();
    // Drops the calls made while the scene started, so that the list below holds just those caused
    // by this test.
    screens.calls.clear();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    game.AddHint();
    game.OnWordFound("新年", TilesAt({0, 1}), false);
    game.OnWordFound("快樂", TilesAt({2, 3}), true);
    game.BoardComplete();
    // The screens get the level's number counted from 1, so index 0 is told as 1. The hint count
    // goes from 3 to 4, and the category's progress is updated before the completion is announced.
    EXPECT_EQ(screens.calls, (std::vector<std::string>{
                                 "UpdateGameUI 華語新年歌 1 Images/mandarin", "UpdateHintText 4",
                                 "UpdateDescriptionText 華語新年歌 2 1 2",
                                 "BoardCompleted 華語新年歌 1 Images/mandarin Level"}));
    // The words have to be handed over before the board state is dropped, since they are read from
    // it.
    EXPECT_EQ(screens.completedWords, (std::vector<std::string>{"新年", "快樂"}))
        << "the board's words, though its state is dropped on completion";
}

TEST_F(GameManagerTest, ARestoredLevelIsShownBeforeTheRowsGetTheirProgress) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    game.OnWordFound("新年", TilesAt({0, 1}), false);
    game.OnWordFound("快樂", TilesAt({2, 3}), true);
    game.BoardComplete();
    // The screens object belongs to the fixture and outlives the scene, so the first run's calls
    // have to be removed before the restart.
    screens.calls.clear();

    StartScene();
    // Initialize ends in true here, where a saved level is taken up, and in false at the fresh
    // start tested with the real boards below.
    EXPECT_EQ(screens.calls,
              (std::vector<std::string>{
                  "Initialize 華語新年歌,粵語新年歌 true", "UpdateGameUI 華語新年歌 2 Images/icon",
                  "UpdateDescriptionText 華語新年歌 2 1 2",
                  "UpdateDescriptionText 粵語新年歌 1 0 1", "UpdateHintText 3"}))
        << "the completed level goes on with the next one";
}

// ---- with the real letter board and word grid

class GameManagerPlayTest : public PuzzlePlayScene {};

TEST_F(GameManagerPlayTest, SceneStartTellsTheScreensTheCategoriesTheirProgressAndTheHints) {
    GameManager& game = StartScene();
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"Initialize 華語新年歌,粵語新年歌 false",
                                                       "UpdateDescriptionText 華語新年歌 2 0 1",
                                                       "UpdateDescriptionText 粵語新年歌 1 0 1",
                                                       "UpdateHintText 3"}));
    // The game manager subscribes to the letter board once while starting; a second listener would
    // report each found word twice.
    EXPECT_EQ(letterBoard->OnWordFound.ListenerCount(), 1u);
    EXPECT_EQ(game.activeBoardState, nullptr);
}

TEST_F(GameManagerPlayTest, ALetterBoardThatOutlivesTheGameManagerNoLongerCallsIt) {
    GameManager& game = StartScene();
    ASSERT_EQ(letterBoard->OnWordFound.ListenerCount(), 1u);
    runner.engine().Destroy(game.gameObject());
    // The listener count is read after a frame, once the destruction has been carried out.
    runner.Step();
    EXPECT_EQ(letterBoard->OnWordFound.ListenerCount(), 0u);
    letterBoard->OnWordFound.Invoke("新年", {}, false);  // would reach the destroyed game manager
}

TEST_F(GameManagerPlayTest, TheFirstWordAndAHintOfANewPlayerWriteTheWorkedExampleFile) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    ASSERT_EQ(letterBoard->letterTiles.size(), 4u);
    Find("新年", {0, 1});
    game.DisplayNextHint();

    // The hint's turn begins at word 0, but 新年 has already been found, so it passes on to word 1
    // and shows its first letter.
    EXPECT_TRUE(Displayed("快樂", 0));
    EXPECT_FALSE(Displayed("快樂", 1));
    EXPECT_EQ(screens.calls.back(), "UpdateHintText 2");
    // The whole text is compared, so the order of the fields counts as well as their values. One
    // hint of three is spent; nextHintIndex is 0 again because the turn has come round after the
    // last of the two words, and hintLetters names word 1, letter 0.
    EXPECT_EQ(SaveText(),
              "{\"currentHints\":2,\"activeLevelCategory\":\"華語新年歌\",\"activeLevelIndex\":0,"
              "\"savedBoardStates\":[{\"wordBoardId\":\"華語新年歌_0\",\"wordBoardSize\":2,"
              "\"nextHintIndex\":0,\"words\":[\"新年\",\"快樂\"],\"foundWords\":[True,False],"
              "\"tileStates\":[1,1,2,2],\"tileLetters\":[\"新\",\"年\",\"快\",\"樂\"],"
              "\"hintLetters\":[\"1,0\"]}],\"completedLevels\":[]}");
}

TEST_F(GameManagerPlayTest, HintsRevealTheFirstLetterOfEachWordInTurnAndCostNothingOnceAllShow) {
    // Three words instead of two, so that after two hints one word is still waiting for its turn.
    WriteBoard(kMandarin, 0, {"恭喜", "發財", "紅包"}, u"恭喜\0發財\0紅包\0"sv);
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    game.DisplayNextHint();
    game.DisplayNextHint();
    EXPECT_EQ(game.currentHints, 1);
    EXPECT_TRUE(Displayed("恭喜", 0));
    EXPECT_TRUE(Displayed("發財", 0));
    EXPECT_FALSE(Displayed("紅包", 0));
    EXPECT_FALSE(Displayed("恭喜", 1));
    EXPECT_EQ(game.activeBoardState->hintLettersShown,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {1, 0}}));

    // With every letter shown a hint spends nothing.
    game.currentHints = 10;
    // Of the six letters two are showing, so the first four calls spend a hint each and the other
    // six spend nothing: 10 - 4 = 6.
    for (int i = 0; i < 10; ++i) {
        game.DisplayNextHint();
    }
    EXPECT_EQ(game.currentHints, 6) << "four letters were still hidden";
    EXPECT_EQ(game.activeBoardState->hintLettersShown.size(), 6u);
}

TEST_F(GameManagerPlayTest, RestartingKeepsTheHintLettersShownOnTheGrid) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    // Shows the first letter of 新年 before the word is found, so after the restart that letter must
    // stay while the second is hidden again.
    game.DisplayNextHint();
    Find("新年", {0, 1});
    game.RestartBoard();
    EXPECT_TRUE(Displayed("新年", 0)) << "the hint letter";
    EXPECT_FALSE(Displayed("新年", 1));
    EXPECT_FALSE(Displayed("快樂", 0));
    // All four cells of this board hold tiles, so a null entry would be a tile that the restart
    // did not bring back from the grid.
    EXPECT_EQ(std::count(letterBoard->letterTiles.begin(), letterBoard->letterTiles.end(), nullptr),
              0)
        << "every tile is back on the letter board";
}

}  // namespace

namespace {

// A board that can be written but not played. The letters are given row by row, with a null
// character for a cell without a tile, and their number decides the board's width.
struct UnplayableBoardCase {
    const char* name;
    std::vector<std::string> words;
    std::u16string letters;
};

// GoogleTest finds this through the namespace of the type and prints the case's name; without it
// the case would be shown as raw bytes.
void PrintTo(const UnplayableBoardCase& c, std::ostream* out) {
    *out << c.name;
}

// Takes the scene from GameManagerTest and adds only the parameter, as that class already has a
// ::testing::Test base.
class UnplayableBoardTest : public GameManagerTest,
                            public ::testing::WithParamInterface<UnplayableBoardCase> {};

TEST_P(UnplayableBoardTest, ABoardFileWhoseWordsCannotLieOnItsTilesIsUnreadable) {
    // Replaces the playable board of level 0 before the level is opened.
    WriteBoard(kMandarin, 0, GetParam().words, GetParam().letters);
    GameManager& game = StartScene();
    cny::LogCapture log;
    EXPECT_FALSE(game.StartLevel(kMandarin));
    EXPECT_TRUE(log.Contains(cny::LogLevel::Error,
                             "Could not load WordBoard with the boardId: 華語新年歌_0"));
    EXPECT_EQ(game.activeLevel, nullptr);
    EXPECT_EQ(game.activeBoardState, nullptr);
}

// Each case breaks one condition. In the first, 活 is on no tile; in the second, three words need
// six letters and the board has four. In the third every letter is there, but 新 lies in cell 0 and
// 年 in cell 6 of a 3 x 3 board, with an empty row between them. That text needs its length of 9
// because of the null characters.
INSTANTIATE_TEST_SUITE_P(
    GameManager, UnplayableBoardTest,
    ::testing::Values(
        UnplayableBoardCase{"ALetterNotOnTheBoard", {"新年", "快活"}, u"新年快樂"},
        UnplayableBoardCase{"MoreLettersThanTiles", {"新年", "快樂", "如意"}, u"新年快樂"},
        UnplayableBoardCase{
            "LettersApart", {"新年", "快樂"}, std::u16string(u"新\0快\0\0\0年\0樂", 9)}),
    [](const ::testing::TestParamInfo<UnplayableBoardCase>& info) { return info.param.name; });

}  // namespace

TEST_F(GameManagerTest, ABoardFileWithNothingToPlayIsUnreadableAndCompletesNothing) {
    const char* const texts[] = {
        "華語新年歌_0,0,,",                  // no tiles at all
        "華語新年歌_0,0,新年,",              // words but no tiles
        "華語新年歌_0,2,,11新11年11快11樂",  // tiles but no words
        "華語新年歌_0,1,新,00新",            // no tile in play
    };
    for (const char* text : texts) {
        // Names the text in a failure message, which would otherwise not tell which round of the
        // loop failed.
        SCOPED_TRACE(text);
        WriteResource("華語新年歌_0", text);
        GameManager& game = StartScene();
        EXPECT_FALSE(game.StartLevel(kMandarin));
        // A board with nothing to find would count as all found at once, so a few frames are run
        // to show that no completion follows.
        runner.RunFrames(3);
        EXPECT_FALSE(game.levels.at(kMandarin)[0].completed);
        EXPECT_EQ(game.activeBoardState, nullptr);
    }
}

TEST_F(GameManagerTest, ALevelLeftAllFoundIsCompletedAsSoonAsAnotherOpens) {
    GameManager& game = StartScene();
    // The level is started through its category, then both words are reported without
    // BoardComplete, which leaves the state all found but the level not completed.
    ASSERT_TRUE(game.StartLevel(kMandarin));
    game.OnWordFound("新年", TilesAt({0, 1}), false);
    game.OnWordFound("快樂", TilesAt({2, 3}), true);
    screens.calls.clear();
    // The last letter has not landed when the player opens another category.
    ASSERT_TRUE(game.StartLevel(kCantonese));
    EXPECT_TRUE(game.levels.at(kMandarin)[0].completed);
    // The finished level is settled before the new one is shown, so its progress update is the
    // first call the screens get.
    EXPECT_EQ(screens.calls.front(), "UpdateDescriptionText 華語新年歌 2 1 2");
    EXPECT_NE(SaveText().find("\"completedLevels\":[\"華語新年歌;0\"]"), std::string::npos);
    // Completing the Mandarin level also dropped its state, so opening another board doesn't leave
    // an all-found one behind.
    EXPECT_EQ(game.savedBoardStates.size(), 1u) << "only the Cantonese board";
}

TEST_F(GameManagerPlayTest, ARestoredBoardThatCanNoLongerBeFinishedOffersTheRestartAtOnce) {
    // 迎 . 春 / 春 風 花 / . . 開, saved after 春風 was taken from the lower 春.
    WriteBoard(kMandarin, 0, {"迎春", "花開", "春風"}, u"迎\0春春風花\0\0開"sv);
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    // A fresh board can be finished: 迎 has a 春 directly below it in cell 3, and 風 can take the
    // other one in cell 2. No restart is offered.
    EXPECT_EQ(std::count(screens.calls.begin(), screens.calls.end(), "OfferRestart"), 0);
    // Word 2 is 春風, marked as found on cells 3 and 4. The 春 that remains is in cell 2, two cells
    // away from 迎 in cell 0, so 迎春 can no longer be laid.
    game.activeBoardState->foundWords[2] = true;
    game.activeBoardState->tileStates[3] = TileState::Found;
    game.activeBoardState->tileStates[4] = TileState::Found;
    // The state was changed by hand, without a call that saves it, so it has to be written before
    // the restart can read it.
    game.Save();

    screens.calls.clear();
    StartScene();
    EXPECT_EQ(std::count(screens.calls.begin(), screens.calls.end(), "OfferRestart"), 1);
}

TEST_F(GameManagerPlayTest, TheHintControlIsAvailableOnlyWithAHintLeftAndALetterToReveal) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    EXPECT_EQ(screens.hintAvailable, true);
    game.currentHints = 1;
    // Spends the single hint, 1 to 0. Three letters are still hidden, so it is the count that
    // makes the control unavailable.
    game.DisplayNextHint();
    EXPECT_EQ(screens.hintAvailable, false) << "no hint left";
    game.AddHint();
    EXPECT_EQ(screens.hintAvailable, true);
    // One letter is already showing, so three more hints reveal the rest and take the count from
    // 10 to 7. Hints are left over this time, which shows that the lack of hidden letters is
    // enough to make the control unavailable.
    game.currentHints = 10;
    game.DisplayNextHint();
    game.DisplayNextHint();
    game.DisplayNextHint();
    EXPECT_EQ(game.currentHints, 7) << "新年快樂 had four letters to reveal";
    EXPECT_EQ(screens.hintAvailable, false) << "nothing left to reveal";
}

TEST_F(GameManagerPlayTest, OnlyTheFirstLevelOfTheFirstCategoryGuidesTheFirstMove) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    EXPECT_FALSE(letterBoard->FirstMoveTiles().empty());
    // Finding a word first means that the restart really has something to undo before the guide is
    // asked for again.
    Find("新年", {0, 1});
    game.RestartBoard();
    EXPECT_FALSE(letterBoard->FirstMoveTiles().empty()) << "restarted with nothing found";
    // This is also a first level, but of the second category, so the index alone must not decide
    // whether the guide is shown.
    ASSERT_TRUE(game.StartLevel(kCantonese));
    EXPECT_TRUE(letterBoard->FirstMoveTiles().empty());
}

namespace {

// A level completed with some levels already done (as category and index), and what the screens
// are told it finished.
struct FinishedCase {
    const char* name;
    // These levels only have their completed flags set; they are not played, so the screens hear
    // nothing about them.
    std::vector<std::pair<const char*, int>> doneBefore;
    std::pair<const char*, int> completed;
    // The last word of the BoardCompleted call. With Mandarin level 1 done, completing level 0
    // gives Category; with Cantonese level 0 and Mandarin level 0 done, completing Mandarin level
    // 1 gives AllCategories. A level that was already done gives just Level, as it finishes
    // nothing new.
    const char* told;
};

void PrintTo(const FinishedCase& c, std::ostream* out) {
    *out << c.name;
}

class FinishedTest : public GameManagerTest, public ::testing::WithParamInterface<FinishedCase> {};

TEST_P(FinishedTest, ACompletedLevelTellsTheScreensWhatItFinished) {
    const FinishedCase& c = GetParam();
    GameManager& game = StartScene();
    // The flags have to be set before BoardComplete, which decides from them what the completed
    // level finishes.
    for (const auto& [category, index] : c.doneBefore) {
        game.levels.at(category)[static_cast<std::size_t>(index)].completed = true;
    }
    // Opens the exact level of the case. Going by category name would pass over a completed level,
    // and the last case opens one on purpose.
    ASSERT_TRUE(game.StartLevel(game.levels.at(c.completed.first)[c.completed.second]));
    screens.calls.clear();
    game.BoardComplete();
    // Stops the test if nothing was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(screens.calls.empty());
    // Levels are told counted from 1, so the index gets 1 added.
    EXPECT_EQ(screens.calls.back(), fmt::format("BoardCompleted {} {} Images/icon {}",
                                                c.completed.first, c.completed.second + 1, c.told));
}

// Two Mandarin levels and one Cantonese.
INSTANTIATE_TEST_SUITE_P(
    GameManager, FinishedTest,
    ::testing::Values(FinishedCase{"ALevelOfTheCategoryStillOpen", {}, {kMandarin, 0}, "Level"},
                      FinishedCase{"TheCategorysLastOpenLevelDoneOutOfOrder",
                                   {{kMandarin, 1}},
                                   {kMandarin, 0},
                                   "Category"},
                      FinishedCase{
                          "TheCategorysLastLevel", {{kMandarin, 0}}, {kMandarin, 1}, "Category"},
                      FinishedCase{"TheLastOpenLevelOfEveryCategory",
                                   {{kMandarin, 0}, {kCantonese, 0}},
                                   {kMandarin, 1},
                                   "AllCategories"},
                      FinishedCase{"ADoneLevelOpenedOnItsOwnAgain",
                                   {{kMandarin, 0}, {kMandarin, 1}},
                                   {kMandarin, 1},
                                   "Level"}),
    [](const ::testing::TestParamInfo<FinishedCase>& info) { return info.param.name; });

}  // namespace

// Played again from level 1, a category is finished again at its last level (the whole game once
// finished stays finished: that is celebrated once).
TEST_F(GameManagerTest, ACategoryPlayedAgainIsFinishedAgainAtItsLastLevel) {
    GameManager& game = StartScene();
    // Puts the game in the state after the last level of every category, where a plain StartLevel
    // would find nothing to open.
    for (auto& [name, categoryLevels] : game.levels) {
        for (GameManager::Level& level : categoryLevels) {
            level.completed = true;
        }
    }
    // Opens the category from its first level again and makes its levels count as open, although
    // all of them were done.
    ASSERT_TRUE(game.ReplayCategory(kMandarin));
    game.BoardComplete();
    EXPECT_EQ(screens.calls.back(), "BoardCompleted 華語新年歌 1 Images/icon Level");
    ASSERT_TRUE(game.StartLevel(kMandarin));
    // Level 0 has just been completed again, so the search goes on to level 1. Had the replay left
    // that level marked as done, the start above would have failed.
    ASSERT_EQ(game.activeLevel->index, 1);
    game.BoardComplete();
    // The Cantonese level is still done, so every level is completed once more at this point, yet
    // the screens are told Category and not AllCategories.
    EXPECT_EQ(screens.calls.back(), "BoardCompleted 華語新年歌 2 Images/icon Category");
}
