#pragma once
// The triangles that paint one draw-list element, in game-view pixels (origin bottom-left, y up),
// with texture coordinates in SDL's convention (0, 0 at the picture's top-left corner). Fills,
// rounded corners and rotation are all shaped here, so the painter only hands triangles to SDL.
#include <glm/glm.hpp>

#include <vector>

#include "platform/ui/draw_list.h"

namespace cny::sdl {

struct MeshVertex {
    glm::vec2 position;
    glm::vec2 uv;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;  // three per triangle

    bool Empty() const { return indices.empty(); }
    // The covered area in square pixels; for tests and sanity checks.
    float Area() const;
};

// An image: its rectangle (rounded for plain quads with a corner radius), cut by its fill, then
// turned about its pivot.
Mesh BuildImageMesh(const ui::DrawImage& image);
// A plain rectangle turned like `placement` (used for text, whose texture sits inside its box).
Mesh BuildRectMesh(const ui::ScreenRect& rect, const ui::Placement& placement);

}  // namespace cny::sdl
