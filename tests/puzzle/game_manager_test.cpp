/*
 * Drives a game manager through play in a headless engine: opening levels, finding words,
 * completing and restarting boards, spending hints, and starting the app again. `categories`,
 * `startingHints` and the progress file have to be set before `StartScene`, which builds the
 * manager from them. A second `StartScene` builds a new manager over the same data folder, so
 * progress carries over through the file. Results are read from the manager, the saved text, the
 * captured log and what `screens` recorded. `GameManagerTest` reports found words by hand, while
 * `GameManagerPlayTest` has a real letter board and word grid.
 */
#include "puzzle/game_manager.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "puzzle/game_manager_scene.h"
#include "puzzle/letter_board.h"
#include "puzzle/puzzle_play_scene.h"
#include "puzzle/saved_progress.h"
#include "puzzle/word_grid.h"

namespace {

using namespace puzzle_testing;
using TileState = GameManager::BoardState::TileState;
using namespace std::string_view_literals;

class GameManagerTest : public GameManagerScene {};

// `AddHint` gives one hint a call, so this raises the count by `count`; zero or less adds none.
void AddHints(GameManager& game, int count) {
    for (int i = 0; i < count; ++i) {
        game.AddHint();
    }
}

TEST_F(GameManagerTest, MergesCategoriesThatShareANameAndNumbersTheirLevelsOn) {
    categories = {Category("A", 2, "a1"), Category("B", 1), Category("A", 1, "a2"),
                  Category("A", 1, "a3")};
    // The capture has to exist before the scene starts, because the merging and its warnings
    // happen during the start.
    cny::LogCapture log;
    GameManager& game = StartScene();

    const std::string warning =
        "There is more than one CategoryInfo with the same name: A, they will be merged.";
    // One warning for each entry that repeats an earlier name. A stands three times, so there are
    // two, with the same text.
    EXPECT_EQ(log.Texts(cny::LogLevel::Warning), (std::vector<std::string>{warning, warning}));
    ASSERT_EQ(game.Levels().size(), 2u);
    const std::vector<GameManager::Level>& merged = game.Levels().at("A");
    ASSERT_EQ(merged.size(), 4u);
    const char* icons[] = {"a1", "a1", "a2", "a3"};
    for (std::size_t i = 0; i < merged.size(); ++i) {
        // Numbering runs on across the merged entries: the first A gives levels 0 and 1, the
        // second gives 2 and the third 3. B standing in between does not matter.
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
    // The three entries named A merge into levels 0 to 2, so this marks every level of the
    // catalogue as completed.
    WriteProgress(3, {{"A", 0}, {"A", 1}, {"A", 2}, {"B", 0}, {"C", 0}});
    GameManager& game = StartScene();

    // The order is that of the distinct names, A, B, C. Following the raw entries would go from A
    // to A, or from B back to A, and never reach C.
    EXPECT_EQ(game.GetNextCategory("A"), "B");
    EXPECT_EQ(game.GetNextCategory("B"), "C");
    EXPECT_EQ(game.GetNextCategory("C"), std::nullopt);
    EXPECT_EQ(game.GetNextCategory("unknown"), std::nullopt);

    // With nothing left open the search has to end in null instead of circling through the
    // repeated names. The index is the level to look after, so -1 takes in level 0.
    EXPECT_EQ(game.GetNextLevel("A", -1), nullptr);
    EXPECT_EQ(game.GetNextLevel("B", 0), nullptr);

    // Writes a new progress file with C's level open. `SavePath` flushes earlier saves first, so
    // none of them can land on top of it. The file takes effect at the next `StartScene`.
    WriteProgress(3, {{"A", 0}, {"A", 1}, {"A", 2}, {"B", 0}});
    GameManager& restarted = StartScene();
    EXPECT_EQ(restarted.GetNextLevel("A", -1), &restarted.Levels().at("C")[0]);
}

TEST_F(GameManagerTest, FindsTheNextUncompletedLevelForwardOnlyAndNeverWrapsBack) {
    categories = {Category("A", 3), Category("B", 2), Category("C", 1)};
    // This leaves A0, A2, B1 and C0 open, and the expectations below step through them in that
    // order.
    WriteProgress(3, {{"A", 1}, {"B", 0}});
    GameManager& game = StartScene();
    const auto& a = game.Levels().at("A");
    const auto& b = game.Levels().at("B");
    const auto& c = game.Levels().at("C");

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
    EXPECT_EQ(game.ActiveLevel(), nullptr);
    // A start that fails leaves no trace on disk. `SavePath` flushes first, so a missing file
    // means that no save was asked for, not that one is still pending.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(GameManagerTest, StartingAFreshLevelBuildsItsBoardStateFromTheBoardFileAndSaves) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    ASSERT_NE(game.ActiveLevel(), nullptr);
    EXPECT_EQ(game.ActiveLevel(), &game.Levels().at(kMandarin)[0]);
    ASSERT_EQ(game.SavedBoardStates().size(), 1u);
    // The active state is the very object held in the saved list, not a copy, so changes to the
    // played board are changes to what gets saved.
    ASSERT_EQ(game.ActiveBoardState(), game.SavedBoardStates()[0].get());
    // A board id is the category, an underscore and the level's index counted from zero.
    EXPECT_EQ(game.ActiveBoardState()->wordBoardId, "華語新年歌_0");
    EXPECT_TRUE(std::filesystem::exists(SavePath()));

    // The next level opens although the first is not completed: the search goes forward from the
    // active level and does not ask whether that one is done.
    ASSERT_TRUE(game.StartNextLevel());
    const GameManager::BoardState& state = *game.ActiveBoardState();
    EXPECT_EQ(state.wordBoardId, "華語新年歌_1");
    EXPECT_EQ(state.wordBoardSize, 3);
    EXPECT_EQ(state.words, (std::vector<std::string>{"恭喜", "發財", "紅包"}));
    EXPECT_EQ(state.foundWords, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(state.nextHintIndex, 0);
    EXPECT_TRUE(state.hintLettersShown.empty());
    const std::u16string letters(state.tileLetters.begin(), state.tileLetters.end());
    // The length is given because the letters contain zeros for cells without a tile; without it
    // the comparison text would end after 恭喜.
    EXPECT_EQ(letters, std::u16string(u"恭喜\0發財\0紅包\0", 9));
    for (std::size_t i = 0; i < state.tileStates.size(); ++i) {
        // On the 3 × 3 board the right column has indices 2, 5 and 8, the ones with remainder 2.
        EXPECT_EQ(state.tileStates[i], i % 3 == 2 ? TileState::NotUsed : TileState::UsedButNotFound)
            << i;
    }
    EXPECT_EQ(game.SavedBoardStates().size(), 2u) << "the first board's state stays saved";
}

TEST_F(GameManagerTest, ABoardFileThatCannotBeLoadedLeavesThePlayedLevelAsItWas) {
    // Replaces the good file the fixture wrote for the second level, so the first still opens and
    // only the step to the next one fails.
    WriteResource("華語新年歌_1", "not a board file");
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    // Kept as addresses, so the checks below prove that the same level and state objects stay
    // active, not merely equal ones.
    const GameManager::Level* played = game.ActiveLevel();
    const GameManager::BoardState* state = game.ActiveBoardState();

    cny::LogCapture log;
    EXPECT_FALSE(game.StartNextLevel()) << "the next level did not open";
    EXPECT_TRUE(log.Contains(cny::LogLevel::Error,
                             "Could not load WordBoard with the boardId: 華語新年歌_1"));
    EXPECT_EQ(game.ActiveLevel(), played);
    EXPECT_EQ(game.ActiveBoardState(), state);

    // The second way to fail: the file is missing instead of unreadable. It is removed before the
    // Cantonese level is first opened.
    std::filesystem::remove(assets_.path() / "Resources" / kBoardDirectory /
                            std::filesystem::u8path("粵語新年歌_0.csv"));
    log.Clear();
    EXPECT_FALSE(game.StartLevel(kCantonese)) << "a level that does not open is no success";
    EXPECT_TRUE(log.Contains(cny::LogLevel::Error,
                             "Could not load WordBoard with the boardId: 粵語新年歌_0"));
    EXPECT_EQ(game.ActiveLevel(), played);
    EXPECT_EQ(game.SavedBoardStates().size(), 1u);
}

TEST_F(GameManagerTest, AFinishedCategoryStartsTheFirstOpenLevelOfALaterOne) {
    WriteProgress(3, {{kMandarin, 0}, {kMandarin, 1}});
    GameManager& game = StartScene();
    // The Mandarin category has no open level, so the search runs on into the next category, and
    // that counts as success.
    ASSERT_TRUE(game.StartLevel(kMandarin));
    EXPECT_EQ(game.ActiveLevel(), &game.Levels().at(kCantonese)[0]);

    game.OnWordFound("萬事", TilesAt({0, 1}), false);
    game.OnWordFound("如意", TilesAt({2, 3}), true);
    // Finding the last word and completing the board are separate steps. No letter board is
    // present to report the second, so the test calls it itself.
    game.BoardComplete();
    ASSERT_TRUE(game.Levels().at(kCantonese)[0].completed);
    const std::string saved = SaveText();
    // Both starts fail for want of an open level at or after the named category. The saved text is
    // compared as a whole to show that neither changes anything.
    EXPECT_FALSE(game.StartLevel(kMandarin));
    EXPECT_FALSE(game.StartLevel(kCantonese));
    EXPECT_EQ(game.ActiveLevel(), &game.Levels().at(kCantonese)[0]) << "nothing changes";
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
    // Running out of levels clears the active level. A next level whose board cannot be loaded is
    // different: there the played level stays active.
    EXPECT_FALSE(game.StartNextLevel()) << "the last level of the last category";
    EXPECT_EQ(game.ActiveLevel(), nullptr);
}

TEST_F(GameManagerTest, AStartedLevelResumesItsSavedState) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    game.OnWordFound("新年", TilesAt({0, 1}), false);
    // This pointer stays valid while other levels open, because the list holds its states by
    // pointer and growing it does not move them.
    const GameManager::BoardState* firstBoard = game.ActiveBoardState();
    ASSERT_TRUE(game.StartLevel(kCantonese));

    const GameManager::Level& first = game.Levels().at(kMandarin)[0];
    // Given a level instead of a category name, the call opens exactly that level, without
    // searching for an open one.
    game.StartLevel(first);
    EXPECT_EQ(game.ActiveBoardState(), firstBoard) << "the saved state, not a fresh one";
    EXPECT_EQ(game.SavedBoardStates().size(), 2u);
    EXPECT_EQ(firstBoard->foundWords, (std::vector<bool>{true, false}));

    // And after the app starts again, from the file.
    GameManager& restarted = StartScene();
    ASSERT_NE(restarted.ActiveLevel(), nullptr);
    EXPECT_EQ(restarted.ActiveLevel(), &restarted.Levels().at(kMandarin)[0]);
    ASSERT_NE(restarted.ActiveBoardState(), nullptr);
    EXPECT_EQ(restarted.ActiveBoardState()->foundWords, (std::vector<bool>{true, false}));
    EXPECT_EQ(restarted.ActiveBoardState()->tileStates,
              (std::vector<TileState>{TileState::Found, TileState::Found,
                                      TileState::UsedButNotFound, TileState::UsedButNotFound}));
}

TEST_F(GameManagerTest, AStartedLevelHeldAsACopyStillPointsIntoTheCatalogue) {
    GameManager& game = StartScene();
    // A real copy, with an address of its own. The manager has to look up its own level by
    // category and index, or the active level would point at an object that ends with its caller.
    GameManager::Level copy = game.Levels().at(kMandarin)[1];
    game.StartLevel(copy);
    EXPECT_EQ(game.ActiveLevel(), &game.Levels().at(kMandarin)[1]);

    GameManager::Level stranger;
    // The category has only levels 0 and 1, so this one matches nothing. The call logs an error
    // and leaves the active level as it was.
    stranger.index = 5;
    stranger.category = kMandarin;
    cny::LogCapture log;
    game.StartLevel(stranger);
    EXPECT_EQ(game.ActiveLevel(), &game.Levels().at(kMandarin)[1]);
    EXPECT_FALSE(log.Texts(cny::LogLevel::Error).empty());
}

TEST_F(GameManagerTest, AFoundWordMarksItsTilesAndEveryEqualWordAndIsSaved) {
    WriteBoard(kCantonese, 0, {"萬事", "萬事"}, u"萬事萬事");
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kCantonese));
    // The board has four cells, so 99 and -1 lie outside it and must be skipped without touching
    // the state. The word stands twice in the list and one find marks both entries, while only
    // tiles 2 and 3 become found.
    game.OnWordFound("萬事", TilesAt({2, 3, 99, -1}), false);

