/*
 * Turns a box in world units into a screen rectangle centred on the object's projected position.
 */
#include "platform/widgets/world_renderer.h"

#include "platform/transform.h"
#include "platform/widgets/camera.h"

namespace cny::widgets {

Placement WorldRenderer::ScreenPlacement(const Camera& camera, glm::vec2 size) const {
    const Transform& placement = transform();
    const glm::vec2 center = camera.WorldToScreenPoint(placement.Position());
    // The absolute scale keeps the size positive for a mirrored object: 2 units at scale -1.5 and
    // 100 pixels per unit give 300 pixels.
    const glm::vec2 pixels =
        size * glm::abs(glm::vec2(placement.LossyScale())) * camera.PixelsPerUnit();
    return {{center - pixels * 0.5f, pixels}, placement.EulerAngles().z, center};
}

}  // namespace cny::widgets
