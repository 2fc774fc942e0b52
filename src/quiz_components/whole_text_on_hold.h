#pragma once
// A text cut with "…" to fit its box is read whole by pressing on it and holding: after a moment
// a card over the game shows the whole text until the finger lifts. A cut answer is read so too:
// once its card shows, lifting the finger does not choose it.
#include <utility>
#include <vector>

#include "platform/component.h"

namespace cny::widgets {
class Label;
}

namespace Brisvale {

class WholeTextOnHold final : public cny::Component {
public:
    struct Parts {
        // The labels that may be cut, some of them on buttons.
        std::vector<cny::widgets::Label*> sources = {};
        // Shown with the whole text; hidden otherwise.
        cny::GameObject* card = nullptr;
        cny::widgets::Label* cardText = nullptr;
        // Real seconds, so a paused game reads the same.
        double holdSeconds = 0.5;
    };
    WholeTextOnHold() = default;
    explicit WholeTextOnHold(Parts parts) : parts_(std::move(parts)) {}

protected:
    void Update() override;

private:
    Parts parts_;
    const cny::widgets::Label* held_ = nullptr;
    double heldSince_ = 0.0;
};

}  // namespace Brisvale