    const GameManager::BoardState& state = *game.ActiveBoardState();
    EXPECT_EQ(state.foundWords, (std::vector<bool>{true, true}));
    EXPECT_EQ(state.tileStates,
              (std::vector<TileState>{TileState::UsedButNotFound, TileState::UsedButNotFound,
                                      TileState::Found, TileState::Found}))
        << "indices outside the board are passed over";
    // The file holds tile states as numbers. Against the states checked above, 2 stands for a tile
    // not yet found and 1 for a found one.
    EXPECT_NE(SaveText().find("\"foundWords\":[True,True],\"tileStates\":[2,2,1,1]"),
              std::string::npos)
        << SaveText();
}

TEST_F(GameManagerTest, CompletingALevelDropsItsStateRecordsItAndKeepsItActive) {
    GameManager& game = StartScene();
    // Opened first so that a second saved state exists. Completion must drop the state of the
    // completed board and leave this one.
    ASSERT_TRUE(game.StartLevel(kCantonese));
    ASSERT_TRUE(game.StartLevel(kMandarin));
    game.OnWordFound("新年", TilesAt({0, 1}), false);
    game.OnWordFound("快樂", TilesAt({2, 3}), true);
    game.BoardComplete();

    const GameManager::Level& level = game.Levels().at(kMandarin)[0];
    EXPECT_TRUE(level.completed);
    EXPECT_EQ(game.ActiveLevel(), &level);
    EXPECT_EQ(game.ActiveBoardState(), nullptr);
    ASSERT_EQ(game.SavedBoardStates().size(), 1u);
    EXPECT_EQ(game.SavedBoardStates()[0]->wordBoardId, "粵語新年歌_0");
    const std::string saved = SaveText();
    EXPECT_NE(saved.find("\"completedLevels\":[\"華語新年歌;0\"]"), std::string::npos) << saved;
    // Completed levels are written with a semicolon and board ids with an underscore, so this
    // search finds only a leftover board state and not the completion record.
    EXPECT_EQ(saved.find("華語新年歌_0"), std::string::npos) << saved;
    EXPECT_EQ(game.CurrentHints(), 3) << "completion grants no hint";

    // A completed active level goes on with the next level at the next start.
    GameManager& restarted = StartScene();
    EXPECT_TRUE(restarted.Levels().at(kMandarin)[0].completed);
    ASSERT_NE(restarted.ActiveBoardState(), nullptr);
    EXPECT_EQ(restarted.ActiveBoardState()->wordBoardId, "華語新年歌_1");
}

