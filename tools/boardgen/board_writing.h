#pragma once
// Runs a set of generations and stores their boards: the part that generate, batch and catalogue
// share once their input is known to be sound.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "boardgen/command_line.h"
#include "boardgen/console.h"
#include "boardgen/generation.h"
#include "platform/result.h"

namespace boardgen {

struct BoardTarget {
    GenerationJob job;
    // Catalogue runs only.
    std::optional<std::string> category;
    std::optional<std::int32_t> level;
};

struct WriteSettings {
    std::string command;
    std::filesystem::path outDirectory;
    std::size_t jobs = 1;
    std::optional<std::int64_t> restartMilliseconds;
    std::optional<std::int32_t> maximumRestarts;
    std::optional<std::filesystem::path> statsFile;
};

// The options generating commands share: --out, --jobs, --restart-ms, --max-restarts,
// --no-restart, --stats.
AcceptedOptions GeneratingOptions();
// --out defaults to the current folder; the installed game's data is refused.
cny::Result<WriteSettings> ReadWriteSettings(const std::string& command, const Console& console,
                                             const ParsedArguments& arguments);

// The file a board of this id is written to.
std::filesystem::path BoardFilePath(const WriteSettings& settings, const std::string& id);

// Generates every target, writes each board that the generator completed and that passes the
// board check, prints the summary and writes the stats. Returns the command's exit code.
int GenerateAndWrite(const std::vector<BoardTarget>& targets, const WriteSettings& settings,
                     Console& console);

}  // namespace boardgen
