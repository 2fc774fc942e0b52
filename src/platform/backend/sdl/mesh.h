#pragma once
// The triangles that paint one draw-list element, in game-view pixels (origin bottom-left, y up),
// with texture coordinates in SDL's convention (0, 0 at the picture's top-left corner). Fills,
// rounded corners and rotation are all shaped here, so the painter only hands triangles to SDL.
#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "platform/widgets/draw_list.h"

namespace cny::sdl {

struct MeshVertex {
    glm::vec2 position;
    glm::vec2 uv;
};

// Triangles of one colour and texture.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;  // three per triangle

    bool Empty() const { return indices.empty(); }
    // The covered area in square pixels.
    float Area() const;
    // The rectangle when the piece is one axis-aligned rectangle, which renderers fill fastest.
    std::optional<widgets::ScreenRect> AsRectangle() const;
};

// An element's pieces. Software rasterisers scan each triangle's bounding box, so a shape is cut
// into pieces with small boxes (a rounded rectangle: three bands and four corner fans) rather
// than one fan of long thin triangles. Axis-aligned rectangles come as pieces of their own,
// everything else as one mesh.
using Shape = std::vector<Mesh>;
float Area(const Shape& shape);

// An image: its rectangle (rounded for a corner radius), cut by its fill, then turned about its
// pivot.
Shape BuildImageShape(const widgets::DrawImage& image);
// A plain rectangle turned like `placement` (used for text, whose texture sits inside its box).
Mesh BuildRectMesh(const widgets::ScreenRect& rect, const widgets::Placement& placement);

}  // namespace cny::sdl
