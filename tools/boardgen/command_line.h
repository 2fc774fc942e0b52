#pragma once
// Parses one subcommand's arguments with the programs' shared option reader: positional arguments,
// options that take a value ("--out DIR" or "--out=DIR") and switches ("--no-restart"), "--"
// ending the options. Anything unknown, repeated or missing its value is refused with a line that
// says so. Every command also takes --help (-h) and --quiet, which the command line as a whole
// acts on.
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_line.h"
#include "platform/result.h"

namespace boardgen {

struct AcceptedOptions {
    std::set<std::string, std::less<>> valued;    // e.g. "--out"
    std::set<std::string, std::less<>> switches;  // e.g. "--no-restart"
};

// Options are named with their "--", as the commands and their messages write them.
class ParsedArguments {
public:
    std::vector<std::string> positional;

    bool Has(std::string_view option) const;
    std::optional<std::string> Value(std::string_view option) const;

    // A whole number in [minimum, maximum], none when the option is absent.
    cny::Result<std::optional<std::int64_t>> Integer(std::string_view option, std::int64_t minimum,
                                                     std::int64_t maximum) const;

private:
    friend cny::Result<ParsedArguments> ParseArguments(std::span<const std::string>,
                                                       const AcceptedOptions&);
    cny::ParsedOptions options_;
};

cny::Result<ParsedArguments> ParseArguments(std::span<const std::string> arguments,
                                            const AcceptedOptions& accepted);

}  // namespace boardgen
