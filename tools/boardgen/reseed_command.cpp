/*
 * Generates several boards per catalogue level from different seeds, picks one per level, and
 * writes the picked boards and their seeds back. ReseedCommand puts the candidates of all levels
 * into one flat job list, a block of equal length per level with the level's own seed first, and
 * CreatorLoop returns the outcomes in that same order. Choose then walks a level's block, using
 * Sound and Blockable to rank the boards. The catalogue is edited as JSON in memory and written
 * once, after the last level.
 */
#include "boardgen/reseed_command.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>
#include <ostream>
#include <random>

#include "boardgen/board_check.h"
#include "boardgen/board_writing.h"
#include "boardgen/catalogue.h"
#include "boardgen/input_file.h"
#include "boards/board_blocking.h"
#include "boards/board_file_writer.h"
#include "platform/files.h"
#include "platform/log.h"

namespace boardgen {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t kDefaultTries = 40;

int BadInput(const std::string& error) {
    cny::Log::Error("{0}", error);
    return kExitBadInput;
}

// The seeds tried for one level after its own: the same for every run, different per level.
std::vector<std::int32_t> CandidateSeeds(const std::string& id, std::int64_t tries) {
    // The id alone seeds the sequence, so a larger count extends the same list: going from 40 to
    // 60 tries keeps the first 40 seeds and adds 20.
    std::seed_seq sequence(id.begin(), id.end());
    std::mt19937 random(sequence);
    std::uniform_int_distribution<std::int32_t> seeds(0, std::numeric_limits<std::int32_t>::max());
    std::vector<std::int32_t> candidates;
    for (std::int64_t i = 0; i < tries; ++i) {
        candidates.push_back(seeds(random));
    }
    return candidates;
}

struct Choice {
    std::optional<GenerationOutcome> outcome;  // none: no candidate made a sound board
    // True fits both uses of a default Choice: no board at all, or a fallback that was just found
    // to be blockable.
    bool blockable = true;
};

// The order matters: CheckBoard sees a board only once the generator has reported it complete.
bool Sound(const GenerationOutcome& outcome) {
    return outcome.started && outcome.succeeded && CheckBoard(outcome.board).faults.empty();
}

bool Blockable(const WordBoard& board) {
    // Tests for the one good outcome, so whatever else FindBlockingChain answers counts as
    // blockable.
    return FindBlockingChain(board).outcome != BlockingOutcome::CannotBlock;
}

// The level's own board when it cannot be blocked, else the first candidate's that cannot,
// else the level's own board again.
Choice Choose(std::span<const GenerationOutcome> candidates) {
    Choice fallback;
    for (const GenerationOutcome& outcome : candidates) {
        if (!Sound(outcome)) {
            continue;
        }
        if (!Blockable(outcome.board)) {
            return {outcome, false};
        }
        // Keeps the first sound board. If the level's own is blockable, #1 unsound, #2 blockable
        // and #3 not, then #3 is returned; without #3 it would be the level's own.
        if (!fallback.outcome) {
            fallback.outcome = outcome;
        }
    }
    return fallback;
}

}  // namespace

AcceptedOptions ReseedOptions() {
    AcceptedOptions accepted = GeneratingOptions();
    accepted.valued.insert("--tries");
    return accepted;
}

