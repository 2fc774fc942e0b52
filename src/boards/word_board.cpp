/*
 * Converts between the text of a board file and a WordBoard, and builds the ids and paths that
 * boards are stored under. Reading goes from LoadWordBoard through ParseBoardFile, which decodes
 * to UTF-16 so that a tile is exactly three code units, splits the fields and gives the last one
 * to ParseTiles. Writing goes from FormatBoardFile through StorableFault to FormatTiles. Both
 * directions finish their checks in PlayableFault, so they share one rule for what counts as a
 * level. The functions keep no state between calls.
 */
#include "boards/word_board.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "boards/board_text.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

constexpr char16_t kFieldSeparator = u',';
// Splits the words field alone, so an id may hold underscores, as the ids from FormatBoardId do.
constexpr char16_t kWordSeparator = u'_';
constexpr char kSetFlag = '1';
constexpr char kClearFlag = '0';
// Written in the letter position of a tile without a letter; the reader ignores it.
constexpr char kNoLetter = '0';
constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr std::string_view kByteOrderMarkUtf8 = "\xEF\xBB\xBF";

// Keeps empty parts and returns at least one part: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty part. The parts are views into the caller's text, which must outlive them.
std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::u16string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string ToUtf8(std::u16string_view text) {
    // Text that came in as UTF-8 and was split at ASCII separators always converts back.
    return BoardText::ToUtf8(text).value_or(std::string{});
}

