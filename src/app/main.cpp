// cnyplay: the game. Options in options.h; the window and headless runs in run_modes.h.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/question_check.h"
#include "app/quiz_text_room.h"
#include "app/run_modes.h"
#include "platform/log.h"

// Each alternative of the parsed command line has its own way out: printed text ends with 0, a
// question check with its own exit code, a usage error with 2, and a game with what its run
// returns. The data folder is located first because the quiz scene a check builds may need it as
// much as a game does.
int main(int argc, char** argv) {
    cny::app::LocateGameData();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const cny::app::ParsedCommandLine parsed = cny::app::ParseCommandLine(arguments);
    if (const auto* print = std::get_if<cny::app::PrintAndExit>(&parsed)) {
        std::fputs(print->text.c_str(), stdout);
        return 0;
    }
    if (const auto* check = std::get_if<cny::app::CheckQuestions>(&parsed)) {
        // Building the quiz scene to measure in says nothing the author needs.
        cny::Log::SetConsoleEnabled(false);
        const auto room = cny::app::OpenQuizTextRoom();
        cny::Log::SetConsoleEnabled(true);
        // Having no room is not fatal: the check goes on with a null room, and its report then
        // says textsMeasured is false.
        if (!room) {
            std::fprintf(stderr, "Texts are not measured against the screen: %s\n",
                         room.error().c_str());
        }
        const cny::app::QuestionCheck result =
            cny::app::CheckQuestionFile(check->file, room ? room->get() : nullptr);
        std::fputs(result.report.c_str(), stdout);
        for (const std::string& line : result.problemLines) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        if (!result.error.empty()) {
            std::fprintf(stderr, "%s\n", result.error.c_str());
        }
        return result.exitCode;
    }
    if (const auto* error = std::get_if<cny::app::UsageError>(&parsed)) {
        std::fprintf(stderr, "%s\n", error->message.c_str());
        return 2;
    }
    // The other three alternatives have returned by now, so std::get finds RunGame and cannot
    // throw.
    cny::app::Options options = std::get<cny::app::RunGame>(parsed).options;
    options.locale = cny::SystemLocale(std::getenv);
    return options.headless ? cny::app::RunHeadless(options) : cny::app::RunWindowed(options);
}
