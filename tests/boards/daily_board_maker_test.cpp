/*
 * Checks that DailyBoardMaker, a component driven by a running engine, delivers a date's board
 * through a callback on a later frame, with the same result MakeDailyBoard returns directly. The
 * fixture builds an engine in a temporary folder and attaches the maker to one object. Tests call
 * Make with a callback from Collect, then step frames until IsMaking turns false. The callbacks
 * append to made_, so its size counts deliveries and its labels tell which request was answered.
 */
#include "boards/daily_board_maker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/engine.h"
#include "support/temp_folder.h"

namespace {

class DailyBoardMakerTest : public ::testing::Test {
protected:
    // folder_ has to be declared before engine_: members are built in declaration order, and this
    // initializer already reads folder_.path().
    DailyBoardMakerTest() : engine_(cny::EngineOptions{folder_.path(), nullptr, 5}) {
        object_ = &engine_.CreateObject("Daily");
        maker_ = &object_->AddComponent<DailyBoardMaker>();
        engine_.Step(kFrame);
    }

    DailyBoardMaker::OnMade Collect(const char* name) {
        return [this, name](DailyOutcome outcome) { made_.emplace_back(name, std::move(outcome)); };
    }

    // Bounded by the wall clock, not by frames: under a sanitizer on a loaded machine a board of
    // many attempts takes seconds.
    void PollUntilMade() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        // Running out of time ends the loop without a failure here; the callers' check on the size
        // of made_ then reports the missing board.
        while (maker_->IsMaking() && std::chrono::steady_clock::now() < giveUp) {
            engine_.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    static constexpr double kFrame = 1.0 / 60.0;
    const std::shared_ptr<const WordBank> bank_ = std::make_shared<const WordBank>(
        LoadWordBank(std::filesystem::path(CNY_TEST_ASSETS_DIR) / "puzzle" / "word_bank.tsv")
            .bank.value_or(WordBank{}));
    cny::testing::TempFolder folder_;
    cny::Engine engine_;
    cny::GameObject* object_ = nullptr;
    DailyBoardMaker* maker_ = nullptr;
    std::vector<std::pair<std::string, DailyOutcome>> made_;
};

TEST_F(DailyBoardMakerTest, HandsOverTheDatesBoardOnALaterFrameExactlyAsMadeAtOnce) {
    // A date whose board takes many attempts, so the browser build's frames are tried as well.
    const CalendarDate date{2027, 8, 22};
    maker_->Make(bank_, date, Collect("first"));
    EXPECT_TRUE(made_.empty()) << "the board is handed over in a frame, never inside Make";
    PollUntilMade();
    ASSERT_EQ(made_.size(), 1u);
    const DailyOutcome atOnce = MakeDailyBoard(*bank_, date);
    ASSERT_TRUE(made_[0].second.daily && atOnce.daily);
    EXPECT_EQ(*Utilities::FormatBoardFile(made_[0].second.daily->board),
              *Utilities::FormatBoardFile(atOnce.daily->board));
    EXPECT_EQ(made_[0].second.rejected, atOnce.rejected);
    engine_.Step(kFrame);
    EXPECT_EQ(made_.size(), 1u) << "handed over once";
}

TEST_F(DailyBoardMakerTest, ANewRequestReplacesTheOneUnderWayAndDestroyingStopsWithoutCallingBack) {
    // No frame runs between these two calls, so the first request is still undelivered when the
    // second takes its place.
    maker_->Make(bank_, {2027, 1, 2}, Collect("replaced"));
    maker_->Make(bank_, {2027, 1, 3}, Collect("second"));
    PollUntilMade();
    ASSERT_EQ(made_.size(), 1u);
    EXPECT_EQ(made_[0].first, "second");
    ASSERT_TRUE(made_[0].second.daily);
    EXPECT_EQ(made_[0].second.daily->date, (CalendarDate{2027, 1, 3}));

    maker_->Make(bank_, {2027, 8, 22}, Collect("destroyed"));
    engine_.Destroy(*object_);
    // Frames are stepped directly because PollUntilMade would read maker_ after its object has
    // been destroyed.
    for (int frame = 0; frame < 10; ++frame) {
        engine_.Step(kFrame);
    }
    EXPECT_EQ(made_.size(), 1u);
}

}  // namespace
