#pragma once
// The progress file's format: the writer of its text, and each board state written as the
// document's map and read back from it (the document's keys and their order are here, in
// saved_progress.cpp; the game manager's Save and LoadSave, also there, fill and read the whole
// document). The dialect is fixed by the files players already have: booleans are the words True
// and False, and strings are written without escapes (no string of the document holds a double
// quote or a backslash), which the platform's JSON reader (platform/json.h) reads back.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "puzzle/game_manager.h"

namespace cny {
class JsonNode;
}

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

// The board-state map of the document: its eight keys in the file's order.
JsonValue ConvertBoardStateToJson(const GameManager::BoardState& boardState);
// None when the node does not describe a board that can be played safely: arrays shorter than
// the board or its words, unknown tile states, tile letters that are not one character, hint
// letters outside the words; or one the file cannot hold again: an id, word or letter with a
// double quote or a backslash.
std::unique_ptr<GameManager::BoardState> CreateBoardStateFromJson(const cny::JsonNode& node);

}  // namespace Utilities
