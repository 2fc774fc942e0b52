/*
 * Turns the arguments into a game to run, a file to check, a text to print or an error sentence.
 * ParseOptions splits them by the table in AcceptedOptions, and Refusal words the faults it finds.
 * ParseCommandLine then tests the values in a fixed order and returns at the first fault, so the
 * player reads one sentence at a time. Paths are taken as written: nothing here looks whether they
 * exist.
 */
#include "app/options.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "app/scene_registry.h"
#include "boards/calendar_date.h"
#include "common/command_line.h"
#include "common/version_text.h"

namespace cny::app {
namespace {

constexpr std::string_view kVersion = CNY_VERSION;

// Accepts decimal digits only, from the first character to the last. "12px" fails because reading
// stops before the end, "+5" and " 5" because from_chars skips neither sign nor space, and a
// number too large for int because it reports an error. "-5" is read in full and then refused as
// not above 0.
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
    // For "540x960" the cross is at 3, which leaves "540" before it and "960" after it. Only the
    // first 'x' splits: "5x4x3" leaves "4x3" for the height, which PositiveNumber refuses, as it
    // does the empty side of "x960".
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
        "                      FILE and what a player would meet in it; exits 0 when it loads\n"
        "                      and every question can be answered, 1 otherwise\n"
        "  --help              show this text\n"
        "  --version           show the version\n"
        "Options may be written --name=value; -- ends them.\n",
        DefaultScene());
}