TEST_F(GameManagerTest, ABoardLeftWithEveryLetterFoundIsCompletedAtTheNextStart) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    game.OnWordFound("新年", TilesAt({0, 1}), false);
    game.OnWordFound("快樂", TilesAt({2, 3}), true);
    // The app ends before the last letter lands.

    GameManager& restarted = StartScene();
    EXPECT_TRUE(restarted.Levels().at(kMandarin)[0].completed);
    // Here the start itself completes the board and stops there. A level already saved as
    // completed is treated differently: its next level opens at the start, as the test above
    // shows.
    EXPECT_EQ(restarted.ActiveBoardState(), nullptr);
    EXPECT_TRUE(restarted.SavedBoardStates().empty());
    EXPECT_NE(SaveText().find("\"completedLevels\":[\"華語新年歌;0\"]"), std::string::npos);
}

TEST_F(GameManagerTest, RestartingABoardHidesItsWordsAgainButKeepsItsHints) {
    GameManager& first = StartScene();
    ASSERT_TRUE(first.StartLevel(kMandarin));
    first.StartNextLevel();
    // Saved with one hint left and the first letters of 恭喜 and 紅包 shown by hints.
    std::string saved = SaveText();
    for (const auto& [from, to] :
         {std::pair{"\"currentHints\":3", "\"currentHints\":1"},
          std::pair{"\"hintLetters\":[]", "\"hintLetters\":[\"0,0\",\"2,0\"]"}}) {
        // Searches from the end because both boards are in the file and each has an empty hint
        // list. The board opened last is written last, so its list is the one replaced.
        const std::size_t at = saved.rfind(from);
        ASSERT_NE(at, std::string::npos) << saved;
        saved.replace(at, std::string_view(from).size(), to);
    }
    // Each hint pair is the word's index and the letter's index within it, so "2,0" is the first
    // letter of the third word. The new manager below reads this file.
    WriteSave(saved);
    GameManager& game = StartScene();
    const GameManager::BoardState& state = *game.ActiveBoardState();
    ASSERT_EQ(state.wordBoardId, "華語新年歌_1");
    // Gives the restart something to undo; without a found word the checks below would pass even
    // if nothing were reset.
    game.OnWordFound("發財", TilesAt({3, 4}), false);

    game.RestartBoard();
    // `state` was taken before the restart, so this also shows that the state is reset in place
    // and not replaced by a new object.
    EXPECT_EQ(state.foundWords, (std::vector<bool>{false, false, false}));
    for (std::size_t i = 0; i < state.tileStates.size(); ++i) {
        EXPECT_EQ(state.tileStates[i], i % 3 == 2 ? TileState::NotUsed : TileState::UsedButNotFound)
            << i;
    }
    EXPECT_EQ(state.hintLettersShown,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {2, 0}}));
    EXPECT_EQ(game.CurrentHints(), 1);
    EXPECT_NE(SaveText().find("\"foundWords\":[False,False,False]"), std::string::npos);
    EXPECT_NE(SaveText().find("\"hintLetters\":[\"0,0\",\"2,0\"]"), std::string::npos);
}

