/*
 * Drives a WordBoardCreator component inside a real engine, stepping frames while its workers
 * search for layouts. A generation starts with an id, words and a callback, stays in the list of
 * running ids, and leaves it when a poll delivers the board or when it is aborted. Boards arrive
 * in finished_ and restarted ids in restarted_, and the tests compare these with the list. Words
 * that practically never finish keep a generation running for as long as a test needs it.
 */
#include "boards/board_generator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "boards/board_filling.h"
#include "boards/board_test_support.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace {

using State = WordBoard::BoardState;

// Every attempt of these words searches practically forever: after the first word fills the
// whole 7 × 7 grid, the empty word has no region left, so every chain of the first word fails.
const std::vector<std::string> kEndlessWords = {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvw",
                                                ""};
// Four words of four letters fill a 4 x 4 board without a gap.
const std::vector<std::string> kSixteenLetters = {"恭喜發財", "新年快樂", "萬事如意", "年年有餘"};

// Polling happens in engine_.Step, so nothing is delivered unless a test steps frames through one
// of the helpers.
class BoardGeneratorTest : public ::testing::Test {
protected:
    // folder_ is declared before engine_ because the engine's options take its path. The component
    // is owned by the engine; the fixture keeps plain pointers to it and its object.
    BoardGeneratorTest() : engine_(cny::EngineOptions{folder_.path(), nullptr, 11}) {
        creatorObject_ = &engine_.CreateObject("Creator");
        creator_ = &creatorObject_->AddComponent<WordBoardCreator>();
        creator_->OnBoardRestarted = [this](const std::string& id) { restarted_.push_back(id); };
        engine_.Step(kFrame);
    }

    // Gives a callback that moves the board into finished_. It captures the fixture, so it must
    // not be called after the test has ended.
    WordBoardCreator::OnBoardFinished Collect() {
        return [this](WordBoard board) { finished_.push_back(std::move(board)); };
    }

