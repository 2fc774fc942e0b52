#pragma once
// Measures the running time of one board generation on a monotonic clock, so that changes of the
// wall clock never trigger or delay a restart.
#include <chrono>
#include <cstdint>

class Stopwatch {
public:
    void Start() {
        if (!running_) {
            startedAt_ = std::chrono::steady_clock::now();
            running_ = true;
        }
    }

    void Stop() {
        if (running_) {
            accumulated_ += std::chrono::steady_clock::now() - startedAt_;
            running_ = false;
        }
    }

    bool IsRunning() const { return running_; }

    // Whole milliseconds, rounded down.
    std::int64_t ElapsedMilliseconds() const {
        auto elapsed = accumulated_;
        if (running_) {
            elapsed += std::chrono::steady_clock::now() - startedAt_;
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    }

private:
    std::chrono::steady_clock::duration accumulated_{};
    std::chrono::steady_clock::time_point startedAt_{};
    bool running_ = false;
};
