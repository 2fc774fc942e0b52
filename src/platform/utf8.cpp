/*
 * Turns UTF-8 bytes into code points and back, and tidies white space on top of that. DecodeAt
 * holds the strict rules: it takes the length from the lead byte, gathers the continuation bytes,
 * then rejects values that are not characters. Decode and CollapseWhiteSpace reach it through
 * ForEachCodePoint, which steps over a bad byte instead of stopping. No state is kept between
 * calls.
 */
#include "platform/utf8.h"

namespace cny::utf8 {
namespace {

// The length of the sequence a lead byte starts, 0 for a byte that cannot lead.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // C0 and C1 could only lead overlong two-byte forms, so refusing them here is why DecodeAt
    // checks overlong values for lengths 3 and 4 alone.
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

std::optional<char32_t> DecodeAt(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || text.size() - pos < length) {
        return std::nullopt;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E4 BD A0
    // gives 4, then 0x13D, then U+4F60.
    char32_t value = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[pos + k]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if ((length == 3 && value < 0x800) || (length == 4 && value < 0x10000) ||
        (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
        return std::nullopt;
    }
    pos += length;
    return value;
}

std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> points;
    ForEachCodePoint(text, [&points](const CodePoint& point) { points.push_back(point); });
    return points;
}

bool WrittenWithoutSpaces(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

std::string CollapseWhiteSpace(std::string_view text) {
    const auto white = [](char32_t c) {
        return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == U'\v' ||
               c == 0x3000;
    };
    std::string out;
    char32_t before = 0;  // the last character kept
    bool gap = false;     // white space since it
    ForEachCodePoint(text, [&](const CodePoint& point) {
        if (white(point.value)) {
            // White space only sets a flag, so a leading run is dropped and a trailing one is
            // never written.
            gap = !out.empty();
            return;
        }
        if (gap && !(WrittenWithoutSpaces(before) && WrittenWithoutSpaces(point.value))) {
            out += ' ';
        }
        gap = false;
        // The source bytes are copied, so a malformed byte stays as it was rather than becoming
        // U+FFFD.
        out.append(point.bytes);
        before = point.value;
    });
    return out;
}

void Append(std::string& out, char32_t value) {
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        // U+00E9 becomes C3 A9: the top bits 3 go in the lead, the low six, 0x29, in the
        // continuation.
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (value >> 18));
        out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

}  // namespace cny::utf8
