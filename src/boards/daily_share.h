#pragma once
// The result of a day's board as a player shares it: the game's name, the date, solved or not,
// the time, the hints and the streak, in the game's language. It takes no board, so no word and
// no letter of the board can ever be in it. Also the one line of a player's daily stats that the
// complete panel and the start menu show alike.
#include <cstdint>
#include <string>

#include "boards/calendar_date.h"
#include "boards/daily_record.h"
#include "common/language.h"

struct DailyShare {
    CalendarDate date;
    bool solved = false;
    std::int64_t seconds = 0;
    std::int32_t hintsUsed = 0;
    std::int32_t streak = 0;
};

std::string DailyShareText(cny::Language language, const DailyShare& share);
// Current and best streak, days played, median time ("-" before any) and hints used.
std::string DailyStatsText(cny::Language language, const DailyStats& stats);
// "m:ss", or "h:mm:ss" from an hour on.
std::string ClockText(std::int64_t seconds);
