#pragma once
// The start menu's button to the day's board: today's date, and once today's board is solved the
// time to the next board (counted down each second) and the streak, read from the player's daily
// record.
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
    };
    explicit DailyButton(Parts parts) : parts_(parts) {}

protected:
    void Start() override;
    void Update() override;

private:
    void ShowDetail();

    Parts parts_;
    bool todaySolved_ = false;
    std::int32_t streak_ = 0;
    std::int64_t shownSeconds_ = -1;
};
