#pragma once
// The start menu's button to the day's board: today's date, the player's daily stats (streak,
// best streak, days played, median time, hints) read from the daily record, and once today's
// board is solved the time to the next board, counted down each second.
#include <cstdint>

#include "platform/component.h"

namespace cny::widgets {
class Label;
}

class DailyButton final : public cny::Component {
public:
    struct Parts {
        cny::widgets::Label& dateText;
        cny::widgets::Label& detailText;
        cny::widgets::Label& statsText;
    };
    explicit DailyButton(Parts parts) : parts_(parts) {}

protected:
    void Start() override;
    void Update() override;

private:
    void ShowCountdown();

    Parts parts_;
    bool todaySolved_ = false;
    std::int64_t shownSeconds_ = -1;
};
