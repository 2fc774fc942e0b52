/*
 * Plays the word puzzle through the same taps, drags and keys a player uses, and checks the
 * screens, the saved progress, the sounds and the adverts. Start begins an app run on the
 * fixture's data folder; calling it again stands for reopening the app, and replaces the engine
 * and everything found through it. Solution works out tile chains for the open board with
 * SolveFrom, and Drag plays them one frame per tile. Slides and timed advances are waited out with
 * RunSeconds or with RunUntil, which often watches where the level-complete overlay stands.
 */
#include "app/scenes/word_puzzle.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/scenes/start_menu.h"
#include "boards/board_text.h"
#include "common/language.h"
#include "platform/audio.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/headless/recording_audio_device.h"
#include "platform/backend/stand_in/ad_placeholders.h"
#include "platform/backend/stand_in/stand_in_ads.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "puzzle/letter_board.h"
#include "puzzle/puzzle_catalogue.h"
#include "puzzle/saved_progress.h"
#include "shell/advertising.h"
#include "support/scene_objects.h"
#include "support/temp_folder.h"
#include "ui/category_list_item.h"
#include "ui/reward_burst.h"
#include "ui/screen_manager.h"

namespace cny::app {
namespace {

using BoardState = GameManager::BoardState;

// Screen bounds and mouse points are in these pixels. Anchored positions such as OverlayX are in
// canvas units, twice as fine: 1080 units are the view's 540 pixels.
constexpr glm::vec2 kView{540, 960};

// One chain per word from `first` on, together using every tile at most once.
bool SolveFrom(const BoardState& board, std::size_t first, std::vector<bool>& used,
               std::vector<std::vector<int>>& chains) {
    // Past the last word, every word has its chain, and the recursion unwinds with `used` and
    // `chains` left filled in.
    if (first == board.words.size()) {
        return true;
    }
    // In UTF-16 the word can be compared with the tiles letter by letter: 恭喜 is two units and
    // needs a chain of two tiles.
    const std::u16string word = BoardText::ToUtf16(board.words[first]).value();
    // Every chain for this word, tried in turn, so a later word never finds its letters taken.
    std::function<bool(std::vector<int>&)> extend = [&](std::vector<int>& chain) -> bool {
        // The word is spelt, so the rest of the words are tried on what is left. If they do not
        // fit, this chain is taken back and the caller goes on to another one for the same word.
        if (chain.size() == word.size()) {
            chains.push_back(chain);
            if (SolveFrom(board, first + 1, used, chains)) {
                return true;
            }
            chains.pop_back();
            return false;
        }
        const int n = board.wordBoardSize;
        for (int tile = 0; tile < n * n; ++tile) {
            // Tiles are numbered row by row, and a step may go to any of the eight neighbours. On
            // a 3 x 3 board tile 4 (row 1, column 1) touches every other tile, while 2 and 3 do
            // not touch: their rows differ by 1 but their columns by 2. The first letter may be
            // anywhere.
            const bool touches = chain.empty() || (std::abs(tile / n - chain.back() / n) <= 1 &&
                                                   std::abs(tile % n - chain.back() % n) <= 1);
            // Skips tiles already in a chain, tiles that are blank or found, and tiles with
            // another letter than the next one needed. The `used` test also keeps a chain from
            // stepping onto its own last tile, which would pass as touching.
            if (!touches || used[tile] ||
                board.tileStates[tile] != BoardState::TileState::UsedButNotFound ||
                board.tileLetters[tile] != word[chain.size()]) {
                continue;
            }
            // Marked before going deeper, so that neither the rest of this word nor a later word
            // takes the tile; both marks are undone when the way turns out to be blocked.
            used[tile] = true;
            chain.push_back(tile);
            if (extend(chain)) {
                return true;
            }
            chain.pop_back();
            used[tile] = false;
        }
        return false;
    };
    std::vector<int> chain;
    return extend(chain);
}

class WordPuzzleSceneTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { runner_.reset(); }

    // A fresh app run on the same data folder, as when the player opens the app again; its texts
    // in `language`.
    void Start() {
        // The old run is ended before the new one is made, so two engines are never open on the
        // same folder.
        runner_.reset();
        // This state belongs to the class and not to the engine, so a new runner alone would not
        // clear it.
        AdmobController::ResetAppRunForTesting();
        runner_ = std::make_unique<HeadlessRunner>(HeadlessOptions{data.path()});
        // Set before the scene is built, so that its texts come out in this language.
        UseLanguage(engine(), language);
        ads = &stand_in::InstallStandInAds(engine());
        auto device = std::make_unique<RecordingAudioDevice>();
        // The pointer is taken before the device moves into the engine's services, which own it
        // from then on.
        audio = device.get();
        engine().services().Provide<AudioDevice>(std::move(device));
        engine().input().SetScreenSize(kView);
        runner_->BuildScene(kWordPuzzleScene, BuildWordPuzzle);
        runner_->RunFrames(2);
    }

    // Read by Start, so a change shows only after the next Start.
    Language language = Language::TraditionalChinese;

    HeadlessRunner& runner() { return *runner_; }
    Engine& engine() { return runner_->engine(); }
    // Looked up on each call, so it follows the current run. A reference kept across Start would
    // belong to the engine that is gone.
    GameManager& game() { return *engine().FindObjectOfType<GameManager>(); }
    LetterBoard& letterBoard() { return *engine().FindObjectOfType<LetterBoard>(); }

