// The day's board from the date to a finished, checked board, for 365 consecutive dates: the
// median and slowest time, the attempts the dates needed, and the slowest decision of the game's
// dead-end guard over every chain a player can take on those boards: by the wall clock, by the
// processor time the program itself spent (which a busy machine does not inflate), and in the
// tracer's own steps, which are the same on every build. A plain program (no
// benchmark library) so that the browser build runs the same measurement under node.
//
//   daily_board_bench [FIRST-DATE [DAYS]]      (defaults: 2027-01-01, 365)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <unordered_set>
#include <vector>

#include "boards/board_text.h"
#include "boards/board_trace.h"
#include "boards/daily_board.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double ProcessorMillisecondsSince(std::clock_t start) {
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// Millions of decisions are timed: a count per tenth of a microsecond up to 10 ms keeps their
// percentiles in a fixed few kilobytes (slower ones share the last count).
class TimeCounts {
public:
    void Add(double milliseconds) {
        const auto tenths = static_cast<std::size_t>(milliseconds * 10'000.0);
        ++counts_[std::min(tenths, counts_.size() - 1)];
        ++total_;
    }
    std::uint64_t Total() const { return total_; }
    // The time (to a tenth of a microsecond) that `fraction` of the decisions took at most.
    double Percentile(double fraction) const {
        const auto wanted = static_cast<std::uint64_t>(fraction * static_cast<double>(total_));
        std::uint64_t seen = 0;
        for (std::size_t tenths = 0; tenths < counts_.size(); ++tenths) {
            seen += counts_[tenths];
            if (seen > wanted) {
                return static_cast<double>(tenths + 1) / 10'000.0;
            }
        }
        return static_cast<double>(counts_.size()) / 10'000.0;
    }

private:
    std::vector<std::uint64_t> counts_ = std::vector<std::uint64_t>(100'000);
    std::uint64_t total_ = 0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Walks every position a player can reach by taking chains that leave the rest traceable, timing
// each trace the guard makes for a chain; returns the slowest in milliseconds.
class GuardTimer {
public:
    // Every decision's time goes to `times`.
    GuardTimer(TraceGrid grid, std::vector<std::u16string> words, TimeCounts& times)
        : grid_(std::move(grid)), words_(std::move(words)), times_(&times) {}

    double Slowest() {
        Visit(grid_.open, (std::uint64_t{1} << words_.size()) - 1);
        return slowest_;
    }
    double SlowestProcessorTime() const { return slowestProcessor_; }
    std::int64_t MostSteps() const { return mostSteps_; }

private:
    void Visit(const TracedTiles& open, std::uint64_t remaining) {
        if (!seen_.insert(Key(open, remaining)).second) {
            return;
        }
        for (std::size_t w = 0; w < words_.size(); ++w) {
            if ((remaining >> w & 1u) == 0) {
                continue;
            }
            TraceGrid within = grid_;
            within.open = open;
            ForEachChain(within, words_[w], [&](const Chain& chain) {
                TraceGrid after = within;
                for (const std::int32_t tile : chain) {
                    after.open.Erase(tile);
                }
                const std::uint64_t left = remaining & ~(std::uint64_t{1} << w);
                std::vector<std::u16string> words;
                for (std::size_t k = 0; k < words_.size(); ++k) {
                    if (left >> k & 1u) {
                        words.push_back(words_[k]);
                    }
                }
                const Clock::time_point start = Clock::now();
                const std::clock_t processorStart = std::clock();
                const TraceResult result = TraceWords(after, words);
                slowestProcessor_ =
                    std::max(slowestProcessor_, ProcessorMillisecondsSince(processorStart));
                const double took = MillisecondsSince(start);
                slowest_ = std::max(slowest_, took);
                times_->Add(took);
                mostSteps_ = std::max(mostSteps_, result.steps);
                if (result.outcome == TraceOutcome::Traced) {
                    Visit(after.open, left);
                }
                return true;
            });
        }
    }

    static std::string Key(const TracedTiles& open, std::uint64_t remaining) {
        std::string key;
        for (std::int32_t tile = 0; tile < kMaximumTracedTiles; ++tile) {
            key += open.Contains(tile) ? '1' : '0';
        }
        return key + std::to_string(remaining);
    }

    const TraceGrid grid_;
    std::vector<std::u16string> words_;
    std::unordered_set<std::string> seen_;
    TimeCounts* times_;
    double slowest_ = 0;
    double slowestProcessor_ = 0;
    std::int64_t mostSteps_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const std::optional<CalendarDate> first =
        CalendarDate::Parse(argc > 1 ? argv[1] : "2027-01-01");
    const int days = argc > 2 ? std::atoi(argv[2]) : 365;
    const WordBankReading reading = LoadWordBank(CNY_BENCH_WORD_BANK);
    if (!first || days <= 0 || !reading.bank) {
        std::fprintf(stderr, "usage: daily_board_bench [YYYY-MM-DD [DAYS]] (bank: %s)\n",
                     reading.faults.empty() ? "ok" : reading.faults.front().c_str());
        return 2;
    }
    std::vector<double> times[3];  // by board size 4, 5, 6
    std::vector<double> all;
    double slowestGuard = 0;
    std::string slowestGuardDate;
    TimeCounts guardTimes;
    double slowestGuardProcessor = 0;
    std::int64_t mostGuardSteps = 0;
    int failed = 0;
    int maxAttempt = 0;
    for (int d = 0; d < days; ++d) {
        const CalendarDate date = first->Plus(d);
        const Clock::time_point start = Clock::now();
        const DailyOutcome outcome = MakeDailyBoard(*reading.bank, date);
        const double ms = MillisecondsSince(start);
        if (!outcome.daily) {
            ++failed;
            continue;
        }
        all.push_back(ms);
        times[DailyBoardSize(date) - 4].push_back(ms);
        maxAttempt = std::max(maxAttempt, outcome.daily->attempt);
        std::vector<std::u16string> words;
        for (const std::string& word : outcome.daily->board.words) {
            words.push_back(BoardText::ToUtf16(word).value_or(u""));
        }
        GuardTimer guard(*TraceGrid::Of(outcome.daily->board), words, guardTimes);
        const double slowest = guard.Slowest();
        slowestGuardProcessor = std::max(slowestGuardProcessor, guard.SlowestProcessorTime());
        mostGuardSteps = std::max(mostGuardSteps, guard.MostSteps());
        if (slowest > slowestGuard) {
            slowestGuard = slowest;
            slowestGuardDate = date.Text();
        }
    }
    std::printf("dates %d from %s, failed %d, most re-seeds %d\n", days, first->Text().c_str(),
                failed, maxAttempt);
    std::printf("all: median %.2f ms, slowest %.2f ms\n", Median(all),
                all.empty() ? 0 : *std::max_element(all.begin(), all.end()));
    for (int s = 0; s < 3; ++s) {
        if (!times[s].empty()) {
            std::printf("%dx%d: %zu boards, median %.2f ms, slowest %.2f ms\n", s + 4, s + 4,
                        times[s].size(), Median(times[s]),
                        *std::max_element(times[s].begin(), times[s].end()));
        }
    }
    std::printf(
        "dead-end guard: %llu decisions, median %.4f ms, 99th percentile %.4f ms, 99.99th "
        "percentile %.4f ms\n",
        static_cast<unsigned long long>(guardTimes.Total()), guardTimes.Percentile(0.5),
        guardTimes.Percentile(0.99), guardTimes.Percentile(0.9999));
    std::printf(
        "dead-end guard: slowest chain decided in %.3f ms (%s), %.3f ms of processor time, "
        "at most %lld steps\n",
        slowestGuard, slowestGuardDate.c_str(), slowestGuardProcessor,
        static_cast<long long>(mostGuardSteps));
    return failed == 0 ? 0 : 1;
}
