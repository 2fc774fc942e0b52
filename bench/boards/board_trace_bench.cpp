// The dead-end guard's cost: for boards as the generator lays them out, with few distinct letters
// so that letters repeat all over the board, the time to decide whether the words left can still
// be traced after a player takes one chain that spells a word. Chains of every word on the full
// board are judged, as a player could take any of them first. Each decision is timed twice: by
// the wall clock, which on a busy machine also counts the time other programs held the core, and
// by this thread's own processor time, which counts the search alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "boards/board_filling.h"
#include "boards/board_text.h"
#include "boards/board_trace.h"
#include "word_list_corpus.h"

namespace {

constexpr int kListsPerSize = 6;
// A word of repeated letters can lie along thousands of chains; this many per word are judged.
constexpr int kChainsPerWord = 40;

double Percentile(const std::vector<double>& sorted, double fraction) {
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * sorted.size()));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

struct GeneratedBoard {
    WordBoard board;
    std::vector<std::u16string> words;
};

std::optional<GeneratedBoard> Generate(const std::vector<std::string>& words, std::int32_t seed) {
    GeneratedBoard generated;
    generated.board.words = words;
    generated.board.restartTime = BoardFilling::kNoTimeLimit;
    for (const std::string& word : words) {
        generated.words.push_back(*BoardText::ToUtf16(word));
    }
    generated.board.randSeed = seed;
    generated.board.rand.emplace(seed);
    BoardFilling::ProcessBoard(generated.board, generated.words);
    if (generated.board.boardState != WordBoard::BoardState::DoneSuccess) {
        return std::nullopt;
    }
    return generated;
}

// Arguments: the board's letter count and how many distinct letters its words draw from.
void BM_GuardPerChain(benchmark::State& state) {
    const int letters = static_cast<int>(state.range(0));
    const int alphabet = static_cast<int>(state.range(1));
    std::vector<GeneratedBoard> boards;
    const auto lists = corpus::WordLists(letters, kListsPerSize, alphabet);
    for (std::size_t list = 0; list < lists.size(); ++list) {
        if (auto board = Generate(lists[list], static_cast<std::int32_t>(list * 7919 + 1))) {
            boards.push_back(std::move(*board));
        }
    }
    // Times over the boards whose every first chain the guard decides (boardgen refuses the
    // others); `undecided` counts the chains it gave up on over all boards.
    std::vector<double> microseconds;
    std::vector<double> ownMicroseconds;
    std::int64_t mostSteps = 0;
    std::int64_t undecided = 0;
    std::int64_t written = 0;
    for (auto _ : state) {
        for (const GeneratedBoard& generated : boards) {
            const TraceGrid full = *TraceGrid::Of(generated.board);
            std::vector<double> boardTimes;
            std::vector<double> boardOwnTimes;
            std::int64_t boardSteps = 0;
            std::int64_t boardUndecided = 0;
            for (std::size_t w = 0; w < generated.words.size(); ++w) {
                std::vector<std::u16string> rest = generated.words;
                rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(w));
                int judged = 0;
                ForEachChain(full, generated.words[w], [&](const Chain& chain) {
                    const auto start = std::chrono::steady_clock::now();
                    const double ownStart = ThreadMicroseconds();
                    TraceGrid left = full;
                    for (const std::int32_t tile : chain) {
                        left.open.Erase(tile);
                    }
                    const TraceResult traced = TraceWords(left, rest);
                    boardOwnTimes.push_back(ThreadMicroseconds() - ownStart);
                    boardTimes.push_back(std::chrono::duration<double, std::micro>(
                                             std::chrono::steady_clock::now() - start)
                                             .count());
                    boardSteps = std::max(boardSteps, traced.steps);
                    boardUndecided += traced.outcome == TraceOutcome::TooLarge ? 1 : 0;
                    return ++judged < kChainsPerWord;
                });
            }
            undecided += boardUndecided;
            if (boardUndecided == 0) {
                ++written;
                microseconds.insert(microseconds.end(), boardTimes.begin(), boardTimes.end());
                ownMicroseconds.insert(ownMicroseconds.end(), boardOwnTimes.begin(),
                                       boardOwnTimes.end());
                mostSteps = std::max(mostSteps, boardSteps);
            }
        }
    }
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["written"] = static_cast<double>(written);
    state.counters["undecided"] = static_cast<double>(undecided);
    if (microseconds.empty()) {
        return;
    }
    std::sort(microseconds.begin(), microseconds.end());
    std::sort(ownMicroseconds.begin(), ownMicroseconds.end());
    state.counters["chains"] = static_cast<double>(microseconds.size());
    state.counters["median_us"] = Percentile(microseconds, 0.5);
    state.counters["p99_us"] = Percentile(microseconds, 0.99);
    state.counters["max_us"] = microseconds.back();
    state.counters["cpu_median_us"] = Percentile(ownMicroseconds, 0.5);
    state.counters["cpu_p99_us"] = Percentile(ownMicroseconds, 0.99);
    state.counters["cpu_max_us"] = ownMicroseconds.back();
    state.counters["most_steps"] = static_cast<double>(mostSteps);
}

void SizesAndAlphabets(benchmark::internal::Benchmark* benchmark) {
    for (int letters : {16, 25, 36, 49, 64}) {
        for (int alphabet = 2; alphabet <= 8; ++alphabet) {
            benchmark->Args({letters, alphabet});
        }
    }
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_GuardPerChain)->Apply(SizesAndAlphabets);

}  // namespace

BENCHMARK_MAIN();
