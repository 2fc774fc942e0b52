/*
 * Keeps the player's progress in one text file. Saving builds a JsonValue tree, writes it out as a
 * string and hands that to the engine's saves; loading parses the file and rebuilds each board,
 * leaving out a board whose parts do not agree. The writer escapes nothing, so a loaded board is
 * also checked for characters that would break the next save. Damaged input is copied aside first,
 * because a later save goes to the same path.
 */
#include "puzzle/saved_progress.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <type_traits>

#include "boards/board_text.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "puzzle/game_manager.h"

namespace Utilities {
namespace {

// Maps and lists call this for their members and it calls them back, so it has to be declared
// ahead of both.
void Write(const JsonValue& value, std::string& out);

void WriteMap(const JsonValue::Map& map, std::string& out) {
    out += '{';
    for (std::size_t i = 0; i < map.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += '"';
        // Keys go out unescaped, so a key must hold no quote or backslash.
        out += map[i].first;
        out += "\":";
        Write(map[i].second, out);
    }
    out += '}';
}

void WriteList(const JsonValue::List& list, std::string& out) {
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        Write(list[i], out);
    }
    out += ']';
}

// The branch is chosen at compile time from the type the variant holds; whatever is not a map,
// list, string or bool is printed bare by fmt.
void Write(const JsonValue& value, std::string& out) {
    std::visit(
        [&out](const auto& content) {
            using Content = std::decay_t<decltype(content)>;
            if constexpr (std::is_same_v<Content, JsonValue::Map>) {
                WriteMap(content, out);
            } else if constexpr (std::is_same_v<Content, JsonValue::List>) {
                WriteList(content, out);
            } else if constexpr (std::is_same_v<Content, std::string>) {
                out += '"';
                // A quote inside the text would end the string early, which is what
                // Utilities::Writable tests for.
                out += content;
                out += '"';
            } else if constexpr (std::is_same_v<Content, bool>) {
                // Bools need their own branch: fmt would print them in lower case, while the file
                // uses the capitalised words.
                out += content ? "True" : "False";
            } else {
                out += fmt::format("{}", content);
            }
        },
        value.content);
}

}  // namespace

std::string ConvertToJsonString(const JsonValue& value) {
    std::string out;
    Write(value, out);
    return out;
}

}  // namespace Utilities

namespace {

using BoardState = GameManager::BoardState;
using TileState = BoardState::TileState;
using Utilities::JsonValue;

// The whole text must be the number. from_chars takes no leading blank or plus sign, the end check
// refuses "12x", and empty text or a value beyond 32 bits comes back as an error. A minus sign is
// accepted, so ReadHintLetter tests for negatives itself.
std::optional<std::int32_t> ParseDecimal(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// "{0}{separator}{1}" with two decimal parts, split at the last separator.
std::optional<std::pair<std::string, std::int32_t>> SplitNameAndIndex(std::string_view text,
                                                                      char separator) {
    const std::size_t at = text.rfind(separator);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> index = ParseDecimal(text.substr(at + 1));
    if (!index) {
        return std::nullopt;
    }
    return std::pair(std::string(text.substr(0, at)), *index);
}

std::string LetterText(char16_t letter) {
    // Board letters are never halves of a character (the board reader refuses them).
    return BoardText::ToUtf8(std::u16string_view(&letter, 1)).value_or("\xEF\xBF\xBD");
}

// Refuses text that is empty, cannot be converted, or is longer than one UTF-16 unit. A character
// that needs a surrogate pair takes two units, so it cannot be a tile.
std::optional<char16_t> SingleLetter(const std::string& text) {
    const std::optional<std::u16string> letters = BoardText::ToUtf16(text);
    if (!letters || letters->size() != 1 || BoardText::IsSurrogate(letters->front())) {
        return std::nullopt;
    }
    return letters->front();
}

// The number is matched against the named states before the cast, so a file cannot bring in a
// state that other code has no case for.
std::optional<TileState> ReadTileState(std::int32_t value) {
    switch (value) {
        case static_cast<std::int32_t>(TileState::NotUsed):
        case static_cast<std::int32_t>(TileState::Found):
        case static_cast<std::int32_t>(TileState::UsedButNotFound):
            return static_cast<TileState>(value);
        default:
            return std::nullopt;
    }
}

// A hint letter "{word},{letter}" that lies inside the board's words.
std::optional<std::pair<std::int32_t, std::int32_t>> ReadHintLetter(
    const std::string& text, const std::vector<std::string>& words) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    // The split is at the first comma, so in "1,2,3" the letter part is "2,3", which ParseDecimal
    // refuses.
    const std::optional<std::int32_t> word = ParseDecimal(std::string_view(text).substr(0, comma));
    const std::optional<std::int32_t> letter =
        ParseDecimal(std::string_view(text).substr(comma + 1));
    if (!word || !letter || *word < 0 || static_cast<std::size_t>(*word) >= words.size() ||
        *letter < 0) {
        return std::nullopt;
    }
    const std::optional<std::u16string> letters = BoardText::ToUtf16(words[*word]);
    // The letter index counts UTF-16 units, not UTF-8 bytes. With the words CAT and DOG, "1,2"
    // gives the G, while "1,3" and "2,0" lie outside and are refused.
    if (!letters || static_cast<std::size_t>(*letter) >= letters->size()) {
        return std::nullopt;
    }
    return std::pair(*word, *letter);
}

}  // namespace