    // Polls frame after frame until `done` holds; false if it still does not after a long while.
    template <typename Condition>
    bool PollUntil(Condition done) {
        // The condition is tested before the first step, so one that already holds costs no frame.
        // With half a millisecond of sleep per frame, 20000 frames wait at least 10 seconds before
        // giving up.
        for (int frame = 0; frame < 20000; ++frame) {
            if (done()) {
                return true;
            }
            engine_.Step(kFrame);
            // A step advances the engine by a fixed 1/60 s whatever the clock says; the sleep
            // gives the worker threads real time to search.
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    // An aborted generation leaves the list as well, so being idle does not prove a delivery; the
    // tests check finished_ for that.
    bool PollUntilIdle() {
        return PollUntil([this] { return creator_->CurrentlyCreatingBoards().empty(); });
    }
    // Steps a fixed number of frames, for tests that show something does not happen and so have no
    // condition to wait for.
    void PollFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            engine_.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    static constexpr double kFrame = 1.0 / 60.0;
    cny::testing::TempFolder folder_;
    cny::Engine engine_;
    cny::GameObject* creatorObject_ = nullptr;
    WordBoardCreator* creator_ = nullptr;
    std::vector<WordBoard> finished_;
    std::vector<std::string> restarted_;
};

TEST_F(BoardGeneratorTest, HandsTheFinishedBoardToItsCallbackOnAPoll) {
    ASSERT_TRUE(creator_->StartCreatingBoard("Demo_0", kSixteenLetters, 42, Collect()));
    EXPECT_TRUE(creator_->IsCreatingBoard("Demo_0"));
    // Ids are compared with their case.
    EXPECT_FALSE(creator_->IsCreatingBoard("demo_0"));
    ASSERT_TRUE(PollUntilIdle());
    ASSERT_EQ(finished_.size(), 1u);
    const WordBoard& board = finished_[0];
    EXPECT_EQ(board.boardState.Load(), State::DoneSuccess);
    EXPECT_EQ(board.id, "Demo_0");
    EXPECT_EQ(board.words, kSixteenLetters);
    EXPECT_EQ(board.randSeed, 42);
    EXPECT_EQ(board.restartTime, BoardFilling::kNoTimeLimit);
    EXPECT_FALSE(board.stopwatch.IsRunning());
    EXPECT_FALSE(board.rand.has_value());  // it draws no more, so it does not carry its source
    ASSERT_EQ(board.size, 4);
    for (const WordBoard::WordTile& tile : board.wordTiles) {
        EXPECT_TRUE(tile.used && tile.hasLetter);
    }

    // The same seed lays out the same board, whoever runs the search.
    WordBoard direct;
    // The seed and the limit are set by hand here, as no creator prepares this board. If the
    // creator drew from the source before the search, the tiles would differ.
    direct.rand.emplace(42);
    direct.restartTime = BoardFilling::kNoTimeLimit;
    BoardFilling::ProcessBoard(direct, {u"恭喜發財", u"新年快樂", u"萬事如意", u"年年有餘"});
    EXPECT_TRUE(test::SameTiles(board, direct));
    EXPECT_TRUE(
        test::WordsLieAlongChains(board, {u"恭喜發財", u"新年快樂", u"萬事如意", u"年年有餘"}));
}

TEST_F(BoardGeneratorTest, LaysOutTenByTenAndLargerBoardsOnItsWorkers) {
    // A fixed seed gives the same words on each run, so a failure can be repeated.
    std::mt19937 random(3);
    const std::vector<std::u16string> tenByTen = test::RandomWords(random, 100, 2, 4);
    // 200 letters do not fit 14 x 14 = 196 tiles, so the board becomes 15 x 15 and 25 tiles stay
    // without a letter.
    const std::vector<std::u16string> fifteenByFifteen = test::RandomWords(random, 200, 2, 4);
    const auto utf8 = [](const std::vector<std::u16string>& words) {
        std::vector<std::string> texts;
        for (const std::u16string& word : words) {
            texts.push_back(*BoardText::ToUtf8(word));
        }
        return texts;
    };
    ASSERT_TRUE(creator_->StartCreatingBoard("Ten", utf8(tenByTen), 1, Collect()));
    ASSERT_TRUE(creator_->StartCreatingBoard("Fifteen", utf8(fifteenByFifteen), 1, Collect()));
    ASSERT_TRUE(PollUntilIdle());
    ASSERT_EQ(finished_.size(), 2u);
    for (const WordBoard& board : finished_) {
        // Two generations run side by side and may finish in either order, so the board is
        // recognised by its id.
        const bool ten = board.id == "Ten";
        EXPECT_EQ(board.boardState.Load(), State::DoneSuccess) << board.id;
        EXPECT_EQ(board.size, ten ? 10 : 15);
        EXPECT_TRUE(test::WordsLieAlongChains(board, ten ? tenByTen : fifteenByFifteen));
    }
}

TEST_F(BoardGeneratorTest, FinishesAnEmptyWordListAsAnEmptyBoard) {
    // No words still count as a success, and the callback must run for them as for others.
    ASSERT_TRUE(creator_->StartCreatingBoard("Empty", {}, Collect()));
    ASSERT_TRUE(PollUntilIdle());
    ASSERT_EQ(finished_.size(), 1u);
    EXPECT_EQ(finished_[0].boardState.Load(), State::DoneSuccess);
    EXPECT_EQ(finished_[0].size, 0);
    EXPECT_TRUE(finished_[0].wordTiles.empty());
}

TEST_F(BoardGeneratorTest, PassesSeedAndTimeLimitOfEveryOverload) {
    ASSERT_TRUE(creator_->StartCreatingBoard("Drawn", {"AB"}, Collect()));
    // The explicit 64-bit type marks the number as the time limit. In the last overload the seed
    // comes first: 8 is the seed and 6000 the limit.
    ASSERT_TRUE(
        creator_->StartCreatingBoard("DrawnLimited", {"AB"}, Collect(), std::int64_t{5000}));
    ASSERT_TRUE(creator_->StartCreatingBoard("Seeded", {"AB"}, 7, Collect()));
    ASSERT_TRUE(creator_->StartCreatingBoard("SeededLimited", {"AB"}, Collect(), 8, 6000));
    ASSERT_TRUE(PollUntilIdle());
    ASSERT_EQ(finished_.size(), 4u);
    // The pointers stay valid because finished_ no longer grows once the creator is idle.
    std::map<std::string, const WordBoard*> byId;
    for (const WordBoard& board : finished_) {
        byId[board.id] = &board;
    }
    EXPECT_EQ(byId["Drawn"]->restartTime, BoardFilling::kNoTimeLimit);
    EXPECT_EQ(byId["DrawnLimited"]->restartTime, 5000);
    EXPECT_EQ(byId["Seeded"]->restartTime, BoardFilling::kNoTimeLimit);
    EXPECT_EQ(byId["Seeded"]->randSeed, 7);
    EXPECT_EQ(byId["SeededLimited"]->restartTime, 6000);
    EXPECT_EQ(byId["SeededLimited"]->randSeed, 8);
}

TEST_F(BoardGeneratorTest, DrawsSeedsFromTheEnginesRandomSourceBelowTheLargestInteger) {
    engine_.random().Seed(77);
    // The twin has the same seed as the engine's source, so it predicts the draws if the creator
    // makes exactly one per start and nothing else draws in between.
    cny::Random twin(77);
    ASSERT_TRUE(creator_->StartCreatingBoard("A", {"AB"}, Collect()));
    ASSERT_TRUE(creator_->StartCreatingBoard("B", {"CD"}, Collect(), std::int64_t{1000}));
    ASSERT_TRUE(PollUntilIdle());
    ASSERT_EQ(finished_.size(), 2u);
    // Seeds are kept by id because B may be delivered before A, whereas they are drawn in the
    // order of the starts.
    std::map<std::string, std::int32_t> seeds;
    for (const WordBoard& board : finished_) {
        seeds[board.id] = board.randSeed;
    }
    // The twin must draw for A before B, so these two checks cannot be swapped.
    EXPECT_EQ(seeds["A"], twin.Range(0, 2147483647));
    EXPECT_EQ(seeds["B"], twin.Range(0, 2147483647));
}

TEST_F(BoardGeneratorTest, RefusesAnIdThatIsRunningAndTakesItAgainOnceDelivered) {
    cny::LogCapture log;
    // Endless words make sure the id is still running when the second start asks for it.
    ASSERT_TRUE(creator_->StartCreatingBoard("Busy", kEndlessWords, Collect()));
    EXPECT_FALSE(creator_->StartCreatingBoard("Busy", {"AB"}, 3, Collect()));
    EXPECT_EQ(log.Texts(cny::LogLevel::Error),
              std::vector<std::string>{
                  "Could not start board creation because the id \"Busy\" already exist."});
    EXPECT_EQ(creator_->CurrentlyCreatingBoards(), std::vector<std::string>{"Busy"});
    // Without this the list would never become empty and the polling below would run into its
    // limit.
    creator_->AbortBoardCreation("Busy");

    ASSERT_TRUE(creator_->StartCreatingBoard("Once", {"AB"}, Collect()));
    ASSERT_TRUE(PollUntilIdle());
    EXPECT_TRUE(creator_->StartCreatingBoard("Once", {"AB"}, Collect()));
    ASSERT_TRUE(PollUntilIdle());
    // Both boards come from Once; the aborted Busy delivers none.
    EXPECT_EQ(finished_.size(), 2u);
}

TEST_F(BoardGeneratorTest, AbortStopsAGenerationAndNeverCallsItBack) {
    cny::LogCapture log;
    ASSERT_TRUE(creator_->StartCreatingBoard("Endless", kEndlessWords, Collect()));
    ASSERT_TRUE(creator_->StartCreatingBoard("Other", kEndlessWords, Collect()));
    PollFrames(3);
    // The id must be gone at once, without a frame in between, and the other generation must stay.
    creator_->AbortBoardCreation("Endless");
    EXPECT_FALSE(creator_->IsCreatingBoard("Endless"));
    EXPECT_EQ(creator_->CurrentlyCreatingBoards(), std::vector<std::string>{"Other"});

    creator_->AbortBoardCreation("Missing");
    EXPECT_EQ(log.Texts(cny::LogLevel::Warning),
              std::vector<std::string>{
                  "Could not abort board creation because the id \"Missing\" does not exist."});
    EXPECT_EQ(creator_->CurrentlyCreatingBoards(), std::vector<std::string>{"Other"});
    // These frames give a late callback the chance to show up.
    PollFrames(5);
    EXPECT_TRUE(finished_.empty());
}

TEST_F(BoardGeneratorTest, WithoutATimeLimitAnAttemptIsNeverRestarted) {
    ASSERT_TRUE(creator_->StartCreatingBoard("Endless", kEndlessWords, 5, Collect()));
    // Forty frames last at least 20 ms, time enough for a mistaken restart to be polled.
    PollFrames(40);
    EXPECT_TRUE(restarted_.empty());
    EXPECT_TRUE(creator_->IsCreatingBoard("Endless"));
}

TEST_F(BoardGeneratorTest, RestartsAnAttemptPastItsTimeLimitAtTheEndOfTheList) {
    // The last two arguments are the seed 1 and a limit of 0 ms, which any running attempt has
    // passed.
    ASSERT_TRUE(creator_->StartCreatingBoard("Limited", kEndlessWords, Collect(), 1, 0));
    ASSERT_TRUE(creator_->StartCreatingBoard("Unlimited", kEndlessWords, 2, Collect()));
    EXPECT_EQ(creator_->CurrentlyCreatingBoards(),
              (std::vector<std::string>{"Limited", "Unlimited"}));
    ASSERT_TRUE(PollUntil([this] { return !restarted_.empty(); }));
    EXPECT_EQ(restarted_[0], "Limited");
    // A restarted generation goes behind the others, so the order has turned round since the check
    // above.
    EXPECT_EQ(creator_->CurrentlyCreatingBoards(),
              (std::vector<std::string>{"Unlimited", "Limited"}));
    // Every attempt asks for a restart at its first letter, so it goes on being replaced.
    ASSERT_TRUE(PollUntil([this] { return restarted_.size() >= 3; }));
    EXPECT_TRUE(finished_.empty());
}

TEST_F(BoardGeneratorTest, ABoardThatFinishesBeforeThePollSeesTheRestartIsDelivered) {
    // The limit of 0 is the same as for the endless words, but these can be solved, so the search
    // may finish before a poll acts on the restart. One board must arrive, with its words and
    // limit unchanged.
    ASSERT_TRUE(creator_->StartCreatingBoard("Quick", kSixteenLetters, Collect(), 4, 0));
    ASSERT_TRUE(PollUntilIdle());
    ASSERT_EQ(finished_.size(), 1u);
    EXPECT_EQ(finished_[0].boardState.Load(), State::DoneSuccess);
    EXPECT_EQ(finished_[0].restartTime, 0);
    EXPECT_EQ(finished_[0].words, kSixteenLetters);
}

TEST_F(BoardGeneratorTest, RefusesWordsThatNoBoardCanHoldAndGenerationsWithoutACallback) {
    cny::LogCapture log;
    // The escaped bytes are one four-byte UTF-8 character, which needs two UTF-16 units, while a
    // tile holds a single char16_t.
    EXPECT_FALSE(creator_->StartCreatingBoard("Dragon", {"龍\xF0\x9F\x90\x89"}, Collect()));
    // One letter more than 1024, the number of tiles in a 32 x 32 board.
    EXPECT_FALSE(creator_->StartCreatingBoard("Huge", {std::string(1025, 'A')}, Collect()));
    // The empty braces make an empty callback, so a finished board would have nowhere to go.
    EXPECT_FALSE(creator_->StartCreatingBoard("Silent", {"AB"}, {}));
    EXPECT_EQ(log.Texts(cny::LogLevel::Error),
              (std::vector<std::string>{
                  "Could not start board creation because a word of the id \"Dragon\" holds a "
                  "character that is not a board letter.",
                  "Could not start board creation because the words of the id \"Huge\" have 1025 "
                  "letters, more than the 1024 that a board can hold.",
                  "Could not start board creation because the id \"Silent\" has no callback."}));
    // A refused start must not leave its id behind in the list.
    EXPECT_TRUE(creator_->CurrentlyCreatingBoards().empty());
}

TEST_F(BoardGeneratorTest, DestroyingTheComponentStopsEveryGenerationWithoutCallingBack) {
    // None of these would end by itself, so destruction has to stop searches that are still
    // running.
    for (const char* id : {"A", "B", "C"}) {
        ASSERT_TRUE(creator_->StartCreatingBoard(id, kEndlessWords, Collect()));
    }
    PollFrames(2);
    engine_.Destroy(*creatorObject_);
    // From here on creator_ and creatorObject_ must not be used, as the object has been destroyed.
    engine_.Step(kFrame);
    EXPECT_TRUE(finished_.empty());
}

TEST_F(BoardGeneratorTest, ACallbackMayStartTheNextGeneration) {
    int started = 0;
    // The callback refers to itself by reference, so next has to outlive every generation that it
    // starts; polling until idle inside the test ensures this.
    std::function<void(WordBoard)> next = [&](WordBoard board) {
        finished_.push_back(std::move(board));
        if (++started < 3) {
            // The start reuses the id Chain from within its own callback, so the creator must have
            // freed the id before calling. The first and second deliveries start another
            // generation and the third does not, which makes three boards.
            EXPECT_TRUE(creator_->StartCreatingBoard("Chain", {"AB", "C"}, next));
        }
    };
    ASSERT_TRUE(creator_->StartCreatingBoard("Chain", {"AB", "C"}, next));
    // The next start happens during the step that delivers a board, so the list is not empty
    // between two links of the chain.
    ASSERT_TRUE(PollUntilIdle());
    EXPECT_EQ(finished_.size(), 3u);
}

}  // namespace
