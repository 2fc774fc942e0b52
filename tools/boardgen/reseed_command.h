#pragma once
// boardgen reseed: re-chooses the catalogue's pinned seeds so that as few boards as possible can
// be blocked by a wrong chain, and writes the boards of the seeds chosen.
#include <span>
#include <string>

#include "boardgen/command_line.h"
#include "boardgen/console.h"

namespace boardgen {

AcceptedOptions ReseedOptions();
int ReseedCommand(std::span<const std::string> arguments, Console& console);

}  // namespace boardgen
