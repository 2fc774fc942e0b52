#pragma once
// UTF-8 text in its rectangle: font size in canvas units, colour, alignment, optional wrapping
// at the rectangle's width. With best fit on, the text is drawn at the largest whole font size
// between the minimum and the maximum at which it fits the rectangle; when it does not fit even
// at the minimum, as much of it as fits is drawn there, followed by "…". Without best fit, text
// that does not fit spills over the rectangle, or is cut at its edges when clipOverflow is set.
// Labels do not catch the pointer unless raycastTarget is set.
//
//   auto& title = header.AddComponent<cny::widgets::Label>();
//   title.SetText("華語新年歌");
//   title.SetFontSize(64);
//   title.SetBestFit(true, 24, 64);
//   title.horizontalAlign = cny::widgets::HorizontalAlign::Left;
//   title.SetColor(cny::Color::White());
#include <optional>
#include <string>
#include <string_view>

#include "platform/widgets/graphic.h"

namespace cny::widgets {

class Label final : public Graphic {
public:
    Label() : Graphic(Color::Black()) { raycastTarget = false; }

    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool bold = false;
    bool clipOverflow = false;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    bool bestFit() const { return bestFit_; }
    float minFontSize() const { return minFontSize_; }
    float maxFontSize() const { return maxFontSize_; }
    void SetBestFit(bool enabled, float minSize = 10.0f, float maxSize = 40.0f);

    // The font size the text is drawn at, in canvas units.
    float ResolvedFontSize() const;
    // The text as drawn: the whole text, or its beginning and "…" when best fit cannot fit it.
    const std::string& DrawnText() const;
    bool Shortened() const { return &DrawnText() != &text_; }
    // The size of the text at fontSize, in canvas units, wrapped at `wrapWidth` when positive.
    glm::vec2 MeasureText(float wrapWidth) const;

    void AppendTo(DrawList& list, const std::optional<ScreenRect>& clip) const override;

private:
    void LayoutInputChanged();
    bool Fits(float size, std::string_view text) const;
    std::string Shorten(float size) const;

    // The last shortened text, for the rectangle and size it was made for.
    struct Shortening {
        std::string text;
        glm::vec2 box{0.0f};
        float size = 0.0f;
        std::string drawn;
    };
    mutable std::optional<Shortening> shortening_;

    std::string text_;
    float fontSize_ = 36.0f;
    bool wrap_ = true;
    bool bestFit_ = false;
    float minFontSize_ = 10.0f;
    float maxFontSize_ = 40.0f;
};

}  // namespace cny::widgets
