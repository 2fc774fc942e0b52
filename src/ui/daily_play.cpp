/*
 * Runs one day's board from opening to result. Start picks the date, loads the record, then the
 * word bank, and hands the bank to the maker, whose answer arrives in OnMade. OnMade either opens
 * the board on the game manager or, if the record already holds a result for that date, goes
 * straight to the complete panel. A board finished in play comes back through OnComplete, which
 * records it before showing the same panel. The date, the record and the result are shared by all
 * these steps, so the record must be read before the result is looked up.
 */
#include "ui/daily_play.h"

#include <cmath>

#include <fmt/format.h>

#include "boards/daily_board_maker.h"
#include "boards/daily_share.h"
#include "common/language.h"
#include "common/texts.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/save_writer.h"
#include "platform/text_sharing.h"
#include "platform/widgets/label.h"
#include "puzzle/puzzle_screens.h"

namespace {

CalendarDate TodayOf(const cny::Engine& engine) {
    // Without a clock service, a default DailyClock gives the date.
    const DailyClock* clock = engine.services().Get<DailyClock>();
    return clock != nullptr ? clock->Today() : DailyClock{}.Today();
}

}  // namespace

std::filesystem::path DailyPlay::RecordPath() const {
    const std::filesystem::path& folder = engine().DataFolder();
    // An empty folder gives an empty path, which SaveRecord takes as nowhere to save. Joining it
    // anyway would give a relative "daily.json" in the working directory.
    return folder.empty() ? std::filesystem::path{} : folder / "daily.json";
}

void DailyPlay::Start() {
    // Read once and kept, so a board opened before midnight and solved after it is still recorded
    // against the day it was opened.
    today_ = TodayOf(engine());
    boardDate_ = today_;
    if (DailyChoice* choice = engine().services().Get<DailyChoice>(); choice && choice->board) {
        // Only a day of the archive's reach; anything else opens today's board.
        const std::int64_t back = today_.DaysSince(*choice->board);
        // A choice 30 days back is taken and one 31 days back is not. A future day gives a
        // negative count and is refused too.
        if (back > 0 && back <= kArchiveDays) {
            boardDate_ = *choice->board;
        }
        // The choice is a service that outlives the scene, so it is used up here. Left set, it
        // would open the same past day at the next start.
        choice->board.reset();
    }
    if (const std::optional<std::string> text = cny::ReadTextFile(RecordPath())) {
        DailyRecord::Reading reading = DailyRecord::FromJson(*text);
        record_ = std::move(reading.record);
        if (reading.notice != DailyRecordNotice::None) {
            cny::Log::Warning("[DailyPlay] The daily record {0} could not be read whole.",
                              RecordPath().string());
            // Kept beside it, so the next save leaves what could not be read for a look.
            std::error_code error;
            // The error_code overload reports a failed copy without throwing, so the start goes on
            // either way. An earlier ".bad" copy is replaced.
            std::filesystem::copy_file(RecordPath(), RecordPath().string() + ".bad",
                                       std::filesystem::copy_options::overwrite_existing, error);
            parts_.screens.ShowNotice(
                cny::Text(engine(), reading.notice == DailyRecordNotice::Damaged
                                        ? cny::TextKey::DailyRecordDamaged
                                        : cny::TextKey::DailyRecordPartlyRead));
        }
    }
    // A result found here makes OnMade skip play. The board is still made, because the panel lists
    // its words and glosses.
    if (const DailyResult* earlier = record_.Result(boardDate_)) {
        result_ = *earlier;
    }
    MarkArchiveDays();
    // Connected before the maker is asked, so the handler is in place by the time OnMade opens the
    // board.
    completeConnection_ = parts_.game.OnOwnBoardComplete.Connect(
        [this](const GameManager::BoardState& finished) { OnComplete(finished); });
    WordBankReading bank = LoadWordBank(WordBankPath());
    if (!bank.bank) {
        for (const std::string& fault : bank.faults) {
            cny::Log::Error("[DailyPlay] {0}", fault);
        }
        SayStatus(cny::Text(engine(), cny::TextKey::DailyUnavailable));
        return;
    }
    SayStatus(cny::Text(engine(), cny::TextKey::DailyMaking));
    parts_.maker.Make(std::make_shared<const WordBank>(std::move(*bank.bank)), boardDate_,
                      [this](DailyOutcome outcome) { OnMade(std::move(outcome)); });
}

void DailyPlay::OnMade(DailyOutcome outcome) {
    if (!outcome.daily) {
        cny::Log::Error("[DailyPlay] No board could be made for {0}.", boardDate_.Text());
        SayStatus(cny::Text(engine(), cny::TextKey::DailyUnavailable));
        return;
    }
    SayStatus("");
    daily_ = std::move(outcome.daily);
    if (result_) {
        // Solved before: its result, with its words and the stats, is what the day offers now.
        GameManager::BoardState solved;
        // ShowComplete reads only the words of the state, so the rest stays at its defaults.
        solved.words = daily_->board.words;
        ShowComplete(solved);
        return;
    }
    // Timing starts when the board opens, so the time spent making it does not count. Unscaled
    // time keeps running when the game's time scale changes.
    openedAt_ = engine().time().unscaledTime;
    const bool english = cny::CurrentLanguage(engine()) == cny::Language::English;
    const std::string title =
        cny::FormatText(engine(), cny::TextKey::DailyBoardTitle,
                        english ? daily_->themeEnglishName : daily_->themeChineseName);
    parts_.game.PlayOwnBoard(daily_->board, title, kHintsPerBoard);
}

