/*
 * Fills the button's labels at start from the day's date and the saved record, then keeps the
 * countdown current each frame if today's board is solved. The date and the countdown come from
 * the same clock.
 */
#include "shell/daily_button.h"

#include "boards/calendar_date.h"
#include "boards/daily_record.h"
#include "boards/daily_share.h"
#include "common/language.h"
#include "common/texts.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/widgets/label.h"

namespace {

// An installed DailyClock service replaces the default one; the default is static because a
// reference to it leaves the function.
const DailyClock& ClockOf(const cny::Engine& engine) {
    static const DailyClock local;
    const DailyClock* clock = engine.services().Get<DailyClock>();
    return clock != nullptr ? *clock : local;
}

}  // namespace

void DailyButton::Start() {
    const CalendarDate today = ClockOf(engine()).Today();
    parts_.dateText.SetText(cny::FormatText(engine(), cny::TextKey::DailyToday, today.Text()));
    // Keeps its default value when there is no data folder or the file gives no text.
    DailyRecord record;
    const std::filesystem::path& folder = engine().DataFolder();
    if (!folder.empty()) {
        if (const std::optional<std::string> text = cny::ReadTextFile(folder / "daily.json")) {
            record = DailyRecord::FromJson(*text).record;
        }
    }
    todaySolved_ = record.Result(today) != nullptr;
    parts_.statsText.SetText(DailyStatsText(cny::CurrentLanguage(engine()), record.Stats(today)));
    parts_.detailText.SetText("");
    ShowCountdown();
}

void DailyButton::Update() {
    ShowCountdown();
}

void DailyButton::ShowCountdown() {
    if (!todaySolved_) {
        return;
    }
    const std::int64_t left = ClockOf(engine()).SecondsToNextDay();
    // The count is in whole seconds, so later frames within the same second leave the label alone.
    if (left == shownSeconds_) {
        return;
    }
    shownSeconds_ = left;
    parts_.detailText.SetText(
        cny::FormatText(engine(), cny::TextKey::DailyNextBoard, ClockText(left)));
}
