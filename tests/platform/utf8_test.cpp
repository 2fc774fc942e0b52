/*
 * Checks two ways of reading UTF-8 against one table: `Decode`, which replaces malformed bytes and
 * carries on, and `DecodeAt`, which reads one code point at a position and refuses malformed
 * input. `Append` is checked by reading back what it wrote.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace cny::utf8 {
namespace {

struct Case {
    std::string text;
    std::u32string lenient;  // what Decode reads
    bool wellFormed;         // whether DecodeAt reads all of it
};

// Malformed input gives one U+FFFD per byte, not one per broken sequence: the two bytes of a cut
// character become two replacements.
const Case kCases[] = {
    {"", U"", true},
    {"Ab", U"Ab", true},
    {"恭喜發財", U"恭喜發財", true},
    {"\xF0\x9F\x8E\x89!", U"\U0001F389!", true},               // four bytes
    {"a\xFFz", U"a\uFFFDz", false},                            // a byte that cannot lead
    {"\xE6\x81", U"\uFFFD\uFFFD", false},                      // cut short
    {"\xC0\xAF", U"\uFFFD\uFFFD", false},                      // overlong '/'
    {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD", false},            // overlong in three bytes
    {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", false},            // a surrogate
    {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", false},  // past U+10FFFF
};

TEST(Utf8, DecodeReplacesMalformedBytesOneByOneAndKeepsEveryByte) {
    for (const Case& c : kCases) {
        std::u32string decoded;
        std::string rejoined;
        for (const CodePoint& point : Decode(c.text)) {
            decoded.push_back(point.value);
            // `bytes` holds the source bytes even where `value` is a replacement, so joining them
            // restores malformed text exactly.
            rejoined.append(point.bytes);
        }
        EXPECT_EQ(decoded, c.lenient) << c.text;
        EXPECT_EQ(rejoined, c.text) << "every byte belongs to one code point";
    }
}

TEST(Utf8, DecodeAtReadsWellFormedTextAndStopsWithoutMovingAtTheFirstFault) {
    for (const Case& c : kCases) {
        std::size_t pos = 0;
        std::u32string decoded;
        bool faulted = false;
        while (pos < c.text.size()) {
            const std::size_t before = pos;
            const std::optional<char32_t> value = DecodeAt(c.text, pos);
            if (!value) {
                // The position moves on success alone, so a caller can tell where the fault is.
                // Leaving the loop is needed, as another try would fail at the same place forever.
                EXPECT_EQ(pos, before) << c.text;
                faulted = true;
                break;
            }
            decoded.push_back(*value);
        }
        EXPECT_EQ(!faulted, c.wellFormed) << c.text;
        // For malformed text the strict reading ends early and has no replacements, so it can't be
        // compared with `lenient`.
        if (c.wellFormed) {
            EXPECT_EQ(decoded, c.lenient);
        }
    }
}

TEST(Utf8, AppendWritesWhatDecodeReadsBack) {
    // The values cover encodings of one to four bytes and the highest code point. A genuine U+FFFD
    // must come back as a value and not as a fault.
    for (char32_t value :
         {U'\0', U'A', U'\u00E9', U'\u6B61', U'\uFFFD', U'\U0001F389', U'\U0010FFFF'}) {
        std::string text;
        Append(text, value);
        std::size_t pos = 0;
        EXPECT_EQ(DecodeAt(text, pos), value);
        EXPECT_EQ(pos, text.size());
    }
}

}  // namespace
}  // namespace cny::utf8