    // Shown or hidden.
    GameObject& Object(std::string_view name) {
        // Searches depth first from the root objects and returns the first match, hidden or not.
        // Tests can so read the overlay while it waits off screen, or a row while the board covers
        // the list.
        std::function<GameObject*(GameObject&)> search = [&](GameObject& object) -> GameObject* {
            if (object.name() == name) {
                return &object;
            }
            for (GameObject* child : object.Children()) {
                if (GameObject* found = search(*child)) {
                    return found;
                }
            }
            return nullptr;
        };
        for (GameObject* root : engine().RootObjects()) {
            if (GameObject* found = search(*root)) {
                return *found;
            }
        }
        // Google Test reports the exception as the test's failure.
        throw std::runtime_error("no object " + std::string(name));
    }
    // Unlike Object, Find passes over hidden objects, so false means either hidden or not there.
    bool Shown(std::string_view name) { return engine().Find(name) != nullptr; }
    std::string LabelText(std::string_view name) {
        return Object(name).GetComponent<widgets::Label>()->text();
    }
    static glm::vec2 CentreOf(const GameObject& object) {
        const widgets::ScreenRect bounds =
            object.GetComponent<widgets::RectTransform>()->ScreenBounds();
        return bounds.min + bounds.size * 0.5f;
    }
    // `true` takes in rows that are not active, so a row's texts can be checked while the board
    // screen is open.
    std::vector<CategoryListItem*> Rows() {
        return Object("CategoryList").GetComponentsInChildren<CategoryListItem>(true);
    }
    // A row's text, by the name of its object in the row template.
    static std::string RowText(const CategoryListItem& row, std::string_view name) {
        return row.gameObject().FindChild(name)->GetComponent<widgets::Label>()->text();
    }
    // The overlay's place in its slide: 1080 or more is off the right edge, 0 is fully over the
    // board, and values between mean it is moving.
    float OverlayX() {
        return Object("LevelCompleteOverlay")
            .GetComponent<widgets::RectTransform>()
            ->AnchoredPosition()
            .x;
    }

    // Press and release each get a frame of their own, so the engine sees both.
    void Tap(glm::vec2 point) {
        engine().input().PressMouse(MouseButton::Primary, point);
        runner().Step();
        engine().input().ReleaseMouse(MouseButton::Primary, point);
        runner().Step();
    }
    // Opens a category from the list and waits for the board screen's slide to end.
    void OpenCategory(std::size_t row) {
        // The tap goes to the middle of the row, so the list has to be the screen in view.
        Tap(CentreOf(Rows().at(row)->gameObject()));
        runner().RunSeconds(0.6);
    }
    // Presses on the first tile, drags over the others and lets go on the last.
    void Drag(const std::vector<int>& tiles) {
        // Found on every call from the tile's present place. The tile must still be on the board:
        // LetterTiles holds null where a word has been found.
        const auto at = [this](int tile) {
            return CentreOf(letterBoard().LetterTiles().at(tile)->gameObject());
        };
        engine().input().PressMouse(MouseButton::Primary, at(tiles.front()));
        runner().Step();
        // The first tile comes round again here, which moves the mouse nowhere. One step per tile
        // lets the board see the pointer on each of them, where a jump to the last would pass over
        // those between.
        for (int tile : tiles) {
            engine().input().MoveMouse(at(tile));
            runner().Step();
        }
        engine().input().ReleaseMouse(MouseButton::Primary, at(tiles.back()));
        runner().Step();
    }
    // chains[i] spells word i of the open board. The search begins at word 0 and does not skip
    // words already found, so it is asked for before dragging and the result kept. A board must be
    // open.
    std::vector<std::vector<int>> Solution() {
        const BoardState& board = *game().ActiveBoardState();
        std::vector<bool> used(board.tileStates.size(), false);
        std::vector<std::vector<int>> chains;
        // EXPECT and not ASSERT, because a Google Test ASSERT can only be used in a function
        // returning void.
        EXPECT_TRUE(SolveFrom(board, 0, used, chains)) << board.wordBoardId;
        return chains;
    }

    // Kept across Start, which is how one run finds what the last one saved.
    testing::TempFolder data;
    // Both pointers refer to objects the current engine holds, and Start renews them; one copied
    // before a Start must not be used after it.
    StandInAdsProvider* ads = nullptr;
    RecordingAudioDevice* audio = nullptr;

private:
    std::unique_ptr<HeadlessRunner> runner_;
};

TEST_F(WordPuzzleSceneTest, StartsOnTheCategoryListWithOneRowPerCatalogueCategory) {
    EXPECT_TRUE(Shown("CategoryListScreen"));
    EXPECT_FALSE(Shown("BoardScreen"));
    const auto catalogue = LoadPuzzleCatalogue(PuzzleCataloguePath());
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), catalogue.size());
    // The number of categories is fixed here as well, because the tests below address them as rows
    // 0 and 1.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->CategoryName(), "華語新年歌");
    EXPECT_EQ(rows[1]->CategoryName(), "粵語新年歌");
    EXPECT_EQ(rows[0]->gameObject().FindChild("Icon")->GetComponent<widgets::Image>()->picture,
              "Images/category_mandarin");
    EXPECT_EQ(RowText(*rows[0], "InfoText"), catalogue[0].description + " · 關卡進度: 0/30");
    EXPECT_EQ(LabelText("HintText"), "提示 (3)");
    EXPECT_GE(OverlayX(), 1080.0f) << "the level-complete overlay waits off the right edge";
    // Flushed first, so a missing file means there was nothing to save and not that a write was
    // still waiting.
    runner().engine().saves().Flush();
    EXPECT_FALSE(std::filesystem::exists(ProgressFile(runner().engine()).Path()))
        << "nothing played yet";
}