TEST_F(GameManagerTest, AddingAHintHasNoUpperBoundAndIsSaved) {
    // Has to be set before `StartScene`, which copies it into the parts of the manager. Starting
    // from zero, three calls give three.
    startingHints = 0;
    GameManager& game = StartScene();
    for (int i = 0; i < 3; ++i) {
        game.AddHint();
    }
    EXPECT_EQ(game.CurrentHints(), 3);
    // Finding the text at position 0 with `rfind` is a starts-with test, so the hint count must
    // open the file.
    EXPECT_EQ(SaveText().rfind("{\"currentHints\":3,", 0), 0u) << SaveText();
}

TEST_F(GameManagerTest, WithoutAnOpenBoardHintsAndRestartsDoNothing) {
    GameManager& game = StartScene();
    cny::LogCapture log;
    game.DisplayNextHint();
    game.RestartBoard();
    EXPECT_EQ(game.CurrentHints(), 3);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    // Hints and restarts may be asked for with no board open, but setting up a board requires one,
    // and its absence is logged as an error.
    game.SetupActiveBoard();
    EXPECT_TRUE(
        log.Contains(cny::LogLevel::Error,
                     "[GameManager] No activeBoardState when SetupActiveBoard was called."));
}

TEST_F(GameManagerTest, LetterTilesComeFromAPoolOfSixteenUnderTheGameManager) {
    GameManager& game = StartScene();
    ASSERT_NE(game.LetterTilePool(), nullptr);
    ASSERT_EQ(game.LetterTilePool()->instantiatedObjects.size(), 16u);
    for (cny::GameObject* tile : game.LetterTilePool()->instantiatedObjects) {
        EXPECT_EQ(tile->Parent(), &game.gameObject());
        EXPECT_FALSE(tile->activeSelf());
        EXPECT_NE(tile->GetComponent<LetterTile>(), nullptr);
    }
    LetterTile& tile = game.GetLetterTileInstance(true);
    EXPECT_EQ(&tile.gameObject(), game.LetterTilePool()->instantiatedObjects.front());
    EXPECT_FALSE(tile.gameObject().activeSelf()) << "the caller shows it";
    // Taking a tile does not mark it as used: while it stays inactive the pool hands out the same
    // one again. Callers that need several, as `TilesAt` does, must activate each before asking
    // for the next.
    EXPECT_EQ(&game.GetLetterTileInstance(false), &tile) << "the hint flag changes nothing";
}

