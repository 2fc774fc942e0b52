#pragma once
// Parses one subcommand's arguments: positional arguments, options that take a value
// ("--out DIR" or "--out=DIR") and switches ("--no-restart"). Anything unknown, repeated or
// missing its value is refused with a line that says so.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "boardgen/checked.h"

namespace boardgen {

struct AcceptedOptions {
    std::set<std::string, std::less<>> valued;    // e.g. "--out"
    std::set<std::string, std::less<>> switches;  // e.g. "--no-restart"
};

class ParsedArguments {
public:
    std::vector<std::string> positional;

    bool Has(std::string_view option) const;
    std::optional<std::string> Value(std::string_view option) const;

    // A whole number in [minimum, maximum], none when the option is absent.
    Checked<std::optional<std::int64_t>> Integer(std::string_view option, std::int64_t minimum,
                                                 std::int64_t maximum) const;

private:
    friend Checked<ParsedArguments> ParseArguments(std::span<const std::string>,
                                                   const AcceptedOptions&);
    std::map<std::string, std::string, std::less<>> values_;
    std::set<std::string, std::less<>> switches_;
};

Checked<ParsedArguments> ParseArguments(std::span<const std::string> arguments,
                                        const AcceptedOptions& accepted);

}  // namespace boardgen
