/*
 * Dispatches the boardgen command line through one table that holds each command's name, function,
 * options and usage text. RunBoardgen reads the global options up to the command name, finds the
 * command, and parses the remaining arguments to settle faults, help and quiet before running it.
 * The same table feeds the full usage and the help of a single command, so a new entry is enough
 * to make a command both callable and documented.
 */
#include "boardgen/commands.h"

#include <ostream>
#include <string_view>
#include <vector>

#include "boardgen/daily_command.h"
#include "boardgen/generate_commands.h"
#include "boardgen/reseed_command.h"
#include "boardgen/show_command.h"
#include "boardgen/validate_command.h"
#include "boards/word_board.h"
#include "common/command_line.h"
#include "common/version_text.h"
#include "platform/log.h"

namespace boardgen {
namespace {

constexpr std::string_view kVersion = CNY_VERSION;

using CommandFunction = int (*)(std::span<const std::string>, Console&);

struct Command {
    std::string_view name;
    CommandFunction run;
    // A function rather than a set, so the options are built only for the command that was chosen.
    AcceptedOptions (*options)();
    std::string_view usage;  // its lines of the usage; {0} is the game's board folder
    bool generates = false;  // takes the restart options
};

// Built on the first call, so it depends on no other static's initialisation order. It never
// changes afterwards, which keeps the pointers from FindCommand valid.
const std::vector<Command>& Commands() {
    static const std::vector<Command> kCommands = {
        {"generate", GenerateCommand, GenerateOptions,
         "  generate --id ID --words W1,W2,... [--seed N] [--restart-ms MS | --no-restart]\n"
         "           [--out DIR] [--stats FILE.json]\n"
         "      one board, written to DIR/ID.csv; DIR is the current folder unless given. The\n"
         "      game reads its boards from {0}\n"
         "      (an installed game's data is never written: its package owns it)\n",
         true},
        {"batch", BatchCommand, BatchOptions,
         "  batch FILE [--out DIR] [--jobs N] [--seed N] [--restart-ms MS | --no-restart]\n"
         "             [--stats FILE.json]\n"
         "      one board per line of FILE: ID<TAB>W1,W2,...; --seed starts every board from N\n",
         true},
        {"catalogue", CatalogueCommand, CatalogueOptions,
         "  catalogue CATALOGUE.json [--out DIR] [--jobs N] [--only-missing]\n"
         "            [--restart-ms MS | --no-restart] [--stats FILE.json]\n"
         "      one board per level, named as the game numbers levels; a level's \"seed\" pins "
         "its\n"
         "      board (such a level never restarts); the seeds used are in the table and the "
         "stats\n",
         true},
        {"reseed", ReseedCommand, ReseedOptions,
         "  reseed CATALOGUE.json [--tries N] [--out DIR] [--jobs N] [--restart-ms MS]\n"
         "      re-pins each level's seed: its own board when no wrong chain can block it, else\n"
         "      the first of N other seeds (default 40) whose board cannot be blocked; rewrites "
         "the\n"
         "      catalogue's seeds and the boards, and prints the blockable count before and "
         "after\n",
         true},
        {"validate", ValidateCommand, ValidateOptions,
         "  validate PATH... [--catalogue CATALOGUE.json]\n"
         "      checks board files or folders of them; exit 1 with one line per fault; also names\n"
         "      every chain that can block a board (not a fault: the game refuses such a chain)\n"},
        {"show", ShowCommand, ShowOptions,
         "  show FILE [--svg OUT.svg]\n"
         "      the board as text, and as a picture\n"},
        {"daily", DailyCommand, DailyOptions,
         "  daily YYYY-MM-DD [--days N] [--out DIR] [--bank FILE]\n"
         "      the day's board of N dates (default 1) from that date, as the game makes them, "
         "each\n"
         "      written to DIR/YYYY-MM-DD.csv (DIR: the current folder unless given); prints each\n"
         "      date's size, theme, attempts passed over, time and blocking check\n"},
    };
    return kCommands;
}

constexpr std::string_view kRestarts =
    "An attempt that runs past the restart limit (default 1000 ms) starts again with a new seed;\n"
    "after --max-restarts N such restarts (default 100) the board fails. Every generating\n"
    "command takes --restart-ms, --max-restarts and --no-restart.\n";
constexpr std::string_view kEnding =
    "Every command takes --help and --quiet (no progress and no summaries, only faults and\n"
    "errors); options may be written --name=value, and -- ends them.\n"
    "Exit codes: 0 done, 1 a board failed or a fault was found, 2 bad input.\n";

// Every usage text passes through here, with or without a {0}, so the board folder shown is the
// one the game's own lookup gives.
std::string FormatUsage(std::string_view usage) {
    return cny::Log::Format(usage, Utilities::GetBoardFileDirectoryFullPath("Boards"));
}

std::string Usage() {
    std::string text = "usage: boardgen [--quiet] COMMAND ...\n       boardgen --version\n";
    for (const Command& command : Commands()) {
        text += FormatUsage(command.usage);
    }
    return text + std::string(kRestarts) + std::string(kEnding);
}

// The restart paragraph appears only where it applies: "batch --help" has it, "validate --help"
// does not.
std::string CommandUsage(const Command& command) {
    return "usage: boardgen\n" + FormatUsage(command.usage) +
           (command.generates ? std::string(kRestarts) : std::string()) + std::string(kEnding);
}

// Matches the whole name exactly, with no abbreviations; null means unknown, and the caller must
// test for it.
const Command* FindCommand(std::string_view name) {
    for (const Command& command : Commands()) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

int BadInput(const std::string& error) {
    cny::Log::Error("{0}", error);
    return kExitBadInput;
}

}  // namespace

// The order of the steps matters: global faults, version and general help are settled before a
// command is required, and the command's own faults and help before it runs.
int RunBoardgen(std::span<const std::string> arguments, Console& console) {
    // Lives until the function returns, so everything logged by parsing and by the command goes to
    // console.err; its destructor then restores the normal console log.
    LogToConsole log(console.err);
    static const std::vector<cny::OptionSpec> kGlobalOptions = {
        {"help", cny::OptionKind::Switch, 'h'}, {"version"}, {"quiet"}};
    // Scanning stops at the first plain argument, the command name. In "--quiet batch FILE --jobs
    // 2" only --quiet is read as global, and --jobs is left for the batch command's own options.
    const cny::ParsedOptions global =
        cny::ParseOptions(arguments, kGlobalOptions, cny::OptionScan::UntilAnArgument);
    if (!global.error.empty()) {
        return BadInput(global.error + " (try boardgen --help)");
    }
    // Tested before help and before the command, so --version needs no command and wins over
    // --help.
    if (global.Has("version")) {
        console.out << cny::VersionText("boardgen", kVersion);
        return kExitSuccess;
    }
    const std::vector<std::string>& rest = global.positional;
    // A lone "help" ends here. That guarantees a second element below, where rest[1] is read when
    // the first is "help".
    if (global.Has("help") || (!rest.empty() && rest.front() == "help" && rest.size() == 1)) {
        console.out << Usage();
        return kExitSuccess;
    }
    if (rest.empty()) {
        return BadInput("no command given (try boardgen --help)");
    }
    // "boardgen help validate" is "boardgen validate --help".
    const bool helpFor = rest.front() == "help";
    const std::string& name = helpFor ? rest[1] : rest.front();
    const Command* command = FindCommand(name);
    if (command == nullptr) {
        return BadInput(cny::Log::Format("unknown command \"{0}\" (try boardgen --help)", name));
    }
    // Skips the command name, and the word "help" too if it came first: "help validate" leaves an
    // empty span.
    const std::span<const std::string> commandArguments =
        std::span<const std::string>(rest).subspan(helpFor ? 2 : 1);
    // Parsed here for faults, help and quiet only. The command receives the raw arguments, not
    // this result, and has to read its options from them itself.
    const auto parsed = ParseArguments(commandArguments, command->options());
    if (!parsed) {
        return BadInput(parsed.error() + cny::Log::Format(" (try boardgen {0} --help)", name));
    }
    // Comes after the parse, so an unknown option next to --help is reported as bad input instead
    // of being passed over.
    if (helpFor || parsed->Has("--help")) {
        console.out << CommandUsage(*command);
        return kExitSuccess;
    }
    // Quiet may stand before or after the command name. Both fields are set because they silence
    // different things: a null `progress` removes the live line, while `quiet` suppresses
    // summaries and the plain final progress line.
    if (global.Has("quiet") || parsed->Has("--quiet")) {
        console.quiet = true;
        console.progress = nullptr;
    }
    return command->run(commandArguments, console);
}

}  // namespace boardgen