void DailyPlay::OnComplete(const GameManager::BoardState& finished) {
    // Rounded down to whole seconds: 83.9 becomes 83.
    const auto seconds =
        static_cast<std::int64_t>(std::floor(engine().time().unscaledTime - openedAt_));
    const auto hints = static_cast<std::int32_t>(finished.hintLettersShown.size());
    if (record_.RecordSolved(boardDate_, today_, seconds, hints)) {
        SaveRecord();
    }
    // Read back from the record, so the panel and the shared text show what the record holds. This
    // relies on the record having a result for the date, whatever RecordSolved returned.
    result_ = *record_.Result(boardDate_);
    MarkArchiveDays();
    cny::Log::Info("[DailyPlay] The board of {0} is solved in {1} s with {2} hints{3}; streak {4}.",
                   boardDate_.Text(), result_->seconds, result_->hintsUsed,
                   result_->archive ? " (a past day)" : "", record_.Stats(today_).currentStreak);
    ShowComplete(finished);
}

void DailyPlay::ShowComplete(const GameManager::BoardState& finished) {
    if (parts_.completePanel == nullptr) {
        return;
    }
    std::string words;
    for (std::size_t w = 0; w < finished.words.size(); ++w) {
        // The glosses are matched to the words by position. A word past the end of the glosses, or
        // any word when no board is held, gets an empty one and still has its line.
        const std::string gloss =
            daily_ && w < daily_->glosses.size() ? daily_->glosses[w] : std::string();
        words += (words.empty() ? "" : "\n") + finished.words[w] + "  " + gloss;
    }
    if (parts_.completeHeading != nullptr) {
        parts_.completeHeading->SetText(cny::Text(engine(), cny::TextKey::DailySolvedHeading) +
                                        "  " + boardDate_.Text());
    }
    if (parts_.completeWords != nullptr) {
        parts_.completeWords->SetText(words);
    }
    const DailyStats stats = record_.Stats(today_);
    if (parts_.completeResult != nullptr && result_) {
        std::string line = cny::FormatText(engine(), cny::TextKey::DailyResult,
                                           ClockText(result_->seconds), result_->hintsUsed);
        if (result_->archive) {
            line += "\n" + cny::Text(engine(), cny::TextKey::DailyArchiveResult);
        }
        parts_.completeResult->SetText(line);
    }
    if (parts_.completeStats != nullptr) {
        parts_.completeStats->SetText(DailyStatsText(cny::CurrentLanguage(engine()), stats));
    }
    parts_.completePanel->SetActive(true);
}

void DailyPlay::ShareResult() {
    // Starts as an unsolved share with zero time and hints, which stands if there is no result
    // yet. The streak is counted from today even when the board is an archive day's.
    DailyShare share{boardDate_, false, 0, 0, record_.Stats(today_).currentStreak};
    if (result_) {
        share.solved = true;
        share.seconds = result_->seconds;
        share.hintsUsed = result_->hintsUsed;
    }
    const std::string text = DailyShareText(cny::CurrentLanguage(engine()), share);
    cny::TextSharing* sharing = engine().services().Get<cny::TextSharing>();
    // With no sharing service the outcome is Failed, so the player still gets a notice.
    const cny::TextSharing::Outcome outcome =
        sharing != nullptr ? sharing->Share(text) : cny::TextSharing::Outcome::Failed;
    parts_.screens.ShowNotice(cny::Text(
        engine(), outcome == cny::TextSharing::Outcome::Shared   ? cny::TextKey::DailyShared
                  : outcome == cny::TextSharing::Outcome::Copied ? cny::TextKey::DailyCopied
                                                                 : cny::TextKey::DailyShareFailed));
}

void DailyPlay::PlayArchiveDay(const CalendarDate& board) {
    // An existing choice is updated in place and one is provided only if missing. It must be set
    // before the reload, because the new scene's Start reads it.
    if (DailyChoice* choice = engine().services().Get<DailyChoice>()) {
        choice->board = board;
    } else {
        engine().services().Provide<DailyChoice>(std::make_unique<DailyChoice>(DailyChoice{board}));
    }
    engine().LoadScene(engine().CurrentSceneName());
}

void DailyPlay::SaveRecord() {
    if (!RecordPath().empty()) {
        engine().saves().Save(RecordPath(), record_.ToJson());
    }
}

void DailyPlay::SayStatus(const std::string& text) {
    if (parts_.statusText != nullptr) {
        parts_.statusText->SetText(text);
        // An empty text hides the label, which is how OnMade clears the "making" message.
        parts_.statusText->gameObject().SetActive(!text.empty());
    }
}

// Run once the record is loaded and again after a solve, so a day's time appears without a reload.
void DailyPlay::MarkArchiveDays() {
    if (parts_.archiveDays == nullptr) {
        return;
    }
    constexpr std::string_view kPrefix = "ArchiveDay_";
    for (cny::GameObject* day : parts_.archiveDays->Children()) {
        const std::string& name = day->name();
        const std::optional<CalendarDate> date =
            name.starts_with(kPrefix)
                ? CalendarDate::Parse(std::string_view(name).substr(kPrefix.size()))
                : std::nullopt;
        auto labels = day->GetComponentsInChildren<cny::widgets::Label>(true);
        if (!date || labels.empty()) {
            continue;
        }
        const DailyResult* result = record_.Result(*date);
        // 5 March reads "3/5", with the recorded time on a second line if that day has a result.
        labels.front()->SetText(fmt::format("{}/{}", date->month, date->day) +
                                (result != nullptr ? "\n" + ClockText(result->seconds) : ""));
    }
}