bool IsWhiteSpace(char16_t c) {
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// An optionally signed decimal 32-bit integer with optional surrounding white space.
std::optional<std::int32_t> ParseInt32(std::u16string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    std::string ascii;
    for (const char16_t c : text) {
        // This check must come before the cast, which keeps only the low byte: U+0131 would
        // otherwise turn into 0x31, the digit 1.
        if (c > 0x7F) {
            return std::nullopt;
        }
        ascii += static_cast<char>(c);
    }
    // from_chars accepts a minus sign but no plus sign, so the plus is removed by hand. Without
    // the second check "+-5" would then be read as -5.
    if (!ascii.empty() && ascii.front() == '+') {
        ascii.erase(0, 1);
        if (!ascii.empty() && ascii.front() == '-') {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    const char* end = ascii.data() + ascii.size();
    const auto [parsedTo, error] = std::from_chars(ascii.data(), end, value);
    // A number beyond 32 bits sets the error, and trailing characters, as in "12a", leave parsedTo
    // short of the end.
    if (ascii.empty() || error != std::errc{} || parsedTo != end) {
        return std::nullopt;
    }
    return value;
}

// The tile string without the one line break a file may end with; anything else after the last
// tile group is a fault.
cny::Result<std::vector<WordBoard::WordTile>> ParseTiles(std::u16string_view tileText,
                                                         std::int32_t size) {
    using Tiles = cny::Result<std::vector<WordBoard::WordTile>>;
    if (tileText.ends_with(u"\r\n")) {
        tileText.remove_suffix(2);
    } else if (tileText.ends_with(u'\n')) {
        tileText.remove_suffix(1);
    }
    // A size 2 board needs 4 tiles, so 12 code units; with a final line feed the field has 13 and
    // the removal above brings it back to 12.
    if (tileText.size() % 3 != 0) {
        return Tiles::Fail("board file has text after its last tile");
    }
    const size_t tileCount = tileText.size() / 3;
    // The product is taken in 64 bits because a size of 46341 already squares to more than a
    // 32-bit integer holds.
    if (static_cast<std::int64_t>(tileCount) != std::int64_t{size} * size) {
        return Tiles::Fail(fmt::format("board file holds {} tiles where its size {} needs {}",
                                       tileCount, size, std::int64_t{size} * size));
    }
    // A letter has one code unit in its tile, so a character stored as a surrogate pair would
    // spill into the next tile's flags.
    if (std::any_of(tileText.begin(), tileText.end(), BoardText::IsSurrogate)) {
        return Tiles::Fail("board file has a letter outside the Basic Multilingual Plane");
    }
    std::vector<WordBoard::WordTile> tiles(tileCount);
    for (size_t i = 0; i < tileCount; ++i) {
        // A flag other than '1' counts as clear; it is not reported as a fault.
        tiles[i].used = tileText[3 * i] == kSetFlag;
        tiles[i].hasLetter = tileText[3 * i + 1] == kSetFlag;
        tiles[i].letter = tileText[3 * i + 2];
    }
    return tiles;
}

// Strips one leading "/" and ensures one trailing "/" unless nothing is left.
std::string NormaliseResourceDirectory(std::string_view directory) {
    std::string normalised(directory);
    if (!normalised.empty() && normalised.front() == '/') {
        normalised.erase(0, 1);
    }
    if (!normalised.empty() && normalised.back() != '/') {
        normalised += '/';
    }
    return normalised;
}

// What a board needs to be a level at all, checked alike when a file is read and written: tiles
// in play, words, none of them empty, and an id that the reader will not take for a byte-order
// mark. None when it has them all, else what is wrong.
std::optional<std::string> PlayableFault(const WordBoard& board) {
    if (board.size < 1) {
        return "board has no tiles";
    }
    if (std::none_of(board.wordTiles.begin(), board.wordTiles.end(),
                     [](const WordBoard::WordTile& tile) { return tile.used; })) {
        return "board has no tile in play";
    }
    // Splitting an empty words field yields one empty string, so that case is reported as no words
    // and not as an empty word.
    if (board.words.empty() || (board.words.size() == 1 && board.words.front().empty())) {
        return "board has no words";
    }
    if (std::any_of(board.words.begin(), board.words.end(),
                    [](const std::string& word) { return word.empty(); })) {
        return "board has an empty word";
    }
    // The reader drops one byte-order mark from the start of the text, so an id written with one
    // would come back without it.
    if (board.id.starts_with(kByteOrderMarkUtf8)) {
        return "board id begins with a byte-order mark";
    }
    return std::nullopt;
}

// None when a board file can hold the board, else what is wrong.
std::optional<std::string> StorableFault(const WordBoard& board) {
    // Fields are split at every comma, so an id with a comma would make five fields out of four.
    if (board.id.find(',') != std::string::npos) {
        return fmt::format("board id \"{}\" holds a comma", board.id);
    }
    for (const std::string& word : board.words) {
        if (word.find_first_of(",_") != std::string::npos) {
            return fmt::format("word \"{}\" holds a comma or an underscore", word);
        }
    }
    // The sign is tested by itself because squaring hides it: a size of -2 would match 4 tiles.
    if (board.size < 0 || static_cast<std::int64_t>(board.wordTiles.size()) !=
                              std::int64_t{board.size} * board.size) {
        return fmt::format("board has {} tiles where its size {} needs {}", board.wordTiles.size(),
                           board.size, std::int64_t{board.size} * board.size);
    }
    for (const WordBoard::WordTile& tile : board.wordTiles) {
        // Tiles without a letter are exempt, since FormatTiles writes the filler for them whatever
        // their letter field holds.
        if (tile.hasLetter &&
            (tile.letter == kFieldSeparator || BoardText::IsSurrogate(tile.letter))) {
            return "board has a letter that a board file cannot hold";
        }
    }
    return PlayableFault(board);
}

// Writes three code units per tile in grid order: a used tile with the letter A becomes "11A" and
// an unused empty one "000". StorableFault has to pass first, because ToUtf8 gives an empty string
// when a conversion fails.
std::string FormatTiles(const std::vector<WordBoard::WordTile>& tiles) {
    std::u16string text;
    text.reserve(tiles.size() * 3);
    for (const WordBoard::WordTile& tile : tiles) {
        text += tile.used ? kSetFlag : kClearFlag;
        text += tile.hasLetter ? kSetFlag : kClearFlag;
        text += tile.hasLetter ? tile.letter : char16_t{kNoLetter};
    }
    return ToUtf8(text);
}

// u8string holds char8_t, which std::string does not take directly, so the bytes are copied over.
// The generic form uses forward slashes, matching the parts appended to it.
std::string ApplicationDataPathText() {
    const std::u8string path = cny::Resources::ApplicationDataPath().generic_u8string();
    return std::string(path.begin(), path.end());
}

}  // namespace

// Fields are copied by name, so a field added to WordBoard stays at its default in the copy until
// it is listed here.
WordBoard WordBoard::Copy() const {
    WordBoard copy;
    copy.id = id;
    copy.size = size;
    copy.wordTiles = wordTiles;
    return copy;
}

namespace Utilities {

cny::Result<WordBoard> ParseBoardFile(std::string_view text) {
    using Board = cny::Result<WordBoard>;
    std::optional<std::u16string> decoded = BoardText::ToUtf16(text);
    if (!decoded) {
        return Board::Fail("board file is not UTF-8 text");
    }
    // The content and the fields split from it are views into decoded, which must therefore live
    // until the board has its own copies.
    std::u16string_view content = *decoded;
    if (!content.empty() && content.front() == kByteOrderMark) {
        content.remove_prefix(1);
    }
    const std::vector<std::u16string_view> fields = Split(content, kFieldSeparator);
    if (fields.size() != 4) {
        return Board::Fail(
            fmt::format("board file has {} fields where 4 are needed", fields.size()));
    }
    const std::optional<std::int32_t> size = ParseInt32(fields[1]);
    // Zero passes here and is refused later by PlayableFault, while a negative size has to stop
    // before ParseTiles squares it.
    if (!size || *size < 0) {
        return Board::Fail(
            fmt::format("board file has the size \"{}\", not a size", ToUtf8(fields[1])));
    }
    WordBoard board;
    board.id = ToUtf8(fields[0]);
    board.size = *size;
    // Two underscores in a row produce an empty word, which PlayableFault then refuses.
    for (const std::u16string_view word : Split(fields[2], kWordSeparator)) {
        board.words.push_back(ToUtf8(word));
    }
    cny::Result<std::vector<WordBoard::WordTile>> tiles = ParseTiles(fields[3], *size);
    if (!tiles) {
        return Board::Fail(tiles.error());
    }
    board.wordTiles = *std::move(tiles);
    if (std::optional<std::string> fault = PlayableFault(board)) {
        return Board::Fail(std::move(*fault));
    }
    return board;
}

cny::Result<std::optional<WordBoard>> LoadWordBoard(std::string_view directoryInResources,
                                                    std::string_view boardId) {
    const std::string resourcePath =
        NormaliseResourceDirectory(directoryInResources) + std::string(boardId);
    const std::optional<std::string> text = cny::Resources::LoadText(resourcePath);
    if (!text) {
        // A missing resource is a success that holds no board, so callers can tell it from a file
        // with faulty text, which is a failure.
        return std::optional<WordBoard>();
    }
    cny::Result<WordBoard> board = ParseBoardFile(*text);
    if (!board) {
        return cny::Result<std::optional<WordBoard>>::Fail(board.error());
    }
    return std::optional<WordBoard>(*std::move(board));
}

// Checks first and builds the text afterwards, so a refused board yields no partial text. Id
// "a_0", size 1, the word "A" and one used tile with that letter give "a_0,1,A,11A".
cny::Result<std::string> FormatBoardFile(const WordBoard& wordBoard) {
    if (std::optional<std::string> fault = StorableFault(wordBoard)) {
        return cny::Result<std::string>::Fail(std::move(*fault));
    }
    std::string words;
    for (size_t i = 0; i < wordBoard.words.size(); ++i) {
        words += (i == 0 ? "" : "_") + wordBoard.words[i];
    }
    return fmt::format("{},{},{},{}", wordBoard.id, wordBoard.size, words,
                       FormatTiles(wordBoard.wordTiles));
}

// The replacement runs over the finished id, so "New Year" with index 3 gives "New_Year_3".
// Categories that differ only in a space or an underscore share their ids.
std::string FormatBoardId(std::string_view category, std::int32_t index) {
    std::string id = cny::Log::Format("{0}_{1}", category, index);
    std::replace(id.begin(), id.end(), ' ', '_');
    return id;
}

// There is no return value, so the log entry is the caller's only sign that nothing was written.
void SaveWordBoard(const WordBoard&, std::string_view) {
    cny::Log::Error("Word boards can only be saved in the authoring editor.");
}

// The directory path already ends in a slash, so the id is appended directly. Resource paths in
// LoadWordBoard, by contrast, have no leading slash and no extension.
std::string GetBoardFileFullPath(std::string_view directoryInResources, std::string_view boardId) {
    return GetBoardFileDirectoryFullPath(directoryInResources) + std::string(boardId) + ".csv";
}

std::string GetBoardFileDirectoryFullPath(std::string_view directoryInResources) {
    return ApplicationDataPathText() + "/Resources" + FormatResourceDirectory(directoryInResources);
}

std::string FormatResourceDirectory(std::string_view directoryInResources) {
    std::string directory;
    if (directoryInResources.empty() || directoryInResources.front() != '/') {
        directory += '/';
    }
    directory += directoryInResources;
    // The directory is never empty at this point, so back() is valid. For an empty input the slash
    // added above serves as both the leading and the trailing one.
    if (directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

}  // namespace Utilities