TEST_F(WordPuzzleSceneTest, InEnglishTheListAndTheBoardSpeakEnglishAndTheSongsStayAsWritten) {
    language = Language::English;
    // SetUp has already started a run in Chinese, so the scene is built once more for the new
    // language.
    Start();
    const auto texts = testing::ShownTexts(engine());
    EXPECT_TRUE(texts.contains("Word Puzzle"));
    EXPECT_TRUE(texts.contains("Spell the words of New Year songs"));
    EXPECT_EQ(Rows().at(0)->CategoryName(), "華語新年歌") << "content as written";
    EXPECT_TRUE(RowText(*Rows()[0], "InfoText").ends_with(" · Levels done: 0/30"));
    EXPECT_EQ(RowText(*Rows()[0], "NextLevelText"), "Next · 1: 恭喜恭喜");
    EXPECT_EQ(testing::SpillingLabels(engine()), std::vector<std::string>{});

    OpenCategory(0);
    ASSERT_TRUE(Shown("BoardScreen"));
    EXPECT_EQ(LabelText("HintText"), "HINT! (3)");
    EXPECT_EQ(LabelText("TopBarLevelText"), "1: 恭喜恭喜");
    EXPECT_EQ(LabelText("SelectedWordText"), "Press and drag across touching tiles");
    EXPECT_EQ(testing::SpillingLabels(engine()), std::vector<std::string>{});
    // The chains are worked out once, before the first drag, so the loop does not depend on tiles
    // that disappear as words are found.
    for (const auto& chain : Solution()) {
        Drag(chain);
    }
    // The slide ends at exactly 0, so the plain comparison holds; 120 frames is the limit for
    // getting there.
    ASSERT_TRUE(runner().RunUntil([this] { return OverlayX() == 0.0f; }, 120));
    EXPECT_EQ(LabelText("CompletedLevelText"), "Level 1");
    EXPECT_TRUE(testing::ShownTexts(engine()).contains("Level complete!"));
    EXPECT_EQ(testing::SpillingLabels(engine()), std::vector<std::string>{});
}

TEST_F(WordPuzzleSceneTest, PlayingLevelOneThroughTheInputPathOpensLevelTwoAndIsSaved) {
    OpenCategory(0);
    ASSERT_TRUE(Shown("BoardScreen"));
    EXPECT_FALSE(Shown("CategoryListScreen"));
    ASSERT_NE(game().ActiveBoardState(), nullptr);
    EXPECT_EQ(game().ActiveBoardState()->wordBoardId, "華語新年歌_0");
    EXPECT_EQ(LabelText("TopBarCategoryText"), "華語新年歌");
    EXPECT_EQ(LabelText("TopBarLevelText"), "1: 恭喜恭喜");

    const auto chains = Solution();
    for (std::size_t word = 0; word < chains.size(); ++word) {
        Drag(chains[word]);
        // The last word finishes the level, and the board state may be gone by the time the drag
        // returns, so null is accepted here.
        EXPECT_TRUE(game().ActiveBoardState() == nullptr ||
                    game().ActiveBoardState()->foundWords[word])
            << "word " << word;
    }
    ASSERT_TRUE(runner().RunUntil([this] { return OverlayX() == 0.0f; }, 120))
        << "the level-complete overlay slides in";
    EXPECT_EQ(LabelText("CompletedLevelText"), "第 1 關");
    EXPECT_EQ(LabelText("CompletedWordsText"), "恭喜　發財") << "the words found are listed";
    // Both are needed: the next board opens while the overlay still covers it, so an open board
    // alone would be too early.
    ASSERT_TRUE(runner().RunUntil(
        [this] { return OverlayX() >= 1080.0f && game().ActiveBoardState() != nullptr; }, 240))
        << "and slides out over the next level";
    EXPECT_EQ(game().ActiveBoardState()->wordBoardId, "華語新年歌_1");
    EXPECT_EQ(LabelText("TopBarLevelText"), "2: 迎春花");
    EXPECT_TRUE(RowText(*Rows()[0], "InfoText").ends_with("關卡進度: 1/30"))
        << RowText(*Rows()[0], "InfoText");

    // Progress is written later than it is made, so it is flushed before the file is read.
    runner().engine().saves().Flush();
    const std::optional<std::string> saved = ReadTextFile(ProgressFile(runner().engine()).Path());
    ASSERT_TRUE(saved);
    // Levels are saved as category;index counted from 0, so level 1 is 華語新年歌;0.
    EXPECT_NE(saved->find(R"("completedLevels":["華語新年歌;0"])"), std::string::npos) << *saved;

    Start();
    EXPECT_TRUE(Shown("CategoryListScreen"));
    EXPECT_FALSE(Shown("BoardScreen"));
    EXPECT_TRUE(game().Levels().at("華語新年歌")[0].completed);
    OpenCategory(0);
    ASSERT_NE(game().ActiveBoardState(), nullptr);
    // The reopened category goes to its first level not done, index 1, and not back to level 1.
    EXPECT_EQ(game().ActiveBoardState()->wordBoardId, "華語新年歌_1");
}

