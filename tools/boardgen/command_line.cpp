/*
 * Adapts the shared option reader to subcommands, whose option names carry their dashes while the
 * reader's do not. ParseArguments builds the reader's option list from the accepted names and
 * keeps the outcome in ParsedArguments, whose lookups strip the dashes again before asking it.
 */
#include "boardgen/command_line.h"

namespace boardgen {

namespace {

// Drops one leading "--" if present: "--out" gives "out", and "out" stays as it is. The result
// views the caller's text and must not outlive it.
std::string_view WithoutDashes(std::string_view option) {
    return option.substr(option.starts_with("--") ? 2 : 0);
}

}  // namespace

bool ParsedArguments::Has(std::string_view option) const {
    return options_.Has(WithoutDashes(option));
}

std::optional<std::string> ParsedArguments::Value(std::string_view option) const {
    return options_.Value(WithoutDashes(option));
}

cny::Result<std::optional<std::int64_t>> ParsedArguments::Integer(std::string_view option,
                                                                  std::int64_t minimum,
                                                                  std::int64_t maximum) const {
    cny::ParsedOptions::Number number = options_.Integer(WithoutDashes(option), minimum, maximum);
    if (!number.error.empty()) {
        return cny::Result<std::optional<std::int64_t>>::Fail(std::move(number.error));
    }
    return number.value;
}

cny::Result<ParsedArguments> ParseArguments(std::span<const std::string> arguments,
                                            const AcceptedOptions& accepted) {
    // Added for every command, so an AcceptedOptions need not name them.
    std::vector<cny::OptionSpec> options = {{"help", cny::OptionKind::Switch, 'h'},
                                            {"quiet", cny::OptionKind::Switch}};
    for (const std::string& name : accepted.valued) {
        options.push_back({std::string(WithoutDashes(name)), cny::OptionKind::Valued});
    }
    for (const std::string& name : accepted.switches) {
        options.push_back({std::string(WithoutDashes(name)), cny::OptionKind::Switch});
    }
    ParsedArguments parsed;
    parsed.options_ = cny::ParseOptions(arguments, options);
    if (!parsed.options_.error.empty()) {
        return cny::Result<ParsedArguments>::Fail(parsed.options_.error);
    }
    // Moves the list into the public member; options_ is kept for option lookups only.
    parsed.positional = std::move(parsed.options_.positional);
    return parsed;
}

}  // namespace boardgen