TEST_F(GameManagerTest, IsTheSingleInstanceOfItsScene) {
    GameManager& game = StartScene();
    EXPECT_EQ(GameManager::Instance(), &game);
    GameManager& restarted = StartScene();
    EXPECT_EQ(GameManager::Instance(), &restarted);
}

TEST_F(GameManagerTest, TellsTheScreensEachLevelItOpensEachHintCountAndEachCompletion) {
    categories = {Category(kMandarin, 2, "Images/mandarin"), Category(kCantonese, 1)};
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    // Screens are given level numbers counted from 1, so index 0 appears as 1, followed by the
    // icon of the category entry.
    EXPECT_EQ(screens.topBar, "華語新年歌 1 Images/mandarin");
    game.AddHint();
    EXPECT_EQ(screens.hints, 4);
    game.OnWordFound("新年", TilesAt({0, 1}), false);
    // The first two numbers of a row are the category's levels and how many are completed: two and
    // none here, two and one after completion.
    EXPECT_EQ(screens.rows.at(kMandarin), "2 0 1") << "a found word completes nothing";
    EXPECT_EQ(screens.completed, "");
    game.OnWordFound("快樂", TilesAt({2, 3}), true);
    game.BoardComplete();
    EXPECT_EQ(screens.rows.at(kMandarin), "2 1 2");
    EXPECT_EQ(screens.completed, "華語新年歌 1 Images/mandarin Level");
    // The words must be taken before the state is dropped, because the active board state is gone
    // once the level is completed.
    EXPECT_EQ(screens.completedWords, (std::vector<std::string>{"新年", "快樂"}))
        << "the board's words, though its state is dropped on completion";
}

