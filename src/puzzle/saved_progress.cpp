#include "puzzle/saved_progress.h"

#include <fmt/format.h>

#include <type_traits>

namespace Utilities {
namespace {

void Write(const JsonValue& value, std::string& out);

void WriteMap(const JsonValue::Map& map, std::string& out) {
    out += '{';
    for (std::size_t i = 0; i < map.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += '"';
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
                out += content;
                out += '"';
            } else if constexpr (std::is_same_v<Content, bool>) {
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
