#pragma once
// The player's record of the day's boards: one result per board date, and the streak and stats
// drawn from them. A streak counts days whose own board was solved on that day; an old day played
// from the archive keeps its own result but never joins the streak, nor does a day solved on a
// clock set back before the last day counted. Kept as versioned JSON in the player's folder.
//
//   DailyRecord record = DailyRecord::FromJson(text).record;
//   record.RecordSolved(boardDate, today, seconds, hints);
//   const DailyStats stats = record.Stats(today);
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boards/calendar_date.h"

struct DailyResult {
    CalendarDate date;  // the board's date
    std::int64_t seconds = 0;
    std::int32_t hintsUsed = 0;
    bool archive = false;  // solved after its own day (or on a clock set back): no streak

    bool operator==(const DailyResult&) const = default;
};

struct DailyStats {
    std::int32_t currentStreak = 0;  // ending today, or yesterday while today is still to play
    std::int32_t bestStreak = 0;
    std::int32_t daysPlayed = 0;  // dates solved, archive days included
    std::optional<std::int64_t> medianSeconds;
    std::int32_t hintsUsed = 0;

    bool operator==(const DailyStats&) const = default;
};

enum class DailyRecordNotice {
    None,
    Damaged,      // the file was no record: play starts from an empty one
    SomeLeftOut,  // results that could not be read were left out, the rest kept
};

class DailyRecord {
public:
    static constexpr std::int32_t kVersion = 1;
    static constexpr std::size_t kLargestFileBytes = 4 << 20;

    struct Reading;

    // Records the board of `board` solved on `today`. The first solve of a date is kept; a
    // replay changes nothing and returns false.
    bool RecordSolved(const CalendarDate& board, const CalendarDate& today, std::int64_t seconds,
                      std::int32_t hintsUsed);

    const DailyResult* Result(const CalendarDate& board) const;
    DailyStats Stats(const CalendarDate& today) const;
    std::vector<DailyResult> Results() const;

    std::string ToJson() const;
    // Reads a record written by this or an earlier version; anything it cannot read is left out
    // with a notice, and never stops the rest from being read.
    static Reading FromJson(std::string_view text);

private:
    // Days (day numbers) whose board was solved on the day, ascending.
    std::vector<std::int64_t> StreakDays() const;

    std::map<std::int64_t, DailyResult> results_;  // by the board's day number
};

struct DailyRecord::Reading {
    DailyRecord record;
    DailyRecordNotice notice = DailyRecordNotice::None;
};
