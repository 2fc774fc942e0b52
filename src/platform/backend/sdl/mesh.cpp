#include "platform/backend/sdl/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cny::sdl {
namespace {

using Polygon = std::vector<MeshVertex>;

// Enough segments that a chord strays well under a pixel from the arc.
int SegmentsPerCorner(float radius) {
    return std::clamp(static_cast<int>(std::ceil(radius / 3.0f)), 2, 16);
}

// Points lie inside the rectangle, but float rounding can put their coordinates a hair past the
// picture's edge, and SDL's software renderer then drops the whole quad: they are clamped.
glm::vec2 UvOf(const widgets::ScreenRect& rect, glm::vec2 point) {
    const glm::vec2 relative =
        glm::clamp((point - rect.min) / glm::max(rect.size, glm::vec2(1e-6f)), glm::vec2(0.0f),
                   glm::vec2(1.0f));
    return {relative.x, 1.0f - relative.y};
}

MeshVertex VertexAt(const widgets::ScreenRect& rect, glm::vec2 point) {
    return {point, UvOf(rect, point)};
}

Polygon RectPolygonOf(const widgets::ScreenRect& uvRect, glm::vec2 lo, glm::vec2 hi) {
    return {VertexAt(uvRect, lo), VertexAt(uvRect, {hi.x, lo.y}), VertexAt(uvRect, hi),
            VertexAt(uvRect, {lo.x, hi.y})};
}

// Three bands (the full-width middle, and the top and bottom between the corners) and a quarter
// disc at each corner.
std::vector<Polygon> RoundedRectPieces(const widgets::ScreenRect& rect, float radius) {
    const float r = std::min({radius, rect.size.x * 0.5f, rect.size.y * 0.5f});
    const glm::vec2 lo = rect.min;
    const glm::vec2 hi = rect.max();
    const glm::vec2 innerLo = lo + r;
    const glm::vec2 innerHi = hi - r;
    std::vector<Polygon> pieces = {
        RectPolygonOf(rect, {lo.x, innerLo.y}, {hi.x, innerHi.y}),
        RectPolygonOf(rect, {innerLo.x, innerHi.y}, {innerHi.x, hi.y}),
        RectPolygonOf(rect, {innerLo.x, lo.y}, {innerHi.x, innerLo.y}),
    };
    // Corner centres counter-clockwise from the bottom-right, each arc a quarter turn.
    const glm::vec2 centres[] = {{innerHi.x, innerLo.y}, innerHi, {innerLo.x, innerHi.y}, innerLo};
    const float startAngles[] = {-0.5f, 0.0f, 0.5f, 1.0f};
    const int segments = SegmentsPerCorner(r);
    for (int corner = 0; corner < 4; ++corner) {
        Polygon fan{VertexAt(rect, centres[corner])};
        for (int step = 0; step <= segments; ++step) {
            const float angle = std::numbers::pi_v<float> *
                                (startAngles[corner] +
                                 0.5f * static_cast<float>(step) / static_cast<float>(segments));
            fan.push_back(
                VertexAt(rect, centres[corner] + r * glm::vec2(std::cos(angle), std::sin(angle))));
        }
        pieces.push_back(std::move(fan));
    }
    return pieces;
}

// Keeps the part of a convex polygon where `keep(x)` holds, cutting at x = `cut`.
template <typename Keep>
Polygon ClipAtX(const Polygon& polygon, float cut, Keep keep) {
    Polygon clipped;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const MeshVertex& a = polygon[i];
        const MeshVertex& b = polygon[(i + 1) % polygon.size()];
        const bool aIn = keep(a.position.x);
        const bool bIn = keep(b.position.x);
        if (aIn) {
            clipped.push_back(a);
        }
        if (aIn != bIn) {
            const float t = (cut - a.position.x) / (b.position.x - a.position.x);
            clipped.push_back({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t)});
        }
    }
    return clipped;
}

Polygon HorizontalFill(const Polygon& piece, const widgets::DrawImage& image, float fill) {
    const widgets::ScreenRect& rect = image.placement.rect;
    const float width = rect.size.x * fill;
    if (image.fillFromRight) {
        const float cut = rect.max().x - width;
        return ClipAtX(piece, cut, [cut](float x) { return x >= cut; });
    }
    const float cut = rect.min.x + width;
    return ClipAtX(piece, cut, [cut](float x) { return x <= cut; });
}

float OriginDegrees(widgets::RadialOrigin origin) {
    switch (origin) {
        case widgets::RadialOrigin::Right:
            return 0.0f;
        case widgets::RadialOrigin::Top:
            return 90.0f;
        case widgets::RadialOrigin::Left:
            return 180.0f;
        case widgets::RadialOrigin::Bottom:
            return 270.0f;
    }
    return 90.0f;
}

// The point where a ray from the centre at `degrees` leaves the rectangle. The sweep is measured
// on the rectangle stretched to a square, so a half fill always covers half the picture.
glm::vec2 RimPoint(const widgets::ScreenRect& rect, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const glm::vec2 direction(std::cos(radians), std::sin(radians));
    const glm::vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
    return rect.min + rect.size * (onSquare + 1.0f) * 0.5f;
}

