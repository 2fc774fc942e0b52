// Time per finished board of WordBoardCreator, the generator service, over a fixed corpus (restarts
// included, as the authoring tool experiences it), and the wall time of `boardgen catalogue` for
// the shipped levels.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "boardgen/commands.h"
#include "boardgen/generation.h"
#include "boards/board_filling.h"
#include "boards/board_text.h"
#include "heap_usage.h"
#include "word_list_corpus.h"

namespace {

constexpr int kListsPerSize = 50;
constexpr std::int32_t kSeedsPerList = 4;

double Percentile(const std::vector<double>& sorted, double fraction) {
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * sorted.size()));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

std::int32_t SeedFor(std::size_t list, std::int32_t seed) {
    return static_cast<std::int32_t>(list * 7919 + seed * 104729);
}

void ReportTimes(benchmark::State& state, std::vector<double> microseconds) {
    std::sort(microseconds.begin(), microseconds.end());
    state.counters["boards"] = static_cast<double>(microseconds.size());
    state.counters["median_us"] = Percentile(microseconds, 0.5);
    state.counters["p95_us"] = Percentile(microseconds, 0.95);
    state.counters["p99_us"] = Percentile(microseconds, 0.99);
    state.counters["max_us"] = microseconds.back();
}

// The corpus's letter counts, one full pass each.
void PerLetterCount(benchmark::internal::Benchmark* benchmark) {
    for (int letters : {9, 16, 25, 36, 49, 64}) {
        benchmark->Arg(letters);
    }
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}

// One board through WordBoardCreator, as the authoring tool asks for it.
boardgen::GenerationOutcome ThroughTheCreator(boardgen::CreatorLoop& runner,
                                              const std::vector<std::string>& words,
                                              std::size_t list, std::int32_t seed) {
    const boardgen::GenerationJob job{"Bench_" + std::to_string(list), words, SeedFor(list, seed),
                                      boardgen::kDefaultRestartMilliseconds, std::nullopt};
    return runner.Run({job}, 1).front();
}

// The same board searched on the calling thread without a time limit, in microseconds. Any
// caller turns the words into letters and seeds the board's generator before it searches, so the
// time counts those steps too (seeding alone is over a microsecond, a sixth of a 9-letter search).
double SearchAlone(const std::vector<std::string>& words, std::size_t list, std::int32_t seed,
                   bool& succeeded) {
    WordBoard board;
    board.words = words;
    board.restartTime = BoardFilling::kNoTimeLimit;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::u16string> letters;
    for (const std::string& word : words) {
        letters.push_back(*BoardText::ToUtf16(word));
    }
    board.randSeed = SeedFor(list, seed);
    board.rand.emplace(board.randSeed);
    BoardFilling::ProcessBoard(board, letters);
    const double microseconds =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    succeeded = board.boardState == WordBoard::BoardState::DoneSuccess;
    return microseconds;
}

// Every list of one size with several seeds, one board at a time so that no board waits for a
// core.
void BM_BoardsPerSize(benchmark::State& state) {
    const int letters = static_cast<int>(state.range(0));
    const auto lists = corpus::WordLists(letters, kListsPerSize);
    boardgen::CreatorLoop runner;
    std::vector<double> microseconds;
    std::int64_t restarts = 0;
    std::int64_t failures = 0;
    heap_usage::ResetPeak();
    for (auto _ : state) {
        for (std::size_t list = 0; list < lists.size(); ++list) {
            for (std::int32_t seed = 1; seed <= kSeedsPerList; ++seed) {
                const auto outcome = ThroughTheCreator(runner, lists[list], list, seed);
                microseconds.push_back(outcome.milliseconds * 1000.0);
                restarts += outcome.restarts;
                failures += outcome.succeeded ? 0 : 1;
            }
        }
    }
    const double boards = static_cast<double>(microseconds.size());
    ReportTimes(state, std::move(microseconds));
    state.counters["restarts_per_board"] = static_cast<double>(restarts) / boards;
    state.counters["failures"] = static_cast<double>(failures);
    state.counters["peak_heap_KiB"] = static_cast<double>(heap_usage::PeakBytes()) / 1024.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_BoardsPerSize)->Apply(PerLetterCount);

