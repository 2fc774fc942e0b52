#pragma once
// The day's board on the word puzzle's own screens. When its scene starts it reads the word bank
// and the player's daily record, has the day's board made (DailyBoardMaker, never waiting in a
// frame), opens it on the game manager, and when the last word lands records the result, writes
// the record off the main thread and shows the complete panel: the words with their English
// glosses, the time, the hints, the streak and the stats, and a share button. A day already
// solved opens on that panel. A day of the archive (one of the last 30) is played the same way;
// it keeps its own result, no streak.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boards/calendar_date.h"
#include "boards/daily_board.h"
#include "boards/daily_record.h"
#include "platform/component.h"
#include "platform/widgets/event.h"
#include "puzzle/game_manager.h"

class DailyBoardMaker;
class PuzzleScreens;
namespace cny::widgets {
class Label;
class Button;
}  // namespace cny::widgets

// Which board the daily scene opens: today's unless the archive asked for another day. Kept as
// a service across the scene load.
struct DailyChoice {
    std::optional<CalendarDate> board;
};

class DailyPlay final : public cny::Component {
public:
    // Days back the archive reaches.
    static constexpr std::int32_t kArchiveDays = 30;
    static constexpr std::int32_t kHintsPerBoard = 3;

    struct Parts {
        GameManager& game;
        PuzzleScreens& screens;
        DailyBoardMaker& maker;
        cny::GameObject* completePanel = nullptr;
        cny::widgets::Label* completeHeading = nullptr;
        cny::widgets::Label* completeWords = nullptr;   // each word with its gloss, a line each
        cny::widgets::Label* completeResult = nullptr;  // time and hints
        cny::widgets::Label* completeStats = nullptr;   // streak and stats
        cny::widgets::Label* statusText = nullptr;      // while the board is made, or why not
        // The archive's days, each an object "ArchiveDay_YYYY-MM-DD" with a label that shows
        // its month and day, and under them its time once played.
        cny::GameObject* archiveDays = nullptr;
    };
    explicit DailyPlay(Parts parts) : parts_(parts) {}

    // <data folder>/daily.json
    std::filesystem::path RecordPath() const;
    const CalendarDate& BoardDate() const { return boardDate_; }
    const std::optional<DailyBoard>& Board() const { return daily_; }
    const DailyRecord& Record() const { return record_; }

    // Shares the result of the board played (or, before it is solved, that it is not yet).
    void ShareResult();
    // Opens another day's board from the archive (a reload of the scene onto that day).
    void PlayArchiveDay(const CalendarDate& board);

protected:
    void Start() override;

private:
    void OnMade(DailyOutcome outcome);
    void OnComplete(const GameManager::BoardState& finished);
    void ShowComplete(const GameManager::BoardState& finished);
    void SaveRecord();
    void SayStatus(const std::string& text);
    void MarkArchiveDays();

    Parts parts_;
    CalendarDate today_;
    CalendarDate boardDate_;
    DailyRecord record_;
    std::optional<DailyBoard> daily_;
    double openedAt_ = 0;
    std::optional<DailyResult> result_;  // of this board, once solved (or as recorded before)
    cny::widgets::ScopedConnection completeConnection_;
};
