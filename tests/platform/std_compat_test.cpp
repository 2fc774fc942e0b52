/*
 * Checks the number parsers that stand in for `std::from_chars` on `double` and `float`. A table
 * gives the error, the stopping point and the resulting value for each text, and one parameterised
 * test runs every row, comparing with the standard function too where the library has it.
 * Not-a-number and `float` have tests of their own.
 */
#include "platform/std_compat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace {

using namespace std::string_view_literals;

struct DoubleCase {
    const char* name;
    std::string_view text;
    std::errc error;
    std::size_t consumed;  // where the parse stops, from the start of the text
    double value;          // the value read; the untouched sentinel when there is an error
};

// No row expects 42.5 from a successful parse, so finding it afterwards means that the output was
// left alone. A new row should not parse to this value.
constexpr double kSentinel = 42.5;

// The two errors stop at different places: a number out of range is consumed whole ("1e400" gives
// 5), while text that is no number consumes nothing. "3e+" is a valid 3 with the unfinished
// exponent left over, so it consumes 1. "1e-310" is below the normal range of a `double` but still
// representable, unlike "1e-400".
const DoubleCase kDoubleCases[] = {
    {"whole", "17"sv, std::errc(), 2, 17.0},
    {"negative_fraction", "-0.25"sv, std::errc(), 5, -0.25},
    {"exponent", "1.5e3"sv, std::errc(), 5, 1500.0},
    {"signed_exponent", "25E-1"sv, std::errc(), 5, 2.5},
    {"leading_point", ".5"sv, std::errc(), 2, 0.5},
    {"trailing_point", "5."sv, std::errc(), 2, 5.0},
    {"stops_at_a_letter", "12abc"sv, std::errc(), 2, 12.0},
    {"exponent_without_digits_is_left", "3e+"sv, std::errc(), 1, 3.0},
    {"hexadecimal_reads_only_the_zero", "0x10"sv, std::errc(), 1, 0.0},
    {"stops_at_the_end_of_the_view", "7.25|9"sv.substr(0, 4), std::errc(), 4, 7.25},
    {"infinity", "-inf"sv, std::errc(), 4, -HUGE_VAL},
    {"tiny_but_not_zero", "1e-310"sv, std::errc(), 6, 1e-310},
    {"too_large", "1e400"sv, std::errc::result_out_of_range, 5, kSentinel},
    {"too_small", "1e-400"sv, std::errc::result_out_of_range, 6, kSentinel},
    {"leading_plus", "+1"sv, std::errc::invalid_argument, 0, kSentinel},
    {"leading_blank", " 1"sv, std::errc::invalid_argument, 0, kSentinel},
    {"lone_minus", "-"sv, std::errc::invalid_argument, 0, kSentinel},
    {"lone_point", "."sv, std::errc::invalid_argument, 0, kSentinel},
    {"word", "true"sv, std::errc::invalid_argument, 0, kSentinel},
    {"empty", ""sv, std::errc::invalid_argument, 0, kSentinel},
};

class FromCharsDoubleTest : public testing::TestWithParam<DoubleCase> {};

TEST_P(FromCharsDoubleTest, AcceptsTheSameTextAsTheStandardOne) {
    const DoubleCase& example = GetParam();
    const char* first = example.text.data();
    const char* last = first + example.text.size();
    double value = kSentinel;
    const std::from_chars_result result = cny::compat::FromCharsDouble(first, last, value);
    EXPECT_EQ(result.ec, example.error);
    EXPECT_EQ(result.ptr - first, static_cast<std::ptrdiff_t>(example.consumed));
    // Exact equality is intended, as a parsed value must be the nearest `double`. It also works
    // for infinity, but not for not-a-number, which never equals itself and so can't be a row of
    // the table.
    EXPECT_EQ(value, example.value);
#if defined(__cpp_lib_to_chars)
    // Where the standard library has one, the two agree.
    double standardValue = kSentinel;
    const std::from_chars_result standard = std::from_chars(first, last, standardValue);
    EXPECT_EQ(result.ec, standard.ec);
    EXPECT_EQ(result.ptr, standard.ptr);
    EXPECT_EQ(value, standardValue);
#endif
}

TEST(FromCharsDouble, ReadsNotANumber) {
    const std::string_view text = "nan(1)x"sv;
    double value = 0;
    const std::from_chars_result result =
        cny::compat::FromCharsDouble(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, std::errc());
    // "nan(1)" is six characters long; the bracketed part belongs to the number and the "x" is
    // left.
    EXPECT_EQ(result.ptr, text.data() + 6);
    EXPECT_TRUE(std::isnan(value));
}

TEST(FromCharsFloat, ReadsFloatsAndRefusesWhatDoesNotFitOne) {
    struct FloatCase {
        std::string_view text;
        std::errc error;
        float value;
    };
    // "1e39" would fit a `double` but exceeds the largest `float`, about 3.4e38, so it must be
    // refused here. The 42.5 in the failing rows is the starting value set in the loop below.
    const FloatCase cases[] = {
        {"0.1"sv, std::errc(), 0.1f},
        {"-2.5e2"sv, std::errc(), -250.0f},
        {"1e39"sv, std::errc::result_out_of_range, 42.5f},
        {"x"sv, std::errc::invalid_argument, 42.5f},
    };
    for (const FloatCase& example : cases) {
        float value = 42.5f;
        const std::from_chars_result result = cny::compat::FromCharsFloat(
            example.text.data(), example.text.data() + example.text.size(), value);
        EXPECT_EQ(result.ec, example.error) << example.text;
        EXPECT_EQ(value, example.value) << example.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FromCharsDoubleTest, testing::ValuesIn(kDoubleCases),
                         [](const testing::TestParamInfo<DoubleCase>& info) {
                             // GoogleTest accepts just letters, digits and underscores in these
                             // names and needs them to be unique, which binds the `name` column of
                             // the table.
                             return std::string(info.param.name);
                         });

}  // namespace