// 「下一關」 pressed at once and again while the screen slides in, then again once it is in:
// the second level opens once, before the timed advance would have opened it, and none after it.
TEST_F(WordPuzzleSceneTest, NextLevelPressedDuringTheSlideInAndTwiceOpensOneLevelEarly) {
    OpenCategory(0);
    for (const std::vector<int>& chain : Solution()) {
        Drag(chain);
    }
    ASSERT_TRUE(runner().RunUntil([this] { return OverlayX() < 1080.0f; }, 120))
        << "the overlay starts sliding in";
    // Taken once for both quick taps, which come while the overlay is still moving; the tap after
    // the slide looks the button up again at its final place.
    const glm::vec2 button = CentreOf(Object("NextLevelButton"));
    Tap(button);
    Tap(button);
    ASSERT_TRUE(runner().RunUntil([this] { return OverlayX() == 0.0f; }, 120));
    Tap(CentreOf(Object("NextLevelButton")));
    runner().RunSeconds(0.3);  // far less than the timed advance waits
    ASSERT_NE(game().ActiveLevel(), nullptr);
    // Index 1 is the second level. Had each of the three taps counted, the index would have gone
    // past it.
    EXPECT_EQ(game().ActiveLevel()->index, 1);
    runner().RunSeconds(2.0);
    EXPECT_EQ(game().ActiveLevel()->index, 1) << "the timed advance starts no level after it";
    EXPECT_EQ(GameManager::GetCompletedLevels(game().Levels().at("華語新年歌")), 1);
    EXPECT_GE(OverlayX(), 1080.0f);
}

TEST_F(WordPuzzleSceneTest, ADragBehindTheLevelCompleteScreenFindsNothing) {
    OpenCategory(0);
    for (const auto& chain : Solution()) {
        Drag(chain);
    }
    // Stops as soon as the second level's board exists, which is before the overlay has left.
    ASSERT_TRUE(runner().RunUntil(
        [this] {
            return game().ActiveBoardState() != nullptr &&
                   game().ActiveBoardState()->wordBoardId == "華語新年歌_1";
        },
        240));
    ASSERT_LT(OverlayX(), 1080.0f) << "the next board is still behind the overlay";
    const auto chains = Solution();
    Drag(chains[0]);
    EXPECT_FALSE(game().ActiveBoardState()->foundWords[0]) << "the player could not see the board";

    ASSERT_TRUE(runner().RunUntil([this] { return OverlayX() >= 1080.0f; }, 120));
    // The same chain on the same board now finds the word, so it was the overlay that stopped the
    // first drag and not a wrong chain.
    Drag(chains[0]);
    EXPECT_TRUE(game().ActiveBoardState()->foundWords[0]);
}

