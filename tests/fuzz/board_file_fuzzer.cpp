// The board-file reader on any bytes: it either refuses the text or yields a board that the writer
// stores and the reader reads back unchanged.
#include "boards/word_board.h"
#include "fuzz/fuzz_support.h"

namespace {

// The fields a board file holds; a tile without a letter keeps no letter.
bool SameTiles(const WordBoard& a, const WordBoard& b) {
    if (a.wordTiles.size() != b.wordTiles.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.wordTiles.size(); ++i) {
        const WordBoard::WordTile& x = a.wordTiles[i];
        const WordBoard::WordTile& y = b.wordTiles[i];
        if (x.used != y.used || x.hasLetter != y.hasLetter ||
            (x.hasLetter && x.letter != y.letter)) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const cny::Result<WordBoard> board = Utilities::ParseBoardFile(cny::fuzz::AsText(data, size));
    if (!board) {
        FUZZ_REQUIRE(!board.error().empty());
        return 0;
    }
    FUZZ_REQUIRE(board->size >= 0);
    FUZZ_REQUIRE(board->wordTiles.size() == static_cast<std::size_t>(board->size) * board->size);
    // A board the reader accepts is one the writer can store.
    const cny::Result<std::string> text = Utilities::FormatBoardFile(*board);
    FUZZ_REQUIRE(text);
    const cny::Result<WordBoard> again = Utilities::ParseBoardFile(*text);
    FUZZ_REQUIRE(again);
    FUZZ_REQUIRE(again->id == board->id);
    FUZZ_REQUIRE(again->size == board->size);
    FUZZ_REQUIRE(again->words == board->words);
    FUZZ_REQUIRE(SameTiles(*again, *board));
    const cny::Result<std::string> againText = Utilities::FormatBoardFile(*again);
    FUZZ_REQUIRE(againText && *againText == *text);
    return 0;
}
