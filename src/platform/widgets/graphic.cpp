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
    rect_->SyncTransform();
    const Transform& placement = transform();
    const glm::vec2 pivot(placement.Position());
    const glm::vec2 scale = glm::abs(glm::vec2(placement.LossyScale()));
    const Rect rect = rect_->GetRect();
    const glm::vec2 size = rect.size * scale;
    return {{pivot + rect.min * scale, size}, placement.EulerAngles().z, pivot};
}

bool Graphic::Contains(glm::vec2 screenPoint) const {
    return rect_->ContainsWorldPoint(screenPoint);
}

}  // namespace cny::widgets
