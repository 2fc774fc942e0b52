#pragma once
// A small JSON reader for the app's own files. Besides standard JSON it reads what the app's own
// writer produces: the words True/False/Null in any letter case, and strings holding raw control
// characters (U+0000 included), since that writer never escapes. Standard escapes are understood
// too. Accessors never fail: a missing member or a value of another kind gives an empty default.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cny {

class JsonNode {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    using Member = std::pair<std::string, JsonNode>;

    JsonNode() = default;
    static JsonNode Boolean(bool value);
    static JsonNode Number(std::string text);
    static JsonNode String(std::string text);
    static JsonNode Array(std::vector<JsonNode> elements);
    static JsonNode Object(std::vector<Member> members);

    Kind kind() const { return kind_; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // The member named `key` (the last one when a key repeats); a null node when there is none or
    // this is not an object.
    const JsonNode& operator[](std::string_view key) const;
    bool Contains(std::string_view key) const;
    // Array elements; empty for every other kind.
    const std::vector<JsonNode>& Elements() const { return elements_; }
    // Object members in document order; empty for every other kind.
    const std::vector<Member>& Members() const { return members_; }

    // A number, or a string holding one, that fits 32 bits (fractions cut towards zero); 0 for
    // anything else.
    std::int32_t AsInt32() const;
    // The text of a string; "" for every other kind.
    const std::string& AsString() const;
    // A number as written; "" for every other kind.
    const std::string& NumberText() const;
    // The value of a boolean; false for every other kind.
    bool AsBool() const { return kind_ == Kind::Boolean && boolean_; }

private:
    const Member* FindMember(std::string_view key) const;

    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    std::string text_;  // string contents, or a number as written
    std::vector<JsonNode> elements_;
    std::vector<Member> members_;
};

// The value of a whole document (whitespace and a UTF-8 byte-order mark around it allowed); none
// when the text is not exactly one value or nests deeper than kMaximumJsonDepth.
std::optional<JsonNode> ParseJson(std::string_view text);

inline constexpr int kMaximumJsonDepth = 128;

// The members of a document meant to be one object, read in order up to the first fault, so that
// a damaged file still gives what lies before the damage.
struct JsonMembers {
    std::vector<JsonNode::Member> members;
    // True when the text is exactly one object, as ParseJson reads it.
    bool whole = false;
};
JsonMembers ReadJsonMembers(std::string_view text);

}  // namespace cny
