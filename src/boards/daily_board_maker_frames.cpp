/*
 * Spreads the making of a day's board over frames: Make parks the request in `work_`, each Update
 * spends one attempt on it, and the callback runs once an attempt succeeds or the last one is
 * rejected.
 */
#include "boards/daily_board_maker.h"

struct DailyBoardMaker::Work {
    std::shared_ptr<const WordBank> bank;
    CalendarDate date;
    OnMade onMade;
    DailyOutcome outcome;
};

DailyBoardMaker::DailyBoardMaker() = default;
DailyBoardMaker::~DailyBoardMaker() = default;

void DailyBoardMaker::Make(std::shared_ptr<const WordBank> bank, const CalendarDate& date,
                           OnMade onMade) {
    Drop();
    work_ = std::make_unique<Work>(Work{std::move(bank), date, std::move(onMade), {}});
}

// One attempt a frame, the same attempts in the same order as MakeDailyBoard.
void DailyBoardMaker::Update() {
    if (!work_) {
        return;
    }
    // The rejections double as the counter: with three recorded, attempt 3 is next.
    const auto attempt = static_cast<std::int32_t>(work_->outcome.rejected.size());
    std::variant<DailyBoard, DailyRejection> tried =
        TryDailyAttempt(*work_->bank, work_->date, attempt);
    if (DailyBoard* daily = std::get_if<DailyBoard>(&tried)) {
        work_->outcome.daily = std::move(*daily);
    } else {
        work_->outcome.rejected.push_back(std::get<DailyRejection>(tried));
        if (work_->outcome.rejected.size() < static_cast<std::size_t>(kDailyAttempts)) {
            return;
        }
    }
    // Emptied before the callback runs, so a callback that calls Make starts new work instead of
    // destroying the one it is running from.
    std::unique_ptr<Work> done = std::move(work_);
    done->onMade(std::move(done->outcome));
}

void DailyBoardMaker::OnDestroy() {
    Drop();
}

void DailyBoardMaker::Drop() {
    work_.reset();
}