// A fan around the centre: the first entry of the returned polygon is the centre.
Polygon RadialFill(const widgets::DrawImage& image, float fill) {
    const widgets::ScreenRect& rect = image.placement.rect;
    const float start = OriginDegrees(image.fillOrigin);
    const float sweep = 360.0f * fill;
    const float direction = image.fillClockwise ? -1.0f : 1.0f;

    Polygon fan{VertexAt(rect, rect.min + rect.size * 0.5f), VertexAt(rect, RimPoint(rect, start))};
    // The rectangle's corners lie at 45° + k·90° on the square; each one the sweep passes bends
    // the rim.
    std::vector<float> passed;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const float along = std::fmod(direction * (corner - start) + 720.0f, 360.0f);
        if (along > 0.0f && along < sweep) {
            passed.push_back(along);
        }
    }
    std::sort(passed.begin(), passed.end());
    for (float along : passed) {
        fan.push_back(VertexAt(rect, RimPoint(rect, start + direction * along)));
    }
    fan.push_back(VertexAt(rect, RimPoint(rect, start + direction * sweep)));
    return fan;
}

Mesh FanMesh(Polygon polygon) {
    Mesh mesh;
    if (polygon.size() < 3) {
        return mesh;
    }
    mesh.vertices = std::move(polygon);
    for (int i = 1; i + 1 < static_cast<int>(mesh.vertices.size()); ++i) {
        mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
    }
    return mesh;
}

void Append(Mesh& to, const Mesh& mesh) {
    const int offset = static_cast<int>(to.vertices.size());
    to.vertices.insert(to.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (int index : mesh.indices) {
        to.indices.push_back(offset + index);
    }
}

void Rotate(Mesh& mesh, const widgets::Placement& placement) {
    if (placement.rotationDegrees == 0.0f) {
        return;
    }
    const float radians = placement.rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    for (MeshVertex& vertex : mesh.vertices) {
        const glm::vec2 d = vertex.position - placement.pivot;
        vertex.position = placement.pivot + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    }
}

}  // namespace

float Mesh::Area() const {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec2 a = vertices[static_cast<std::size_t>(indices[i])].position;
        const glm::vec2 b = vertices[static_cast<std::size_t>(indices[i + 1])].position;
        const glm::vec2 c = vertices[static_cast<std::size_t>(indices[i + 2])].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

std::optional<widgets::ScreenRect> Mesh::AsRectangle() const {
    if (vertices.size() != 4 || indices.size() != 6) {
        return std::nullopt;
    }
    glm::vec2 lo = vertices[0].position;
    glm::vec2 hi = lo;
    for (const MeshVertex& vertex : vertices) {
        lo = glm::min(lo, vertex.position);
        hi = glm::max(hi, vertex.position);
    }
    for (const MeshVertex& vertex : vertices) {
        const glm::vec2 p = vertex.position;
        if ((p.x != lo.x && p.x != hi.x) || (p.y != lo.y && p.y != hi.y)) {
            return std::nullopt;
        }
    }
    // Four corners on the box that enclose its whole area, not a fold.
    if (std::abs(Area() - (hi.x - lo.x) * (hi.y - lo.y)) > 1e-3f * (1.0f + Area())) {
        return std::nullopt;
    }
    return widgets::ScreenRect{lo, hi - lo};
}

float Area(const Shape& shape) {
    float area = 0.0f;
    for (const Mesh& piece : shape) {
        area += piece.Area();
    }
    return area;
}

Shape BuildImageShape(const widgets::DrawImage& image) {
    const widgets::ScreenRect& rect = image.placement.rect;
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f ||
        (image.fillMethod != widgets::FillMethod::None && fill <= 0.0f)) {
        return {};
    }
    std::vector<Polygon> pieces;
    if (image.fillMethod == widgets::FillMethod::Radial360 && fill < 1.0f) {
        pieces.push_back(RadialFill(image, fill));
    } else if (image.cornerRadius > 0.0f) {
        pieces = RoundedRectPieces(rect, image.cornerRadius);
    } else {
        pieces.push_back(RectPolygonOf(rect, rect.min, rect.max()));
    }
    if (image.fillMethod == widgets::FillMethod::Horizontal && fill < 1.0f) {
        for (Polygon& piece : pieces) {
            piece = HorizontalFill(piece, image, fill);
        }
    }
    // Rectangles stay pieces of their own (renderers fill them fastest); the other pieces share
    // one mesh, drawn in one call.
    Shape shape;
    Mesh rest;
    for (Polygon& piece : pieces) {
        Mesh mesh = FanMesh(std::move(piece));
        if (mesh.Area() <= 0.0f) {
            continue;
        }
        Rotate(mesh, image.placement);
        if (mesh.AsRectangle()) {
            shape.push_back(std::move(mesh));
        } else {
            Append(rest, mesh);
        }
    }
    if (!rest.Empty()) {
        shape.push_back(std::move(rest));
    }
    return shape;
}

Mesh BuildRectMesh(const widgets::ScreenRect& rect, const widgets::Placement& placement) {
    Mesh mesh = FanMesh(RectPolygonOf(rect, rect.min, rect.max()));
    Rotate(mesh, placement);
    return mesh;
}

}  // namespace cny::sdl
