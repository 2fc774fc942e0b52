/*
 * Splits a subcommand's arguments into positional ones, switches and options with values, and
 * gives typed access to the result. ParseArguments refuses bad input at the first fault, so a
 * ParsedArguments it returns holds only accepted names, each at most once.
 */
#include "boardgen/command_line.h"

#include <charconv>

#include "platform/log.h"

namespace boardgen {

bool ParsedArguments::Has(std::string_view option) const {
    return switches_.contains(option) || values_.contains(option);
}

std::optional<std::string> ParsedArguments::Value(std::string_view option) const {
    const auto found = values_.find(option);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

Checked<std::optional<std::int64_t>> ParsedArguments::Integer(std::string_view option,
                                                              std::int64_t minimum,
                                                              std::int64_t maximum) const {
    const std::optional<std::string> text = Value(option);
    if (!text) {
        return std::optional<std::int64_t>{};
    }
    std::int64_t value = 0;
    const char* end = text->data() + text->size();
    const auto [parsedTo, error] = std::from_chars(text->data(), end, value);
    // from_chars stops at the first character that does not fit, so "12x" is caught by parsedTo
    // falling short of the end, and a number too large for int64 by the error code. A leading
    // space or plus sign is refused too.
    if (text->empty() || error != std::errc{} || parsedTo != end || value < minimum ||
        value > maximum) {
        return Checked<std::optional<std::int64_t>>::Fail(
            cny::Log::Format("{0} needs a whole number from {1} to {2}, not \"{3}\"", option,
                             minimum, maximum, *text));
    }
    return std::optional<std::int64_t>{value};
}

Checked<ParsedArguments> ParseArguments(std::span<const std::string> arguments,
                                        const AcceptedOptions& accepted) {
    using Result = Checked<ParsedArguments>;
    ParsedArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A single dash does not make an option, so "-h" is positional here.
        if (argument.size() < 2 || !argument.starts_with("--")) {
            parsed.positional.push_back(argument);
            continue;
        }
        const std::size_t equals = argument.find('=');
        // Without an equals sign the position is npos and substr takes the whole argument. Only
        // the first sign splits: "--out=a=b" gives the value "a=b".
        const std::string name = argument.substr(0, equals);
        // Checked before storing, since a second value would otherwise silently replace the first.
        if (parsed.Has(name)) {
            return Result::Fail(cny::Log::Format("{0} is given twice", name));
        }
        if (accepted.switches.contains(name)) {
            if (equals != std::string::npos) {
                return Result::Fail(cny::Log::Format("{0} takes no value", name));
            }
            parsed.switches_.insert(name);
        } else if (accepted.valued.contains(name)) {
            if (equals != std::string::npos) {
                parsed.values_[name] = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                // The next argument is taken whatever it starts with, so "--seed -5" works;
                // advancing i keeps it from being parsed again.
                parsed.values_[name] = arguments[++i];
            } else {
                return Result::Fail(cny::Log::Format("{0} needs a value", name));
            }
        } else {
            return Result::Fail(cny::Log::Format("unknown option {0}", name));
        }
    }
    return parsed;
}

}  // namespace boardgen
