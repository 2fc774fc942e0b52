#pragma once
// The boardgen command line: picks the subcommand and runs it with the log routed to the console.
#include <span>
#include <string>

#include "boardgen/console.h"

namespace boardgen {

// arguments excludes the program name. Returns the exit code.
int RunBoardgen(std::span<const std::string> arguments, Console& console);

}  // namespace boardgen
