/*
 * Parses command-line arguments with getopt_long and reports the first problem as a code, the
 * option concerned and a sentence for the user. ParseOptions builds getopt_long's tables from the
 * accepted options, loops over what it returns, and sorts the results into switches, values and
 * positional arguments. Has, Value and Integer then read that record. getopt_long works through
 * process-wide variables (optind, optarg, optopt, opterr), so two calls of ParseOptions must not
 * overlap.
 */
#include "common/command_line.h"

#include <getopt.h>

#include <charconv>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace cny {
namespace {

// getopt_long's value for the long option at `index`; above every character it returns itself.
constexpr int kFirstLongValue = 256;

// The option names that begin with `typed` (what an ambiguous abbreviation could stand for).
std::vector<std::string> NamesBeginningWith(std::string_view typed,
                                            std::span<const OptionSpec> accepted) {
    std::vector<std::string> names;
    for (const OptionSpec& known : accepted) {
        if (known.name.starts_with(typed)) {
            names.push_back("--" + known.name);
        }
    }
    return names;
}

// The option getopt_long could not match, as typed without a value ("--ou=3" gives "--ou"), and
// whether it is the beginning of several names.
std::pair<std::string, OptionProblem> UnknownOption(std::string_view text,
                                                    std::span<const OptionSpec> accepted) {
    const std::string typed(text.substr(0, text.find('=')));
    // Only a long option can be abbreviated. One matching name would have been accepted by
    // getopt_long, so two or more are needed for an ambiguity.
    if (typed.starts_with("--") &&
        NamesBeginningWith(std::string_view(typed).substr(2), accepted).size() > 1) {
        return {typed, OptionProblem::Ambiguous};
    }
    return {typed, OptionProblem::Unknown};
}

std::string DescribeProblem(OptionProblem problem, const std::string& option,
                            std::span<const OptionSpec> accepted) {
    switch (problem) {
        case OptionProblem::None:
            return {};
        case OptionProblem::Unknown:
            return fmt::format("unknown option {}", option);
        case OptionProblem::Ambiguous:
            // Dropping two characters relies on UnknownOption, which reports an ambiguity only for
            // text that starts with "--".
            return fmt::format("option {} is ambiguous (it could be {})", option,
                               fmt::join(NamesBeginningWith(option.substr(2), accepted), ", "));
        case OptionProblem::MissingValue:
            return fmt::format("{} needs a value", option);
        case OptionProblem::UnexpectedValue:
            return fmt::format("{} takes no value", option);
        case OptionProblem::Repeated:
            return fmt::format("{} is given twice", option);
    }
    return {};
}

}  // namespace

bool ParsedOptions::Has(std::string_view name) const {
    return switches.contains(name) || values.contains(name);
}

// Gives none for a switch even when it was given, because switches are kept apart from values; Has
// looks in both.
std::optional<std::string> ParsedOptions::Value(std::string_view name) const {
    const auto found = values.find(name);
    if (found == values.end()) {
        return std::nullopt;
    }
    return found->second;
}

ParsedOptions::Number ParsedOptions::Integer(std::string_view name, std::int64_t minimum,
                                             std::int64_t maximum) const {
    const std::optional<std::string> text = Value(name);
    // An absent option gives neither a number nor an error text, which sets it apart from a
    // malformed one.
    if (!text) {
        return {};
    }
    std::int64_t value = 0;
    const char* end = text->data() + text->size();
    const auto [parsedTo, error] = std::from_chars(text->data(), end, value);
    // The whole text must be a number: "12x" stops before the end, a number beyond 64 bits sets
    // the error, and a leading plus sign or space is refused by from_chars.
    if (text->empty() || error != std::errc{} || parsedTo != end || value < minimum ||
        value > maximum) {
        return {std::nullopt, fmt::format("--{} needs a whole number from {} to {}, not \"{}\"",
                                          name, minimum, maximum, *text)};
    }
    return {value, {}};
}

