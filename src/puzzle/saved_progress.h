#pragma once
// The progress file: where it is, its document as a record (SavedProgress), and its reader and
// writer (ProgressFile); the document's keys and their order are in saved_progress.cpp. The
// game manager makes the record from its state and takes its state from the record. The dialect
// is fixed by the files players already have: booleans are the words True and False, and strings
// are written without escapes (no string of the document holds a double quote or a backslash),
// which the platform's JSON reader (platform/json.h) reads back.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/result.h"
#include "puzzle/game_manager.h"

namespace cny {
class Engine;
class JsonNode;
}  // namespace cny

// What a progress file says, in the document's order.
struct SavedProgress {
    std::int32_t currentHints = 0;
    std::string activeLevelCategory;  // empty with no level open
    std::int32_t activeLevelIndex = -1;
    std::vector<GameManager::BoardState> savedBoardStates;
    // Each done level as written, "category;index" (CompletedLevelOf reads one); an entry that
    // names no level of the catalogue is kept as it stands when the writer can write it again
    // (Writable).
    std::vector<std::string> completedLevels;
};

// The progress file of a run: save.dat in the data folder.
class ProgressFile {
public:
    explicit ProgressFile(cny::Engine& engine);

    // None when the run has no data folder: progress then lasts for the run only, and is never
    // written where a path built on an empty folder would lead (the root, or the current folder).
    const std::filesystem::path& Path() const { return path_; }

    // Handed to the engine's saves, which write it whole.
    void Write(const SavedProgress& progress) const;
    // Waits for writes under way. None when there is no file. A file that is no progress document
    // fails, and one holding board states that cannot be played gives the rest; either way a
    // copy of it as read is kept beside it, before a later save replaces what could not be used.
    cny::Result<std::optional<SavedProgress>> Read() const;

private:
    void KeepCopy() const;

    cny::Engine& engine_;
    std::filesystem::path path_;
};

namespace Utilities {

// One value of the document: a map with keys in insertion order, a list, a string, an integer or
// a boolean.
struct JsonValue {
    using Map = std::vector<std::pair<std::string, JsonValue>>;
    using List = std::vector<JsonValue>;

    JsonValue(Map map) : content(std::move(map)) {}
    JsonValue(List list) : content(std::move(list)) {}
    JsonValue(std::string text) : content(std::move(text)) {}
    JsonValue(const char* text) : content(std::string(text)) {}
    JsonValue(std::int32_t number) : content(std::int64_t{number}) {}
    JsonValue(std::int64_t number) : content(number) {}
    JsonValue(bool value) : content(value) {}

    std::variant<Map, List, std::string, std::int64_t, bool> content;
};

std::string ConvertToJsonString(const JsonValue& value);

// The level a completed-level entry names; none for an entry that is not "name;index".
std::optional<std::pair<std::string, std::int32_t>> CompletedLevelOf(std::string_view entry);
// The writer puts strings out without escapes, so text holding a double quote or a backslash
// would break the file.
bool Writable(std::string_view text);

// The board-state map of the document: its eight keys in the file's order.
JsonValue ConvertBoardStateToJson(const GameManager::BoardState& boardState);
// None when the node does not describe a board that can be played safely: arrays shorter than
// the board or its words, unknown tile states, tile letters that are not one character, hint
// letters outside the words; or one the file cannot hold again: an id, word or letter with a
// double quote or a backslash.
std::unique_ptr<GameManager::BoardState> CreateBoardStateFromJson(const cny::JsonNode& node);

}  // namespace Utilities
