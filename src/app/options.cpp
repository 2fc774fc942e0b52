#include "app/options.h"

#include <charconv>

#include <fmt/format.h>

#include "app/scene_registry.h"
#include "boards/calendar_date.h"

namespace cny::app {
namespace {

constexpr std::string_view kVersion = CNY_VERSION;

std::optional<int> PositiveNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

// The largest window or screenshot side: beyond it the picture alone takes gigabytes.
constexpr int kLargestSide = 8192;

// "WxH", both positive.
std::optional<glm::ivec2> WindowSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = PositiveNumber(text.substr(0, cross));
    const auto height = PositiveNumber(text.substr(cross + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return glm::ivec2(*width, *height);
}

}  // namespace

std::string UsageText() {
    return fmt::format(
        "Usage: cnyplay [options]\n"
        "Plays CNY Play in a window.\n"
        "\n"
        "  --scene NAME        start in scene NAME (default: {})\n"
        "  --data-dir DIR      keep progress and preferences in DIR\n"
        "  --window WxH        window size in points (default: 540x960)\n"
        "  --fullscreen        fill the screen\n"
        "  --headless          run without a window (for tests and screenshots)\n"
        "  --frames N          stop after N frames\n"
        "  --screenshot FILE   with --headless: write the last frame to FILE as PNG\n"
        "  --input FILE        with --headless: play the input script in FILE\n"
        "  --questions-url URL the question file CS_GameVertical downloads in this run\n"
        "  --date YYYY-MM-DD   open the game as if it were that day (its daily board)\n"
        "  --language en|zh-Hant\n"
        "                      show the texts in English or Traditional Chinese in this run\n"
        "                      (default: the language chosen in the game, else the locale's)\n"
        "  --check-questions FILE\n"
        "                      print, as JSON, what a quiz would load from the question file\n"
        "                      FILE; exits 0 when it loads, 1 when it does not\n"
        "  --help              show this text\n"
        "  --version           show the version\n",
        DefaultScene());
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& arguments) {
    if (!arguments.empty() && arguments[0] == "--check-questions") {
        if (arguments.size() != 2 || arguments[1].empty() || arguments[1].starts_with("--")) {
            return UsageError{"--check-questions takes one question file and no other option."};
        }
        return CheckQuestions{std::filesystem::path(arguments[1])};
    }
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            return PrintAndExit{UsageText()};
        }
        if (argument == "--version") {
            return PrintAndExit{fmt::format("cnyplay {}\n", kVersion)};
        }
        if (argument == "--fullscreen") {
            options.fullscreen = true;
            continue;
        }
        if (argument == "--headless") {
            options.headless = true;
            continue;
        }
        if (argument == "--check-questions") {
            return UsageError{"--check-questions takes one question file and no other option."};
        }
        const bool takesValue =
            argument == "--scene" || argument == "--data-dir" || argument == "--window" ||
            argument == "--frames" || argument == "--screenshot" || argument == "--input" ||
            argument == "--questions-url" || argument == "--language" || argument == "--date";
        if (!takesValue) {
            return UsageError{
                fmt::format("Unknown option {}: run cnyplay --help to see the options.", argument)};
        }
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
            return UsageError{
                fmt::format("Option {} needs a value: run cnyplay --help.", argument)};
        }
        const std::string_view value = arguments[++i];
        if (argument == "--scene") {
            options.scene = value;
        } else if (argument == "--data-dir") {
            options.dataDir = std::filesystem::path(value);
        } else if (argument == "--screenshot") {
            options.screenshot = std::filesystem::path(value);
        } else if (argument == "--input") {
            options.inputScript = std::filesystem::path(value);
        } else if (argument == "--questions-url") {
            options.questionsUrl = value;
        } else if (argument == "--date") {
            if (!CalendarDate::Parse(value)) {
                return UsageError{
                    fmt::format("--date takes a day written YYYY-MM-DD, not \"{}\".", value)};
            }
            options.date = std::string(value);
        } else if (argument == "--language") {
            options.language = LanguageFromCode(value);
            if (!options.language) {
                return UsageError{
                    fmt::format("--language takes en or zh-Hant, not \"{}\".", value)};
            }
        } else if (argument == "--frames") {
            options.frames = PositiveNumber(value);
            if (!options.frames) {
                return UsageError{
                    fmt::format("--frames takes a whole number above 0, not \"{}\".", value)};
            }
        } else if (const auto size = WindowSize(value)) {
            if (size->x > kLargestSide || size->y > kLargestSide) {
                return UsageError{fmt::format(
                    "--window takes sides of at most {} points, not \"{}\".", kLargestSide, value)};
            }
            options.windowSize = *size;
            options.windowSizeGiven = true;
        } else {
            return UsageError{
                fmt::format("--window takes a size such as 540x960, not \"{}\".", value)};
        }
    }
    if (!options.screenshot.empty() && !options.headless) {
        return UsageError{"--screenshot works with --headless: add --headless."};
    }
    if (!options.inputScript.empty() && !options.headless) {
        return UsageError{"--input works with --headless: add --headless."};
    }
    return RunGame{std::move(options)};
}

}  // namespace cny::app
