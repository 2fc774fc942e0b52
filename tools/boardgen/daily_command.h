#pragma once
// boardgen daily YYYY-MM-DD [--days N] [--out DIR] [--bank FILE]: writes the day's board of N
// dates from the given one, each as DIR/YYYY-MM-DD.csv, made by the same call the game makes, and
// prints per date its size, theme, the attempts passed over, the time it took and its blocking
// check. DIR is the current folder unless given; the bank is the game's unless given.
#include <span>
#include <string>

#include "boardgen/command_line.h"
#include "boardgen/console.h"

namespace boardgen {

AcceptedOptions DailyOptions();
int DailyCommand(std::span<const std::string> arguments, Console& console);

}  // namespace boardgen
