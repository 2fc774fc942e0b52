#pragma once
// Where a window with its frame fits on a desktop: the desktop's usable area (the display less
// its panels and docks), the frame the window manager draws round the window, and the portrait
// game view, which keeps its shape when it has to shrink.
#include <glm/glm.hpp>

namespace cny::sdl {

struct ScreenArea {
    glm::ivec2 corner{0, 0};
    glm::ivec2 size{0, 0};
};

// The window manager's decorations round the window's own area, in pixels.
struct FrameBorders {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// `wanted`, or the largest size of its shape whose window with its frame fits inside `area`;
// never smaller than `smallest` on either side (a tiny screen gets a window it can still use).
glm::ivec2 FitWindowSize(glm::ivec2 wanted, const ScreenArea& area, const FrameBorders& frame,
                         glm::ivec2 smallest);

// The corner of the window's own area that centres the window with its frame in `area`, the
// frame's top-left kept inside the area (its title bar stays reachable) when it is larger.
glm::ivec2 CentredWindowCorner(glm::ivec2 size, const ScreenArea& area, const FrameBorders& frame);

}  // namespace cny::sdl
