#pragma once
// A gold line through the centres of the selected tiles, in selection order, drawn over the board
// while the chain grows and gone when it ends. Each stretch between two tiles is a bar of the
// trail's own, made as the chain first grows that long and kept for the next chains.
#include <vector>

#include "platform/color.h"
#include "platform/component.h"

namespace cny::widgets {
class RectTransform;
}
class LetterBoard;

class SelectionTrail final : public cny::Component {
public:
    struct Parts {
        LetterBoard* letterBoard = nullptr;
        // Stretched over the board and drawn after its tiles; the bars are made in it.
        cny::widgets::RectTransform* container = nullptr;
        cny::Color color = cny::Color::FromHex(0xFFD54F).WithAlpha(0.75f);
        // As a share of a tile's side on the screen.
        float thickness = 0.16f;
    };
    void Attach(Parts parts) { parts_ = parts; }

    // The bars shown now, one per stretch of the chain.
    std::size_t ShownBars() const;
    const std::vector<cny::GameObject*>& Bars() const { return bars_; }

protected:
    void LateUpdate() override;

private:
    cny::GameObject& Bar(std::size_t index);

    Parts parts_;
    std::vector<cny::GameObject*> bars_;
};
