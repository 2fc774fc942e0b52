#pragma once
// boardgen validate PATH... [--catalogue FILE]: checks board files (a folder means every .csv in
// it) without the generator and prints one line per fault. With a catalogue, each board's words
// must be its level's words in order, and a folder must hold a board for every level.
#include <span>
#include <string>

#include "boardgen/command_line.h"
#include "boardgen/console.h"

namespace boardgen {

AcceptedOptions ValidateOptions();
int ValidateCommand(std::span<const std::string> arguments, Console& console);

}  // namespace boardgen
