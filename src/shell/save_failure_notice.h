#pragma once
// Tells the player, once a run, that progress cannot be saved (the data folder is read-only, or
// a file where a folder should be): the engine counts failed writes of the player's files, and
// this shows its notice over every scene for a few seconds the first time one fails. Play goes
// on meanwhile.
#include "platform/component.h"

namespace cny {
class GameObject;
}
namespace cny::widgets {
class Label;
}

class SaveFailureNotice final : public cny::Component {
public:
    static constexpr double kShownSeconds = 4.0;

    // Authored: the notice, hidden until a save fails, and its line, written when it shows (in the
    // language of that moment: the notice outlives the scenes).
    cny::GameObject* notice = nullptr;
    cny::widgets::Label* noticeText = nullptr;

protected:
    void Update() override;

private:
    bool shown_ = false;
    double hideAt_ = 0;
};
