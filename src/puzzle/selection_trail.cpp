/*
 * On each late update this lays one image bar between each pair of neighbouring tiles in the
 * board's selected chain, working in the container's units. Bar hands out the bar for a stretch
 * and grows the list when the chain is longer than before. Bars beyond the current chain are
 * switched off, not destroyed, so the active flag is what ShownBars counts.
 */
#include "puzzle/selection_trail.h"

#include <cmath>

#include <glm/glm.hpp>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_transform.h"
#include "puzzle/letter_board.h"

std::size_t SelectionTrail::ShownBars() const {
    std::size_t shown = 0;
    for (const cny::GameObject* bar : bars_) {
        shown += bar->activeSelf() ? 1 : 0;
    }
    return shown;
}

// The reference is to the object itself, not to an element of bars_, so it stays good when the
// list grows.
cny::GameObject& SelectionTrail::Bar(std::size_t index) {
    while (bars_.size() <= index) {
        cny::GameObject& bar = engine().CreateObject("TrailBar");
        cny::widgets::RectTransform& rect = cny::widgets::EnsureRectTransform(bar);
        bar.SetParent(&parts_.container->gameObject(), false);
        // From the corner where the container's coordinates start, along the bar's own length.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0.5f});
        auto& image = bar.AddComponent<cny::widgets::Image>();
        image.SetColor(parts_.color);
        image.raycastTarget = false;
        bars_.push_back(&bar);
    }
    return *bars_[index];
}

void SelectionTrail::LateUpdate() {
    if (parts_.letterBoard == nullptr || parts_.container == nullptr) {
        return;
    }
    const std::vector<LetterTile*>& chain = parts_.letterBoard->SelectedLetterTiles();
    // The sizes are unsigned, so subtracting from an empty chain would wrap round.
    const std::size_t stretches = chain.size() > 1 ? chain.size() - 1 : 0;
    if (stretches > 0) {
        // Tile centres are screen pixels; the container's units are the canvas's.
        const cny::widgets::ScreenRect area = parts_.container->ScreenBounds();
        // Screen pixels per container unit: 1080 pixels across 540 units gives 2, so tiles 100
        // pixels apart get a bar 50 units long.
        const float scale =
            parts_.container->Width() > 0.0f ? area.size.x / parts_.container->Width() : 1.0f;
        const float thickness =
            parts_.letterBoard->CurrentTileSize() * parts_.thickness *
            (parts_.letterBoard->Canvas() != nullptr ? parts_.letterBoard->Canvas()->ScaleFactor()
                                                     : 1.0f) /
            scale;
        for (std::size_t i = 0; i < stretches; ++i) {
            const glm::vec2 from = glm::vec2(chain[i]->transform().Position());
            const glm::vec2 to = glm::vec2(chain[i + 1]->transform().Position());
            const glm::vec2 along = (to - from) / scale;
            cny::GameObject& bar = Bar(i);
            cny::widgets::RectTransform& rect = *bar.GetComponent<cny::widgets::RectTransform>();
            rect.SetAnchoredPosition((from - area.min) / scale);
            rect.SetSizeDelta({glm::length(along), thickness});
            // The pivot is at the middle of the bar's left end, so it turns about the first tile's
            // centre.
            bar.transform().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(along.y, along.x))});
            bar.SetActive(true);
        }
    }
    // With no stretches this starts at 0 and hides the whole trail.
    for (std::size_t i = stretches; i < bars_.size(); ++i) {
        bars_[i]->SetActive(false);
    }
}
