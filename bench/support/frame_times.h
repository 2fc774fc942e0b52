#pragma once
// Each iteration's own time, so a benchmark can report the median and the 99th percentile of
// single frames (Google Benchmark's own statistics are over repetitions, not iterations).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

class FrameTimes {
public:
    // Times its own lifetime as one frame.
    class Frame {
    public:
        explicit Frame(FrameTimes& times) : times_(times), start_(Clock::now()) {}
        ~Frame() { times_.Add(Clock::now() - start_); }
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

    private:
        FrameTimes& times_;
        std::chrono::steady_clock::time_point start_;
    };

    void Add(std::chrono::steady_clock::duration frame) {
        milliseconds_.push_back(std::chrono::duration<double, std::milli>(frame).count());
    }

    // Milliseconds at `fraction` (0.5 the median) of the frames, slowest last.
    double Percentile(double fraction) {
        if (milliseconds_.empty()) {
            return 0;
        }
        std::sort(milliseconds_.begin(), milliseconds_.end());
        const auto index = static_cast<std::size_t>(fraction * (milliseconds_.size() - 1) + 0.5);
        return milliseconds_[index];
    }

    void Report(benchmark::State& state) {
        state.counters["median_ms"] = Percentile(0.5);
        state.counters["p99_ms"] = Percentile(0.99);
        state.counters["max_ms"] = Percentile(1.0);
    }

private:
    using Clock = std::chrono::steady_clock;
    std::vector<double> milliseconds_;
};
