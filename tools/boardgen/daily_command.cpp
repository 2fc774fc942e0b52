/*
 * Makes and writes one board per day for a run of consecutive dates and reports on each.
 * DailyCommand settles its input first (one date, a day count, the word bank, the output folder),
 * and a problem there ends the run with kExitBadInput before a board is made. After that, a date
 * that yields no board or whose file cannot be written is skipped and turns the final exit code
 * into kExitFailure. PassedOver condenses a date's rejected attempts, named by RejectionName, for
 * both the error and the success line.
 */
#include "boardgen/daily_command.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <ostream>

#include <fmt/format.h>

#include "boardgen/command_line.h"
#include "boards/board_file_writer.h"
#include "boards/daily_board.h"
#include "platform/log.h"

namespace boardgen {
namespace {

// More than a decade of boards in one run is not authoring but a mistake.
constexpr std::int64_t kMostDays = 3660;

int BadInput(const std::string& error) {
    cny::Log::Error("{0}", error);
    return kExitBadInput;
}

const char* RejectionName(DailyRejection rejection) {
    // There is no default case, so a compiler that checks enum switches can point out a
    // DailyRejection value missing here; such a value would get the empty name below.
    switch (rejection) {
        case DailyRejection::NoWords:
            return "no words fill it";
        case DailyRejection::NotLaidOut:
            return "not laid out";
        case DailyRejection::Blockable:
            return "blockable";
        case DailyRejection::Undecided:
            return "undecided";
        case DailyRejection::Stopped:
            return "stopped";
    }
    return "";
}

// "none" or e.g. "3 (blockable 2, no words fill it 1)".
std::string PassedOver(const std::vector<DailyRejection>& rejected) {
    if (rejected.empty()) {
        return "none";
    }
    // The map merges repeats and sorts by name, not by count: Stopped, Blockable, Stopped gives "3
    // (blockable 1, stopped 2)".
    std::map<std::string, int> counts;
    for (const DailyRejection rejection : rejected) {
        ++counts[RejectionName(rejection)];
    }
    std::string reasons;
    for (const auto& [name, count] : counts) {
        reasons += fmt::format("{}{} {}", reasons.empty() ? "" : ", ", name, count);
    }
    return fmt::format("{} ({})", rejected.size(), reasons);
}

}  // namespace

AcceptedOptions DailyOptions() {
    return {{"--days", "--out", "--bank"}, {}};
}

int DailyCommand(std::span<const std::string> arguments, Console& console) {
    const auto parsed = ParseArguments(arguments, DailyOptions());
    if (!parsed) {
        return BadInput(parsed.error());
    }
    if (parsed->positional.size() != 1) {
        return BadInput("daily needs exactly one date, YYYY-MM-DD");
    }
    const std::optional<CalendarDate> first = CalendarDate::Parse(parsed->positional.front());
    if (!first) {
        return BadInput(cny::Log::Format("\"{0}\" is not a date written YYYY-MM-DD",
                                         parsed->positional.front()));
    }
    // Without --days the result holds no number, and the loop below falls back to one day.
    const auto days = parsed->Integer("--days", 1, kMostDays);
    if (!days) {
        return BadInput(days.error());
    }
    const std::filesystem::path out = parsed->Value("--out").value_or(".");
    const std::filesystem::path bankFile = parsed->Value("--bank").value_or(WordBankPath());
    const WordBankReading reading = LoadWordBank(bankFile);
    if (!reading.bank) {
        for (const std::string& fault : reading.faults) {
            cny::Log::Error("{0}", fault);
        }
        return kExitBadInput;
    }
    std::error_code error;
    // The error code keeps a failure from throwing; the folder test that follows decides, and it
    // also catches a plain file at that path.
    std::filesystem::create_directories(out, error);
    if (!std::filesystem::is_directory(out)) {
        return BadInput(cny::Log::Format("the output folder {0} is not a folder", out.string()));
    }
    bool sound = true;
    // d starts at 0, so the given date comes first: --days 3 makes Plus(0), Plus(1) and Plus(2).
    for (std::int64_t d = 0; d < days->value_or(1); ++d) {
        const CalendarDate date = first->Plus(d);
        const auto start = std::chrono::steady_clock::now();
        const DailyOutcome outcome = MakeDailyBoard(*reading.bank, date);
        // Covers the whole MakeDailyBoard call, including the attempts it passed over.
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (!outcome.daily) {
            cny::Log::Error("{0}: no board after {1} attempts, passed over: {2}", date.Text(),
                            kDailyAttempts, PassedOver(outcome.rejected));
            sound = false;
            continue;
        }
        const DailyBoard& daily = *outcome.daily;
        const std::filesystem::path file = out / (date.Text() + ".csv");
        if (!Utilities::WriteBoardFileTo(daily.board, file)) {
            sound = false;
            continue;
        }
        console.out << fmt::format(
            "{}: {}x{}, theme {} ({}), {} words, passed over {}, {:.1f} ms, cannot be blocked, "
            "{}\n",
            date.Text(), daily.board.size, daily.board.size, daily.themeKey, daily.themeChineseName,
            daily.board.words.size(), PassedOver(outcome.rejected), milliseconds, file.string());
    }
    return sound ? kExitSuccess : kExitFailure;
}

}  // namespace boardgen
