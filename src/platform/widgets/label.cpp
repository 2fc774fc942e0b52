/*
 * Measures text for layout and draws it as one DrawText command. Changes to the text, font size or
 * wrapping mark the layout dirty because MeasureText depends on them; best fit does not, since
 * MeasureText uses the plain font size even when best fit is on. AppendTo resolves the drawn size
 * at each call, so best fit follows the current rectangle.
 */
#include "platform/widgets/label.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/text_metrics.h"

namespace cny::widgets {
void Label::SetText(std::string text) {
    // Setting the same text again leaves the layout clean, so callers may repeat it freely.
    if (text != text_) {
        text_ = std::move(text);
        LayoutInputChanged();
    }
}

void Label::SetFontSize(float size) {
    fontSize_ = size;
    LayoutInputChanged();
}

void Label::SetWrap(bool wrap) {
    wrap_ = wrap;
    LayoutInputChanged();
}

void Label::SetBestFit(bool enabled, float minSize, float maxSize) {
    bestFit_ = enabled;
    // Accepts the bounds in either order; ResolvedFontSize searches upwards from the smaller.
    minFontSize_ = std::min(minSize, maxSize);
    maxFontSize_ = std::max(minSize, maxSize);
}

void Label::LayoutInputChanged() {
    MarkLayoutDirty(gameObject());
}

glm::vec2 Label::MeasureText(float wrapWidth) const {
    return widgets::MeasureText(engine().services(), text_, fontSize_, wrapWidth, bold);
}

float Label::ResolvedFontSize() const {
    if (!bestFit_) {
        return fontSize_;
    }
    const Services& services = engine().services();
    const glm::vec2 box = rectTransform().Size();
    const auto fits = [&](float size) {
        // Without wrapping the width passed is 0, so lines keep their full length and the width
        // test can reject a size.
        const glm::vec2 measured =
            widgets::MeasureText(services, text_, size, wrap_ ? box.x : 0.0f, bold);
        return measured.x <= box.x + 1e-3f && measured.y <= box.y + 1e-3f;
    };
    // The largest whole size that fits; sizes grow monotonically with the text.
    int low = static_cast<int>(std::ceil(minFontSize_));
    int high = static_cast<int>(std::floor(maxFontSize_));
    // Also covers a range with no whole size in it: 10.2 to 10.8 gives low 11 and high 10, and the
    // result is 10.2.
    if (low > high || !fits(static_cast<float>(low))) {
        return minFontSize_;
    }
    while (low < high) {
        // Rounds the middle up so the search ends: with 24 and 25 left it tries 25, while rounding
        // down would try 24 forever. low is a size known to fit throughout.
        const int middle = low + (high - low + 1) / 2;
        if (fits(static_cast<float>(middle))) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return static_cast<float>(low);
}

void Label::AppendTo(DrawList& list, const std::optional<ScreenRect>& clip) const {
    if (text_.empty()) {
        return;
    }
    DrawText command;
    command.placement = ScreenPlacement();
    command.text = text_;
    command.fontSize = ResolvedFontSize() * std::abs(transform().LossyScale().y);
    command.color = DrawColor();
    command.horizontalAlign = horizontalAlign;
    command.verticalAlign = verticalAlign;
    command.wrap = wrap_;
    command.bold = bold;
    if (clipOverflow) {
        const ScreenRect own = command.placement.rect;
        // Intersecting keeps the text inside the caller's clip as well as its own rectangle.
        command.clip = clip ? Intersection(*clip, own) : own;
    } else {
        command.clip = clip;
    }
    list.commands.emplace_back(std::move(command));
}

}  // namespace cny::widgets
