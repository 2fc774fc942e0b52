/*
 * Runs one task on a POSIX thread with a fixed stack size. The task and its finished flag sit in a
 * heap block shared with the thread, which Join or the destructor waits for.
 */
#include "boards/worker_thread.h"

WorkerThread::~WorkerThread() {
    Join();
}

bool WorkerThread::Start(std::function<void()> task) {
    // Until Join, the running thread still uses shared_, which a second start would replace.
    if (joinable_) {
        return false;
    }
    shared_ = std::make_unique<Shared>();
    shared_->task = std::move(task);
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) {
        return false;
    }
    joinable_ = pthread_attr_setstacksize(&attributes, kStackBytes) == 0 &&
                pthread_create(&thread_, &attributes, &WorkerThread::Run, shared_.get()) == 0;
    pthread_attr_destroy(&attributes);
    return joinable_;
}

bool WorkerThread::HasFinished() const {
    return shared_ && shared_->finished.load(std::memory_order_acquire);
}

void WorkerThread::Join() {
    if (joinable_) {
        pthread_join(thread_, nullptr);
        joinable_ = false;
    }
}

void* WorkerThread::Run(void* shared) {
    auto& state = *static_cast<Shared*>(shared);
    state.task();
    state.finished.store(true, std::memory_order_release);
    return nullptr;
}
