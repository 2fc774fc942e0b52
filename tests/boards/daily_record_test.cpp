/*
 * Replays sequences of solved boards into a DailyRecord and compares the resulting streaks and
 * statistics, then checks how the record is written to JSON and read back. Each play carries two
 * dates, the board's own and the one on the player's clock; whether they agree decides if a result
 * can count towards a streak or is marked as archive. Reading yields a record plus a notice, so
 * damaged input is reported alongside whatever could be kept.
 */
#include "boards/daily_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Day 1 is 2027-01-01. Values below 1 reach back into 2026, so 0 is 2026-12-31 and -1 is
// 2026-12-30.
CalendarDate Day(int day) {
    return CalendarDate{2027, 1, 1}.Plus(day - 1);
}

// Plays are listed in the order they are recorded, which need not be date order. A board day
// earlier than today is an archive play.
struct Play {
    int board;  // the board's day of January 2027
    int today;  // the day the player's clock shows
    std::int64_t seconds = 60;
    std::int32_t hints = 0;
};

struct History {
    std::string name;
    std::vector<Play> plays;
    int viewedOn;  // the day the stats are looked at
    DailyStats expected;
};

TEST(DailyRecord, StreaksAndStatsFollowTheRulesOfEveryPlayHistory) {
    // Expected values read: current streak, best streak, boards solved, middle time, total hints.
    // The time behaves as a median: 10, 20, 30 and 40 give 25, while 60, 60 and 100 give 60, where
    // a mean would be about 73. A streak survives until a full day is missed: after solving days 1
    // and 2 it would still stand on day 3 but is 0 on day 4. In the case with days 1, 2, 5 and
    // then 3, counting day 3 would make the best streak 3 instead of 2.
    const std::vector<History> histories = {
        {"nothing played", {}, 1, {0, 0, 0, std::nullopt, 0}},
        {"three days in a row", {{1, 1, 30}, {2, 2, 90}, {3, 3, 60}}, 3, {3, 3, 3, 60, 0}},
        {"the next day, before its board", {{1, 1}, {2, 2}, {3, 3}}, 4, {3, 3, 3, 60, 0}},
        {"a missed day resets the streak",
         {{1, 1, 10, 1}, {2, 2, 20, 2}, {4, 4, 30}, {5, 5, 40}},
         5,
         {2, 2, 4, 25, 3}},
        {"two days without a board", {{1, 1}, {2, 2}}, 4, {0, 2, 2, 60, 0}},
        {"today replayed counts once", {{1, 1, 50, 1}, {1, 1, 20, 0}}, 1, {1, 1, 1, 50, 1}},
        {"an archive day keeps its result but bridges no gap",
         {{1, 1}, {3, 3}, {2, 3, 100}},
         3,
         {1, 1, 3, 60, 0}},
        {"an old day played later does not start a streak", {{1, 5}}, 5, {0, 0, 1, 60, 0}},
        {"a clock set back gives no streak day",
         {{1, 1}, {2, 2}, {5, 5}, {3, 3}},
         5,
         {1, 2, 4, 60, 0}},
        {"a clock set back onto a played day changes nothing",
         {{1, 1}, {2, 2}, {1, 1, 5}},
         2,
         {2, 2, 2, 60, 0}},
        {"a clock set back shows the streak as it stood",
         {{1, 1}, {2, 2}, {3, 3}},
         1,
         {3, 3, 3, 60, 0}},
        {"the best streak outlives a broken one",
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 6}},
         6,
         {1, 4, 5, 60, 0}},
        {"across the turn of the year",
         {{-1, -1}, {0, 0}, {1, 1}},  // 2026-12-30, 2026-12-31, 2027-01-01
         1,
         {3, 3, 3, 60, 0}},
    };
    for (const History& history : histories) {
        DailyRecord record;
        // Every play is recorded before the stats are read, and the result of RecordSolved is
        // ignored because some histories repeat a date on purpose.
        for (const Play& play : history.plays) {
            record.RecordSolved(Day(play.board), Day(play.today), play.seconds, play.hints);
        }
        EXPECT_EQ(record.Stats(Day(history.viewedOn)), history.expected) << history.name;
        // What was written is what is read back.
        const DailyRecord::Reading reading = DailyRecord::FromJson(record.ToJson());
        EXPECT_EQ(reading.notice, DailyRecordNotice::None) << history.name;
        EXPECT_EQ(reading.record.Results(), record.Results()) << history.name;
    }
}

