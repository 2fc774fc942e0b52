/*
 * Splits text into code points in one pass from left to right: the lead byte gives the length, the
 * following bytes are folded in, and the result is checked before it is stored. Each result views
 * the caller's text, so that text must outlive the results.
 */
#include "platform/backend/sdl/utf8.h"

namespace cny::sdl {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the sequence a lead byte starts, 0 for a byte that cannot lead.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 could lead only overlong forms of ASCII, so two-byte values need no check
    // later.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

}  // namespace

std::vector<CodePoint> DecodeUtf8(std::string_view text) {
    std::vector<CodePoint> points;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(lead);
        // Drops the length marker: 0xC3 keeps its low five bits, 3, and a following 0xA9 makes it
        // 0xE9.
        char32_t value = length == 1 ? lead : lead & (0xFF >> (length + 1));
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            value = (value << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        valid = valid && !(length == 3 && value < 0x800) && !(length == 4 && value < 0x10000) &&
                !(value >= 0xD800 && value <= 0xDFFF) && value <= 0x10FFFF;
        const std::size_t used = valid ? length : 1;
        points.push_back({valid ? value : kReplacement, text.substr(i, used)});
        i += used;
    }
    return points;
}

}  // namespace cny::sdl
