/*
 * Turns the arguments of three commands into a list of BoardTarget, which GenerateAndWrite then
 * generates and writes. Each command parses against its own option set, reads the write settings
 * and its boards, and returns kExitBadInput at the first problem, so no generation starts on bad
 * input. They differ in the seed: generate passes on what it was given, batch draws one for the
 * whole run when none is given, and catalogue takes it level by level from the catalogue.
 */
#include "boardgen/generate_commands.h"

#include <filesystem>
#include <limits>
#include <ostream>
#include <random>

#include "boardgen/batch_file.h"
#include "boardgen/board_writing.h"
#include "boardgen/catalogue.h"
#include "boardgen/text_checks.h"
#include "platform/log.h"

namespace boardgen {
namespace {

int BadInput(const std::string& error) {
    cny::Log::Error("{0}", error);
    return kExitBadInput;
}

// Takes the option set by value and extends that copy, so one base set serves three commands. A
// name in valued is read with a value, as --seed is; one in switches is just present or absent, as
// --only-missing is.
AcceptedOptions WithOptions(AcceptedOptions accepted, std::initializer_list<const char*> valued,
                            std::initializer_list<const char*> switches = {}) {
    accepted.valued.insert(valued.begin(), valued.end());
    accepted.switches.insert(switches.begin(), switches.end());
    return accepted;
}

// Tells three cases apart: a failure for an unusable value, an empty optional when --seed is
// absent, and the seed itself. Absent must not be folded into 0, which is a seed like any other.
cny::Result<std::optional<std::int32_t>> ReadSeed(const ParsedArguments& arguments) {
    const auto seed = arguments.Integer("--seed", std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max());
    if (!seed) {
        return cny::Result<std::optional<std::int32_t>>::Fail(seed.error());
    }
    if (!seed->has_value()) {
        return std::optional<std::int32_t>{};
    }
    // The bounds given to Integer are those of int32_t, so the narrowing cast keeps the value.
    return std::optional<std::int32_t>{static_cast<std::int32_t>(**seed)};
}

}  // namespace

AcceptedOptions GenerateOptions() {
    return WithOptions(GeneratingOptions(), {"--id", "--words", "--seed"});
}

AcceptedOptions BatchOptions() {
    return WithOptions(GeneratingOptions(), {"--seed"});
}

AcceptedOptions CatalogueOptions() {
    return WithOptions(GeneratingOptions(), {}, {"--only-missing"});
}

int GenerateCommand(std::span<const std::string> arguments, Console& console) {
    const auto parsed = ParseArguments(arguments, GenerateOptions());
    if (!parsed) {
        return BadInput(parsed.error());
    }
    if (!parsed->positional.empty()) {
        return BadInput(
            cny::Log::Format("generate takes no argument \"{0}\"", parsed->positional.front()));
    }
    const std::optional<std::string> id = parsed->Value("--id");
    const std::optional<std::string> words = parsed->Value("--words");
    if (!id || !words) {
        return BadInput("generate needs --id ID and --words W1,W2,...");
    }
    const auto settings = ReadWriteSettings("generate", console, *parsed);
    // Both results are read before either is tested; when both failed, the settings' error is the
    // one reported.
    const auto seed = ReadSeed(*parsed);
    if (!settings || !seed) {
        return BadInput(!settings ? settings.error() : seed.error());
    }
    // An absent seed stays empty here, which leaves the drawing to the generator. The two empty
    // members are the category and index that a catalogue run fills in.
    BoardTarget target{{*id, SplitText(*words, ','), *seed, settings->restartMilliseconds,
                        settings->maximumRestarts},
                       {},
                       {}};
    // A Fault tests true when it holds a message, so these branches are the failing ones.
    if (Fault fault = CheckBoardId(target.job.id)) {
        return BadInput(*fault);
    }
    if (Fault fault = CheckLevelWords(target.job.id, target.job.words)) {
        return BadInput(*fault);
    }
    const int result = GenerateAndWrite({target}, *settings, console);
    // The path is printed on success alone, so output that names a file means the board was
    // written.
    if (result == kExitSuccess) {
        console.out << BoardFilePath(*settings, target.job.id).string() << '\n';
    }
    return result;
}

int BatchCommand(std::span<const std::string> arguments, Console& console) {
    const auto parsed = ParseArguments(arguments, BatchOptions());
    if (!parsed) {
        return BadInput(parsed.error());
    }
    if (parsed->positional.size() != 1) {
        return BadInput("batch needs exactly one FILE");
    }
    const auto settings = ReadWriteSettings("batch", console, *parsed);
    // Not const, because a drawn seed is stored in it below; the targets then need not tell a
    // drawn seed from a given one.
    auto seed = ReadSeed(*parsed);
    if (!settings || !seed) {
        return BadInput(!settings ? settings.error() : seed.error());
    }
    const auto boards = ReadBatch(parsed->positional.front());
    if (!boards) {
        return BadInput(boards.error());
    }
    if (!seed->has_value()) {
        // A drawn seed, told, so that the run can be repeated.
        std::random_device device;
        *seed = std::uniform_int_distribution<std::int32_t>(
            0, std::numeric_limits<std::int32_t>::max())(device);
        if (!console.quiet) {
            cny::Log::Info("batch: seed {0} (--seed {0} repeats this run)", **seed);
        }
    }
    std::vector<BoardTarget> targets;
    for (const BatchBoard& board : *boards) {
        // Every board of the run starts from the same seed, which is why a single --seed describes
        // the whole batch.
        targets.push_back({{board.id, board.words, *seed, settings->restartMilliseconds,
                            settings->maximumRestarts},
                           {},
                           {}});
    }
    return GenerateAndWrite(targets, *settings, console);
}

int CatalogueCommand(std::span<const std::string> arguments, Console& console) {
    const auto parsed = ParseArguments(arguments, CatalogueOptions());
    if (!parsed) {
        return BadInput(parsed.error());
    }
    if (parsed->positional.size() != 1) {
        return BadInput("catalogue needs exactly one catalogue FILE");
    }
    const auto settings = ReadWriteSettings("catalogue", console, *parsed);
    if (!settings) {
        return BadInput(settings.error());
    }
    const auto catalogue = ReadCatalogue(parsed->positional.front());
    if (!catalogue) {
        return BadInput(catalogue.error());
    }
    const auto levels = CatalogueBoards(*catalogue);
    if (!levels) {
        return BadInput(levels.error());
    }
    std::vector<BoardTarget> targets;
    for (const LevelBoard& level : *levels) {
        std::error_code error;
        // Presence is judged by the file's path alone; its contents are not compared with the
        // level. If the check itself fails, exists returns false and the board is generated.
        if (parsed->Has("--only-missing") &&
            std::filesystem::exists(BoardFilePath(*settings, level.id), error)) {
            continue;
        }
        // A pinned seed must give the same board every time, so its attempt is never replaced
        // by one with another seed.
        const std::optional<std::int64_t> restart =
            level.seed ? std::nullopt : settings->restartMilliseconds;
        // The restart maximum is passed for pinned levels too, but without a restart time there
        // are no restarts for it to count.
        targets.push_back({{level.id, level.words, level.seed, restart, settings->maximumRestarts},
                           level.category,
                           level.index});
    }
    if (targets.empty()) {
        console.out << "every board of the catalogue is present; nothing to generate\n";
        return kExitSuccess;
    }
    return GenerateAndWrite(targets, *settings, console);
}

}  // namespace boardgen
