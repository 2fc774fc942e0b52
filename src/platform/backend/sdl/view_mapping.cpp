/*
 * Fits a view of fixed aspect into a drawable and converts points both ways through one pair of
 * scale factors. Converting to the view scales first, then removes the offset, then flips y; the
 * way back undoes these in reverse.
 */
#include "platform/backend/sdl/view_mapping.h"

#include <cmath>

namespace cny::sdl {

ViewMapping ViewMapping::Letterbox(glm::vec2 windowSize, glm::vec2 drawableSize, glm::vec2 aspect) {
    ViewMapping mapping{windowSize, drawableSize, {0.0f, 0.0f}, drawableSize};
    if (drawableSize.x <= 0.0f || drawableSize.y <= 0.0f) {
        return mapping;
    }
    const float wanted = aspect.x / aspect.y;
    // A 1920 by 1080 drawable with aspect 0.5625 gives a view 608 wide, starting at x 656.
    if (drawableSize.x / drawableSize.y > wanted) {
        mapping.viewSize = {std::round(drawableSize.y * wanted), drawableSize.y};
    } else {
        mapping.viewSize = {drawableSize.x, std::round(drawableSize.x / wanted)};
    }
    // Whole pixels; an odd spare one goes right or below.
    mapping.viewOffset = glm::floor((drawableSize - mapping.viewSize) * 0.5f);
    return mapping;
}

glm::vec2 ViewMapping::PixelsPerPoint() const {
    return {windowSize.x > 0.0f ? drawableSize.x / windowSize.x : 1.0f,
            windowSize.y > 0.0f ? drawableSize.y / windowSize.y : 1.0f};
}

glm::vec2 ViewMapping::WindowToView(glm::vec2 windowPoint) const {
    const glm::vec2 target = windowPoint * PixelsPerPoint() - viewOffset;
    return {target.x, viewSize.y - target.y};
}

glm::vec2 ViewMapping::ViewToWindow(glm::vec2 viewPoint) const {
    return ViewToTarget(viewPoint) / PixelsPerPoint();
}

}  // namespace cny::sdl
