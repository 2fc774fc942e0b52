#include "platform/std_compat.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace cny::compat {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t CountDigits(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    return end - from;
}

// Length of the longest decimal number at the start of `text` (after any "-"): digits with an
// optional fraction, at least one digit in all, then an exponent only when it has digits.
// Zero when there is none.
std::size_t DecimalLength(std::string_view text) {
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t whole = CountDigits(text, at);
    at += whole;
    std::size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        fraction = CountDigits(text, at + 1);
        if (whole > 0 || fraction > 0) {
            at += 1 + fraction;
        }
    }
    if (whole == 0 && fraction == 0) {
        return 0;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        if (const std::size_t digits = CountDigits(text, exponent); digits > 0) {
            at = exponent + digits;
        }
    }
    return at;
}

bool StartsWithLetter(std::string_view text) {
    const std::size_t at = text.starts_with('-') ? 1 : 0;
    return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]));
}

template <typename Number, Number (*Parse)(const char*, char**)>
std::from_chars_result FromCharsFloating(const char* first, const char* last, Number& value) {
    const std::string_view text(first, static_cast<std::size_t>(last - first));
    const std::size_t decimal = DecimalLength(text);
    if (decimal == 0 && !StartsWithLetter(text)) {
        return {first, std::errc::invalid_argument};
    }
    // strto* needs a terminated copy; it reads the decimal prefix exactly, and after a letter
    // only "inf", "infinity" or "nan" with its optional "(...)".
    const std::string copy(decimal > 0 ? text.substr(0, decimal) : text);
    char* stop = nullptr;
    errno = 0;
    const Number parsed = Parse(copy.c_str(), &stop);
    const auto length = static_cast<std::size_t>(stop - copy.c_str());
    if (length == 0 || (decimal == 0 && std::isfinite(parsed))) {
        return {first, std::errc::invalid_argument};
    }
    // Too large, or so small it became zero: out of range, the value left as it was.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) {
        return {first + length, std::errc::result_out_of_range};
    }
    value = parsed;
    return {first + length, std::errc()};
}

double ParseDouble(const char* text, char** stop) {
    return std::strtod(text, stop);
}
float ParseFloat(const char* text, char** stop) {
    return std::strtof(text, stop);
}

}  // namespace

std::from_chars_result FromCharsDouble(const char* first, const char* last, double& value) {
    return FromCharsFloating<double, ParseDouble>(first, last, value);
}

std::from_chars_result FromCharsFloat(const char* first, const char* last, float& value) {
    return FromCharsFloating<float, ParseFloat>(first, last, value);
}

#if defined(__cpp_lib_to_chars)
std::from_chars_result from_chars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
std::from_chars_result from_chars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}
#else
std::from_chars_result from_chars(const char* first, const char* last, double& value) {
    return FromCharsDouble(first, last, value);
}
std::from_chars_result from_chars(const char* first, const char* last, float& value) {
    return FromCharsFloat(first, last, value);
}
#endif

}  // namespace cny::compat