// The soak test: a player who drags every word of every level, quitting once in the middle of a
// level, finishes both categories and finds them finished at the next start.
TEST_F(WordPuzzleSceneTest, EveryLevelOfBothCategoriesCanBePlayedToTheEndAcrossARestart) {
    // The advert between levels covers the board until the player closes it.
    const auto closeAdvert = [this] {
        // Most of the time no advert is up, and then this does nothing.
        if (Shown("Close")) {
            Tap(CentreOf(Object("Close")));
        }
    };
    // A finished category, and then the whole game, is celebrated before the list.
    const auto leaveCelebration = [this, &closeAdvert](const char* heading) {
        closeAdvert();
        ASSERT_TRUE(Shown("CelebrationScreen"));
        EXPECT_EQ(LabelText("CelebrationHeading"), heading);
        Tap(CentreOf(Object("CelebrationBackButton")));
        EXPECT_FALSE(Shown("CelebrationScreen"));
        EXPECT_TRUE(Shown("CategoryListScreen"));
    };
    const auto playLevel = [this, &closeAdvert](std::size_t wordsBeforeQuitting) {
        closeAdvert();
        // Copied, because the board state it is read from is replaced when the level ends or the
        // app restarts.
        const std::string board = game().ActiveBoardState()->wordBoardId;
        const auto chains = Solution();
        for (std::size_t word = 0; word < chains.size(); ++word) {
            // With 1, word 0 is dragged, the app restarts, and word 1 is dragged in the new run.
            // The chains worked out before still fit, since the saved board comes back with the
            // same tiles. It reopens row 1, so it can only be asked for in the second category.
            if (word == wordsBeforeQuitting) {
                Start();
                OpenCategory(1);
                EXPECT_EQ(game().ActiveBoardState()->wordBoardId, board) << "the level reopens";
            }
            Drag(chains[word]);
        }
        // A level ends in one of two ways: another board opens, or, after a category's last level,
        // the board screen closes. Either way the overlay has to be gone before the next drag.
        ASSERT_TRUE(runner().RunUntil(
            [this, &board] {
                const bool nextOpen = game().ActiveBoardState() != nullptr &&
                                      game().ActiveBoardState()->wordBoardId != board;
                return OverlayX() >= 1080.0f && (nextOpen || !Shown("BoardScreen"));
            },
            600))
            << board << " completes and the overlay leaves";
    };

    OpenCategory(0);
    // More than the words on any board, so the restart in playLevel is not reached.
    constexpr std::size_t kNoQuit = 1000;
    // Two categories of 30 levels: 0 to 29 are the first and 30 to 59 the second, so the restart
    // at 45 falls on the second category's level 16.
    for (int level = 0; level < 60; ++level) {
        if (level == 30) {
            leaveCelebration("全部過關！");
            OpenCategory(1);
        }
        ASSERT_NE(game().ActiveBoardState(), nullptr) << "level " << level;
        playLevel(level == 45 ? 1 : kNoQuit);
        // A failed ASSERT inside the lambda leaves only the lambda, so the loop has to be stopped
        // here.
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_EQ(game().ActiveBoardState(), nullptr);
    leaveCelebration("大功告成！");

    Start();
    for (CategoryListItem* row : Rows()) {
        EXPECT_TRUE(RowText(*row, "InfoText").ends_with("關卡進度: 30/30"))
            << RowText(*row, "InfoText");
        EXPECT_TRUE(row->Completed());
        EXPECT_TRUE(row->gameObject().FindChild("CompletedImage")->activeSelf());
    }
    OpenCategory(0);
    ASSERT_TRUE(Shown("BoardScreen")) << "a finished category is played again";
    ASSERT_NE(game().ActiveLevel(), nullptr);
    EXPECT_EQ(game().ActiveLevel()->category, "華語新年歌");
    // With no level left to do, the category opens again at its first.
    EXPECT_EQ(game().ActiveLevel()->index, 0);
    for (const GameManager::Level& level : game().Levels().at("華語新年歌")) {
        EXPECT_TRUE(level.completed) << "replaying keeps level " << level.index + 1 << " done";
    }
    EXPECT_TRUE(Rows().at(0)->Completed());
}

TEST_F(WordPuzzleSceneTest, TheRowsShowTheNextLevelAndAReplayedLevelKeepsTheRowComplete) {
    EXPECT_EQ(RowText(*Rows().at(0), "NextLevelText"), "下一關 1: 恭喜恭喜");
    OpenCategory(0);
    for (const std::vector<int>& chain : Solution()) {
        Drag(chain);
    }
    ASSERT_TRUE(
        runner().RunUntil([this] { return game().Levels().at("華語新年歌")[0].completed; }, 600));
    EXPECT_EQ(RowText(*Rows().at(0), "NextLevelText"), "下一關 2: 迎春花");
    // The overlay comes and goes with the second level opened behind it.
    ASSERT_TRUE(runner().RunUntil(
        [this] {
            return game().ActiveLevel() != nullptr && game().ActiveLevel()->index == 1 &&
                   OverlayX() >= 1080.0f;
        },
        600));

    // Every level done (the app is opened again on such a progress file), and the first played
    // again: its completion stays, and finishing it again leaves no board state behind.
    runner().engine().saves().Flush();
    // The app's own file is taken as the base and only its end rewritten, so the rest stays as the
    // app wrote it.
    std::string saved = ReadTextFile(ProgressFile(runner().engine()).Path()).value_or("");
    const std::size_t completed = saved.find("\"completedLevels\":[");
    ASSERT_NE(completed, std::string::npos) << saved;
    std::vector<std::string> everyLevel;
    for (const GameManager::Level& level : game().Levels().at("華語新年歌")) {
        everyLevel.push_back(fmt::format("\"華語新年歌;{}\"", level.index));
    }
    // Replaces everything from the key to the end of the file, which works because completedLevels
    // is the last entry. The doubled brace is fmt's way to write one, so the file ends in ]}.
    saved.replace(completed, std::string::npos,
                  fmt::format("\"completedLevels\":[{}]}}", fmt::join(everyLevel, ",")));
    ASSERT_TRUE(WriteTextFileAtomic(ProgressFile(runner().engine()).Path(), saved));
    Start();
    ASSERT_TRUE(Rows().at(0)->Completed());
    OpenCategory(0);  // a tap on a completed category plays it again
    ASSERT_NE(game().ActiveLevel(), nullptr);
    ASSERT_EQ(game().ActiveLevel()->index, 0);
    // Kept as text to compare with later, when the board state itself has been replaced.
    const std::string replayed = game().ActiveBoardState()->wordBoardId;
    for (const std::vector<int>& chain : Solution()) {
        Drag(chain);
    }
    ASSERT_TRUE(runner().RunUntil(
        [this, &replayed] {
            return game().ActiveBoardState() == nullptr ||
                   game().ActiveBoardState()->wordBoardId != replayed;
        },
        600));
    // A board left saved for the finished level would reopen it with its words already found.
    EXPECT_EQ(game().GetSavedBoardState(game().Levels().at("華語新年歌")[0]), nullptr);
    EXPECT_TRUE(game().Levels().at("華語新年歌")[0].completed);
    // The replay goes on with the category's own second level, not another category's.
    ASSERT_TRUE(runner().RunUntil(
        [this] {
            const GameManager::Level* level = game().ActiveLevel();
            // Waits for any level other than the one replayed, so going on to a wrong category
            // ends the wait too and fails the checks below.
            return level != nullptr && (level->index != 0 || level->category != "華語新年歌");
        },
        600));
    EXPECT_EQ(game().ActiveLevel()->category, "華語新年歌");
    EXPECT_EQ(game().ActiveLevel()->index, 1);
}

// However small its board and however many rows its words take, a level's letter board stands
// right under its word slots, the selected word between them, and above the controls.
TEST_F(WordPuzzleSceneTest, EveryShippedBoardSitsRightUnderItsWordSlots) {
    OpenCategory(0);
    const auto bounds = [this](std::string_view name) {
        return Object(name).GetComponent<widgets::RectTransform>()->ScreenBounds();
    };
    // The view shows the 1080-unit-wide canvas at half its size.
    const float selectedWordHeight = 90.0f * kView.x / 1080.0f;
    std::set<int> sizes;
    for (auto& [category, levels] : game().Levels()) {
        for (const GameManager::Level& level : levels) {
            // Opened through the game and not the list, so every level can be measured whatever
            // the progress is.
            ASSERT_TRUE(game().StartLevel(level)) << category << " " << level.index;
            // The board is measured a frame after it is opened, once its objects have been placed.
            runner().Step();
            sizes.insert(game().ActiveBoardState()->wordBoardSize);
            // Screen y grows upwards, so the top is the largest tile edge and the bottom the
            // smallest. Each starts from the opposite end of the view, so the first tile replaces
            // it.
            float boardTop = 0.0f;
            float boardBottom = kView.y;
            for (const LetterTile* tile : letterBoard().LetterTiles()) {
                // Places with no tile hold null and do not count towards the board's edges.
                if (tile != nullptr) {
                    const widgets::ScreenRect tileBounds =
                        tile->gameObject().GetComponent<widgets::RectTransform>()->ScreenBounds();
                    boardTop = std::max(boardTop, tileBounds.max().y);
                    boardBottom = std::min(boardBottom, tileBounds.min.y);
                }
            }
            // From the lower edge of the word slots down to the upper edge of the highest tile;
            // the checks below keep it between 45 and 60 view pixels.
            const float gap = bounds("WordTiles").min.y - boardTop;
            const std::string board = game().ActiveBoardState()->wordBoardId;
            EXPECT_GE(gap, selectedWordHeight) << board << ": room for the selected word";
            EXPECT_LE(gap, selectedWordHeight + 15.0f) << board;
            EXPECT_GT(boardBottom, bounds("HintButton").max().y) << board;
        }
    }
    EXPECT_EQ(sizes, (std::set<int>{2, 3, 4, 5, 6})) << "the sizes the levels ship with";
}

// The last level of 華語新年歌: the level-complete screen bursts with paper and a crackle, its
// button (pressed while the paper flies) goes on to the category's celebration over the list,
// and the back key leaves that for the list. It is not shown again when the list next opens.
TEST_F(WordPuzzleSceneTest, FinishingACategoryBurstsThenCelebratesItOnceBeforeTheList) {
    std::string done;
    // Writes indexes 0 to 28 as done, with a comma before each but the first, which leaves index
    // 29, the thirtieth level, as the one to open.
    for (int level = 0; level < 29; ++level) {
        done += fmt::format("{}\"華語新年歌;{}\"", level == 0 ? "" : ",", level);
    }
    // The file is written by hand with no level active and no board saved, then read by the Start
    // below.
    WriteTextFileAtomic(data.path() / "save.dat",
                        R"({"currentHints":3,"activeLevelCategory":"","activeLevelIndex":-1,)"
                        R"("savedBoardStates":[],"completedLevels":[)" +
                            done + "]}");
    Start();
    OpenCategory(0);
    ASSERT_EQ(game().ActiveLevel()->index, 29);
    for (const std::vector<int>& chain : Solution()) {
        Drag(chain);
    }
    ASSERT_TRUE(runner().RunUntil([this] { return OverlayX() == 0.0f; }, 120));
    runner().Step();
    const auto* burst = Object("LevelCompleteOverlay").GetComponentInChildren<RewardBurst>();
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->Playing());
    const auto& played = audio->History();
    // Looks through the whole history, since the clicks and the sounds of the words were recorded
    // before it.
    EXPECT_TRUE(std::any_of(played.begin(), played.end(),
                            [](const auto& sound) { return sound.clip == "sounds/burst"; }));
    // With no further level in the category, the button says to continue and does not name a next
    // level.
    EXPECT_EQ(Object("NextLevelButton").GetComponentInChildren<widgets::Label>()->text(), "繼續");
    Tap(CentreOf(Object("NextLevelButton")));
    ASSERT_TRUE(Shown("CelebrationScreen")) << "the button works under the flying paper";
    EXPECT_EQ(LabelText("CelebrationText"), "華語新年歌的每一關都完成了");
    EXPECT_EQ(game().ActiveBoardState(), nullptr) << "no level of the next category opened";
    // Long enough for a timed advance to have shown itself, had there been one.
    runner().RunSeconds(3.0);
    EXPECT_TRUE(Shown("CelebrationScreen")) << "it waits for the player";

    engine().input().PressKey(Key::Escape);
    runner().Step();
    engine().input().ReleaseKey(Key::Escape);
    runner().Step();
    EXPECT_FALSE(Shown("CelebrationScreen"));
    EXPECT_TRUE(Shown("CategoryListScreen"));
    EXPECT_EQ(engine().CurrentSceneName(), kWordPuzzleScene);
    EXPECT_EQ(RowText(*Rows().at(0), "NextLevelText"), "全部完成 · 點一下從第 1 關再玩");

    // Going into a board and back shows the list again, the moment at which a celebration not
    // marked as shown would return.
    OpenCategory(1);
    Tap(CentreOf(Object("BackButton")));
    runner().RunSeconds(0.6);
    EXPECT_TRUE(Shown("CategoryListScreen"));
    EXPECT_FALSE(Shown("CelebrationScreen")) << "once, when it happened";
    Start();
    EXPECT_FALSE(Shown("CelebrationScreen"));
}