// The search alone for the same lists and seeds: what the service adds on top of it is handing
// the board to a worker and the poll.
void BM_SearchPerSize(benchmark::State& state) {
    const int letters = static_cast<int>(state.range(0));
    const auto lists = corpus::WordLists(letters, kListsPerSize);
    std::vector<double> microseconds;
    std::int64_t failures = 0;
    for (auto _ : state) {
        for (std::size_t list = 0; list < lists.size(); ++list) {
            for (std::int32_t seed = 1; seed <= kSeedsPerList; ++seed) {
                bool succeeded = false;
                microseconds.push_back(SearchAlone(lists[list], list, seed, succeeded));
                failures += succeeded ? 0 : 1;
            }
        }
    }
    ReportTimes(state, std::move(microseconds));
    state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(BM_SearchPerSize)->Apply(PerLetterCount);

// The service against the search alone, board by board in turn, so that both meet the same
// machine: on a shared machine two benchmarks run a minute apart see different loads. Reports
// both medians and their ratio.
void BM_ServiceOverSearch(benchmark::State& state) {
    const int letters = static_cast<int>(state.range(0));
    const auto lists = corpus::WordLists(letters, kListsPerSize);
    boardgen::CreatorLoop runner;
    std::vector<double> service;
    std::vector<double> search;
    for (auto _ : state) {
        for (std::size_t list = 0; list < lists.size(); ++list) {
            for (std::int32_t seed = 1; seed <= kSeedsPerList; ++seed) {
                bool succeeded = false;
                search.push_back(SearchAlone(lists[list], list, seed, succeeded));
                service.push_back(ThroughTheCreator(runner, lists[list], list, seed).milliseconds *
                                  1000.0);
            }
        }
    }
    std::sort(service.begin(), service.end());
    std::sort(search.begin(), search.end());
    const double serviceMedian = Percentile(service, 0.5);
    const double searchMedian = Percentile(search, 0.5);
    state.counters["service_median_us"] = serviceMedian;
    state.counters["search_median_us"] = searchMedian;
    state.counters["ratio"] = serviceMedian / searchMedian;
}
BENCHMARK(BM_ServiceOverSearch)->Apply(PerLetterCount);

// A board with no words through the service: the cost of its worker and poll alone.
void BM_ServiceRoundTrip(benchmark::State& state) {
    boardgen::CreatorLoop runner;
    std::vector<double> microseconds;
    for (auto _ : state) {
        microseconds.push_back(
            runner.Run({{"Empty", {}, 1, std::nullopt, std::nullopt}}, 1).front().milliseconds *
            1000.0);
    }
    ReportTimes(state, std::move(microseconds));
}
BENCHMARK(BM_ServiceRoundTrip)->Iterations(200);

// Runs one boardgen command per iteration into a fresh `out`, timing the whole command.
void TimeCommand(benchmark::State& state, const std::vector<std::string>& arguments,
                 const std::filesystem::path& out) {
    for (auto _ : state) {
        std::filesystem::remove_all(out);
        std::ostringstream output;
        std::ostringstream errors;
        boardgen::Console console{output, errors, nullptr, false, std::nullopt};
        const auto start = std::chrono::steady_clock::now();
        const int exitCode = boardgen::RunBoardgen(arguments, console);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (exitCode != 0) {
            state.SkipWithError(errors.str().c_str());
            break;
        }
    }
    std::filesystem::remove_all(out);
}

// The whole command, as a designer runs it: read the catalogue, generate all 60 boards (their
// seeds are pinned), check and write each one. Argument: --jobs (0 = the default, one per core).
void BM_CatalogueCommand(benchmark::State& state) {
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / "cnyplay-bench-boards";
    std::vector<std::string> arguments{"catalogue", CNY_BENCH_CATALOGUE, "--out", out.string()};
    if (state.range(0) > 0) {
        arguments.insert(arguments.end(), {"--jobs", std::to_string(state.range(0))});
    }
    TimeCommand(state, arguments, out);
}
BENCHMARK(BM_CatalogueCommand)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// A batch of 1005 small boards, where checking and writing the files (each flushed to disk) weigh
// as much as generating: the command should scale with --jobs (the argument).
void BM_BatchCommand(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "cnyplay-bench-batch";
    std::filesystem::create_directories(folder);
    std::string lines;
    const auto lists = corpus::WordLists(5, 1005);  // two words each
    for (std::size_t i = 0; i < lists.size(); ++i) {
        lines += "Batch_" + std::to_string(i) + "\t" + lists[i][0] + "," + lists[i][1] + "\n";
    }
    const std::filesystem::path batch = folder / "boards.tsv";
    std::ofstream(batch) << lines;
    const std::filesystem::path out = folder / "out";
    TimeCommand(state,
                {"batch", batch.string(), "--out", out.string(), "--seed", "3", "--quiet", "--jobs",
                 std::to_string(state.range(0))},
                out);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BatchCommand)
    ->Arg(1)
    ->Arg(4)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