TEST_F(GameManagerTest, ARestoredLevelIsShownBeforeTheRowsGetTheirProgress) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    game.OnWordFound("新年", TilesAt({0, 1}), false);
    game.OnWordFound("快樂", TilesAt({2, 3}), true);
    game.BoardComplete();
    // Drops the calls of the first session, so the list below holds those of the restart alone.
    screens.calls.clear();

    StartScene();
    // The order matters here: the screens are initialised, the restored level is shown, and only
    // then do the rows and the hint count follow. The flag after the names is true, while a start
    // without progress gives false.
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
    // Exactly one listener: a second subscription would report each found word twice.
    EXPECT_EQ(letterBoard->OnWordFound.ListenerCount(), 1u);
    EXPECT_EQ(game.ActiveBoardState(), nullptr);
}

TEST_F(GameManagerPlayTest, ALetterBoardThatOutlivesTheGameManagerNoLongerCallsIt) {
    GameManager& game = StartScene();
    ASSERT_EQ(letterBoard->OnWordFound.ListenerCount(), 1u);
    runner.engine().Destroy(game.gameObject());
    runner.Step();
    EXPECT_EQ(letterBoard->OnWordFound.ListenerCount(), 0u);
    // With the listener gone this call must reach nobody. Had the manager stayed subscribed, it
    // would run on a destroyed object.
    letterBoard->OnWordFound.Invoke("新年", {}, false);  // would reach the destroyed game manager
}

TEST_F(GameManagerPlayTest, HintsRevealTheFirstLetterOfEachWordInTurnAndCostNothingOnceAllShow) {
    // Three words of two letters give six letters to reveal, more than the three starting hints,
    // so both the order and the end of the hints can be seen.
    WriteBoard(kMandarin, 0, {"恭喜", "發財", "紅包"}, u"恭喜\0發財\0紅包\0"sv);
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    game.DisplayNextHint();
    game.DisplayNextHint();
    // Two of the three starting hints are spent. They go to the first letters of words 0 and 1,
    // before any second letter is shown.
    EXPECT_EQ(game.CurrentHints(), 1);
    EXPECT_TRUE(Displayed("恭喜", 0));
    EXPECT_TRUE(Displayed("發財", 0));
    EXPECT_FALSE(Displayed("紅包", 0));
    EXPECT_FALSE(Displayed("恭喜", 1));
    EXPECT_EQ(game.ActiveBoardState()->hintLettersShown,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {1, 0}}));

    // With every letter shown a hint spends nothing.
    AddHints(game, 9);
    ASSERT_EQ(game.CurrentHints(), 10);
    for (int i = 0; i < 10; ++i) {
        game.DisplayNextHint();
    }
    // Six letters less the two already shown leave four, so only four of the ten calls cost a
    // hint: 10 - 4 = 6.
    EXPECT_EQ(game.CurrentHints(), 6) << "four letters were still hidden";
    EXPECT_EQ(game.ActiveBoardState()->hintLettersShown.size(), 6u);
}

TEST_F(GameManagerPlayTest, RestartingKeepsTheHintLettersShownOnTheGrid) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    game.DisplayNextHint();
    // Finding the word uncovers its second letter too, so the restart has one letter to hide and
    // one, shown by the hint, to keep.
    Find("新年", {0, 1});
    game.RestartBoard();
    EXPECT_TRUE(Displayed("新年", 0)) << "the hint letter";
    EXPECT_FALSE(Displayed("新年", 1));
    EXPECT_FALSE(Displayed("快樂", 0));
    // A null entry is a cell without its tile. All four cells of this board carry letters, so
    // after the restart none may be null.
    EXPECT_EQ(
        std::count(letterBoard->LetterTiles().begin(), letterBoard->LetterTiles().end(), nullptr),
        0)
        << "every tile is back on the letter board";
}

}  // namespace

