#pragma once
// The base of everything a canvas draws (images, labels): a colour, a tint that selectable
// controls lay over it for their state, and whether the pointer can hit it. The colour is what
// Colored reads and writes, so tweens and colour cyclers recolour any graphic the same way.
#include <optional>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/widgets/draw_list.h"

namespace cny::widgets {

class RectTransform;

class Graphic : public Component, public Colored {
public:
    // Hit by the pointer: the top-most hit graphic decides which control receives a press.
    bool raycastTarget = true;

    Color GetColor() const override { return color_; }
    void SetColor(const Color& color) override { color_ = color; }

    // Set by a selectable control that uses this graphic to show its state.
    Color Tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }

    RectTransform& rectTransform() const { return *rect_; }
    // The element's rectangle on screen, with its rotation.
    Placement ScreenPlacement() const;
    // Whether a screen point falls inside the element (rotation and scale included).
    bool Contains(glm::vec2 screenPoint) const;

    // Adds this graphic's drawing commands, clipped to `clip` when set.
    virtual void AppendTo(DrawList& list, const std::optional<ScreenRect>& clip) const = 0;

protected:
    explicit Graphic(Color color) : color_(color) {}
    void OnAttached() override;
    // The colour to draw with: the colour, tinted.
    Color DrawColor() const { return color_ * tint_; }

private:
    Color color_;
    Color tint_ = Color::White();
    RectTransform* rect_ = nullptr;
};

}  // namespace cny::widgets
