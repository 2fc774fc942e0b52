#pragma once
// The commands that generate boards: generate (one board from a word list), batch (one board per
// line of a file) and catalogue (one board per level of the puzzle catalogue). Each checks all of
// its input before it starts, runs the generations, writes each finished board atomically, prints
// the summary table and, with --stats, writes it as JSON.
#include <span>
#include <string>

#include "boardgen/command_line.h"
#include "boardgen/console.h"

namespace boardgen {

AcceptedOptions GenerateOptions();
AcceptedOptions BatchOptions();
AcceptedOptions CatalogueOptions();
int GenerateCommand(std::span<const std::string> arguments, Console& console);
int BatchCommand(std::span<const std::string> arguments, Console& console);
int CatalogueCommand(std::span<const std::string> arguments, Console& console);

}  // namespace boardgen
