/*
 * Exercises the command line parser against one small table of accepted options. Parse runs a list
 * of arguments through it and gets back either option values and positional arguments, or a
 * problem with the option concerned and a one-line message. Number checks come later, when Integer
 * is asked for a value, and calls must not influence each other.
 */
#include "common/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace cny {
namespace {

// "out" and "only-missing" share their first letter on purpose, so that --o is ambiguous while
// --ou and --on are not. "only-missing" names no kind and is treated as a switch.
const std::vector<OptionSpec> kAccepted = {
    {"out", OptionKind::Valued},
    {"only-missing"},
    {"jobs", OptionKind::Valued, 'j'},
    {"help", OptionKind::Switch, 'h'},
};

ParsedOptions Parse(std::vector<std::string> arguments, OptionScan scan = OptionScan::Everywhere) {
    return ParseOptions(arguments, kAccepted, scan);
}

TEST(ParseOptions, ReadsEveryWayOfWritingAnOption) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        // An empty optional means the option was not given, which differs from "" for an option
        // given with an empty value, as in --out=.
        std::optional<std::string> out;
        std::optional<std::string> jobs;
        bool onlyMissing;
        std::vector<std::string> positional;
    };
    // A valued option takes the next argument whatever it looks like, so --out --odd yields
    // "--odd" and not a missing value.
    const std::vector<Case> cases = {
        {"value apart", {"--out", "dir"}, "dir", {}, false, {}},
        {"value after =", {"--out=dir"}, "dir", {}, false, {}},
        {"empty value after =", {"--out="}, "", {}, false, {}},
        {"value that starts with dashes", {"--out", "--odd"}, "--odd", {}, false, {}},
        {"a unique beginning", {"--on", "--ou=d"}, "d", {}, true, {}},
        {"short option", {"-j4"}, {}, "4", false, {}},
        {"short option, value apart", {"-j", "4"}, {}, "4", false, {}},
        {"arguments between options",
         {"a", "--only-missing", "b", "-j3", "c"},
         {},
         "3",
         true,
         {"a", "b", "c"}},
        {"-- ends the options",
         {"--out", "d", "--", "--only-missing", "-j"},
         "d",
         {},
         false,
         {"--only-missing", "-j"}},
        {"a lone dash is an argument", {"-"}, {}, {}, false, {"-"}},
    };
    for (const Case& c : cases) {
        const ParsedOptions parsed = Parse(c.arguments);
        EXPECT_EQ(parsed.problem, OptionProblem::None) << c.name << ": " << parsed.error;
        EXPECT_EQ(parsed.Value("out"), c.out) << c.name;
        EXPECT_EQ(parsed.Value("jobs"), c.jobs) << c.name;
        EXPECT_EQ(parsed.Has("only-missing"), c.onlyMissing) << c.name;
        EXPECT_EQ(parsed.positional, c.positional) << c.name;
    }
}

TEST(ParseOptions, RefusesWithOneLineThatNamesTheOption) {
    struct Case {
        std::vector<std::string> arguments;
        OptionProblem problem;
        std::string option;
        std::string error;
    };
    // Problems are reported under the full name even if the short form was typed: -j without a
    // value names --jobs. Both spellings count as one option, so -j 4 --jobs=5 is a repeat. For an
    // unknown option, any =value is left out of the name.
    const std::vector<Case> cases = {
        {{"--bogus"}, OptionProblem::Unknown, "--bogus", "unknown option --bogus"},
        {{"--bogus=1"}, OptionProblem::Unknown, "--bogus", "unknown option --bogus"},
        {{"-x"}, OptionProblem::Unknown, "-x", "unknown option -x"},
        {{"--o"},
         OptionProblem::Ambiguous,
         "--o",
         "option --o is ambiguous (it could be --out, --only-missing)"},
        {{"--out"}, OptionProblem::MissingValue, "--out", "--out needs a value"},
        {{"a", "-j"}, OptionProblem::MissingValue, "--jobs", "--jobs needs a value"},
        {{"--only-missing=yes"},
         OptionProblem::UnexpectedValue,
         "--only-missing",
         "--only-missing takes no value"},
        {{"--out", "a", "--out=b"}, OptionProblem::Repeated, "--out", "--out is given twice"},
        {{"-j", "4", "--jobs=5"}, OptionProblem::Repeated, "--jobs", "--jobs is given twice"},
    };
    for (const Case& c : cases) {
        const ParsedOptions parsed = Parse(c.arguments);
        EXPECT_EQ(parsed.problem, c.problem) << c.error;
        EXPECT_EQ(parsed.problemOption, c.option) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(ParseOptions, EachCallStartsAfreshWhateverTheEnvironmentAsks) {
    // A refused command line must not leave the reader halfway through the next one, and
    // POSIXLY_CORRECT, which makes getopt stop at the first argument, changes nothing.
    EXPECT_EQ(Parse({"--out"}).problem, OptionProblem::MissingValue);
    ::setenv("POSIXLY_CORRECT", "1", 1);
    // If the variable were heeded, scanning would stop at "file" and leave --out and d among the
    // positional arguments.
    const ParsedOptions parsed = Parse({"file", "--out", "d"});
    ::unsetenv("POSIXLY_CORRECT");
    EXPECT_EQ(parsed.problem, OptionProblem::None) << parsed.error;
    EXPECT_EQ(parsed.Value("out"), "d");
    EXPECT_EQ(parsed.positional, std::vector<std::string>{"file"});
}

TEST(ParseOptions, CanStopAtTheFirstArgumentForACommandsOwnOptions) {
    // -h is read, then "validate" ends the scan. All that follows is passed on untouched, so
    // --bogus is no error and --out is not set.
    const ParsedOptions parsed =
        Parse({"-h", "validate", "--bogus", "--out", "d"}, OptionScan::UntilAnArgument);
    EXPECT_EQ(parsed.problem, OptionProblem::None) << parsed.error;
    EXPECT_TRUE(parsed.Has("help"));
    EXPECT_FALSE(parsed.Has("out"));
    EXPECT_EQ(parsed.positional, (std::vector<std::string>{"validate", "--bogus", "--out", "d"}));
}

TEST(ParseOptions, IntegersMustBeWholeAndInRange) {
    // 0 and 1025 lie just outside the range on either side, and the twenty-digit number does not
    // fit in 64 bits. --jobs= is given but empty, which is an error, unlike leaving the option
    // out.
    for (const char* bad : {"--jobs=0", "--jobs=1025", "--jobs=2.5", "--jobs=", "--jobs=x3",
                            "--jobs=99999999999999999999"}) {
        const ParsedOptions::Number jobs = Parse({bad}).Integer("jobs", 1, 1024);
        EXPECT_FALSE(jobs.value.has_value()) << bad;
        EXPECT_NE(jobs.error.find("--jobs needs a whole number from 1 to 1024"), std::string::npos)
            << bad;
    }
    EXPECT_EQ(Parse({"-j", "16"}).Integer("jobs", 1, 1024).value, 16);
    // An absent option gives neither value nor error, so a caller must look at the error to tell
    // "not given" from "given wrongly".
    const ParsedOptions::Number absent = Parse({}).Integer("jobs", 1, 1024);
    EXPECT_FALSE(absent.value.has_value());
    EXPECT_TRUE(absent.error.empty());
}

}  // namespace
}  // namespace cny
