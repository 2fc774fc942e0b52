/*
 * Parses JSON text into a tree of JsonNode values and answers lookups on that tree. Parser makes
 * one forward pass with a shared position, at_, and a fault travels up as an empty optional or
 * false until the entry point sees it. ParseJson then yields nothing at all, while ReadJsonMembers
 * keeps the members read before the fault. Numbers stay as their source text and are converted
 * only when AsInt32 asks.
 */
#include "platform/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/std_compat.h"
#include "platform/utf8.h"

namespace cny {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Only `text` is folded, and only its ASCII letters, so the second argument must already be in
// lower case. Words of different length compare unequal.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCaseWord) {
    return std::equal(text.begin(), text.end(), lowerCaseWord.begin(), lowerCaseWord.end(),
                      [](char a, char b) {
                          return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
                      });
}

std::optional<std::int32_t> ToInt32(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    // Truncating before the range test lets 2147483647.9 through as 2147483647. The test itself is
    // needed because casting a double outside the target's range is undefined.
    const double truncated = std::trunc(value);
    if (truncated < std::numeric_limits<std::int32_t>::min() ||
        truncated > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(truncated);
}

// Tries an exact integer first, then a decimal number cut toward zero: "12.7" stops the integer
// parse at the point and gives 12 by the second route. "3000000000" overflows the first and is
// refused by ToInt32 in the second. Both routes must use up the whole text.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    const char* end = text.data() + text.size();
    std::int32_t whole = 0;
    if (auto [at, error] = std::from_chars(text.data(), end, whole);
        error == std::errc() && at == end) {
        return whole;
    }
    double number = 0;
    if (auto [at, error] = compat::from_chars(text.data(), end, number);
        error == std::errc() && at == end) {
        return ToInt32(number);
    }
    return std::nullopt;
}

// JSON's number form: a digit, or "-" and a digit, first, and a decimal number throughout (one
// too large for a double still counts as a number).
bool IsNumberText(std::string_view text) {
    // The digit test turns away forms such as "inf", "nan", ".5" and "+5" before the number parser
    // sees them.
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') {
        return false;
    }
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = compat::from_chars(text.data(), end, number);
    return stop == end && error != std::errc::invalid_argument;
}

// Recursive descent over the text; every Read* leaves `at` after what it read.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<JsonNode> ReadDocument() {
        SkipByteOrderMark();
        std::optional<JsonNode> value = ReadValue(0);
        SkipWhitespace();
        // Only whitespace may follow the value, so "{} x" is refused as a whole.
        if (!value || at_ != text_.size()) {
            return std::nullopt;
        }
        return value;
    }

    // The members of a document that is one object, up to the first fault.
    JsonMembers ReadDocumentMembers() {
        JsonMembers read;
        SkipByteOrderMark();
        if (!Consume('{')) {
            return read;
        }
        // Members are written straight into the result, so those read before a fault remain there;
        // text after the closing brace clears only `whole`.
        read.whole = ReadMembers(0, read.members);
        SkipWhitespace();
        read.whole = read.whole && at_ == text_.size();
        return read;
    }