namespace {

// The table is built once, on the first call. Names stand without their dashes, and
// ParseCommandLine looks them up by the same spelling, so a new option needs an entry here, a
// lookup there and a line in UsageText.
const std::vector<OptionSpec>& AcceptedOptions() {
    static const std::vector<OptionSpec> kOptions = {
        {"help", OptionKind::Switch, 'h'},
        {"version"},
        {"fullscreen"},
        {"headless"},
        {"scene", OptionKind::Valued},
        {"data-dir", OptionKind::Valued},
        {"window", OptionKind::Valued},
        {"frames", OptionKind::Valued},
        {"screenshot", OptionKind::Valued},
        {"input", OptionKind::Valued},
        {"questions-url", OptionKind::Valued},
        {"language", OptionKind::Valued},
        {"date", OptionKind::Valued},
        {"check-questions", OptionKind::Valued},
    };
    return kOptions;
}

constexpr std::string_view kCheckQuestionsAlone =
    "--check-questions takes one question file and no other option.";

// The sentence for a command line the option reader refused.
UsageError Refusal(const ParsedOptions& parsed) {
    // Whatever the reader found wrong with this option, the answer is the one sentence that tells
    // how it is used.
    if (parsed.problemOption == "--check-questions") {
        return UsageError{std::string(kCheckQuestionsAlone)};
    }
    switch (parsed.problem) {
        case OptionProblem::Unknown:
            return UsageError{fmt::format(
                "Unknown option {}: run cnyplay --help to see the options.", parsed.problemOption)};
        case OptionProblem::MissingValue:
            return UsageError{
                fmt::format("Option {} needs a value: run cnyplay --help.", parsed.problemOption)};
        default:
            break;
    }
    // Other problems keep the reader's own wording, with a capital to open the sentence. The cast
    // to unsigned char is needed because toupper is undefined for negative char values.
    std::string sentence = parsed.error;
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    return UsageError{fmt::format("{}: run cnyplay --help.", sentence)};
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& arguments) {
    const std::vector<std::string> texts(arguments.begin(), arguments.end());
    const ParsedOptions parsed = ParseOptions(texts, AcceptedOptions());
    if (parsed.problem != OptionProblem::None) {
        return Refusal(parsed);
    }
    // Help and version come before the values are tested, so "--help --frames 0" still prints the
    // help. An option the reader refused has already ended the parse, even beside --help.
    if (parsed.Has("help")) {
        return PrintAndExit{UsageText()};
    }
    if (parsed.Has("version")) {
        return PrintAndExit{VersionText("cnyplay", kVersion)};
    }
    if (const auto file = parsed.Value("check-questions")) {
        // The option's own entry is in parsed.values, so a size above 1 means another valued
        // option came with it. A value starting with "--" is taken for a following option rather
        // than a file; a file really named so can be given as "./--name".
        if (file->empty() || file->starts_with("--") || parsed.values.size() > 1 ||
            !parsed.switches.empty() || !parsed.positional.empty()) {
            return UsageError{std::string(kCheckQuestionsAlone)};
        }
        return CheckQuestions{std::filesystem::path(*file)};
    }
    if (!parsed.positional.empty()) {
        return UsageError{fmt::format("cnyplay takes no argument \"{}\": run cnyplay --help.",
                                      parsed.positional.front())};
    }
    // An empty value, as in "--scene=", has to be refused here: further down, value_or("") would
    // make it look the same as an option that was not given.
    for (const auto& [name, value] : parsed.values) {
        if (value.empty()) {
            return UsageError{fmt::format("Option --{} needs a value: run cnyplay --help.", name)};
        }
    }
    Options options;
    options.fullscreen = parsed.Has("fullscreen");
    options.headless = parsed.Has("headless");
    options.scene = parsed.Value("scene").value_or("");
    // An unknown scene is refused now, before a run opens its log file or a window for it.
    if (!options.scene.empty() && !IsScene(options.scene)) {
        return UsageError{UnknownSceneSentence(options.scene)};
    }
    options.dataDir = std::filesystem::path(parsed.Value("data-dir").value_or(""));
    options.screenshot = std::filesystem::path(parsed.Value("screenshot").value_or(""));
    options.inputScript = std::filesystem::path(parsed.Value("input").value_or(""));
    options.questionsUrl = parsed.Value("questions-url").value_or("");
    if (const auto language = parsed.Value("language")) {
        // A code that names no language leaves the member empty, which is also its state without
        // --language; hence the test inside this branch.
        options.language = LanguageFromCode(*language);
        if (!options.language) {
            return UsageError{
                fmt::format("--language takes en or zh-Hant, not \"{}\".", *language)};
        }
    }
    if (const auto date = parsed.Value("date")) {
        // Parsed only to test it: the options keep the text, and OpenFirstScene parses it again
        // for the clock.
        if (!CalendarDate::Parse(*date)) {
            return UsageError{
                fmt::format("--date takes a day written YYYY-MM-DD, not \"{}\".", *date)};
        }
        options.date = *date;
    }
    if (const auto frames = parsed.Value("frames")) {
        // Once the option is given, an empty result can only mean a bad number. Without it, frames
        // stays empty and each way of running uses its own default.
        options.frames = PositiveNumber(*frames);
        if (!options.frames) {
            return UsageError{
                fmt::format("--frames takes a whole number above 0, not \"{}\".", *frames)};
        }
    }
    if (const auto window = parsed.Value("window")) {
        const auto size = WindowSize(*window);
        if (!size) {
            return UsageError{
                fmt::format("--window takes a size such as 540x960, not \"{}\".", *window)};
        }
        // The limit itself is allowed: 8192x8192 passes, 8193x100 does not.
        if (size->x > kLargestSide || size->y > kLargestSide) {
            return UsageError{fmt::format("--window takes sides of at most {} points, not \"{}\".",
                                          kLargestSide, *window)};
        }
        options.windowSize = *size;
        options.windowSizeGiven = true;
    }
    // A windowed run reads neither the screenshot path nor the input script, so without these two
    // refusals the options would be dropped in silence.
    if (!options.screenshot.empty() && !options.headless) {
        return UsageError{"--screenshot works with --headless: add --headless."};
    }
    if (!options.inputScript.empty() && !options.headless) {
        return UsageError{"--input works with --headless: add --headless."};
    }
    return RunGame{std::move(options)};
}

}  // namespace cny::app
