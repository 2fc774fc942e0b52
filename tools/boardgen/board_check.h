#pragma once
// Judges one board the way the game will play it: its words must be storable and distinct, a
// tile must be used exactly when it holds a letter, and the words must lie on the board as chains
// of touching tiles that use every used tile once. Used on board files (validate) and on every
// board the generator hands back before it is written.
#include <string>
#include <vector>

#include "boards/board_trace.h"
#include "boards/word_board.h"

namespace boardgen {

struct BoardCheck {
    std::vector<std::string> faults;  // one line each, without a file name
    TraceResult trace;                // Traced only when there are no faults
};

BoardCheck CheckBoard(const WordBoard& board);

// "tile 7 (row 1, column 3)"
std::string DescribeTile(const WordBoard& board, std::int32_t tile);

// The words joined as a board file holds them: A_B_C.
std::string JoinWords(const std::vector<std::string>& words);

}  // namespace boardgen
