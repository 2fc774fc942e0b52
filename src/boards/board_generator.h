#pragma once
// The background board generator. A caller hands it an id, the words and a callback; it sizes a
// fresh WordBoard for the letters and runs the search on a worker of its own, one worker per board,
// taken from a pool the creator keeps (and joins when it goes), so a board costs no new thread.
// Every frame it polls its boards on the main thread: a finished board (complete or failed)
// goes to its callback, and an attempt that ran past its time limit is replaced by a fresh one
// with a new seed. Destroying the component stops every generation without calling back.
//
//   auto& creator = engine.CreateObject("Creator").AddComponent<WordBoardCreator>();
//   creator.StartCreatingBoard("Demo_0", {"恭喜", "發財"},
//       [](WordBoard board) { if (board.boardState == WordBoard::BoardState::DoneSuccess) ... },
//       /*randomNumberSeed=*/42, /*restartTime=*/1000);
//   while (creator.IsCreatingBoard("Demo_0")) engine.Step(dt);
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boards/word_board.h"
#include "boards/worker_pool.h"
#include "platform/component.h"
#include "platform/std_compat.h"

class WordBoardCreator : public cny::Component {
public:
    // Receives the finished board; its boardState (DoneSuccess or DoneFailed) tells the outcome.
    using OnBoardFinished = std::function<void(WordBoard finishedBoard)>;

    // One running generation. Destroying it stops its worker and waits for it, so its board is
    // never freed while the worker can still touch it.
    struct ActiveThread {
        ~ActiveThread();

        std::string id;
        WorkerPool* pool = nullptr;
        std::shared_ptr<const WorkerPool::Task> task;
        std::unique_ptr<WordBoard> board;
        OnBoardFinished callback;
        cny::compat::stop_source stop;
        std::vector<std::u16string> letters;  // the words as the worker reads them
    };

    WordBoardCreator() = default;
    ~WordBoardCreator() override;

    // Each returns true when the generation started. A drawn seed comes from the engine's random
    // source; no time limit means the attempt never restarts. Time limits are milliseconds of an
    // attempt's own running time.
    bool StartCreatingBoard(const std::string& id, std::vector<std::string> words,
                            OnBoardFinished callback);
    bool StartCreatingBoard(const std::string& id, std::vector<std::string> words,
                            OnBoardFinished callback, std::int64_t restartTimer);
    bool StartCreatingBoard(const std::string& id, std::vector<std::string> words,
                            std::int32_t randomNumberSeed, OnBoardFinished callback);
    bool StartCreatingBoard(const std::string& id, std::vector<std::string> words,
                            OnBoardFinished callback, std::int32_t randomNumberSeed,
                            std::int64_t restartTime);

    bool IsCreatingBoard(std::string_view id) const;
    // Stops and forgets the generation; its callback is never called.
    void AbortBoardCreation(std::string_view id);
    // The ids of the running generations, in the order they were started (a restarted one last).
    std::vector<std::string> CurrentlyCreatingBoards() const;

    // Returns once a running generation's worker has returned (its board finished, failed or
    // due for a restart), or after `timeout`; for a poll loop that runs outside frames.
    void WaitForFinishedWorker(std::chrono::microseconds timeout);

    // Told the id of every generation that the poll restarts with a new seed (for statistics).
    std::function<void(const std::string& id)> OnBoardRestarted;

protected:
    // The per-frame poll.
    void Update() override;
    // Shutdown: stops every generation; no callback is called.
    void OnDestroy() override;

private:
    using Entries = std::vector<std::unique_ptr<ActiveThread>>;

    void Deliver(ActiveThread& finished);
    void Restart(const ActiveThread& entry);
    void ReleaseStoppedWorkers();
    void StopAll();
    std::int32_t DrawSeed();

    // Before the entries, which wait for their workers when they go.
    WorkerPool pool_;
    Entries activeThreads;
    // Aborted generations whose workers may still be running; released once they have returned.
    Entries retiring_;
};
