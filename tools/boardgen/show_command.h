#pragma once
// boardgen show FILE [--svg OUT.svg]: a board file as a text grid with where each word lies, and
// optionally as a picture with every word's chain drawn over its tiles.
#include <span>
#include <string>

#include "boardgen/command_line.h"
#include "boardgen/console.h"
#include "boards/board_trace.h"
#include "boards/word_board.h"

namespace boardgen {

AcceptedOptions ShowOptions();
int ShowCommand(std::span<const std::string> arguments, Console& console);

// The grid, one row a line: letters, "・" for a tile outside the playable area and "？" for a
// used tile without a letter; then, when the words were traced, one line per word with its
// tiles (row,column).
std::string FormatBoardText(const WordBoard& board, const TraceResult& trace);
// A standalone SVG picture of the board; chains are drawn when the words were traced.
std::string FormatBoardSvg(const WordBoard& board, const TraceResult& trace);

}  // namespace boardgen
