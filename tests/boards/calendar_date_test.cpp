/*
 * Checks calendar dates from three sides: text to date and back, date to day number and weekday
 * and back, and clock time to local date. Day numbers count from 1970-01-01 as 0. Fixed tables pin
 * chosen days, then a walk over four centuries compares each day with the one before it. The last
 * test depends on the real clock and the machine's time zone.
 */
#include "boards/calendar_date.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarDate, ReadsOnlyRealDaysWrittenYyyyMmDd) {
    struct Case {
        const char* text;
        std::optional<CalendarDate> date;
    };
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 has one. The
    // last day of 1969 is a real day yet refused, as it lies before day 0.
    const std::vector<Case> cases = {
        {"2027-01-03", CalendarDate{2027, 1, 3}},
        {"2024-02-29", CalendarDate{2024, 2, 29}},
        {"2000-02-29", CalendarDate{2000, 2, 29}},
        {"1970-01-01", CalendarDate{1970, 1, 1}},
        {"9999-12-31", CalendarDate{9999, 12, 31}},
        {"2027-02-29", std::nullopt},
        {"1900-02-29", std::nullopt},
        {"2027-13-01", std::nullopt},
        {"2027-00-10", std::nullopt},
        {"2027-04-31", std::nullopt},
        {"2027-01-00", std::nullopt},
        {"1969-12-31", std::nullopt},
        {"2027-1-03", std::nullopt},
        {"2027/01/03", std::nullopt},
        {"20270103", std::nullopt},
        {"2027-01-03 ", std::nullopt},
        {"+027-01-03", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalendarDate::Parse(c.text), c.date) << c.text;
        // Only dates that parsed are written back, and they must give the very text they came
        // from, zero padding included.
        if (c.date) {
            EXPECT_EQ(c.date->Text(), c.text);
        }
    }
}

TEST(CalendarDate, CountsDaysAndWeekdaysAcrossMonthsLeapYearsAndCenturies) {
    struct Case {
        CalendarDate date;
        std::int64_t dayNumber;
        std::int32_t weekday;  // 0 Monday
    };
    // Day 0 is a Thursday, weekday 3, so day 59 falls on (3 + 59) % 7 = 6, a Sunday.
    const std::vector<Case> cases = {
        {{1970, 1, 1}, 0, 3},     {{1970, 3, 1}, 59, 6},      {{2000, 2, 29}, 11016, 1},
        {{2000, 3, 1}, 11017, 2}, {{2026, 12, 31}, 20818, 3}, {{2027, 1, 3}, 20821, 6},
        {{2027, 1, 4}, 20822, 0}, {{2100, 3, 1}, 47541, 0},   {{9999, 12, 31}, 2932896, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.DayNumber(), c.dayNumber) << c.date.Text();
        EXPECT_EQ(c.date.Weekday(), c.weekday) << c.date.Text();
        EXPECT_EQ(CalendarDate::FromDayNumber(c.dayNumber), c.date) << c.date.Text();
    }
    EXPECT_EQ(CalendarDate({2024, 2, 28}).Plus(1), CalendarDate({2024, 2, 29}));
    EXPECT_EQ(CalendarDate({2024, 12, 31}).Plus(1), CalendarDate({2025, 1, 1}));
    EXPECT_EQ(CalendarDate({2027, 1, 3}).Plus(-30), CalendarDate({2026, 12, 4}));
    EXPECT_EQ(CalendarDate({2027, 3, 1}).DaysSince({2027, 2, 1}), 28);
}

TEST(CalendarDate, EveryDayOfFourHundredYearsFollowsTheOneBefore) {
    // The day just before the loop starts, so that its first day has a predecessor too.
    CalendarDate previous{1999, 12, 31};
    for (std::int64_t day = CalendarDate{2000, 1, 1}.DayNumber();
         day < CalendarDate{2400, 1, 1}.DayNumber(); ++day) {
        const CalendarDate date = CalendarDate::FromDayNumber(day);
        // ASSERT ends the test at the first bad day instead of reporting up to 146,097 of them.
        ASSERT_EQ(date.DayNumber(), day);
        ASSERT_EQ(CalendarDate::Parse(date.Text()), date);
        const bool nextDay = date.year == previous.year && date.month == previous.month &&
                             date.day == previous.day + 1;
        const bool nextMonth =
            date.day == 1 &&
            ((date.year == previous.year && date.month == previous.month + 1) ||
             (date.year == previous.year + 1 && date.month == 1 && previous.month == 12));
        ASSERT_TRUE(nextDay || nextMonth) << previous.Text() << " then " << date.Text();
        ASSERT_EQ(date.Weekday(), (previous.Weekday() + 1) % 7);
        previous = date;
    }
}

TEST(LocalDate, IsTheLocalCalendarDayAndItsEndIsAtMostOneDayAway) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so January 2027 arrives as 127 and 0.
    EXPECT_EQ(LocalDateAt(now),
              (CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}));
    const std::int64_t left = SecondsToNextLocalDay(now);
    EXPECT_GE(left, 1);
    EXPECT_LE(left, 24 * 3600);
    // A count one second short would still land on today and fail here.
    EXPECT_EQ(LocalDateAt(now + left), LocalDateAt(now).Plus(1));
}

}  // namespace
