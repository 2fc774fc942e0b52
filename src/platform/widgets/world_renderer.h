#pragma once
// Something drawn in the world through the main camera, before every canvas: sprites and world
// texts. They are drawn in ascending sortingOrder, ties in hierarchy order. Their colour is what
// Colored reads and writes.
#include "platform/color.h"
#include "platform/component.h"
#include "platform/widgets/draw_list.h"

namespace cny::widgets {

class Camera;

class WorldRenderer : public Component, public Colored {
public:
    int sortingOrder = 0;

    Color GetColor() const override { return color_; }
    void SetColor(const Color& color) override { color_ = color; }

    virtual void AppendTo(DrawList& list, const Camera& camera) const = 0;

protected:
    explicit WorldRenderer(Color color) : color_(color) {}
    // Where a box of `size` world units centred on the object lands on screen.
    Placement ScreenPlacement(const Camera& camera, glm::vec2 size) const;

private:
    Color color_;
};

}  // namespace cny::widgets
