#pragma once
// The command line of every program we ship, read by getopt_long so that they all take options
// alike: "--name value" and "--name=value", options and other arguments in any order, "--" ending
// the options, and a unique beginning of a long name standing for it. Unknown, repeated and
// valueless options are refused with one line that says so.
//
//   const cny::ParsedOptions parsed = cny::ParseOptions(arguments, {{"out",
//   cny::OptionKind::Valued},
//                                                                   {"quiet"}});
//   if (!parsed.error.empty()) { report parsed.error; }
//   const std::string out = parsed.Value("out").value_or(".");
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cny {

enum class OptionKind {
    Switch,  // present or not: --quiet
    Valued,  // takes a value: --out DIR, --out=DIR
};

struct OptionSpec {
    std::string name;  // without the leading "--"
    OptionKind kind = OptionKind::Switch;
    char shortName = 0;  // e.g. 'h' for -h; 0 for none
};

enum class OptionProblem {
    None,
    Unknown,          // no such option
    Ambiguous,        // the beginning of several option names
    MissingValue,     // a valued option at the end
    UnexpectedValue,  // --switch=value
    Repeated,         // given twice
};

struct ParsedOptions {
    std::vector<std::string> positional;
    OptionProblem problem = OptionProblem::None;
    std::string problemOption;  // the option at fault, as "--name" or "-x"
    std::string error;          // one line that tells the problem; empty when there is none

    // Options by their long names, without "--".
    bool Has(std::string_view name) const;
    std::optional<std::string> Value(std::string_view name) const;
    // A whole number in [minimum, maximum]: none when the option is absent, else the number or
    // the line that says why the value is not one.
    struct Number {
        std::optional<std::int64_t> value;
        std::string error;
    };
    Number Integer(std::string_view name, std::int64_t minimum, std::int64_t maximum) const;

    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string, std::less<>> switches;
};

enum class OptionScan {
    Everywhere,       // options may follow other arguments
    UntilAnArgument,  // the first other argument and all after it are left as they are (a
                      // program's global options before its command)
};

// `arguments` leaves out the program's name. getopt_long keeps its place in process-wide state,
// so this is for the main thread.
ParsedOptions ParseOptions(std::span<const std::string> arguments,
                           std::span<const OptionSpec> accepted,
                           OptionScan scan = OptionScan::Everywhere);

}  // namespace cny