namespace {

// A board that has to be refused. The letters are an owned string, because those with empty cells
// contain zeros and need their length kept.
struct UnplayableBoardCase {
    const char* name;
    std::vector<std::string> words;
    std::u16string letters;
};

// GoogleTest finds this by argument lookup and prints the case's name; otherwise it would dump the
// bytes of the struct.
void PrintTo(const UnplayableBoardCase& c, std::ostream* out) {
    *out << c.name;
}

class UnplayableBoardTest : public GameManagerTest,
                            public ::testing::WithParamInterface<UnplayableBoardCase> {};

// The cases fail for different reasons: 活 is on no tile, six letters cannot come from four tiles,
// and four letters in the corners of a 3 × 3 board have no neighbours to form a word with. The
// refusal comes at loading, so no level becomes active.
TEST_P(UnplayableBoardTest, ABoardFileWhoseWordsCannotLieOnItsTilesIsUnreadable) {
    WriteBoard(kMandarin, 0, GetParam().words, GetParam().letters);
    GameManager& game = StartScene();
    cny::LogCapture log;
    EXPECT_FALSE(game.StartLevel(kMandarin));
    EXPECT_TRUE(log.Contains(cny::LogLevel::Error,
                             "Could not load WordBoard with the boardId: 華語新年歌_0"));
    EXPECT_EQ(game.ActiveLevel(), nullptr);
    EXPECT_EQ(game.ActiveBoardState(), nullptr);
}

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
    // The parts between commas are the board id, the size, the words and the tiles. Each text
    // lacks something that play needs, though its id is the right one.
    const char* const texts[] = {
        "華語新年歌_0,0,,",                  // no tiles at all
        "華語新年歌_0,0,新年,",              // words but no tiles
        "華語新年歌_0,2,,11新11年11快11樂",  // tiles but no words
        "華語新年歌_0,1,新,00新",            // no tile in play
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        WriteResource("華語新年歌_0", text);
        GameManager& game = StartScene();
        EXPECT_FALSE(game.StartLevel(kMandarin));
        // Gives a wrongly opened empty board time to count itself as finished, so the check on
        // `completed` below means something.
        runner.RunFrames(3);
        EXPECT_FALSE(game.Levels().at(kMandarin)[0].completed);
        EXPECT_EQ(game.ActiveBoardState(), nullptr);
    }
}

TEST_F(GameManagerTest, ALevelLeftAllFoundIsCompletedAsSoonAsAnotherOpens) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    game.OnWordFound("新年", TilesAt({0, 1}), false);
    game.OnWordFound("快樂", TilesAt({2, 3}), true);
    // All letters are found but the board is not completed yet, so the row still counts none. The
    // later change to one is then due to opening the other category.
    ASSERT_EQ(screens.rows.at(kMandarin), "2 0 1");
    // The last letter has not landed when the player opens another category.
    ASSERT_TRUE(game.StartLevel(kCantonese));
    EXPECT_TRUE(game.Levels().at(kMandarin)[0].completed);
    EXPECT_EQ(screens.rows.at(kMandarin), "2 1 2") << "its row is told";
    EXPECT_NE(SaveText().find("\"completedLevels\":[\"華語新年歌;0\"]"), std::string::npos);
    EXPECT_EQ(game.SavedBoardStates().size(), 1u) << "only the Cantonese board";
}

TEST_F(GameManagerPlayTest, ARestoredBoardThatCanNoLongerBeFinishedOffersTheRestartAtOnce) {
    // 迎 . 春 / 春 風 花 / . . 開, saved after 春風 was taken from the lower 春.
    WriteBoard(kMandarin, 0, {"迎春", "花開", "春風"}, u"迎\0春春風花\0\0開"sv);
    // The first start opens the board by the usual way, which gives a valid saved state to alter.
    // With every tile present no restart is offered.
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    EXPECT_EQ(screens.restartsOffered, 0);
    // Saved as an older version took it, without asking whether the other words still fit.
    SavedProgress saved = game.Progress();
    ASSERT_EQ(saved.savedBoardStates.size(), 1u);
    GameManager::BoardState& state = saved.savedBoardStates.front();
    state.foundWords = {false, false, true};
    // Cells 3 and 4 are the lower 春 and 風. The 春 that remains is at cell 2, with an empty cell
    // between it and 迎 at cell 0, so 迎春 can no longer be made.
    state.tileStates[3] = state.tileStates[4] = TileState::Found;
    ProgressFile(runner.engine()).Write(saved);

    StartScene();
    EXPECT_EQ(screens.restartsOffered, 1);
}

