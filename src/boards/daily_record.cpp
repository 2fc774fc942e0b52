/*
 * Keeps one result per solved board, keyed by day number, and works out streaks and statistics
 * from those results whenever asked. The streak code takes the last day it collects as the latest,
 * so `results_` must iterate in ascending day order. ToJson and FromJson carry the results to and
 * from text; reading drops a bad entry and keeps the others.
 */
#include "boards/daily_record.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using Json = nlohmann::json;

// Gives nothing for an entry that is incomplete, mistyped or out of range. The types are tested
// before any get, which would throw on a mismatch.
std::optional<DailyResult> ReadResult(const Json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    const auto date = entry.find("date");
    const auto seconds = entry.find("seconds");
    const auto hints = entry.find("hints");
    const auto archive = entry.find("archive");
    if (date == entry.end() || !date->is_string() || seconds == entry.end() ||
        !seconds->is_number_integer() || hints == entry.end() || !hints->is_number_integer()) {
        return std::nullopt;
    }
    const std::optional<CalendarDate> parsed = CalendarDate::Parse(date->get<std::string>());
    const auto secondsValue = seconds->get<std::int64_t>();
    const auto hintsValue = hints->get<std::int64_t>();
    // Hints are checked at 64 bits before being narrowed: 4294967297 would otherwise turn into 1.
    if (!parsed || secondsValue < 0 || hintsValue < 0 || hintsValue > INT32_MAX) {
        return std::nullopt;
    }
    // Version 0 knew no archive: every result it kept was a streak day.
    const bool archived = archive != entry.end() && archive->is_boolean() && archive->get<bool>();
    return DailyResult{*parsed, secondsValue, static_cast<std::int32_t>(hintsValue), archived};
}

// Halves go to the even neighbour, as every number the game shows.
std::int64_t MiddleOf(std::int64_t low, std::int64_t high) {
    // For 3 and 4 the sum is 7 and the half 3, which is odd, so 3.5 goes up to 4; for 4 and 5 the
    // half is 4, so 4.5 stays at 4. This relies on values of zero or more, because division rounds
    // toward zero.
    const std::int64_t sum = low + high;
    const std::int64_t half = sum / 2;
    return sum % 2 == 0 || half % 2 == 0 ? half : half + 1;
}

}  // namespace

// The first result of a board stands: solving it again returns false and changes nothing.
bool DailyRecord::RecordSolved(const CalendarDate& board, const CalendarDate& today,
                               std::int64_t seconds, std::int32_t hintsUsed) {
    const std::int64_t day = board.DayNumber();
    if (results_.contains(day)) {
        return false;
    }
    const std::vector<std::int64_t> streakDays = StreakDays();
    // If the last streak day is 100 and the clock says 98, solving board 98 is kept as archive, so
    // turning the clock back can't fill a gap in the streak.
    const bool clockSetBack = !streakDays.empty() && today.DayNumber() < streakDays.back();
    const bool archive = board != today || clockSetBack;
    // Negative values are raised to zero, since ReadResult would refuse them when the record is
    // read back.
    results_[day] = {board, std::max<std::int64_t>(seconds, 0), std::max(hintsUsed, 0), archive};
    return true;
}

// Null when the board has no result; otherwise a pointer into the record, which must not outlive
// it.
const DailyResult* DailyRecord::Result(const CalendarDate& board) const {
    const auto found = results_.find(board.DayNumber());
    return found == results_.end() ? nullptr : &found->second;
}

std::vector<DailyResult> DailyRecord::Results() const {
    std::vector<DailyResult> results;
    for (const auto& [day, result] : results_) {
        results.push_back(result);
    }
    return results;
}

std::vector<std::int64_t> DailyRecord::StreakDays() const {
    std::vector<std::int64_t> days;
    for (const auto& [day, result] : results_) {
        if (!result.archive) {
            days.push_back(day);
        }
    }
    return days;
}

DailyStats DailyRecord::Stats(const CalendarDate& today) const {
    DailyStats stats;
    const std::vector<std::int64_t> days = StreakDays();
    std::int32_t run = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        // Days 10, 11 and 13 give runs of 1, 2 and 1: the best is 2, and `run` is left at 1, the
        // run ending on the last day. With today 14 that is the current streak; with today 15 it
        // is 0.
        run = i > 0 && days[i] == days[i - 1] + 1 ? run + 1 : 1;
        stats.bestStreak = std::max(stats.bestStreak, run);
    }
    // The run that ends on the last streak day still counts today, or yesterday while today's
    // board waits; on a clock set back before that day it is shown as it stood.
    const std::int64_t now = today.DayNumber();
    if (!days.empty() && days.back() >= now - 1) {
        stats.currentStreak = run;
    }
    // Unlike the streaks, these figures take in archive results too.
    std::vector<std::int64_t> seconds;
    for (const auto& [day, result] : results_) {
        ++stats.daysPlayed;
        stats.hintsUsed += result.hintsUsed;
        seconds.push_back(result.seconds);
    }
    if (!seconds.empty()) {
        std::sort(seconds.begin(), seconds.end());
        // Four times give middle 2, so the entries at 1 and 2 are averaged; the check for an empty
        // list keeps `middle - 1` from wrapping.
        const std::size_t middle = seconds.size() / 2;
        stats.medianSeconds = seconds.size() % 2 == 1
                                  ? seconds[middle]
                                  : MiddleOf(seconds[middle - 1], seconds[middle]);
    }
    return stats;
}

std::string DailyRecord::ToJson() const {
    Json results = Json::array();
    for (const auto& [day, result] : results_) {
        results.push_back({{"date", result.date.Text()},
                           {"seconds", result.seconds},
                           {"hints", result.hintsUsed},
                           {"archive", result.archive}});
    }
    return Json{{"version", kVersion}, {"results", std::move(results)}}.dump(1) + "\n";
}

DailyRecord::Reading DailyRecord::FromJson(std::string_view text) {
    Reading reading;
    if (text.size() > kLargestFileBytes) {
        reading.notice = DailyRecordNotice::Damaged;
        return reading;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, tested next.
    const Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("results") ||
        !document["results"].is_array()) {
        reading.notice = DailyRecordNotice::Damaged;
        return reading;
    }
    for (const Json& entry : document["results"]) {
        const std::optional<DailyResult> result = ReadResult(entry);
        // When two entries share a date the first one is kept, and the later one counts as left
        // out.
        if (!result || reading.record.results_.contains(result->date.DayNumber())) {
            reading.notice = DailyRecordNotice::SomeLeftOut;
            continue;
        }
        reading.record.results_[result->date.DayNumber()] = *result;
    }
    return reading;
}
