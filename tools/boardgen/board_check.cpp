/*
 * Collects the faults of a board in stages, each relying on the one before. CheckBoard first
 * judges the words, then compares tiles and letters, and runs the trace if nothing is wrong so
 * far. An earlier fault ends the check, and check.trace then keeps its default value. The helpers
 * append to the same fault list, with DescribeTiles supplying the tile positions for the messages.
 */
#include "boardgen/board_check.h"

#include <map>

#include "boardgen/text_checks.h"
#include "boards/board_text.h"
#include "platform/log.h"

namespace boardgen {
namespace {

std::string DescribeTiles(const WordBoard& board, const std::vector<std::int32_t>& tiles) {
    std::string text;
    for (const std::int32_t tile : tiles) {
        text += (text.empty() ? "" : ", ") + DescribeTile(board, tile);
    }
    return text;
}

// A tile passes when both flags agree, set or clear. The offenders are gathered first so that each
// kind of fault yields one line naming all its tiles.
void CheckUsedMeansLettered(const WordBoard& board, std::vector<std::string>& faults) {
    std::vector<std::int32_t> withoutLetter;
    std::vector<std::int32_t> unusedWithLetter;
    for (std::int32_t tile = 0; tile < static_cast<std::int32_t>(board.wordTiles.size()); ++tile) {
        const WordBoard::WordTile& t = board.wordTiles[tile];
        if (t.used && !t.hasLetter) {
            withoutLetter.push_back(tile);
        } else if (!t.used && t.hasLetter) {
            unusedWithLetter.push_back(tile);
        }
    }
    if (!withoutLetter.empty()) {
        faults.push_back("used tiles without a letter: " + DescribeTiles(board, withoutLetter));
    }
    if (!unusedWithLetter.empty()) {
        faults.push_back("unused tiles with a letter: " + DescribeTiles(board, unusedWithLetter));
    }
}

// Compares the letters the words need with the letters the used tiles hold.
void CheckLetters(const WordBoard& board, const std::vector<std::u16string>& words,
                  std::vector<std::string>& faults) {
    std::map<char16_t, std::int64_t> balance;  // > 0: the words need more of it than the tiles hold
    std::size_t needed = 0;
    for (const std::u16string& word : words) {
        needed += word.size();
        for (const char16_t letter : word) {
            ++balance[letter];
        }
    }
    std::size_t held = 0;
    for (const WordBoard::WordTile& tile : board.wordTiles) {
        if (tile.used && tile.hasLetter) {
            ++held;
            --balance[tile.letter];
        }
    }
    // The balances add up to needed - held, so a mismatch here also brings the letter fault below.
    // Equal counts can still hide different letters.
    if (needed != held) {
        faults.push_back(cny::Log::Format("the words have {0} letters but {1} tiles hold letters",
                                          needed, held));
    }
    // Words needing C, A, T against tiles holding C, A, R leave T at 1 and R at -1: T is missing
    // and R is extra, though both counts are 3.
    std::u16string missing;
    std::u16string extra;
    // A letter with balance 0 is appended zero times. The map is sorted, so the letters come out
    // in a fixed order.
    for (const auto& [letter, count] : balance) {
        (count > 0 ? missing : extra)
            .append(static_cast<std::size_t>(count > 0 ? count : -count), letter);
    }
    if (!missing.empty() || !extra.empty()) {
        faults.push_back(cny::Log::Format(
            "the tiles' letters differ from the words' letters (missing: \"{0}\", extra: \"{1}\")",
            BoardText::ToUtf8(missing).value_or("?"), BoardText::ToUtf8(extra).value_or("?")));
    }
}

}  // namespace

// Tiles are numbered row by row from 0, so row * size + column gives the tile back.
std::string DescribeTile(const WordBoard& board, std::int32_t tile) {
    return cny::Log::Format("tile {0} (row {1}, column {2})", tile, tile / board.size,
                            tile % board.size);
}

std::string JoinWords(const std::vector<std::string>& words) {
    std::string joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        joined += (i == 0 ? "" : "_") + words[i];
    }
    return joined;
}

BoardCheck CheckBoard(const WordBoard& board) {
    BoardCheck check;
    if (Fault fault = CheckLevelWords(board.id, board.words)) {
        check.faults.push_back(*fault);
        return check;
    }
    std::vector<std::u16string> words;
    for (const std::string& word : board.words) {
        words.push_back(BoardText::ToUtf16(word).value_or(u""));
    }
    // Both checks run before the return, so one call reports tile and letter faults together.
    CheckUsedMeansLettered(board, check.faults);
    CheckLetters(board, words, check.faults);
    if (!check.faults.empty()) {
        return check;
    }
    const std::optional<TraceGrid> grid = TraceGrid::Of(board);
    // Widened before multiplying so that a large size does not overflow. The value matters only
    // when no grid could be made, where it separates TooLarge from Untraceable.
    const bool tooLarge = std::int64_t{board.size} * board.size > kMaximumTracedTiles;
    check.trace =
        grid ? TraceWords(*grid, words)
             : TraceResult{tooLarge ? TraceOutcome::TooLarge : TraceOutcome::Untraceable, {}};
    switch (check.trace.outcome) {
        case TraceOutcome::Traced:
            break;
        case TraceOutcome::Untraceable:
            check.faults.push_back(
                "the words cannot be traced as chains of touching tiles that use every used "
                "tile once");
            break;
        case TraceOutcome::TooLarge:
            check.faults.push_back("the board is too large for its words to be traced");
            break;
    }
    return check;
}

}  // namespace boardgen
