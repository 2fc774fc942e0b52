#include "platform/widgets/label.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/engine.h"
#include "platform/utf8.h"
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

// Measured as drawn: in pixels, at the whole pixel size the text is drawn at, since glyphs do not
// grow in proportion to the size (a text that fits at the canvas's size may not at the screen's).
bool Label::Fits(float size, std::string_view text) const {
    const float scale = std::max(std::abs(transform().LossyScale().y), 1e-6f);
    const glm::vec2 box = rectTransform().Size() * scale;
    const glm::vec2 measured =
        widgets::MeasureText(engine().services(), text, size * scale, wrap_ ? box.x : 0.0f, bold);
    return measured.x <= box.x + 1e-3f && measured.y <= box.y + 1e-3f;
}

float Label::ResolvedFontSize() const {
    if (!bestFit_) {
        return fontSize_;
    }
    const auto fits = [this](float size) { return Fits(size, text_); };
    // The largest whole size that fits; sizes grow monotonically with the text.
    int low = static_cast<int>(std::ceil(minFontSize_));
    int high = static_cast<int>(std::floor(maxFontSize_));
    if (low > high || !fits(static_cast<float>(low))) {
        return minFontSize_;
    }
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (fits(static_cast<float>(middle))) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return static_cast<float>(low);
}

const std::string& Label::DrawnText() const {
    if (!bestFit_ || text_.empty()) {
        return text_;
    }
    const float size = ResolvedFontSize();
    const glm::vec2 box = rectTransform().Size();
    if (shortening_ && shortening_->text == text_ && shortening_->box == box &&
        shortening_->size == size) {
        return shortening_->drawn.empty() ? text_ : shortening_->drawn;
    }
    shortening_ = Shortening{text_, box, size, Fits(size, text_) ? "" : Shorten(size)};
    return shortening_->drawn.empty() ? text_ : shortening_->drawn;
}

// The longest beginning, cut between characters and without the spaces at its end, that fits
// with "…" after it; the fit only grows with the length, so it is found by halving.
std::string Label::Shorten(float size) const {
    std::vector<std::size_t> ends;  // byte offset after each character
    utf8::ForEachCodePoint(text_, [&](const utf8::CodePoint& point) {
        ends.push_back(static_cast<std::size_t>(point.bytes.data() - text_.data()) +
                       point.bytes.size());
    });
    const auto shortened = [&](std::size_t characters) {
        std::string text = text_.substr(0, characters == 0 ? 0 : ends[characters - 1]);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
            text.pop_back();
        }
        return text + "…";
    };
    std::size_t low = 0;
    std::size_t high = ends.size() - 1;
    while (low < high) {
        const std::size_t middle = low + (high - low + 1) / 2;
        if (Fits(size, shortened(middle))) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return shortened(low);
}

void Label::AppendTo(DrawList& list, const std::optional<ScreenRect>& clip) const {
    if (text_.empty()) {
        return;
    }
    DrawText command;
    command.placement = ScreenPlacement();
    command.text = DrawnText();
    command.fontSize = ResolvedFontSize() * std::abs(transform().LossyScale().y);
    command.color = DrawColor();
    command.horizontalAlign = horizontalAlign;
    command.verticalAlign = verticalAlign;
    command.wrap = wrap_;
    command.bold = bold;
    if (clipOverflow) {
        const ScreenRect own = command.placement.rect;
        command.clip = clip ? Intersection(*clip, own) : own;
    } else {
        command.clip = clip;
    }
    list.commands.emplace_back(std::move(command));
}

}  // namespace cny::widgets
