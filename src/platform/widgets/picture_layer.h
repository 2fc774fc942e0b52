#pragma once
// Draws the images of its object and of everything below it as one picture, which the painter
// keeps while they stay the same, placed and turned with the object's rectangle: a wheel that
// spins as a whole then costs one picture a frame instead of all its slices. Texts below it are
// drawn over the picture as they would be anyway, so they stay sharp (and may stay upright while
// the rest turns); so are images under a mask, whose clip belongs to the screen.
//
//   wheelHolder.AddComponent<cny::widgets::PictureLayer>();
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/widgets/draw_list.h"

namespace cny::widgets {

class Graphic;

class PictureLayer final : public Component {
public:
    // The layer whose picture takes `graphic`: the nearest enabled one at or above its object,
    // for an image that is not clipped; none otherwise.
    static PictureLayer* Holding(const Graphic& graphic, const std::optional<ScreenRect>& clip);

    // The DrawImage::picture that names the layer's picture.
    std::string PictureName() const;
    // Where the picture lies on screen: the object's rectangle, turned with it.
    Placement ScreenPlacement() const;
};

// `element` (on screen) as it lies in the picture of a layer placed at `layer`: relative to the
// picture's bottom-left corner, unturned by the layer's turn. Rounded to a fine grid, so a layer
// that turns as a whole gives the same picture every frame despite float rounding.
Placement InLayer(const Placement& element, const Placement& layer);

}  // namespace cny::widgets
