/*
 * Builds the texts a player sees of a daily result and of the stats over many days. The wording
 * comes from the language's own template, which receives the values in one fixed order, so a
 * change of order here must be matched in the template of each language.
 */
#include "boards/daily_share.h"

#include <fmt/format.h>

#include "common/texts.h"

// A negative time is shown as 0:00. The leading unit is not padded and the rest are: 65 gives
// 1:05, and 3725 gives hours 1, minutes 62 % 60 = 2 and rest 5, so 1:02:05.
std::string ClockText(std::int64_t seconds) {
    const std::int64_t clamped = seconds < 0 ? 0 : seconds;
    const std::int64_t hours = clamped / 3600;
    const std::int64_t minutes = clamped / 60 % 60;
    const std::int64_t rest = clamped % 60;
    return hours > 0 ? fmt::format("{}:{:02}:{:02}", hours, minutes, rest)
                     : fmt::format("{}:{:02}", minutes, rest);
}

std::string DailyShareText(cny::Language language, const DailyShare& share) {
    const std::string outcome(cny::TextIn(
        language, share.solved ? cny::TextKey::DailySolvedWord : cny::TextKey::DailyUnsolvedWord));
    return cny::FormatTextIn(language, cny::TextKey::DailyShareText, share.date.Text(), outcome,
                             ClockText(share.seconds), share.hintsUsed, share.streak);
}

std::string DailyStatsText(cny::Language language, const DailyStats& stats) {
    return cny::FormatTextIn(
        language, cny::TextKey::DailyStats, stats.currentStreak, stats.bestStreak, stats.daysPlayed,
        stats.medianSeconds ? ClockText(*stats.medianSeconds) : "-", stats.hintsUsed);
}
