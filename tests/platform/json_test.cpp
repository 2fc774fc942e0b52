/*
 * Checks the JSON reader on well-formed, odd and broken text. Most tests pass a short document
 * through MustParse and read the resulting tree by key, element or typed getter. The getters give
 * an empty or zero default when the kind does not fit, while ParseJson gives no value at all for
 * text it refuses. ReadJsonMembers is the forgiving way in: it keeps the members before a fault,
 * and the last test holds its verdict against that of ParseJson.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;
using cny::JsonNode;
using cny::ParseJson;

// A refused text fails the test here but does not end it. The caller then gets a default node
// instead of reading an empty optional.
JsonNode MustParse(std::string_view text) {
    std::optional<JsonNode> node = ParseJson(text);
    EXPECT_TRUE(node.has_value()) << text;
    return node.value_or(JsonNode());
}

// The literal ends in sv, which carries its length, so the U+0000 inside it reaches the parser. As
// a plain C string the text would stop there.
TEST(JsonReader, ReadsTheProgressDialectWithItsCapitalisedBooleansAndRawStrings) {
    // As the progress writer makes it: one line, True/False, a raw U+0000 and a raw tab in strings.
    const JsonNode document = MustParse(
        "{\"n\":-12,\"flags\":[True,False,TRUE,false],\"letters\":[\"新\",\"\0\",\"a\tb\"],"
        "\"nested\":{\"empty\":[],\"none\":{}}}"sv);
    ASSERT_TRUE(document.IsObject());
    EXPECT_EQ(document["n"].AsInt32(), -12);

    const auto& flags = document["flags"].Elements();
    ASSERT_EQ(flags.size(), 4u);
    EXPECT_TRUE(flags[0].AsBool());
    EXPECT_FALSE(flags[1].AsBool());
    EXPECT_TRUE(flags[2].AsBool());
    EXPECT_FALSE(flags[3].AsBool());
    // False and a missing value both read as false, so the kind is checked to show that a boolean
    // was really read.
    EXPECT_EQ(flags[1].kind(), JsonNode::Kind::Boolean);

    const auto& letters = document["letters"].Elements();
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[0].AsString(), "新");
    // Built from a count and a character, because the literal "\0" would turn into an empty
    // string.
    EXPECT_EQ(letters[1].AsString(), std::string(1, '\0'));
    EXPECT_EQ(letters[2].AsString(), "a\tb");

    EXPECT_EQ(document["nested"]["empty"].kind(), JsonNode::Kind::Array);
    EXPECT_TRUE(document["nested"]["empty"].Elements().empty());
    EXPECT_TRUE(document["nested"]["none"].IsObject());
}

TEST(JsonReader, KeepsMembersInDocumentOrderAndTheLastOfARepeatedKeyWins) {
    const JsonNode document = MustParse(R"({"b":1,"a":2,"b":3})");
    // Both "b" members stay in the list; the lookup by key is what prefers the last, so it gives 3
    // and not 1.
    ASSERT_EQ(document.Members().size(), 3u);
    EXPECT_EQ(document.Members()[0].first, "b");
    EXPECT_EQ(document.Members()[1].first, "a");
    EXPECT_EQ(document["b"].AsInt32(), 3);
}

TEST(JsonReader, UnderstandsStandardEscapes) {
    const JsonNode document = MustParse(
        R"(["\"q\" \\ \/", "\n\t\r\b\f", "\u00e9\u65B0", "\ud83c\udf8a", "\ud800x", "\u0000"])");
    const auto& strings = document.Elements();
    ASSERT_EQ(strings.size(), 6u);
    EXPECT_EQ(strings[0].AsString(), "\"q\" \\ /");
    EXPECT_EQ(strings[1].AsString(), "\n\t\r\b\f");
    EXPECT_EQ(strings[2].AsString(), "é新");
    // The halves join as 0x10000 + 0x3C × 0x400 + 0x38A = U+1F38A.
    EXPECT_EQ(strings[3].AsString(), "🎊") << "a surrogate pair is one character";
    // The bytes EF BF BD are U+FFFD in UTF-8. The x after the lone half must survive as a
    // character of its own.
    EXPECT_EQ(strings[4].AsString(), "\xEF\xBF\xBDx") << "a lone half is the replacement";
    EXPECT_EQ(strings[5].AsString(), std::string(1, '\0'));
}

TEST(JsonReader, AllowsWhitespaceAndAByteOrderMarkAroundTokens) {
    const JsonNode document = MustParse("\xEF\xBB\xBF { \"a\" :\n[ 1 ,\t2 ] , \"b\" : null }\r\n");
    ASSERT_EQ(document["a"].Elements().size(), 2u);
    EXPECT_EQ(document["a"].Elements()[1].AsInt32(), 2);
    // Contains tells a member that is null from one that is absent, which the typed getters alone
    // would not.
    EXPECT_TRUE(document.Contains("b"));
    EXPECT_EQ(document["b"].kind(), JsonNode::Kind::Null);
}

TEST(JsonReader, MissingMembersAndOtherKindsGiveEmptyDefaults) {
    const JsonNode document = MustParse(R"({"text":"x","number":7,"list":[1],"flag":true})");
    // Looking up an absent key gives a node that can be read and indexed further, so callers can
    // chain lookups without testing each step.
    const JsonNode& missing = document["absent"];
    EXPECT_FALSE(document.Contains("absent"));
    EXPECT_EQ(missing.AsInt32(), 0);
    EXPECT_EQ(missing.AsString(), "");
    EXPECT_TRUE(missing.Elements().empty());
    EXPECT_FALSE(missing.AsBool());
    EXPECT_EQ(missing["deeper"].AsInt32(), 0) << "a missing member has no members either";

    EXPECT_EQ(document["number"].AsString(), "") << "a number is not a string";
    EXPECT_TRUE(document["text"].Elements().empty());
    EXPECT_FALSE(document["number"].AsBool());
    EXPECT_EQ(document["flag"].AsInt32(), 0);
    EXPECT_EQ(document["list"]["text"].AsString(), "") << "an array has no members";
}

// Fractions are cut towards zero, so 2.9 gives 2 and -2.9 gives -2. A value that does not fit
// gives 0 and is not clamped: 2147483648 is one past the largest 32-bit integer. Text counts only
// if all of it is a number, so "12abc" and " 3" give 0, and True gives 0, not 1. The smallest
// integer is written as a subtraction because 2147483648 is no int literal.
TEST(JsonReader, ReadsIntegersFromNumbersAndNumericTextAndZeroFromAnythingElse) {
    struct Case {
        std::string_view value;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"42", 42},
        {"-7", -7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},  // beyond 32 bits
        {"2.9", 2},
        {"-2.9", -2},
        {"1e3", 1000},
        {"1e400", 0},
        {"\"15\"", 15},
        {"\"abc\"", 0},
        {"\"12abc\"", 0},
        {"\" 3\"", 0},
        {"\"\"", 0},
        {"\"inf\"", 0},
        {"True", 0},
        {"null", 0},
        {"[1]", 0},
    };
    for (const Case& c : cases) {
        // Each value is put into an object as it stands, so 2.9 is read from {"v":2.9}. Texts in
        // the table bring their own quotes.
        const JsonNode document = MustParse("{\"v\":" + std::string(c.value) + "}");
        EXPECT_EQ(document["v"].AsInt32(), c.expected) << c.value;
    }
}

// Besides cut-off and ill-separated text, the list holds forms that C's strtod would accept but
// JSON does not: inf, nan, +1 and .5. "{} {}" and "{}x" begin with a whole value and are refused
// for what follows it.
TEST(JsonReader, RefusesTextThatIsNotExactlyOneValue) {
    const std::string_view broken[] = {
        "",
        "   ",
        "{",
        R"({"a":1)",
        R"({"a" 1})",
        R"({a:1})",
        R"({"a":1,})",
        "[1,]",
        "[1 2]",
        R"(["unterminated])",
        R"(["escape at end\)",
        R"(["\u12"])",
        R"(["\uZZZZ"])",
        "{} {}",
        "{}x",
        "tru",
        "yes",
        "inf",
        "-inf",
        "nan",
        "+1",
        ".5",
        "\x01",
    };
    for (const std::string_view text : broken) {
        EXPECT_FALSE(ParseJson(text).has_value()) << text;
    }
}

TEST(JsonReader, RefusesNestingDeeperThanItsLimitInsteadOfExhaustingTheStack) {
    // Opens and closes the given number of arrays, so a depth of 2 gives [[]].
    const auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '[') +
               std::string(static_cast<std::size_t>(depth), ']');
    };
    // The limit itself is still allowed; one level more is not.
    EXPECT_TRUE(ParseJson(nested(cny::kMaximumJsonDepth)).has_value());
    EXPECT_FALSE(ParseJson(nested(cny::kMaximumJsonDepth + 1)).has_value());
    // With this many open brackets, the reader has to give up at its limit instead of going one
    // call deeper for each.
    EXPECT_FALSE(ParseJson(std::string(100000, '[')).has_value());
}

// A damaged object still gives every member before the damage, and says it is not whole.
TEST(JsonReader, ReadsTheMembersOfAnObjectUpToItsFirstFault) {
    struct Case {
        const char* text;
        // Only members whose value was read to its end count: in {"a": 1, "b": [2 the list is
        // never closed, so "b" is left out.
        std::vector<std::string> keys;
        bool whole;
    };
    const Case cases[] = {
        {R"({"a": 1, "b": [2]})", {"a", "b"}, true},
        {"\xEF\xBB\xBF {}", {}, true},
        {R"({"a": 1, "b": [2)", {"a"}, false},
        {R"({"a": 1, "b": )", {"a"}, false},
        {R"({"a": 1} x)", {"a"}, false},
        {R"({"a": 1 "b": 2})", {"a"}, false},
        {R"([1, 2])", {}, false},
        {"", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const cny::JsonMembers read = cny::ReadJsonMembers(c.text);
        std::vector<std::string> keys;
        for (const auto& member : read.members) {
            keys.push_back(member.first);
        }
        EXPECT_EQ(keys, c.keys);
        // Text after the closing brace also makes the object not whole, although its members were
        // all read.
        EXPECT_EQ(read.whole, c.whole);
        const std::optional<cny::JsonNode> document = ParseJson(c.text);
        // [1, 2] parses but is no object, so the kind has to be checked too for the two readers to
        // agree.
        EXPECT_EQ(read.whole, document && document->IsObject());
    }
}

}  // namespace
