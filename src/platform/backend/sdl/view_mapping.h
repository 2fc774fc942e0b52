#pragma once
// Where the game view lies in a window: the largest rectangle of the reference aspect that fits
// the drawable (in pixels, which on high-DPI screens outnumber the window's points), centred with
// bars on the other axis. Converts window points to game-view pixels (origin bottom-left, y up).
#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace cny::sdl {

// Far beyond any target, yet the difference of two fits an int.
inline constexpr double kFarthestPixel = 1 << 29;

// A whole target coordinate (already floored, ceiled or rounded) as an int: a coordinate beyond
// any target is clamped, and NaN, which lies nowhere, is taken as 0.
inline int ClampedPixel(double whole) {
    return std::isnan(whole) ? 0
                             : static_cast<int>(std::clamp(whole, -kFarthestPixel, kFarthestPixel));
}

// Portrait reference resolution of the game's layouts.
inline constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

struct ViewMapping {
    glm::vec2 windowSize{0.0f};    // points, as mouse events report them
    glm::vec2 drawableSize{0.0f};  // pixels of the render target
    glm::vec2 viewOffset{0.0f};    // top-left corner of the view in target pixels
    glm::vec2 viewSize{0.0f};      // pixels

    // High-DPI screens have more drawable pixels than window points.
    glm::vec2 PixelsPerPoint() const;

    static ViewMapping Letterbox(glm::vec2 windowSize, glm::vec2 drawableSize,
                                 glm::vec2 aspect = kReferenceResolution);

    // A point in window coordinates (top-left origin) to game-view pixels.
    glm::vec2 WindowToView(glm::vec2 windowPoint) const;
    // The other way: game-view pixels to window points.
    glm::vec2 ViewToWindow(glm::vec2 viewPoint) const;
    // A point in game-view pixels to render-target pixels (top-left origin).
    glm::vec2 ViewToTarget(glm::vec2 viewPoint) const {
        return {viewOffset.x + viewPoint.x, viewOffset.y + viewSize.y - viewPoint.y};
    }
};

}  // namespace cny::sdl
