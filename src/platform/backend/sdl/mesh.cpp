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

glm::vec2 UvOf(const ui::ScreenRect& rect, glm::vec2 point) {
    const glm::vec2 relative = (point - rect.min) / glm::max(rect.size, glm::vec2(1e-6f));
    return {relative.x, 1.0f - relative.y};
}

MeshVertex VertexAt(const ui::ScreenRect& rect, glm::vec2 point) {
    return {point, UvOf(rect, point)};
}

Polygon RectPolygon(const ui::ScreenRect& rect) {
    const glm::vec2 lo = rect.min;
    const glm::vec2 hi = rect.max();
    return {VertexAt(rect, lo), VertexAt(rect, {hi.x, lo.y}), VertexAt(rect, hi),
            VertexAt(rect, {lo.x, hi.y})};
}

Polygon RoundedRectPolygon(const ui::ScreenRect& rect, float radius) {
    const float r = std::min({radius, rect.size.x * 0.5f, rect.size.y * 0.5f});
    const glm::vec2 lo = rect.min + r;
    const glm::vec2 hi = rect.max() - r;
    // Corner centres counter-clockwise from the bottom-right, each arc a quarter turn.
    const glm::vec2 centres[] = {{hi.x, lo.y}, hi, {lo.x, hi.y}, lo};
    const float startAngles[] = {-0.5f, 0.0f, 0.5f, 1.0f};
    const int segments = SegmentsPerCorner(r);
    Polygon polygon;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= segments; ++step) {
            const float angle = std::numbers::pi_v<float> *
                                (startAngles[corner] +
                                 0.5f * static_cast<float>(step) / static_cast<float>(segments));
            polygon.push_back(
                VertexAt(rect, centres[corner] + r * glm::vec2(std::cos(angle), std::sin(angle))));
        }
    }
    return polygon;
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

Polygon HorizontalFill(const Polygon& shape, const ui::DrawImage& image, float fill) {
    const ui::ScreenRect& rect = image.placement.rect;
    const float width = rect.size.x * fill;
    if (image.fillFromRight) {
        const float cut = rect.max().x - width;
        return ClipAtX(shape, cut, [cut](float x) { return x >= cut; });
    }
    const float cut = rect.min.x + width;
    return ClipAtX(shape, cut, [cut](float x) { return x <= cut; });
}

float OriginDegrees(ui::RadialOrigin origin) {
    switch (origin) {
        case ui::RadialOrigin::Right:
            return 0.0f;
        case ui::RadialOrigin::Top:
            return 90.0f;
        case ui::RadialOrigin::Left:
            return 180.0f;
        case ui::RadialOrigin::Bottom:
            return 270.0f;
    }
    return 90.0f;
}

// The point where a ray from the centre at `degrees` leaves the rectangle. The sweep is measured
// on the rectangle stretched to a square, so a half fill always covers half the picture.
glm::vec2 RimPoint(const ui::ScreenRect& rect, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const glm::vec2 direction(std::cos(radians), std::sin(radians));
    const glm::vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
    return rect.min + rect.size * (onSquare + 1.0f) * 0.5f;
}

// A fan around the centre: the first entry of the returned polygon is the centre.
Polygon RadialFill(const ui::DrawImage& image, float fill) {
    const ui::ScreenRect& rect = image.placement.rect;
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

void Rotate(Mesh& mesh, const ui::Placement& placement) {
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

Mesh BuildImageMesh(const ui::DrawImage& image) {
    const ui::ScreenRect& rect = image.placement.rect;
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f ||
        (image.fillMethod != ui::FillMethod::None && fill <= 0.0f)) {
        return {};
    }
    const Polygon shape = image.cornerRadius > 0.0f ? RoundedRectPolygon(rect, image.cornerRadius)
                                                    : RectPolygon(rect);
    Mesh mesh;
    if (image.fillMethod == ui::FillMethod::Horizontal && fill < 1.0f) {
        mesh = FanMesh(HorizontalFill(shape, image, fill));
    } else if (image.fillMethod == ui::FillMethod::Radial360 && fill < 1.0f) {
        mesh = FanMesh(RadialFill(image, fill));
    } else {
        mesh = FanMesh(shape);
    }
    Rotate(mesh, image.placement);
    return mesh;
}

Mesh BuildRectMesh(const ui::ScreenRect& rect, const ui::Placement& placement) {
    Mesh mesh = FanMesh(RectPolygon(rect));
    Rotate(mesh, placement);
    return mesh;
}

}  // namespace cny::sdl
