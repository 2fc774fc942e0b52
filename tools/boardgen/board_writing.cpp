/*
 * Reads the options that generating commands share into WriteSettings, runs the targets through
 * the generator and writes the boards that pass their checks. GenerateAndWrite creates the folder,
 * lets CreatorLoop make every board, hands the outcomes to StoreBoards and builds the report from
 * both. Targets, outcomes and written files are parallel vectors matched by index, so their order
 * must not change on the way. ReadWriteSettings has to come first, because the refusal of
 * installed data happens there and not again before the writes.
 */
#include "boardgen/board_writing.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

#include "boardgen/board_check.h"
#include "boardgen/run_report.h"
#include "boards/board_blocking.h"
#include "boards/board_file_writer.h"
#include "boards/word_board.h"
#include "platform/files.h"
#include "platform/log.h"

namespace boardgen {
namespace {

// The largest --jobs accepted; it does not cap the default taken from the hardware.
constexpr std::int64_t kMostJobs = 1024;

// hardware_concurrency may return 0 when the count is unknown. Zero jobs would start no writer in
// StoreBoards and leave every board unwritten, hence the floor of 1.
std::size_t DefaultJobs() {
    return std::max(1u, std::thread::hardware_concurrency());
}

// The error_code overload makes a path that cannot be queried count as no folder instead of
// throwing.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// A missing path gives false, so an output folder that does not exist yet is accepted and created
// later by GenerateAndWrite.
bool ExistsAsOther(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error) && !IsFolder(path);
}

// Writes a finished board if it is sound; returns the file, or none after logging why not.
std::optional<std::filesystem::path> StoreBoard(const GenerationOutcome& outcome,
                                                const WriteSettings& settings) {
    // A generation that never started gets no log line here, but its empty result still makes the
    // run's exit code a failure.
    if (!outcome.started) {
        return std::nullopt;
    }
    if (!outcome.succeeded) {
        cny::Log::Error(
            "no board found for {0}: {1}; nothing written", outcome.id,
            outcome.failure.empty() ? "the search ended without a board" : outcome.failure);
        return std::nullopt;
    }
    const BoardCheck check = CheckBoard(outcome.board);
    if (!check.faults.empty()) {
        cny::Log::Error("the generated board {0} fails its check ({1}); nothing written",
                        outcome.id, check.faults.front());
        return std::nullopt;
    }
    // Only an undecided search stops the write. A board for which the search does find a blocking
    // chain is still stored.
    if (FindBlockingChain(outcome.board).outcome == BlockingOutcome::Undecided) {
        cny::Log::Error(
            "the generated board {0} has chains that the dead-end guard cannot decide in time; "
            "nothing written",
            outcome.id);
        return std::nullopt;
    }
    const std::filesystem::path file = BoardFilePath(settings, outcome.id);
    // Later leaves the folder flush to StoreBoards, which does it once for all files; any other
    // caller would have to sync the folder itself.
    if (!Utilities::WriteBoardFileTo(outcome.board, file, cny::FolderSync::Later)) {
        return std::nullopt;
    }
    return file;
}

// Checks and writes the boards on `settings.jobs` threads, each file flushed to disk before it
// replaces the old one, and the folder flushed once at the end: after a crash every board file is
// either its old or its new board, never torn, and once the command returns all are on disk.
std::vector<std::optional<std::filesystem::path>> StoreBoards(
    const std::vector<GenerationOutcome>& outcomes, const WriteSettings& settings) {
    // Sized before the threads start, so each writer assigns to a slot of its own and the vector
    // never reallocates under them; no lock is needed.
    std::vector<std::optional<std::filesystem::path>> written(outcomes.size());
    // Hands out indexes, each to one thread. With 3 outcomes and 2 writers, 0, 1 and 2 are each
    // taken once, and the writers stop on drawing 3 and 4.
    std::atomic<std::size_t> next{0};
    {
        // The jthreads join when this scope closes, so every file is finished before the folder is
        // flushed and `written` is returned.
        std::vector<std::jthread> writers;
        // No more threads than boards: 8 jobs with 3 outcomes start 3 writers, and an empty run
        // starts none.
        for (std::size_t w = 0; w < std::min(settings.jobs, outcomes.size()); ++w) {
            writers.emplace_back([&] {
                for (std::size_t i = next++; i < outcomes.size(); i = next++) {
                    written[i] = StoreBoard(outcomes[i], settings);
                }
            });
        }
    }
    cny::SyncFolder(settings.outDirectory);
    return written;
}

}  // namespace

AcceptedOptions GeneratingOptions() {
    return {{"--out", "--jobs", "--restart-ms", "--max-restarts", "--stats"}, {"--no-restart"}};
}