TEST(DailyRecord, KeepsTheFirstResultOfADateAndMarksLaterDaysAsArchive) {
    DailyRecord record;
    // The return value tells whether the result was stored. The second call is refused although 10
    // seconds beats 75, so replaying a known board cannot improve the record.
    EXPECT_TRUE(record.RecordSolved(Day(3), Day(3), 75, 2));
    EXPECT_FALSE(record.RecordSolved(Day(3), Day(3), 10, 0));
    EXPECT_TRUE(record.RecordSolved(Day(1), Day(3), 40, 0));
    ASSERT_NE(record.Result(Day(3)), nullptr);
    EXPECT_EQ(*record.Result(Day(3)), (DailyResult{Day(3), 75, 2, false}));
    EXPECT_EQ(*record.Result(Day(1)), (DailyResult{Day(1), 40, 0, true}));
    EXPECT_EQ(record.Result(Day(2)), nullptr);
}

TEST(DailyRecord, ReadsADamagedOrOlderFileSafelyAndSaysSo) {
    struct Case {
        std::string name;
        std::string text;
        DailyRecordNotice notice;
        std::vector<DailyResult> results;
    };
    // Faults of the whole text, such as broken JSON, a missing results list or too many bytes,
    // give Damaged and no results. Faults of single entries drop just those entries and give
    // SomeLeftOut: here a date that does not exist, negative seconds, seconds as a string, a bare
    // number and a repeated date go, and two results remain. For the repeated 2027-01-02 the first
    // entry wins. A missing archive field reads as false, and unknown fields do not raise a
    // notice.
    const std::vector<Case> cases = {
        {"not JSON", "{\"version\": 1, \"results\": [", DailyRecordNotice::Damaged, {}},
        {"empty", "", DailyRecordNotice::Damaged, {}},
        {"a list", "[1, 2]", DailyRecordNotice::Damaged, {}},
        {"no results", "{\"version\": 1}", DailyRecordNotice::Damaged, {}},
        {"results not a list", "{\"results\": {}}", DailyRecordNotice::Damaged, {}},
        {"one bad entry among good ones",
         R"({"version":1,"results":[{"date":"2027-01-02","seconds":5,"hints":1,"archive":false},
            {"date":"2027-02-30","seconds":5,"hints":0},{"date":"2027-01-03","seconds":-1,
            "hints":0},{"date":"2027-01-04","seconds":"5","hints":0},7,
            {"date":"2027-01-02","seconds":9,"hints":0},
            {"date":"2027-01-05","seconds":8,"hints":0,"archive":true}]})",
         DailyRecordNotice::SomeLeftOut,
         {{Day(2), 5, 1, false}, {Day(5), 8, 0, true}}},
        {"written before archive days existed",
         R"({"results":[{"date":"2027-01-01","seconds":30,"hints":0}]})",
         DailyRecordNotice::None,
         {{Day(1), 30, 0, false}}},
        {"a later version's fields are passed over",
         R"({"version":7,"theme":"x","results":[{"date":"2027-01-01","seconds":30,"hints":2,
            "archive":false,"stars":3}]})",
         DailyRecordNotice::None,
         {{Day(1), 30, 2, false}}},
        {"larger than any record",
         std::string(DailyRecord::kLargestFileBytes + 1, ' '),
         DailyRecordNotice::Damaged,
         {}},
    };
    for (const Case& c : cases) {
        const DailyRecord::Reading reading = DailyRecord::FromJson(c.text);
        EXPECT_EQ(reading.notice, c.notice) << c.name;
        EXPECT_EQ(reading.record.Results(), c.results) << c.name;
    }
}

TEST(DailyRecord, WritesItsVersion) {
    DailyRecord record;
    record.RecordSolved(Day(1), Day(1), 30, 0);
    const std::string json = record.ToJson();
    // The search text includes the single space after the colon, so it depends on the spacing
    // ToJson writes as well as on the number.
    EXPECT_NE(json.find("\"version\": " + std::to_string(DailyRecord::kVersion)), std::string::npos)
        << json;
}

}  // namespace