// Level 22 of 粵語新年歌 saved with no way through left (四喜臨門 marked found over the 喜 that
// 喜氣 or 喜迎春 needs, as a save edited or damaged can hold): the restart is offered when the
// player opens that level, not over the list at start, nor on another category's board.
TEST_F(WordPuzzleSceneTest, ABoardSavedBlockedOffersItsRestartWhenItIsOpened) {
    // copy_file throws if save.dat already exists. It does not, because the run begun by SetUp has
    // played nothing and so saved nothing.
    std::filesystem::copy_file(
        std::filesystem::path(CNY_TEST_FIXTURES_DIR) / "progress_blocked_cantonese_level_22.json",
        data.path() / "save.dat");
    Start();
    EXPECT_FALSE(Shown("RestartPrompt")) << "the list is what the player sees";
    OpenCategory(0);
    EXPECT_FALSE(Shown("RestartPrompt")) << "華語新年歌's board is not blocked";
    Tap(CentreOf(Object("BackButton")));
    runner().RunSeconds(0.6);
    OpenCategory(1);
    ASSERT_TRUE(Shown("RestartPrompt"));
    EXPECT_EQ(LabelText("RestartPromptText"), "這一關已經走不通了，重新開始吧");
    Tap(CentreOf(Object("RestartConfirmButton")));
    EXPECT_FALSE(Shown("RestartPrompt"));
    // The identifier counts from 0, so _21 is level 22: the same level was started over, not the
    // next one opened.
    EXPECT_EQ(game().ActiveBoardState()->wordBoardId, "粵語新年歌_21");
    EXPECT_TRUE(letterBoard().WordsLeftTraceable()) << "started again, it can be finished";
}

