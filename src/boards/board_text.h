#pragma once
// Board letters are single UTF-16 code units while all other text is UTF-8, so words and board
// files pass through these conversions. Both reject what they cannot represent faithfully instead
// of guessing: malformed UTF-8 in, unpaired surrogates out.
#include <optional>
#include <string>
#include <string_view>

namespace BoardText {

// None when the bytes are not well-formed UTF-8.
std::optional<std::u16string> ToUtf16(std::string_view utf8);
// None when the text holds an unpaired surrogate.
std::optional<std::string> ToUtf8(std::u16string_view utf16);

// One board letter as UTF-8; a lone surrogate half cannot be written and reads as nothing.
std::string LetterToUtf8(char16_t letter);

// True for the code units that only exist as halves of a character outside the Basic Multilingual
// Plane; such a unit cannot be a board letter on its own.
constexpr bool IsSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

}  // namespace BoardText