// Stops at the first fault and changes nothing on disk, so a refused command line leaves no folder
// behind.
cny::Result<WriteSettings> ReadWriteSettings(const std::string& command, const Console& console,
                                             const ParsedArguments& arguments) {
    using Result = cny::Result<WriteSettings>;
    WriteSettings settings;
    settings.command = command;
    settings.outDirectory = arguments.Value("--out").value_or(".");
    if (const std::optional<std::string> refused =
            RefuseInstalledData(console, settings.outDirectory)) {
        return Result::Fail(*refused);
    }
    if (ExistsAsOther(settings.outDirectory)) {
        return Result::Fail(cny::Log::Format("the output folder {0} is not a folder",
                                             settings.outDirectory.string()));
    }
    const auto jobs = arguments.Integer("--jobs", 1, kMostJobs);
    if (!jobs) {
        return Result::Fail(jobs.error());
    }
    // The outer layer of `jobs` tells whether the text was valid, the inner one whether the option
    // was given, hence the double dereference.
    settings.jobs = jobs->has_value() ? static_cast<std::size_t>(**jobs) : DefaultJobs();
    const auto restart =
        arguments.Integer("--restart-ms", 0, std::numeric_limits<std::int64_t>::max());
    if (!restart) {
        return Result::Fail(restart.error());
    }
    // The upper bound is what makes the narrowing cast to int32 below lossless.
    const auto maximumRestarts =
        arguments.Integer("--max-restarts", 0, std::numeric_limits<std::int32_t>::max());
    if (!maximumRestarts) {
        return Result::Fail(maximumRestarts.error());
    }
    if (arguments.Has("--no-restart") && (restart->has_value() || maximumRestarts->has_value())) {
        return Result::Fail(
            cny::Log::Format("{0} and --no-restart exclude each other",
                             restart->has_value() ? "--restart-ms" : "--max-restarts"));
    }
    // With --no-restart both fields stay empty; otherwise both are set, each from its option or
    // its default.
    if (!arguments.Has("--no-restart")) {
        settings.restartMilliseconds = restart->value_or(kDefaultRestartMilliseconds);
        settings.maximumRestarts =
            static_cast<std::int32_t>(maximumRestarts->value_or(kDefaultMaximumRestarts));
    }
    // Caught here, before generation, rather than when the stats are written at the end of a long
    // run.
    if (const std::optional<std::string> stats = arguments.Value("--stats")) {
        if (IsFolder(*stats)) {
            return Result::Fail(cny::Log::Format("the stats file {0} is a folder", *stats));
        }
        settings.statsFile = *stats;
    }
    return settings;
}

// The suffix is appended to the id, so an id with a dot keeps it: "a.b" becomes "a.b.csv". The id
// must be a plain file name, since an absolute path would replace outDirectory.
std::filesystem::path BoardFilePath(const WriteSettings& settings, const std::string& id) {
    return settings.outDirectory / std::filesystem::path(id + ".csv");
}

int GenerateAndWrite(const std::vector<BoardTarget>& targets, const WriteSettings& settings,
                     Console& console) {
    std::error_code error;
    // An existing folder is no error, so repeated runs into the same folder work.
    std::filesystem::create_directories(settings.outDirectory, error);
    if (error) {
        cny::Log::Error("cannot create the output folder {0}: {1}", settings.outDirectory.string(),
                        error.message());
        return kExitBadInput;
    }
    std::vector<GenerationJob> jobs;
    for (const BoardTarget& target : targets) {
        jobs.push_back(target.job);
    }
    ProgressLine progress(console.progress, console.quiet ? nullptr : &console.err);
    CreatorLoop runner;
    const auto runStart = std::chrono::steady_clock::now();
    const std::vector<GenerationOutcome> outcomes =
        runner.Run(jobs, settings.jobs, [&](const GenerationProgress& state) {
            progress.Show(FormatProgressLine(state), state.elapsedSeconds);
        });
    // Clears the progress line before StoreBoards can log, so error lines do not land on top of
    // it.
    progress.Finish();
    // Files are written once every board is done, so that no board's time includes the writes.
    const std::vector<std::optional<std::filesystem::path>> written =
        StoreBoards(outcomes, settings);

    RunReport report;
    report.command = settings.command;
    report.jobs = settings.jobs;
    report.restartMilliseconds = settings.restartMilliseconds;
    // Taken after StoreBoards, so the wall time includes the checks and writes although no single
    // board's time does.
    report.wallMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - runStart)
            .count();
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        ReportEntry entry = ToReportEntry(outcomes[i]);
        entry.words = targets[i].job.words;
        // Success means a file on disk: a board that was generated but failed its check or its
        // write is reported as failed.
        entry.succeeded = written[i].has_value();
        entry.file = entry.succeeded ? written[i]->string() : std::string{};
        entry.category = targets[i].category;
        entry.level = targets[i].level;
        // True only for a catalogue level with its own seed; a seed on a target without a category
        // does not count as pinned.
        entry.pinnedSeed = targets[i].category && targets[i].job.seed.has_value();
        report.entries.push_back(std::move(entry));
    }
    if (!console.quiet) {
        console.out << FormatSummaryTable(report);
    }
    bool sound = std::all_of(written.begin(), written.end(),
                             [](const auto& file) { return file.has_value(); });
    if (settings.statsFile) {
        // The write stands left of && so that the stats are written even when a board failed; a
        // failed stats write also fails the run.
        sound = cny::WriteTextFileAtomic(*settings.statsFile, FormatStatsJson(report)) && sound;
    }
    return sound ? kExitSuccess : kExitFailure;
}

}  // namespace boardgen
