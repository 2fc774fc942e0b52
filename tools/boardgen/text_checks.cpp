/*
 * Decides whether a level's words and a board id can be stored and shown, and measures and splits
 * text. Words and ids are decoded from UTF-8 to code points by way of UTF-16, then tested one
 * character at a time. A check stops at its first fault and returns it as text. The width count
 * shares that decoding, while splitting works on bytes.
 */
#include "boardgen/text_checks.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>

#include "boards/board_text.h"
#include "platform/log.h"

namespace boardgen {
namespace {

// The reason a character cannot be part of a word, or none when it can.
std::optional<std::string_view> WhyNotALetter(char32_t c) {
    switch (c) {
        case U',':
            return "\",\", which separates the fields of a board file";
        case U'_':
            return "\"_\", which separates the words of a board file";
        case U'"':
            return "a double quote, which the progress file cannot hold";
        case U'\\':
            return "a backslash, which the progress file cannot hold";
        default:
            break;
    }
    if (c < 0x20 || c == 0x7F) {
        return "a control character, which no tile can show";
    }
    // The range from 0x2000 takes in the zero-width space 0x200B, which would leave a tile looking
    // blank.
    if (c == U' ' || c == 0xA0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200B)) {
        return "a space, which would show as a tile without a letter";
    }
    if (c > 0xFFFF) {
        return "a character outside the Basic Multilingual Plane, which no tile can hold";
    }
    return std::nullopt;
}

// Code points of well-formed UTF-8, or none.
std::optional<std::u32string> CodePoints(std::string_view utf8) {
    const std::optional<std::u16string> units = BoardText::ToUtf16(utf8);
    if (!units) {
        return std::nullopt;
    }
    std::u32string points;
    for (std::size_t i = 0; i < units->size(); ++i) {
        const char16_t unit = (*units)[i];
        // A character above 0xFFFF arrives as two units, joined here: 0xD83D 0xDE00 gives 0x10000
        // + 0xF400 + 0x200 = 0x1F600. The bound test keeps the read of the second unit inside the
        // string.
        if (BoardText::IsSurrogate(unit) && i + 1 < units->size()) {
            points += 0x10000 + ((char32_t{unit} - 0xD800) << 10) + ((*units)[i + 1] - 0xDC00);
            ++i;
        } else {
            points += unit;
        }
    }
    return points;
}

// The half-width katakana from 0xFF61 fall between two of these ranges and so count one column,
// unlike the fullwidth forms just before them.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

Fault CheckWord(std::string_view boardId, const std::string& word) {
    // Needs its own test, since an empty word has no character for the loop below to refuse.
    if (word.empty()) {
        return cny::Log::Format("{0} has an empty word", boardId);
    }
    const std::optional<std::u32string> points = CodePoints(word);
    if (!points) {
        return cny::Log::Format("a word of {0} is not UTF-8 text", boardId);
    }
    for (const char32_t c : *points) {
        if (const std::optional<std::string_view> why = WhyNotALetter(c)) {
            return cny::Log::Format("word \"{0}\" of {1} holds {2}", word, boardId, *why);
        }
    }
    return std::nullopt;
}

}  // namespace

Fault CheckLevelWords(std::string_view boardId, const std::vector<std::string>& words) {
    if (words.empty()) {
        return cny::Log::Format("{0} has no words", boardId);
    }
    // The views point into the strings of `words`, which outlive the set, so no word is copied.
    std::set<std::string_view> seen;
    for (const std::string& word : words) {
        if (Fault fault = CheckWord(boardId, word)) {
            return fault;
        }
        if (!seen.insert(word).second) {
            return cny::Log::Format(
                "word \"{0}\" appears twice in {1}; the word display keys its slots by word", word,
                boardId);
        }
    }
    return std::nullopt;
}

Fault CheckBoardId(std::string_view boardId) {
    // Must come before the decoding result is used: front() below needs at least one code point.
    if (boardId.empty()) {
        return "a board id is empty";
    }
    const std::optional<std::u32string> points = CodePoints(boardId);
    if (!points) {
        return "a board id is not UTF-8 text";
    }
    // A board file may start with a byte-order mark, which its reader strips: an id that began
    // with one would read back as another id.
    if (points->front() == 0xFEFF) {
        // The mark takes three bytes in UTF-8; the message skips them and shows the visible rest
        // of the id.
        return cny::Log::Format("the board id \"{0}\" begins with a byte-order mark (U+FEFF)",
                                boardId.substr(3));
    }
    if (boardId == "." || boardId == "..") {
        return cny::Log::Format("the board id \"{0}\" is not a file name", boardId);
    }
    for (const char32_t c : *points) {
        // Looser than the test for words: spaces, underscores and double quotes pass in an id.
        if (c == U',' || c == U'/' || c == U'\\' || c < 0x20 || c == 0x7F) {
            return cny::Log::Format(
                "the board id \"{0}\" holds a character that a board file name cannot hold "
                "(\",\", \"/\", \"\\\" or a control character)",
                boardId);
        }
    }
    return std::nullopt;
}

std::size_t DisplayWidth(std::string_view utf8) {
    const std::optional<std::u32string> points = CodePoints(utf8);
    if (!points) {
        // Text that does not decode is measured in bytes, so the caller still gets a width.
        return utf8.size();
    }
    return std::accumulate(
        points->begin(), points->end(), std::size_t{0},
        [](std::size_t width, char32_t c) { return width + (IsWide(c) ? 2 : 1); });
}

std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // `start` never passes the end of the text, even after a trailing separator, so substr cannot
    // throw. Split at commas, "a,,b" gives "a", "" and "b", "a," gives "a" and "", and an empty
    // text gives one empty piece.
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

}  // namespace boardgen
