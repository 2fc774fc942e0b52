#pragma once
// Drives WordBoardCreator, the board generator, outside any game: an engine of its own holds one,
// and the loop steps that engine (the creator's per-frame poll) until every board is done,
// keeping at most `parallel` generations running and starting the next as one finishes.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boards/word_board.h"

namespace cny {
class Engine;
}
class WordBoardCreator;

namespace boardgen {

// The restart limit that boardgen uses unless told otherwise, in milliseconds.
constexpr std::int64_t kDefaultRestartMilliseconds = 1000;
// Fresh attempts a board gets before boardgen gives it up: words that cannot fit would otherwise
// restart for ever.
constexpr std::int32_t kDefaultMaximumRestarts = 100;

struct GenerationJob {
    std::string id;
    std::vector<std::string> words;
    std::optional<std::int32_t> seed;             // the first attempt's seed; drawn when none
    std::optional<std::int64_t> restartTime;      // milliseconds; none = never restart
    std::optional<std::int32_t> maximumRestarts;  // none = restart without limit
};

struct GenerationOutcome {
    std::string id;
    bool started = false;       // false: the generator refused the job and logged why
    bool succeeded = false;     // the generator completed the board
    WordBoard board;            // as the generator delivered it
    double milliseconds = 0;    // from the first start to the delivery, restarts included
    std::int32_t restarts = 0;  // fresh attempts the time limit forced
    std::int32_t seed = 0;      // the seed of the attempt that finished
    std::string failure;        // why a started board failed, when the runner knows better
};

struct GenerationProgress {
    std::size_t done = 0;
    std::size_t total = 0;
    double elapsedSeconds = 0;
    std::int64_t restarts = 0;
};

class CreatorLoop {
public:
    // Between frames the poll loop sleeps until a worker returns, so a board's time is the
    // generator's without a busy core.
    CreatorLoop();
    ~CreatorLoop();
    CreatorLoop(const CreatorLoop&) = delete;
    CreatorLoop& operator=(const CreatorLoop&) = delete;

    // Runs every job, at most `parallel` at once, starting them in list order. `onProgress` is
    // told after each finish and a few times a second. Returns the outcomes in job order; a job
    // whose id is already running is not started. The poll loop does nothing else, so a board's
    // time is the generator's.
    std::vector<GenerationOutcome> Run(
        const std::vector<GenerationJob>& jobs, std::size_t parallel,
        const std::function<void(const GenerationProgress&)>& onProgress = {});

private:
    std::unique_ptr<cny::Engine> engine_;
    WordBoardCreator* creator_;
};

}  // namespace boardgen