int ReseedCommand(std::span<const std::string> arguments, Console& console) {
    const auto parsed = ParseArguments(arguments, ReseedOptions());
    if (!parsed) {
        return BadInput(parsed.error());
    }
    if (parsed->positional.size() != 1) {
        return BadInput("reseed needs exactly one catalogue FILE");
    }
    const std::filesystem::path cataloguePath = parsed->positional.front();
    const auto settings = ReadWriteSettings("reseed", console, *parsed);
    const auto tries = parsed->Integer("--tries", 1, 10'000);
    if (!settings || !tries) {
        return BadInput(!settings ? settings.error() : tries.error());
    }
    // Asked before the generation, so a catalogue that may not be written is refused before any
    // long work.
    if (const std::optional<std::string> refused = RefuseInstalledData(console, cataloguePath)) {
        return BadInput(*refused);
    }
    const auto catalogue = ReadCatalogue(cataloguePath);
    // A failed read is carried over into this result, so the one test below reports either error.
    const auto levels = catalogue ? CatalogueBoards(*catalogue)
                                  : cny::Result<std::vector<LevelBoard>>::Fail(catalogue.error());
    if (!levels) {
        return BadInput(levels.error());
    }
    // One job for the level's own seed plus the tries, 41 by default. It is also the block length
    // by which the outcomes are split up again.
    const std::int64_t perLevel = 1 + tries->value_or(kDefaultTries);

    // Every candidate of every level runs in one batch; a job's id must be unique while it runs.
    std::vector<GenerationJob> jobs;
    for (const LevelBoard& level : *levels) {
        // These are the candidates after the level's own, hence one fewer than the block length.
        std::vector<std::int32_t> seeds = CandidateSeeds(level.id, perLevel - 1);
        // A level's own pinned seed first, exactly as `catalogue` generates it.
        jobs.push_back({level.id + "#0", level.words, level.seed,
                        level.seed ? std::nullopt : settings->restartMilliseconds,
                        settings->maximumRestarts});
        for (std::size_t k = 0; k < seeds.size(); ++k) {
            jobs.push_back({cny::Log::Format("{0}#{1}", level.id, k + 1), level.words, seeds[k],
                            settings->restartMilliseconds, settings->maximumRestarts});
        }
    }
    CreatorLoop runner;
    const std::vector<GenerationOutcome> outcomes = runner.Run(jobs, settings->jobs);

    const auto text = ReadInputFile(cataloguePath, "the catalogue");
    if (!text) {
        return BadInput(text.error());
    }
    // An ordered_json keeps the keys in file order, so the rewritten catalogue does not come out
    // with its keys sorted.
    Json document = Json::parse(*text);
    std::size_t before = 0;
    std::size_t after = 0;
    std::size_t flat = 0;
    bool sound = true;
    std::error_code error;
    std::filesystem::create_directories(settings->outDirectory, error);
    for (Json& category : document["categories"]) {
        for (Json& level : category["levels"]) {
            // Levels are paired by position, so this walk must meet them in the same order as
            // CatalogueBoards listed them.
            const LevelBoard& board = (*levels)[flat];
            // With 41 jobs per level, the level at flat 2 owns outcomes 82 to 122.
            const std::span<const GenerationOutcome> candidates(
                outcomes.begin() + static_cast<std::ptrdiff_t>(flat * perLevel),
                static_cast<std::size_t>(perLevel));
            ++flat;
            // An unsound board counts as blockable here, and the short circuit keeps Blockable
            // from running on it.
            before += !Sound(candidates[0]) || Blockable(candidates[0].board) ? 1 : 0;
            Choice choice = Choose(candidates);
            if (!choice.outcome) {
                cny::Log::Error("no seed gave {0} a sound board; its seed and board are kept",
                                board.id);
                sound = false;
                // The level's own board was unsound too, so it was counted in before and is
                // counted again in after.
                ++after;
                continue;
            }
            after += choice.blockable ? 1 : 0;
            WordBoard chosen = choice.outcome->board;
            // The board still carries its job id, such as one ending in "#3"; the file must hold
            // the level's id.
            chosen.id = board.id;
            // Pins the seed of the attempt that finished, which after a restart need not be the
            // seed the job began with.
            level["seed"] = choice.outcome->seed;
            if (!Utilities::WriteBoardFileTo(chosen, BoardFilePath(*settings, board.id))) {
                sound = false;
            }
            console.out << board.id << ": seed " << choice.outcome->seed
                        << (choice.blockable ? ", a wrong chain can still block it\n" : "\n");
        }
    }
    // The false leaves non-ASCII text unescaped, and dump adds no final line break of its own.
    if (!cny::WriteTextFileAtomic(cataloguePath, document.dump(2, ' ', false) + "\n")) {
        return kExitFailure;
    }
    console.out << "boards a wrong chain can block: " << before << " of " << levels->size()
                << " before, " << after << " after\n";
    return sound ? kExitSuccess : kExitFailure;
}

}  // namespace boardgen
