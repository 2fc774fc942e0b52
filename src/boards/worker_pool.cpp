/*
 * Hands tasks to threads through a queue guarded by one mutex, starting another thread when the
 * queue outgrows the idle workers. Run queues a task and wakes a worker; Serve runs it with the
 * mutex released, then marks it finished under the mutex and wakes those in Wait and WaitUntil.
 */
#include "boards/worker_pool.h"

#include <thread>

namespace {

// How long a waiter watches before it sleeps: longer than a thread takes to wake, short enough
// that an idle pool costs nothing noticeable.
constexpr auto kWatchBeforeSleeping = std::chrono::microseconds{500};

// Calls `done` without the mutex, so the condition must be readable from an unlocked thread.
template <typename Done>
void Watch(const Done& done) {
    const auto until = std::chrono::steady_clock::now() + kWatchBeforeSleeping;
    while (!done() && std::chrono::steady_clock::now() < until) {
        std::this_thread::yield();
    }
}

}  // namespace

WorkerPool::~WorkerPool() {
    std::vector<std::unique_ptr<WorkerThread>> workers;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Moved out so that joining happens without the mutex, which Serve needs in order to see
        // stopping_ and return.
        workers = std::move(workers_);
    }
    workArrived_.notify_all();
    // Destroying each joins it.
    workers.clear();
}

std::shared_ptr<const WorkerPool::Task> WorkerPool::Run(std::function<void()> work) {
    auto task = std::make_shared<Task>(std::move(work));
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(task);
        queued_.store(waiting_.size(), std::memory_order_release);
        // A woken worker counts as idle until it takes its task, so queued tasks are compared too:
        // one idle worker and two waiting tasks start a second thread.
        if (idle_ < waiting_.size()) {
            auto worker = std::make_unique<WorkerThread>();
            if (!worker->Start([this] { Serve(); })) {
                waiting_.pop_back();
                queued_.store(waiting_.size(), std::memory_order_release);
                return nullptr;
            }
            workers_.push_back(std::move(worker));
        }
    }
    workArrived_.notify_one();
    return task;
}

void WorkerPool::Wait(const Task& task) {
    std::unique_lock lock(mutex_);
    taskFinished_.wait(lock, [&task] { return task.HasFinished(); });
}

void WorkerPool::WaitUntil(const std::function<bool()>& done, std::chrono::microseconds timeout) {
    Watch(done);
    std::unique_lock lock(mutex_);
    taskFinished_.wait_for(lock, timeout, done);
}

std::size_t WorkerPool::WorkerCount() const {
    std::lock_guard lock(mutex_);
    return workers_.size();
}

// Tasks still waiting when the pool stops are run first: their owners wait for them.
void WorkerPool::Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        ++idle_;
        if (waiting_.empty() && !stopping_) {
            lock.unlock();
            Watch([this] { return queued_.load(std::memory_order_acquire) > 0; });
            lock.lock();
        }
        workArrived_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        --idle_;
        if (waiting_.empty()) {
            return;
        }
        std::shared_ptr<Task> task = std::move(waiting_.front());
        waiting_.pop_front();
        queued_.store(waiting_.size(), std::memory_order_release);
        lock.unlock();
        task->work_();
        // Destroys the captures before the task counts as finished.
        task->work_ = nullptr;
        lock.lock();
        // Set under the mutex, so a waiter cannot miss the notification between its check and its
        // sleep.
        task->finished_.store(true, std::memory_order_release);
        taskFinished_.notify_all();
    }
}