TEST_F(GameManagerPlayTest, TheHintControlIsAvailableOnlyWithAHintLeftAndALetterToReveal) {
    startingHints = 1;
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    EXPECT_EQ(screens.hintAvailable, true);
    game.DisplayNextHint();
    // One starting hint less one used leaves zero, so the control goes off although three letters
    // are still hidden.
    EXPECT_EQ(screens.hintAvailable, false) << "no hint left";
    game.AddHint();
    EXPECT_EQ(screens.hintAvailable, true);
    AddHints(game, 9);
    ASSERT_EQ(game.CurrentHints(), 10);
    game.DisplayNextHint();
    game.DisplayNextHint();
    game.DisplayNextHint();
    EXPECT_EQ(game.CurrentHints(), 7) << "新年快樂 had four letters to reveal";
    // Seven hints remain, yet the control is off: one letter was shown earlier and these three
    // uncover the rest. Both a hint and a hidden letter are needed.
    EXPECT_EQ(screens.hintAvailable, false) << "nothing left to reveal";
}

TEST_F(GameManagerPlayTest, OnlyTheFirstLevelOfTheFirstCategoryGuidesTheFirstMove) {
    GameManager& game = StartScene();
    ASSERT_TRUE(game.StartLevel(kMandarin));
    EXPECT_FALSE(letterBoard->FirstMoveTiles().empty());
    Find("新年", {0, 1});
    game.RestartBoard();
    // Finding a word and restarting brings the board back to nothing found, and the guidance
    // returns with it.
    EXPECT_FALSE(letterBoard->FirstMoveTiles().empty()) << "restarted with nothing found";
    ASSERT_TRUE(game.StartLevel(kCantonese));
    EXPECT_TRUE(letterBoard->FirstMoveTiles().empty());
}

namespace {

// A level completed with some levels already done (as category and index), and what the screens
// are told it finished.
struct FinishedCase {
    const char* name;
    std::vector<std::pair<const char*, int>> doneBefore;
    std::pair<const char*, int> completed;
    // The last word of the completion the screens record: "Level", "Category" or "AllCategories".
    const char* told;
};

void PrintTo(const FinishedCase& c, std::ostream* out) {
    *out << c.name;
}

class FinishedTest : public GameManagerTest, public ::testing::WithParamInterface<FinishedCase> {};

TEST_P(FinishedTest, ACompletedLevelTellsTheScreensWhatItFinished) {
    const FinishedCase& c = GetParam();
    // Builds the list from the iterator pair, which turns each `const char*` name into a
    // `std::string` on the way.
    WriteProgress(3, {c.doneBefore.begin(), c.doneBefore.end()});
    GameManager& game = StartScene();
    // Opens the level by itself, even if it is already completed. The case that repeats a done
    // level needs this, since a start by category name would pass over it.
    ASSERT_TRUE(game.StartLevel(game.Levels().at(c.completed.first)[c.completed.second]));
    // Completes the board with no word reported found: the call does not check the state, which
    // keeps these cases to what the screens are told.
    game.BoardComplete();
    // The case counts levels from zero and the screens from one, hence the added 1.
    EXPECT_EQ(screens.completed, fmt::format("{} {} Images/icon {}", c.completed.first,
                                             c.completed.second + 1, c.told));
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
    WriteProgress(3, {{kMandarin, 0}, {kMandarin, 1}, {kCantonese, 0}});
    GameManager& game = StartScene();
    // The whole catalogue is completed, so `StartLevel` alone would find nothing to open. The
    // replay starts at the first level regardless.
    ASSERT_TRUE(game.ReplayCategory(kMandarin));
    game.BoardComplete();
    EXPECT_EQ(screens.completed, "華語新年歌 1 Images/icon Level");
    ASSERT_TRUE(game.StartLevel(kMandarin));
    // After the replay the category start goes on to index 1, although the file had marked that
    // level as completed too.
    ASSERT_EQ(game.ActiveLevel()->index, 1);
    game.BoardComplete();
    // Every level of the game is completed at this point, yet the screens are told of the category
    // and not of all categories.
    EXPECT_EQ(screens.completed, "華語新年歌 2 Images/icon Category");
}