// Levels 1, 2 and 4 done, level 3 skipped: the row names level 3, the one a tap opens, not the
// level after the three done.
TEST_F(WordPuzzleSceneTest, TheNextLevelOfARowIsTheFirstNotDoneWhenProgressHasAGap) {
    std::filesystem::copy_file(
        std::filesystem::path(CNY_TEST_FIXTURES_DIR) / "progress_with_level_three_left_out.json",
        data.path() / "save.dat");
    Start();
    EXPECT_TRUE(RowText(*Rows().at(0), "InfoText").ends_with("關卡進度: 3/30"));
    // Indexes 0, 1 and 3 are done. The progress counts three of them, but the next level is the
    // first gap, index 2, shown as level 3; going by the count would have named level 4.
    EXPECT_EQ(RowText(*Rows().at(0), "NextLevelText"), "下一關 3: 賀新年");
    OpenCategory(0);
    ASSERT_NE(game().ActiveLevel(), nullptr);
    EXPECT_EQ(game().ActiveLevel()->index, 2);
}

TEST_F(WordPuzzleSceneTest, AWordFoundBeforeARestartOfTheAppIsStillFoundWhenTheLevelReopens) {
    OpenCategory(1);
    // Solved before the first drag and used again after the restart, to name the tiles that must
    // be missing from the reopened board.
    const auto chains = Solution();
    ASSERT_GE(chains.size(), 2u);
    Drag(chains[0]);
    ASSERT_TRUE(game().ActiveBoardState()->foundWords[0]);
    const std::string board = game().ActiveBoardState()->wordBoardId;

    Start();
    EXPECT_FALSE(Shown("BoardScreen")) << "the player lands on the category list";
    OpenCategory(1);
    ASSERT_NE(game().ActiveBoardState(), nullptr);
    EXPECT_EQ(game().ActiveBoardState()->wordBoardId, board);
    EXPECT_TRUE(game().ActiveBoardState()->foundWords[0]);
    for (int tile : chains[0]) {
        // A found word's tiles are not put back when the board is rebuilt from the save.
        EXPECT_EQ(letterBoard().LetterTiles().at(tile), nullptr) << "found tile " << tile;
    }
}

TEST_F(WordPuzzleSceneTest, TheBoardControlsSpendAHintRestartTheBoardAndGoBack) {
    OpenCategory(0);
    Tap(CentreOf(Object("HintButton")));
    // A new save starts with 3 hints, and one is spent.
    EXPECT_EQ(LabelText("HintText"), "提示 (2)");
    ASSERT_EQ(game().ActiveBoardState()->hintLettersShown.size(), 1u);

    Drag(Solution()[0]);
    ASSERT_TRUE(game().ActiveBoardState()->foundWords[0]);
    Tap(CentreOf(Object("RestartButton")));
    ASSERT_TRUE(Shown("RestartPrompt")) << "a word is found: the player is asked first";
    Tap(CentreOf(Object("RestartConfirmButton")));
    EXPECT_FALSE(Shown("RestartPrompt"));
    // The restart clears what was found but not what was paid for: the letter shown by the hint
    // remains.
    EXPECT_FALSE(game().ActiveBoardState()->foundWords[0]);
    EXPECT_EQ(game().ActiveBoardState()->hintLettersShown.size(), 1u) << "hint letters stay";

    Tap(CentreOf(Object("BackButton")));
    runner().RunSeconds(0.6);
    EXPECT_TRUE(Shown("CategoryListScreen"));
    EXPECT_FALSE(Shown("BoardScreen"));
}

TEST_F(WordPuzzleSceneTest, TheBoardControlsLetGoOfTheManagersOnceTheyAreGone) {
    // Each button is kept with its listener count from before, as the buttons outlive the managers
    // and may have other listeners.
    std::vector<std::pair<widgets::Button*, std::size_t>> controls;
    for (const char* name : {"HintButton", "RestartButton", "MoreHintsButton"}) {
        auto* button = Object(name).GetComponent<widgets::Button>();
        ASSERT_NE(button, nullptr) << name;
        controls.emplace_back(button, button->onClick.ListenerCount());
    }
    engine().Destroy(Object("Managers"));
    // The destroyed object goes when the frame runs, and its listeners with it.
    runner().Step();
    for (const auto& [button, listeners] : controls) {
        // Exactly one fewer: the managers had one listener on each button and must take that one
        // away, or a later press would call into an object that is gone.
        EXPECT_EQ(button->onClick.ListenerCount(), listeners - 1) << button->gameObject().name();
    }
}

