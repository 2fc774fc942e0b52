#pragma once
// A day of the calendar as a player's phone shows it. Days are counted in whole numbers from
// 1970-01-01, so every build agrees on which day follows which and on its weekday; only "which
// day is it now" asks the local clock.
#include <compare>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

struct CalendarDate {
    std::int32_t year = 1970;
    std::int32_t month = 1;  // 1 to 12
    std::int32_t day = 1;    // 1 to the month's length

    auto operator<=>(const CalendarDate&) const = default;

    // "YYYY-MM-DD" with four, two and two digits, a real day of the years 1970 to 9999; none
    // otherwise.
    static std::optional<CalendarDate> Parse(std::string_view text);
    static CalendarDate FromDayNumber(std::int64_t dayNumber);

    std::string Text() const;  // YYYY-MM-DD
    // Days since 1970-01-01 (which is day 0).
    std::int64_t DayNumber() const;
    CalendarDate Plus(std::int64_t days) const { return FromDayNumber(DayNumber() + days); }
    std::int64_t DaysSince(const CalendarDate& earlier) const {
        return DayNumber() - earlier.DayNumber();
    }
    // 0 for Monday to 6 for Sunday.
    std::int32_t Weekday() const;
};

// The player's local calendar date at `moment`.
CalendarDate LocalDateAt(std::time_t moment);
// Whole seconds from `moment` to the next local midnight (at least 1).
std::int64_t SecondsToNextLocalDay(std::time_t moment);

// Which day it is for the game: the player's local date, or the one a run was told to take
// (cnyplay --date), so that tests and authors can open the game as on any day.
class DailyClock {
public:
    DailyClock() = default;
    explicit DailyClock(std::optional<CalendarDate> fixedDate) : fixedDate_(fixedDate) {}

    CalendarDate Today() const;
    // Whole seconds until the next day's board.
    std::int64_t SecondsToNextDay() const;

private:
    std::optional<CalendarDate> fixedDate_;
};
