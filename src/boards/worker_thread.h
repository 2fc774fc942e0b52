#pragma once
// A joinable worker thread with a stack of a fixed size, so that the board search's recursion
// never depends on the process's default thread stack (which follows ulimit and the platform).
// Joined when destroyed.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

#include <pthread.h>

class WorkerThread {
public:
    static constexpr std::size_t kStackBytes = 16 * 1024 * 1024;

    WorkerThread() = default;
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Runs `task` on a new thread; false when the thread could not be created.
    bool Start(std::function<void()> task);
    // True once the task has returned; joining is then immediate.
    bool HasFinished() const;
    void Join();

private:
    struct Shared {
        std::function<void()> task;
        std::atomic<bool> finished{false};
    };
    static void* Run(void* shared);

    // Outlives the thread: the thread is joined before this object goes.
    std::unique_ptr<Shared> shared_;
    pthread_t thread_{};
    bool joinable_ = false;
};
