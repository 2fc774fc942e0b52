#pragma once
// cnyplay's command line.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "common/language.h"

namespace cny::app {

struct Options {
    std::string scene;  // empty: the default scene
    std::filesystem::path dataDir;
    glm::ivec2 windowSize{540, 960};
    // --window named the size; else a window takes the size and place the last run left.
    bool windowSizeGiven = false;
    bool fullscreen = false;
    bool headless = false;
    std::optional<int> frames;
    std::filesystem::path screenshot;
    // With --headless: player input to feed, from a script file.
    std::filesystem::path inputScript;
    // The web address CS_GameVertical downloads its questions from in this run; empty: the
    // configured one.
    std::string questionsUrl;
    // --language: this run's language whatever the player chose or the system's locale says.
    std::optional<Language> language;
    // --date: the game opens as on this day (the day's board, its streak, the time to the next).
    std::optional<std::string> date;
    // The system's locale (or the browser's language), which picks the language when neither
    // --language nor a saved choice does; not a command-line option.
    std::string locale;
};

// What the command line asks for: to run, to check a question file, to print something and stop
// (--help, --version), or
// nothing sensible (an error sentence; the process exits with 2).
struct RunGame {
    Options options;
};
// --check-questions FILE: report what a quiz would load from FILE.
struct CheckQuestions {
    std::filesystem::path file;
};
struct PrintAndExit {
    std::string text;
};
struct UsageError {
    std::string message;
};
using ParsedCommandLine = std::variant<RunGame, CheckQuestions, PrintAndExit, UsageError>;

ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

// The --help text.
std::string UsageText();

}  // namespace cny::app
