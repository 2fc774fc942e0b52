#pragma once
// The writer of the progress file's text. Its dialect is fixed by the files players already have:
// booleans are the words True and False, and strings are written without escapes (no string of
// the document holds a double quote or a backslash).
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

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

}  // namespace Utilities
