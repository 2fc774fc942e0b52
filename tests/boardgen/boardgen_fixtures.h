#pragma once
// Small helpers shared by the boardgen tests: boards drawn as rows of letters, and running a
// command the way main does, with its output captured.
#include <sstream>
#include <string>
#include <vector>

#include "boardgen/commands.h"
#include "boards/drawn_board.h"

namespace boardgen::testing {

using test::DrawBoard;
using test::ToLetters;

struct CommandRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// `installedData`: where the installed game's data would be, as an installed boardgen sees it.
inline CommandRun RunCommand(const std::vector<std::string>& arguments,
                             std::optional<std::filesystem::path> installedData = std::nullopt) {
    std::ostringstream out;
    std::ostringstream err;
    Console console{out, err, nullptr, false, std::move(installedData)};
    CommandRun run;
    run.exitCode = RunBoardgen(arguments, console);
    run.out = out.str();
    run.err = err.str();
    return run;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace boardgen::testing
