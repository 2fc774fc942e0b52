#pragma once
// Tells the player, each once a run and over every scene for a few seconds, what became of their
// files: that there is no folder to keep them in (no usable home), that the settings file was
// damaged and set aside, and that progress cannot be saved (the data folder is read-only, or a
// file where a folder should be: the engine counts failed writes of the player's files). Play
// goes on meanwhile.
#include <optional>

#include "common/texts.h"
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

    // The notice, hidden until a save fails, and its line, written when it shows (in the
    // language of that moment: the notice outlives the scenes).
    struct Parts {
        cny::GameObject& notice;
        cny::widgets::Label& noticeText;
    };
    explicit SaveFailureNotice(Parts parts) : parts_(parts) {}

protected:
    void Update() override;

private:
    // The first thing to tell that has happened and was not told yet, marked told.
    std::optional<cny::TextKey> NextUntold();

    Parts parts_;
    bool toldNoFolder_ = false;
    bool toldSetAside_ = false;
    bool toldSaveFailed_ = false;
    double hideAt_ = 0;
};
