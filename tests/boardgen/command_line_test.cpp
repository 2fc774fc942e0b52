/*
 * Checks the two stages of reading a command line. ParseArguments sorts the arguments into
 * positional ones, options with a value and switches, and refuses what the accepted lists do not
 * allow. Values stay text until Integer reads one and applies its range.
 */
#include "boardgen/command_line.h"

#include <gtest/gtest.h>

namespace boardgen {
namespace {

// The first list holds options that need a value, the second holds switches that must not have
// one.
const AcceptedOptions kAccepted{{"--out", "--jobs"}, {"--no-restart"}};

TEST(ParseArguments, ReadsPositionalValuedAndSwitches) {
    // Covers both spellings of a value, as the next argument and after an equals sign, with
    // positional arguments before and after the options.
    const std::vector<std::string> arguments{"file.txt", "--out",        "dir",
                                             "--jobs=3", "--no-restart", "second"};
    const auto parsed = ParseArguments(arguments, kAccepted);
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_EQ(parsed->positional, (std::vector<std::string>{"file.txt", "second"}));
    EXPECT_EQ(parsed->Value("--out"), "dir");
    EXPECT_EQ(parsed->Value("--jobs"), "3");
    EXPECT_TRUE(parsed->Has("--no-restart"));
    // An accepted option that was not given yields an empty optional, not an error.
    EXPECT_FALSE(parsed->Value("--stats").has_value());
}

TEST(ParseArguments, RefusesWhatItDoesNotKnowOrCannotRead) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--out"}, "--out needs a value"},
        {{"--out", "a", "--out", "b"}, "--out is given twice"},
        {{"--no-restart=yes"}, "--no-restart takes no value"},
    };
    for (const auto& [arguments, expected] : cases) {
        const auto parsed = ParseArguments(arguments, kAccepted);
        ASSERT_FALSE(parsed) << expected;
        EXPECT_EQ(parsed.error(), expected);
    }
}

TEST(ParsedArguments, IntegersMustBeWholeAndInRange) {
    // 0 and 1025 lie just outside the range, and the last number is too large for 64 bits.
    for (const char* bad : {"--jobs=0", "--jobs=1025", "--jobs=2.5", "--jobs=", "--jobs=x3",
                            "--jobs=99999999999999999999"}) {
        const std::vector<std::string> arguments{bad};
        const auto parsed = ParseArguments(arguments, kAccepted);
        // Parsing itself succeeds, because the number is not looked at until Integer is called.
        ASSERT_TRUE(parsed);
        const auto jobs = parsed->Integer("--jobs", 1, 1024);
        EXPECT_FALSE(jobs) << bad;
        EXPECT_NE(jobs.error().find("from 1 to 1024"), std::string::npos);
    }
    const std::vector<std::string> good{"--jobs", "16"};
    const auto parsed = ParseArguments(good, kAccepted);
    // The result has two layers: the outer one holds a value or an error, the inner one is empty
    // when the option was not given.
    EXPECT_EQ(**parsed->Integer("--jobs", 1, 1024), 16);
    const auto absent = ParseArguments(std::vector<std::string>{}, kAccepted);
    EXPECT_FALSE(absent->Integer("--jobs", 1, 1024)->has_value());
}

}  // namespace
}  // namespace boardgen
