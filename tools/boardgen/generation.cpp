/*
 * Runs a list of board jobs through one WordBoardCreator and returns their outcomes in job order.
 * CreatorLoop owns the engine that holds the creator; Run fills the free slots, steps the engine,
 * and waits when a step finished nothing. News comes back through two callbacks, the restart
 * notice and the delivery, which look a job up by id in running and store its outcome under its
 * index. They share running, outcomes and progress without a lock, so they must be called on the
 * thread that is in Run.
 */
#include "boardgen/generation.h"

#include <filesystem>
#include <map>

#include "boards/board_generator.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace boardgen {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kProgressInterval = std::chrono::milliseconds{200};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

cny::EngineOptions ToolEngineOptions() {
    cny::EngineOptions options;
    // The tool keeps no preferences; pointing the engine at an existing folder keeps it from
    // creating the player's data folder.
    options.dataFolder = std::filesystem::temp_directory_path();
    return options;
}

// The creator's overloads tell "no seed" and "no time limit" apart by the arguments given.
bool StartJob(WordBoardCreator& creator, const GenerationJob& job,
              WordBoardCreator::OnBoardFinished deliver) {
    // The case with both values must come first, or a job with a seed would lose its time limit.
    // For a lone number its position picks the overload: a seed goes before the callback, a time
    // limit after it.
    if (job.seed && job.restartTime) {
        return creator.StartCreatingBoard(job.id, job.words, std::move(deliver), *job.seed,
                                          *job.restartTime);
    }
    if (job.seed) {
        return creator.StartCreatingBoard(job.id, job.words, *job.seed, std::move(deliver));
    }
    if (job.restartTime) {
        return creator.StartCreatingBoard(job.id, job.words, std::move(deliver), *job.restartTime);
    }
    return creator.StartCreatingBoard(job.id, job.words, std::move(deliver));
}

}  // namespace

CreatorLoop::CreatorLoop() : engine_(std::make_unique<cny::Engine>(ToolEngineOptions())) {
    // creator_ does not own the component, which belongs to an object of engine_ and must not be
    // used after the engine is gone.
    creator_ = &engine_->CreateObject("BoardCreator").AddComponent<WordBoardCreator>();
}

// Defaulted here because the header merely forward-declares cny::Engine, and unique_ptr needs the
// complete type to delete it.
CreatorLoop::~CreatorLoop() = default;

std::vector<GenerationOutcome> CreatorLoop::Run(
    const std::vector<GenerationJob>& jobs, std::size_t parallel,
    const std::function<void(const GenerationProgress&)>& onProgress) {
    struct Running {
        std::size_t job;
        Clock::time_point startedAt;
        std::int32_t restarts = 0;
    };
    // One slot per job index, so boards may finish in any order and still be returned in job
    // order.
    std::vector<std::optional<GenerationOutcome>> outcomes(jobs.size());
    std::map<std::string, Running, std::less<>> running;
    GenerationProgress progress{0, jobs.size(), 0, 0};
    const Clock::time_point runStart = Clock::now();
    Clock::time_point lastReport = runStart;
    std::size_t next = 0;

    const auto report = [&] {
        progress.elapsedSeconds = MillisecondsSince(runStart) / 1000.0;
        lastReport = Clock::now();
        if (onProgress) {
            onProgress(progress);
        }
    };
    creator_->OnBoardRestarted = [&](const std::string& id) {
        const auto found = running.find(id);
        if (found == running.end()) {
            return;
        }
        const std::optional<std::int32_t> most = jobs[found->second.job].maximumRestarts;
        // The test comes before the count goes up. With a maximum of 2, the first two notices
        // count 1 and 2, and the third gives the board up: three attempts, two restarts.
        if (most && found->second.restarts >= *most) {
            creator_->AbortBoardCreation(id);
            GenerationOutcome outcome;
            outcome.id = id;
            outcome.started = true;
            outcome.board.id = id;
            outcome.milliseconds = MillisecondsSince(found->second.startedAt);
            outcome.restarts = found->second.restarts;
            outcome.failure = cny::Log::Format(
                "every attempt ran past the restart limit; given up after {0} restarts", *most);
            outcomes[found->second.job] = std::move(outcome);
            // Erasing comes last, since it invalidates found, whose start time, count and job
            // index were read above.
            running.erase(found);
            ++progress.done;
            report();
            return;
        }
        ++found->second.restarts;
        ++progress.restarts;
    };
    const auto start = [&](std::size_t index) {
        const GenerationJob& job = jobs[index];
        const std::string id = job.id;
        // The id is captured by value because the callback outlives this call of start; the other
        // captures are locals of Run.
        auto deliver = [&outcomes, &running, &progress, &report, id](WordBoard board) {
            const auto found = running.find(id);
            GenerationOutcome outcome;
            outcome.id = id;
            outcome.started = true;
            outcome.succeeded = board.boardState == WordBoard::BoardState::DoneSuccess;
            outcome.milliseconds = MillisecondsSince(found->second.startedAt);
            outcome.restarts = found->second.restarts;
            outcome.seed = board.randSeed;
            outcome.board = std::move(board);
            const std::size_t index = found->second.job;
            running.erase(found);
            ++progress.done;
            outcomes[index] = std::move(outcome);
            report();
        };
        // A job that never ran must still count as done and fill its slot, or the loop below would
        // not end.
        const auto notStarted = [&] {
            GenerationOutcome outcome;
            outcome.id = id;
            outcome.board.id = id;
            ++progress.done;
            outcomes[index] = std::move(outcome);
        };
        // The entry must exist before StartJob, because deliver looks it up without testing that
        // it was found.
        if (!running.emplace(id, Running{index, Clock::now()}).second) {
            cny::Log::Error("{0} is listed twice; only its first board is generated", id);
            notStarted();
        } else if (!StartJob(*creator_, job, std::move(deliver))) {
            // The creator has logged why; the board counts as failed.
            running.erase(id);
            notStarted();
        }
    };

    report();
    while (progress.done < jobs.size()) {
        // A parallel of 0 is raised to 1, as otherwise no job would start. With 10 jobs and a
        // parallel of 4, jobs 0 to 3 start at once and job 4 when one of them finishes.
        while (next < jobs.size() && running.size() < std::max<std::size_t>(parallel, 1)) {
            start(next++);
        }
        const std::size_t doneBefore = progress.done;
        engine_->Step(0);
        // After a finish the wait is skipped, so the freed slot is refilled at once.
        if (progress.done == doneBefore) {
            if (Clock::now() - lastReport >= kProgressInterval) {
                report();
            }
            creator_->WaitForFinishedWorker(kProgressInterval);
        }
    }
    // The handler refers to locals of Run, so it must not stay set after the return.
    creator_->OnBoardRestarted = nullptr;

    std::vector<GenerationOutcome> ordered;
    ordered.reserve(jobs.size());
    for (std::optional<GenerationOutcome>& outcome : outcomes) {
        ordered.push_back(std::move(*outcome));
    }
    return ordered;
}

}  // namespace boardgen
