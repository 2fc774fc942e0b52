#pragma once
// Walking UTF-8 text by code point; a malformed byte reads as U+FFFD and is skipped alone.
#include <string_view>
#include <vector>

namespace cny::sdl {

struct CodePoint {
    char32_t value;
    std::string_view bytes;  // the code point's bytes inside the decoded text
};

std::vector<CodePoint> DecodeUtf8(std::string_view text);

}  // namespace cny::sdl