TEST_F(WordPuzzleSceneTest, TheBackKeyLeavesTheBoardThenTheListAndHomeOpensTheStartMenu) {
    // Leaving the list loads the start menu by name, so a scene of that name has to be registered.
    // The registration belongs to the engine and is made again after Start below.
    engine().RegisterScene(kStartMenuScene, [](Engine& e) { e.CreateObject("StartMenuStandIn"); });
    const auto pressBack = [this] {
        engine().input().PressKey(Key::Escape);
        runner().Step();
        engine().input().ReleaseKey(Key::Escape);
        runner().Step();
    };
    OpenCategory(0);
    pressBack();
    runner().RunSeconds(0.6);
    EXPECT_TRUE(Shown("CategoryListScreen"));
    EXPECT_FALSE(Shown("BoardScreen"));
    EXPECT_EQ(engine().CurrentSceneName(), kWordPuzzleScene) << "the board goes back to the list";

    // The same key does something else here: with the list in view it leaves the scene.
    pressBack();
    EXPECT_EQ(engine().CurrentSceneName(), kStartMenuScene);

    Start();
    engine().RegisterScene(kStartMenuScene, [](Engine& e) { e.CreateObject("StartMenuStandIn"); });
    Tap(CentreOf(Object("HomeButton")));
    // Tap has stepped twice already; one more frame gives the requested scene time to load.
    runner().Step();
    EXPECT_EQ(engine().CurrentSceneName(), kStartMenuScene);
}

TEST_F(WordPuzzleSceneTest, LettersFoundWordsMissesAndTheLastWordEachHaveTheirSound) {
    OpenCategory(0);
    const auto clips = [this] {
        std::vector<std::string> names;
        for (const RecordingAudioDevice::Sound& sound : audio->History()) {
            names.push_back(sound.clip);
        }
        return names;
    };
    const auto chains = Solution();
    ASSERT_EQ(chains.size(), 2u) << "level 1 has two words";

    // The right tiles in the wrong order: 喜恭 touches tile by tile but is not a word of the board.
    std::vector<int> backwards(chains[0].rbegin(), chains[0].rend());
    Drag(backwards);
    EXPECT_EQ(clips(), (std::vector<std::string>{"sounds/click", "sounds/click", "sounds/wrong"}));

    Drag(chains[0]);
    Drag(chains[1]);
    const std::vector<std::string> played = clips();
    // Three sounds for the miss (two letters and wrong), three for 恭喜 (two letters and correct)
    // and three for 發財 (two letters and victory) make 9, which puts correct at 5 and victory at 8.
    // The last word has victory in place of correct.
    ASSERT_EQ(played.size(), 9u);
    EXPECT_EQ(played[5], "sounds/correct");
    EXPECT_EQ(played[8], "sounds/victory");
}

TEST_F(WordPuzzleSceneTest, TheSoundsFollowTheStoredSoundVolume) {
    // Stored through the run that SetUp began; the new run reads it back from the same data
    // folder.
    engine().prefs().SetFloat("SoundVolume", 0);
    Start();
    OpenCategory(0);
    Drag(Solution()[0]);
    // Sounds at volume 0 are still recorded. With an empty history the loop below would check
    // nothing.
    ASSERT_FALSE(audio->History().empty());
    for (const RecordingAudioDevice::Sound& sound : audio->History()) {
        EXPECT_EQ(sound.volume, 0.0f) << sound.clip;
    }
}

TEST_F(WordPuzzleSceneTest, AnAdvertWatchedGrantsOneHintAndNoAdvertGrantsNone) {
    OpenCategory(0);
    // Added up over every interstitial, because a new one is made for each request and the count
    // must not start over with it.
    const auto timesShown = [this] {
        int shown = 0;
        for (const auto& interstitial : ads->Interstitials()) {
            shown += interstitial->TimesShown();
        }
        return shown;
    };
    // Taps for a hint and closes the advert if one came up. With none ready there is no Close
    // button, and the tap is all that happens.
    const auto watchForAHint = [this] {
        Tap(CentreOf(Object("MoreHintsButton")));
        if (Shown("Close")) {
            Tap(CentreOf(Object("Close")));
        }
    };
    // The advert asked for at start is in; the one asked for after it will fail to come.
    ads->SetFailLoads(true);
    watchForAHint();
    EXPECT_EQ(LabelText("HintText"), "提示 (4)");
    EXPECT_EQ(timesShown(), 1);

    watchForAHint();
    EXPECT_EQ(LabelText("HintText"), "提示 (4)") << "no advert, no hint";
    EXPECT_EQ(timesShown(), 1);

    ads->SetFailLoads(false);
    watchForAHint();  // asks for a new advert, which comes in
    watchForAHint();
    // From 4 to 5 over two taps: the first only brought an advert in, and the second showed it.
    EXPECT_EQ(LabelText("HintText"), "提示 (5)");
    EXPECT_EQ(timesShown(), 2);

    Start();
    // Read from the new run's game, so the 5 hints came from the save file.
    EXPECT_EQ(game().CurrentHints(), 5) << "granted hints are saved";
}

TEST_F(WordPuzzleSceneTest, TheBannerAdvertIsRequestedAtTheBottom) {
    // Checked first, so that the banner read below is there.
    ASSERT_EQ(ads->Banners().size(), 1u);
    EXPECT_EQ(ads->Banners()[0]->Position(), AdPosition::Bottom);
    EXPECT_FALSE(ads->Interstitials().empty()) << "the first interstitial is requested at start";
}

}  // namespace
}  // namespace cny::app