private:
    void SkipByteOrderMark() {
        if (text_.starts_with(kByteOrderMark)) {
            at_ = kByteOrderMark.size();
        }
    }

    std::optional<JsonNode> ReadValue(int depth) {
        // Bounds the recursion so that deeply nested text cannot exhaust the stack. The outermost
        // value has depth 0 and each object or array adds one; the limit applies to plain values
        // inside them as well.
        if (depth >= kMaximumJsonDepth) {
            return std::nullopt;
        }
        SkipWhitespace();
        if (at_ >= text_.size()) {
            return std::nullopt;
        }
        switch (text_[at_]) {
            case '{':
                return ReadObject(depth);
            case '[':
                return ReadArray(depth);
            case '"': {
                std::optional<std::string> text = ReadString();
                return text ? std::optional(JsonNode::String(std::move(*text))) : std::nullopt;
            }
            default:
                return ReadBareWord();
        }
    }

    std::optional<JsonNode> ReadObject(int depth) {
        ++at_;  // '{'
        std::vector<JsonNode::Member> members;
        if (!ReadMembers(depth, members)) {
            return std::nullopt;
        }
        return JsonNode::Object(std::move(members));
    }

    // The members after an object's '{' and its closing '}'; false at a fault, with the members
    // before it in `members`.
    bool ReadMembers(int depth, std::vector<JsonNode::Member>& members) {
        // The empty object is settled here because the loop insists on a key. For the same reason
        // a trailing comma, as in {"a":1,}, is a fault.
        if (Consume('}')) {
            return true;
        }
        do {
            SkipWhitespace();
            // ReadString skips its first byte unseen, so the quote has to be checked here.
            if (at_ >= text_.size() || text_[at_] != '"') {
                return false;
            }
            std::optional<std::string> key = ReadString();
            if (!key || !Consume(':')) {
                return false;
            }
            std::optional<JsonNode> value = ReadValue(depth + 1);
            if (!value) {
                return false;
            }
            // Appended only once key and value are both complete. Repeated keys are all kept, in
            // order; FindMember decides which one counts.
            members.emplace_back(std::move(*key), std::move(*value));
        } while (Consume(','));
        return Consume('}');
    }

    std::optional<JsonNode> ReadArray(int depth) {
        ++at_;  // '['
        std::vector<JsonNode> elements;
        // Needed before the loop, which expects a value: in "[1,]" ReadValue meets the bracket,
        // finds an empty word and fails.
        if (Consume(']')) {
            return JsonNode::Array(std::move(elements));
        }
        do {
            std::optional<JsonNode> value = ReadValue(depth + 1);
            if (!value) {
                return std::nullopt;
            }
            elements.push_back(std::move(*value));
        } while (Consume(','));
        return Consume(']') ? std::optional(JsonNode::Array(std::move(elements))) : std::nullopt;
    }

    // Every byte up to the closing quote is taken as it is, control characters included.
    std::optional<std::string> ReadString() {
        ++at_;  // opening quote
        std::string out;
        while (at_ < text_.size()) {
            // Bytes outside ASCII pass through unchanged, since neither the quote nor the
            // backslash occurs inside a UTF-8 multi-byte sequence.
            const char c = text_[at_++];
            if (c == '"') {
                return out;
            }
            if (c != '\\') {
                out += c;
            } else if (!ReadEscape(out)) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    bool ReadEscape(std::string& out) {
        if (at_ >= text_.size()) {
            return false;
        }
        const char c = text_[at_++];
        switch (c) {
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                return ReadUnicodeEscape(out);
            default:  // \" \\ \/, and any other character stands for itself
                out += c;
                return true;
        }
    }

    // \uXXXX, joining a surrogate pair written as two escapes; a lone half becomes U+FFFD.
    bool ReadUnicodeEscape(std::string& out) {
        std::optional<char32_t> unit = ReadHexUnit();
        if (!unit) {
            return false;
        }
        char32_t code = *unit;
        if (code >= 0xD800 && code <= 0xDBFF && text_.substr(at_).starts_with("\\u")) {
            const std::size_t pairStart = at_;
            at_ += 2;
            std::optional<char32_t> low = ReadHexUnit();
            if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                // Each half carries ten bits: for D83D and DE00 this is 0x10000 + 0xF400 + 0x200 =
                // 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
            } else {
                at_ = pairStart;  // not a pair: the next escape is read on its own
            }
        }
        utf8::Append(out, code >= 0xD800 && code <= 0xDFFF ? utf8::kReplacementCharacter : code);
        return true;
    }

    std::optional<char32_t> ReadHexUnit() {
        // at_ never passes the end of the text, so this subtraction cannot wrap around.
        if (text_.size() - at_ < 4) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        const char* begin = text_.data() + at_;
        auto [end, error] = std::from_chars(begin, begin + 4, value, 16);
        // from_chars stops quietly at the first character that is not a hex digit, so "12G4" is
        // caught only by comparing `end`.
        if (error != std::errc() || end != begin + 4) {
            return std::nullopt;
        }
        at_ += 4;
        return static_cast<char32_t>(value);
    }

    // Numbers and the words true, false and null, in any letter case.
    std::optional<JsonNode> ReadBareWord() {
        const std::size_t start = at_;
        // Takes the longest run of word characters and judges it as a whole, so "truex" is refused
        // instead of being read as true with a rest. Any other character gives an empty word,
        // which matches nothing below.
        while (at_ < text_.size() && IsWordCharacter(text_[at_])) {
            ++at_;
        }
        const std::string_view word = text_.substr(start, at_ - start);
        if (EqualsIgnoringCase(word, "true") || EqualsIgnoringCase(word, "false")) {
            return JsonNode::Boolean(EqualsIgnoringCase(word, "true"));
        }
        if (EqualsIgnoringCase(word, "null")) {
            return JsonNode();
        }
        if (IsNumberText(word)) {
            // Keeping the text avoids rounding long numbers through a double.
            return JsonNode::Number(std::string(word));
        }
        return std::nullopt;
    }

    static bool IsWordCharacter(char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '-' || c == '+' || c == '.';
    }

    // Skips whitespace before the expected character, not after it. On a mismatch the whitespace
    // stays skipped, but the character is left for the next read.
    bool Consume(char expected) {
        SkipWhitespace();
        if (at_ < text_.size() && text_[at_] == expected) {
            ++at_;
            return true;
        }
        return false;
    }

    void SkipWhitespace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

JsonNode JsonNode::Boolean(bool value) {
    JsonNode node;
    node.kind_ = Kind::Boolean;
    node.boolean_ = value;
    return node;
}

JsonNode JsonNode::Number(std::string text) {
    JsonNode node;
    node.kind_ = Kind::Number;
    node.text_ = std::move(text);
    return node;
}

JsonNode JsonNode::String(std::string text) {
    JsonNode node;
    node.kind_ = Kind::String;
    node.text_ = std::move(text);
    return node;
}

JsonNode JsonNode::Array(std::vector<JsonNode> elements) {
    JsonNode node;
    node.kind_ = Kind::Array;
    node.elements_ = std::move(elements);
    return node;
}

JsonNode JsonNode::Object(std::vector<Member> members) {
    JsonNode node;
    node.kind_ = Kind::Object;
    node.members_ = std::move(members);
    return node;
}

const JsonNode::Member* JsonNode::FindMember(std::string_view key) const {
    // Searching from the back makes the last of several equal keys win: {"a":1,"a":2} gives 2. A
    // node that is not an object has no members, so nothing is found.
    const auto found = std::find_if(members_.rbegin(), members_.rend(),
                                    [key](const Member& member) { return member.first == key; });
    return found == members_.rend() ? nullptr : &*found;
}

const JsonNode& JsonNode::operator[](std::string_view key) const {
    // An absent key yields the same default node that a JSON null is read as, so lookups can be
    // chained through missing levels without a check. Use Contains to tell an absent key from a
    // null one.
    static const JsonNode missing;
    const Member* member = FindMember(key);
    return member != nullptr ? member->second : missing;
}

bool JsonNode::Contains(std::string_view key) const {
    return FindMember(key) != nullptr;
}

// Strings that hold a number count too: "42" in quotes gives 42. Text that is no number, or one
// out of range, gives 0, the same as a real zero.
std::int32_t JsonNode::AsInt32() const {
    if (kind_ != Kind::Number && kind_ != Kind::String) {
        return 0;
    }
    return ParseInt32(text_).value_or(0);
}

// No conversion takes place: a number gives the empty string here, and its digits come from
// NumberText. The reference points into this node, or to the shared empty string.
const std::string& JsonNode::AsString() const {
    static const std::string empty;
    return kind_ == Kind::String ? text_ : empty;
}

const std::string& JsonNode::NumberText() const {
    static const std::string empty;
    return kind_ == Kind::Number ? text_ : empty;
}

// The parser only views `text`, but the nodes own their strings, so the result may outlive it.
std::optional<JsonNode> ParseJson(std::string_view text) {
    return Parser(text).ReadDocument();
}

JsonMembers ReadJsonMembers(std::string_view text) {
    return Parser(text).ReadDocumentMembers();
}

}  // namespace cny