ProgressFile::ProgressFile(cny::Engine& engine) : engine_(engine) {
    const std::filesystem::path& folder = engine.DataFolder();
    // Without a data folder path_ stays empty; Write then does nothing and Read reports that there
    // is no progress.
    if (!folder.empty()) {
        path_ = folder / "save.dat";
    }
}

void ProgressFile::Write(const SavedProgress& progress) const {
    if (path_.empty()) {
        return;
    }
    JsonValue::List boardStates;
    for (const BoardState& state : progress.savedBoardStates) {
        boardStates.push_back(Utilities::ConvertBoardStateToJson(state));
    }
    JsonValue::List completedLevels(progress.completedLevels.begin(),
                                    progress.completedLevels.end());
    const JsonValue document = JsonValue::Map{
        {"currentHints", progress.currentHints},
        {"activeLevelCategory", progress.activeLevelCategory},
        {"activeLevelIndex", progress.activeLevelIndex},
        {"savedBoardStates", std::move(boardStates)},
        {"completedLevels", std::move(completedLevels)},
    };
    engine_.saves().Save(path_, Utilities::ConvertToJsonString(document));
}

cny::Result<std::optional<SavedProgress>> ProgressFile::Read() const {
    using Read = cny::Result<std::optional<SavedProgress>>;
    // A save still waiting to be written must reach the disk first, or the read below would see
    // older progress.
    engine_.saves().Flush();
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be examined counts as no file.
    // That is a success holding an empty optional, which callers can tell apart from the failure
    // returned for an unreadable file.
    if (path_.empty() || !std::filesystem::exists(path_, error)) {
        return std::optional<SavedProgress>();
    }
    const std::optional<std::string> text = cny::ReadTextFile(path_);
    const std::optional<cny::JsonNode> document = text ? cny::ParseJson(*text) : std::nullopt;
    if (!document || !document->IsObject()) {
        cny::Log::Warning(
            "[GameManager] The progress file could not be read; starting without it.");
        KeepCopy();
        return Read::Fail("unreadable");
    }
    SavedProgress progress;
    progress.currentHints = (*document)["currentHints"].AsInt32();
    bool droppedBoardState = false;
    for (const cny::JsonNode& node : (*document)["savedBoardStates"].Elements()) {
        if (std::unique_ptr<BoardState> state = Utilities::CreateBoardStateFromJson(node)) {
            progress.savedBoardStates.push_back(std::move(*state));
        } else {
            cny::Log::Warning(
                "[GameManager] The saved board \"{0}\" does not fit its own sizes and is left out.",
                node["wordBoardId"].AsString());
            droppedBoardState = true;
        }
    }
    // Copied once after the loop, however many boards were dropped: the next save is built from
    // the boards that remain and would lose the others.
    if (droppedBoardState) {
        KeepCopy();
    }
    progress.activeLevelCategory = (*document)["activeLevelCategory"].AsString();
    progress.activeLevelIndex = (*document)["activeLevelIndex"].AsInt32();
    for (const cny::JsonNode& entry : (*document)["completedLevels"].Elements()) {
        // An entry of another kind is skipped without a warning and without keeping a copy.
        if (entry.kind() == cny::JsonNode::Kind::String) {
            progress.completedLevels.push_back(entry.AsString());
        }
    }
    return std::optional<SavedProgress>(std::move(progress));
}

void ProgressFile::KeepCopy() const {
    // A failed copy is only logged, so loading goes on either way.
    if (const std::error_code error = cny::KeepDamagedCopy(path_)) {
        cny::Log::Warning("[GameManager] Could not keep a copy of the progress file: {0}",
                          error.message());
    }
}

// The name may itself hold the separator, as the last one splits: "a;b;3" gives "a;b" and 3. An
// entry with no separator or no whole number after it gives nothing.
std::optional<std::pair<std::string, std::int32_t>> Utilities::CompletedLevelOf(
    std::string_view entry) {
    return SplitNameAndIndex(entry, ';');
}

