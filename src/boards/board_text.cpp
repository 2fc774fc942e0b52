/*
 * Converts between UTF-8 and UTF-16 in one pass each way, splitting or joining surrogate pairs,
 * and gives up without a partial result at the first thing it cannot convert.
 */
#include "boards/board_text.h"

#include <cstdint>

#include "platform/utf8.h"

namespace BoardText {

std::optional<std::u16string> ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        const std::optional<char32_t> value = cny::utf8::DecodeAt(utf8, pos);
        if (!value) {
            return std::nullopt;
        }
        if (*value < 0x10000) {
            out += static_cast<char16_t>(*value);
        } else {
            // A character past 0xFFFF becomes two units of ten bits each: U+1F600 leaves offset
            // 0xF600, giving 0xD83D and then 0xDE00.
            const char32_t offset = *value - 0x10000;
            out += static_cast<char16_t>(0xD800 + (offset >> 10));
            out += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        }
    }
    return out;
}

std::optional<std::string> ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size() * 3);
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (!IsSurrogate(unit)) {
            cny::utf8::Append(out, unit);
            continue;
        }
        // The unit is already known to be a surrogate, so being below 0xDC00 makes it a first
        // half; one that ends the text has no partner and fails.
        const bool pairs = unit < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
                           utf16[i + 1] <= 0xDFFF;
        if (!pairs) {
            return std::nullopt;
        }
        cny::utf8::Append(out,
                          0x10000 + ((char32_t{unit} - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
        ++i;
    }
    return out;
}

std::string LetterToUtf8(char16_t letter) {
    return ToUtf8(std::u16string_view(&letter, 1)).value_or(std::string());
}

}  // namespace BoardText