ParsedOptions ParseOptions(std::span<const std::string> arguments,
                           std::span<const OptionSpec> accepted, OptionScan scan) {
    // "-": other arguments come back in their place (value 1), whatever POSIXLY_CORRECT says;
    // "+": the scan stops at the first of them. ":": a missing value is told apart from an
    // unknown option.
    std::string shortOptions = scan == OptionScan::Everywhere ? "-:" : "+:";
    // The entries point into the names held by accepted, so those must stay unchanged during the
    // scan. The option at index 2 is returned as 258, which knownFor maps back to index 2.
    std::vector<option> longOptions;
    for (std::size_t i = 0; i < accepted.size(); ++i) {
        const OptionSpec& known = accepted[i];
        const int hasArgument = known.kind == OptionKind::Valued ? required_argument : no_argument;
        longOptions.push_back(
            {known.name.c_str(), hasArgument, nullptr, kFirstLongValue + static_cast<int>(i)});
        if (known.shortName != 0) {
            shortOptions += known.shortName;
            // A colon after a letter tells getopt_long that it takes a value, so a valued option
            // with the short name o adds "o:".
            if (known.kind == OptionKind::Valued) {
                shortOptions += ':';
            }
        }
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});

    // getopt_long skips the first argument as the program's name, so a placeholder fills that
    // position.
    std::vector<std::string> texts{"program"};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers are taken only once texts is complete, since a later insertion could move the
    // strings and leave the pointers dangling.
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    const int argc = static_cast<int>(texts.size());

    // The accepted option that getopt_long's return value stands for, or none.
    const auto knownFor = [&](int value) -> const OptionSpec* {
        if (value >= kFirstLongValue &&
            value - kFirstLongValue < static_cast<int>(accepted.size())) {
            return &accepted[static_cast<std::size_t>(value - kFirstLongValue)];
        }
        for (const OptionSpec& known : accepted) {
            // An option without a short name holds 0 there, and optopt is 0 for an unmatched long
            // option; without the test for 0 the two would match.
            if (known.shortName != 0 && known.shortName == value) {
                return &known;
            }
        }
        return nullptr;
    };

    ParsedOptions parsed;
    // Keeps what was parsed before the problem. The description reads the stored name because
    // option has been moved from by then.
    const auto fail = [&](OptionProblem problem, std::string option) {
        parsed.problem = problem;
        parsed.problemOption = std::move(option);
        parsed.error = DescribeProblem(problem, parsed.problemOption, accepted);
        return parsed;
    };
    opterr = 0;
    optind = 0;  // 0, not 1: getopt_long starts afresh, forgetting any earlier command line
    for (;;) {
        const int found =
            getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
        if (found == -1) {
            break;
        }
        // The value 1 comes only with the "-" prefix, and optarg then holds the argument itself.
        if (found == 1) {
            parsed.positional.emplace_back(optarg);
            continue;
        }
        if (found == '?' || found == ':') {
            const OptionSpec* known = knownFor(optopt);
            if (known == nullptr) {
                // A nonzero optopt is the unknown short option's letter. For an unmatched long
                // option it is 0, and the text is recovered from the argument just passed, at
                // optind - 1. That index fits texts because neither scan mode reorders the
                // arguments.
                if (optopt != 0 && optopt < kFirstLongValue) {
                    return fail(OptionProblem::Unknown,
                                fmt::format("-{}", static_cast<char>(optopt)));
                }
                auto [typed, problem] =
                    UnknownOption(texts[static_cast<std::size_t>(optind - 1)], accepted);
                return fail(problem, std::move(typed));
            }
            // With a known option, '?' means that a value was attached to one that takes none, as
            // in "--name=1" for a switch.
            return fail(found == ':' ? OptionProblem::MissingValue : OptionProblem::UnexpectedValue,
                        "--" + known->name);
        }
        const OptionSpec* known = knownFor(found);
        // Short and long forms lead to the same entry, so giving an option once in each form also
        // counts as a repeat.
        if (parsed.Has(known->name)) {
            return fail(OptionProblem::Repeated, "--" + known->name);
        }
        if (known->kind == OptionKind::Valued) {
            parsed.values[known->name] = optarg;
        } else {
            parsed.switches.insert(known->name);
        }
    }
    // Picks up what follows "--" or, when the scan stops early, the first other argument and
    // everything after it, even text that looks like an option.
    for (int rest = optind; rest < argc; ++rest) {
        parsed.positional.push_back(texts[static_cast<std::size_t>(rest)]);
    }
    return parsed;
}

}  // namespace cny
