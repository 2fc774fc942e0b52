/*
 * Converts between year-month-day dates, their text form and a running day count, and reads the
 * local clock for today's date. Parsing admits only real days, while date steps, differences and
 * weekdays all go through the day count, so month lengths and leap years need no handling there.
 */
#include "boards/calendar_date.h"

#include <fmt/format.h>

namespace {

bool IsLeapYear(std::int32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t DaysInMonth(std::int32_t year, std::int32_t month) {
    static constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// An empty text gives 0; the caller passes two or four characters, so the value cannot overflow.
std::optional<std::int32_t> Digits(std::string_view text) {
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::tm LocalTime(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

}  // namespace

std::optional<CalendarDate> CalendarDate::Parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = Digits(text.substr(0, 4));
    const auto month = Digits(text.substr(5, 2));
    const auto day = Digits(text.substr(8, 2));
    // The month's range is tested before DaysInMonth uses it as an array index.
    if (!year || !month || !day || *year < 1970 || *month < 1 || *month > 12 || *day < 1 ||
        *day > DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return CalendarDate{*year, *month, *day};
}

// Days from the civil calendar and back by whole-number arithmetic on 400-year eras.
std::int64_t CalendarDate::DayNumber() const {
    // January and February count as months 10 and 11 of the previous year, which puts the leap day
    // last. 1970-01-01 becomes year 1969, day 306, and comes out as day 0.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = y / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate CalendarDate::FromDayNumber(std::int64_t dayNumber) {
    const std::int64_t z = dayNumber + 719468;
    // Division truncates toward zero, so a negative z is lowered first: -1 lands in era -1 as day
    // 146096.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes the leap days out so that dividing by 365 is exact. On an era's last day, 146096 - 100
    // + 4 - 1 = 145999 gives year 399; without the last term it would give 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
            static_cast<std::int32_t>(day)};
}

std::string CalendarDate::Text() const {
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

std::int32_t CalendarDate::Weekday() const {
    // 1970-01-01 was a Thursday (3 counted from Monday).
    const std::int64_t shifted = (DayNumber() + 3) % 7;
    // The remainder keeps the sign: day -4 gives -1, which becomes 6, Sunday.
    return static_cast<std::int32_t>(shifted < 0 ? shifted + 7 : shifted);
}

CalendarDate LocalDateAt(std::time_t moment) {
    const std::tm local = LocalTime(moment);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::int64_t SecondsToNextLocalDay(std::time_t moment) {
    const std::tm local = LocalTime(moment);
    const std::int64_t intoDay = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    const std::int64_t left = 24 * 3600 - intoDay;
    // A leap second, 23:59:60, would leave 0.
    return left < 1 ? 1 : left;
}

// A fixed date never moves on; otherwise each call reads the clock anew.
CalendarDate DailyClock::Today() const {
    return fixedDate_ ? *fixedDate_ : LocalDateAt(std::time(nullptr));
}

std::int64_t DailyClock::SecondsToNextDay() const {
    return SecondsToNextLocalDay(std::time(nullptr));
}
