#pragma once
// Worker threads kept for the next task: a task takes an idle worker, or a new one when every
// worker is busy, so no task ever waits for another and a burst of tasks costs no thread
// creation once the pool has grown to it. A worker that finished a task watches for the next
// one for a moment before it sleeps, so tasks handed over one after another start at once. Each
// worker has WorkerThread's fixed stack. Destroying the pool lets the tasks handed to it return and
// joins every worker.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "boards/worker_thread.h"

class WorkerPool {
public:
    class Task {
    public:
        explicit Task(std::function<void()> work) : work_(std::move(work)) {}
        // True once the work has returned and the worker no longer touches what it used.
        bool HasFinished() const { return finished_.load(std::memory_order_acquire); }

    private:
        friend class WorkerPool;
        std::function<void()> work_;
        std::atomic<bool> finished_{false};
    };

    WorkerPool() = default;
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs `work` on a worker; none when no worker is idle and no thread could be started.
    std::shared_ptr<const Task> Run(std::function<void()> work);
    // Returns once `task` has finished.
    void Wait(const Task& task);
    // Returns once `done` holds (checked whenever a task finishes) or `timeout` has passed. It
    // watches for a short while before it sleeps, since a short task is over sooner than a
    // sleeping thread wakes.
    void WaitUntil(const std::function<bool()>& done, std::chrono::microseconds timeout);
    std::size_t WorkerCount() const;

private:
    void Serve();

    mutable std::mutex mutex_;
    std::condition_variable workArrived_;
    std::condition_variable taskFinished_;
    std::deque<std::shared_ptr<Task>> waiting_;
    // The length of waiting_, for idle workers that watch for the next task before they sleep.
    std::atomic<std::size_t> queued_{0};
    std::size_t idle_ = 0;
    bool stopping_ = false;
    std::vector<std::unique_ptr<WorkerThread>> workers_;
};
