/*
 * Runs a table of valid and malformed byte strings through the UTF-8 decoder, checking the decoded
 * values and that the bytes kept with them, joined in order, give back the input.
 */
#include "platform/backend/sdl/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace cny::sdl {
namespace {

TEST(Utf8, DecodesCodePointsAndReplacesMalformedBytesOneByOne) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    const Case cases[] = {
        {"", U""},
        {"Ab", U"Ab"},
        {"恭喜發財", U"恭喜發財"},
        {"\xF0\x9F\x8E\x89!", U"\U0001F389!"},    // four bytes
        {"a\xFFz", U"a\uFFFDz"},                  // a byte that cannot lead
        {"\xE6\x81", U"\uFFFD\uFFFD"},            // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
    };
    for (const Case& c : cases) {
        std::u32string decoded;
        std::string rejoined;
        // For the bytes C0 AF this collects two replacement characters, yet each carries its own
        // source byte, so the joined text still equals the input.
        for (const CodePoint& point : DecodeUtf8(c.text)) {
            decoded.push_back(point.value);
            rejoined.append(point.bytes);
        }
        EXPECT_EQ(decoded, c.expected) << c.text;
        EXPECT_EQ(rejoined, c.text) << "every byte belongs to one code point";
    }
}

}  // namespace
}  // namespace cny::sdl
