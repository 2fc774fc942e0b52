#include "boardgen/commands.h"

#include <functional>
#include <map>
#include <ostream>
#include <string_view>

#include "boardgen/daily_command.h"
#include "boardgen/generate_commands.h"
#include "boardgen/reseed_command.h"
#include "boardgen/show_command.h"
#include "boardgen/validate_command.h"
#include "boards/word_board.h"
#include "platform/log.h"

namespace boardgen {
namespace {

constexpr std::string_view kUsage =
    "usage: boardgen COMMAND ...\n"
    "  generate --id ID --words W1,W2,... [--seed N] [--restart-ms MS | --no-restart]\n"
    "           [--out DIR] [--stats FILE.json]\n"
    "      one board, written to DIR/ID.csv; DIR is the game's board folder unless given:\n"
    "      {0}\n"
    "  batch FILE [--out DIR] [--jobs N] [--seed N] [--restart-ms MS | --no-restart]\n"
    "             [--stats FILE.json]\n"
    "      one board per line of FILE: ID<TAB>W1,W2,...; --seed starts every board from N\n"
    "  catalogue CATALOGUE.json [--out DIR] [--jobs N] [--only-missing]\n"
    "            [--restart-ms MS | --no-restart] [--stats FILE.json]\n"
    "      one board per level, named as the game numbers levels; a level's \"seed\" pins its\n"
    "      board (such a level never restarts); the seeds used are in the table and the stats\n"
    "  reseed CATALOGUE.json [--tries N] [--out DIR] [--jobs N] [--restart-ms MS]\n"
    "      re-pins each level's seed: its own board when no wrong chain can block it, else\n"
    "      the first of N other seeds (default 40) whose board cannot be blocked; rewrites the\n"
    "      catalogue's seeds and the boards, and prints the blockable count before and after\n"
    "  validate PATH... [--catalogue CATALOGUE.json]\n"
    "      checks board files or folders of them; exit 1 with one line per fault; also says\n"
    "      which boards a wrong chain can block (not a fault: the game refuses such a chain)\n"
    "  show FILE [--svg OUT.svg]\n"
    "      the board as text, and as a picture\n"
    "  daily YYYY-MM-DD [--days N] [--out DIR] [--bank FILE]\n"
    "      the day's board of N dates (default 1) from that date, as the game makes them, each\n"
    "      written to DIR/YYYY-MM-DD.csv (DIR: the current folder unless given); prints each\n"
    "      date's size, theme, attempts passed over, time and blocking check\n"
    "An attempt that runs past the restart limit (default 1000 ms) starts again with a new seed;\n"
    "after --max-restarts N such restarts (default 100) the board fails. Every generating\n"
    "command takes --restart-ms, --max-restarts and --no-restart.\n"
    "Exit codes: 0 done, 1 a board failed or a fault was found, 2 bad input.\n";

std::string Usage() {
    return cny::Log::Format(kUsage, Utilities::GetBoardFileDirectoryFullPath("Boards"));
}

using Command = std::function<int(std::span<const std::string>, Console&)>;

}  // namespace

int RunBoardgen(std::span<const std::string> arguments, Console& console) {
    static const std::map<std::string_view, Command> kCommands = {
        {"generate", GenerateCommand}, {"batch", BatchCommand}, {"catalogue", CatalogueCommand},
        {"validate", ValidateCommand}, {"show", ShowCommand},   {"reseed", ReseedCommand},
        {"daily", DailyCommand},
    };
    LogToConsole log(console.err);
    if (arguments.empty()) {
        cny::Log::Error("no command given (try boardgen --help)");
        return kExitBadInput;
    }
    const std::string& name = arguments.front();
    if (name == "help" || name == "--help" || name == "-h") {
        console.out << Usage();
        return kExitSuccess;
    }
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) {
        cny::Log::Error("unknown command \"{0}\" (try boardgen --help)", name);
        return kExitBadInput;
    }
    return command->second(arguments.subspan(1), console);
}

}  // namespace boardgen
