#pragma once
// UTF-8 by code point, shared by everything that reads or writes text: a strict reader for data
// that must be well formed (board files, words), a lenient walk for text to draw, and the writer.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cny::utf8 {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character starting at `pos`, advancing past it; none (and `pos` unchanged) for a malformed,
// cut-short or overlong sequence, a surrogate, or a value past U+10FFFF.
std::optional<char32_t> DecodeAt(std::string_view text, std::size_t& pos);

struct CodePoint {
    char32_t value;
    std::string_view bytes;  // the code point's bytes inside the decoded text
};

// Calls `visit` with every code point in order; a byte that starts no well-formed character
// reads as U+FFFD on its own.
template <typename Visit>
void ForEachCodePoint(std::string_view text, Visit visit) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const std::optional<char32_t> value = DecodeAt(text, pos);
        if (!value) {
            pos = start + 1;
        }
        visit(CodePoint{value.value_or(kReplacementCharacter), text.substr(start, pos - start)});
    }
}

// Every code point, as ForEachCodePoint visits them.
std::vector<CodePoint> Decode(std::string_view text);

void Append(std::string& out, char32_t value);

// CJK scripts and their punctuation: written without spaces, a line may break between any two.
bool WrittenWithoutSpaces(char32_t c);

// Text as written in a content file, for showing: white space at either end left out, and every
// run of white space inside (line breaks and indentation of a pretty-printed file among them)
// one space, or none between two characters of a script written without spaces.
std::string CollapseWhiteSpace(std::string_view text);

}  // namespace cny::utf8