// True when the text holds neither a quote nor a backslash, the two characters the unescaped
// writer cannot put inside a string.
bool Utilities::Writable(std::string_view text) {
    return text.find_first_of("\"\\") == std::string_view::npos;
}

JsonValue Utilities::ConvertBoardStateToJson(const BoardState& boardState) {
    JsonValue::List words(boardState.words.begin(), boardState.words.end());
    JsonValue::List foundWords;
    for (const bool found : boardState.foundWords) {
        foundWords.emplace_back(found);
    }
    JsonValue::List tileStates;
    for (const TileState state : boardState.tileStates) {
        // States are stored as their enum numbers, so renumbering TileState would change the
        // meaning of existing saves.
        tileStates.emplace_back(static_cast<std::int32_t>(state));
    }
    JsonValue::List tileLetters;
    for (const char16_t letter : boardState.tileLetters) {
        tileLetters.emplace_back(LetterText(letter));
    }
    JsonValue::List hintLetters;
    for (const auto& [word, letter] : boardState.hintLettersShown) {
        hintLetters.emplace_back(cny::Log::Format("{0},{1}", word, letter));
    }
    return JsonValue::Map{
        {"wordBoardId", boardState.wordBoardId},     {"wordBoardSize", boardState.wordBoardSize},
        {"nextHintIndex", boardState.nextHintIndex}, {"words", std::move(words)},
        {"foundWords", std::move(foundWords)},       {"tileStates", std::move(tileStates)},
        {"tileLetters", std::move(tileLetters)},     {"hintLetters", std::move(hintLetters)},
    };
}

// Returns null for a board that cannot be used as a whole; one bad tile or hint is enough, since
// nothing is repaired.
std::unique_ptr<BoardState> Utilities::CreateBoardStateFromJson(const cny::JsonNode& node) {
    auto state = std::make_unique<BoardState>();
    state->wordBoardId = node["wordBoardId"].AsString();
    state->wordBoardSize = node["wordBoardSize"].AsInt32();
    state->nextHintIndex = node["nextHintIndex"].AsInt32();
    for (const cny::JsonNode& word : node["words"].Elements()) {
        state->words.push_back(word.AsString());
    }
    for (const cny::JsonNode& found : node["foundWords"].Elements()) {
        state->foundWords.push_back(found.AsBool());
    }
    for (const cny::JsonNode& tile : node["tileStates"].Elements()) {
        const std::optional<TileState> tileState = ReadTileState(tile.AsInt32());
        if (!tileState) {
            return nullptr;
        }
        state->tileStates.push_back(*tileState);
    }
    for (const cny::JsonNode& letter : node["tileLetters"].Elements()) {
        const std::optional<char16_t> tileLetter = SingleLetter(letter.AsString());
        if (!tileLetter) {
            return nullptr;
        }
        state->tileLetters.push_back(*tileLetter);
    }
    for (const cny::JsonNode& hint : node["hintLetters"].Elements()) {
        // Hints are checked against the words, so the words have to be read before this loop.
        const auto pair = ReadHintLetter(hint.AsString(), state->words);
        if (!pair) {
            return nullptr;
        }
        state->hintLettersShown.push_back(*pair);
    }

    // Counted in 64 bits: a size near the 32-bit limit squared must not wrap around where
    // std::size_t has 32 bits (the browser build), and pass for a small board.
    const std::int64_t size = state->wordBoardSize;
    // A size of 5 asks for 25 tiles. A negative size gives 0 here, which any list satisfies, so
    // the sign is tested separately below.
    const std::int64_t tileCount = std::max<std::int64_t>(size, 0) * size;
    const auto holds = [tileCount](std::size_t count) {
        return static_cast<std::int64_t>(count) >= tileCount;
    };
    // These texts are written back unescaped by the next save. Hint letters need no such test,
    // being rebuilt from two numbers.
    const bool writable =
        Writable(state->wordBoardId) &&
        std::all_of(state->words.begin(), state->words.end(), Writable) &&
        std::none_of(state->tileLetters.begin(), state->tileLetters.end(),
                     [](char16_t letter) { return letter == u'"' || letter == u'\\'; });
    // Lists may be longer than needed but not shorter, so indexing by cell or by word stays in
    // range. The hint index must name a word, so three words allow 0 to 2; 0 is also let through
    // for a board without words.
    const bool fits = writable && size >= 0 && holds(state->tileStates.size()) &&
                      holds(state->tileLetters.size()) &&
                      state->foundWords.size() >= state->words.size() &&
                      state->nextHintIndex >= 0 &&
                      (state->nextHintIndex == 0 ||
                       static_cast<std::size_t>(state->nextHintIndex) < state->words.size());
    return fits ? std::move(state) : nullptr;
}
