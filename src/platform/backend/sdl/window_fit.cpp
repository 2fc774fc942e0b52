/*
 * Whole-number geometry for a framed window: one function shrinks a size to the room the frame
 * leaves, the other centres a size with its frame.
 */
#include "platform/backend/sdl/window_fit.h"

namespace cny::sdl {

glm::ivec2 FitWindowSize(glm::ivec2 wanted, const ScreenArea& area, const FrameBorders& frame,
                         glm::ivec2 smallest) {
    const glm::i64vec2 room(area.size.x - frame.left - frame.right,
                            area.size.y - frame.top - frame.bottom);
    // Returning a zero or negative size unchanged also keeps the divisions below from dividing by
    // zero.
    if (wanted.x <= 0 || wanted.y <= 0 || (wanted.x <= room.x && wanted.y <= room.y)) {
        return wanted;
    }
    // In whole pixels, rounded down, along the side that limits it.
    const bool heightLimits = room.x * wanted.y >= room.y * wanted.x;
    // 1080x1920 in a room of 1900x1000 is limited by height: 1000 * 1080 / 1920 gives 562x1000.
    const glm::i64vec2 fitted = heightLimits ? glm::i64vec2(room.y * wanted.x / wanted.y, room.y)
                                             : glm::i64vec2(room.x, room.x * wanted.y / wanted.x);
    // Also replaces the negative sizes that come out when the frame alone exceeds the area.
    return glm::max(glm::ivec2(fitted), smallest);
}

glm::ivec2 CentredWindowCorner(glm::ivec2 size, const ScreenArea& area, const FrameBorders& frame) {
    const glm::ivec2 framed(size.x + frame.left + frame.right, size.y + frame.top + frame.bottom);
    const glm::ivec2 frameCorner = glm::max(area.corner + (area.size - framed) / 2, area.corner);
    return frameCorner + glm::ivec2(frame.left, frame.top);
}

}  // namespace cny::sdl
