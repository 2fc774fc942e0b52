/*
 * Ties a graphic to its object's rect transform: attaching stores the pointer that placement and
 * hit tests go through, so both need OnAttached to have run.
 */
#include "platform/widgets/graphic.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/widgets/rect_transform.h"

namespace cny::widgets {

void Graphic::OnAttached() {
    rect_ = &EnsureRectTransform(gameObject());
}

Placement Graphic::ScreenPlacement() const {
    return rect_->ScreenPlacement();
}

bool Graphic::Contains(glm::vec2 screenPoint) const {
    return rect_->ContainsWorldPoint(screenPoint);
}

}  // namespace cny::widgets
