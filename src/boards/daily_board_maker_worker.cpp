#include "boards/daily_board_maker.h"
#include "boards/worker_pool.h"
#include "platform/engine.h"
#include "platform/simulated_frames.h"

struct DailyBoardMaker::Work {
    std::shared_ptr<const WordBank> bank;
    CalendarDate date;
    OnMade onMade;
    cny::compat::stop_source stop;
    DailyOutcome outcome;  // written by the worker; read once its task has finished
    // Last: the pool waits for its worker before the outcome and the bank go.
    WorkerPool pool;
    std::shared_ptr<const WorkerPool::Task> task;

    ~Work() {
        stop.request_stop();
        if (task) {
            pool.Wait(*task);
        }
    }
};

DailyBoardMaker::DailyBoardMaker() = default;
DailyBoardMaker::~DailyBoardMaker() = default;

void DailyBoardMaker::Make(std::shared_ptr<const WordBank> bank, const CalendarDate& date,
                           OnMade onMade) {
    Drop();
    auto work = std::make_unique<Work>();
    work->bank = std::move(bank);
    work->date = date;
    work->onMade = std::move(onMade);
    Work& running = *work;
    running.task = running.pool.Run([&running] {
        running.outcome = MakeDailyBoard(*running.bank, running.date, running.stop.get_token());
    });
    if (!running.task) {
        // No thread could be started: the board is made here rather than never.
        running.outcome = MakeDailyBoard(*running.bank, running.date);
    }
    work_ = std::move(work);
}

void DailyBoardMaker::Update() {
    if (!work_) {
        return;
    }
    if (work_->task && engine().services().Get<cny::SimulatedFrames>() != nullptr) {
        work_->pool.Wait(*work_->task);
    }
    if (work_->task && !work_->task->HasFinished()) {
        return;
    }
    std::unique_ptr<Work> done = std::move(work_);
    done->onMade(std::move(done->outcome));
}

void DailyBoardMaker::OnDestroy() {
    Drop();
}

void DailyBoardMaker::Drop() {
    work_.reset();
}
