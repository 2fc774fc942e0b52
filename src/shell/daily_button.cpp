#include "shell/daily_button.h"

#include "boards/calendar_date.h"
#include "boards/daily_record.h"
#include "boards/daily_share.h"
#include "common/texts.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/widgets/label.h"

namespace {

const DailyClock& ClockOf(const cny::Engine& engine) {
    static const DailyClock local;
    const DailyClock* clock = engine.services().Get<DailyClock>();
    return clock != nullptr ? *clock : local;
}

}  // namespace

void DailyButton::Start() {
    const CalendarDate today = ClockOf(engine()).Today();
    parts_.dateText.SetText(cny::FormatText(engine(), cny::TextKey::DailyToday, today.Text()));
    const std::filesystem::path& folder = engine().DataFolder();
    if (folder.empty()) {
        ShowDetail();
        return;
    }
    if (const std::optional<std::string> text = cny::ReadTextFile(folder / "daily.json")) {
        const DailyRecord record = DailyRecord::FromJson(*text).record;
        todaySolved_ = record.Result(today) != nullptr;
        streak_ = record.Stats(today).currentStreak;
    }
    ShowDetail();
}

void DailyButton::Update() {
    if (todaySolved_) {
        ShowDetail();
    }
}

void DailyButton::ShowDetail() {
    if (!todaySolved_) {
        parts_.detailText.SetText(
            streak_ > 0 ? cny::FormatText(engine(), cny::TextKey::DailyStreakCaption, streak_)
                        : "");
        return;
    }
    const std::int64_t left = ClockOf(engine()).SecondsToNextDay();
    if (left == shownSeconds_) {
        return;
    }
    shownSeconds_ = left;
    parts_.detailText.SetText(
        cny::FormatText(engine(), cny::TextKey::DailyNextBoard, ClockText(left)) + " · " +
        cny::FormatText(engine(), cny::TextKey::DailyStreakCaption, streak_));
}
