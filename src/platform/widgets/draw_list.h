#pragma once
// What one frame draws, in back-to-front order: the UI toolkit and the world renderer fill it,
// a backend paints it. Coordinates are screen pixels of the letterboxed game view, origin at its
// bottom-left corner, y up (the same space as Input positions). Text and pictures are named, not
// loaded, so the list is plain data that tests can read.
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/color.h"

namespace cny::widgets {

// An axis-aligned rectangle: lower-left corner and size, in pixels.
struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 max() const { return min + size; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x &&
               point.y <= min.y + size.y;
    }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The overlap of two rectangles; empty (zero size) when they do not meet.
inline ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b) {
    const glm::vec2 low = glm::max(a.min, b.min);
    const glm::vec2 high = glm::max(low, glm::min(a.max(), b.max()));
    return {low, high - low};
}

// Where a rotated element lies: its unrotated rectangle turned by `rotationDegrees`
// (counter-clockwise) about `pivot`, a point in pixels.
struct Placement {
    ScreenRect rect;
    float rotationDegrees = 0.0f;
    glm::vec2 pivot{0.0f};

    friend bool operator==(const Placement&, const Placement&) = default;
};

enum class FillMethod { None, Horizontal, Radial360 };
// Where a radial fill starts; it sweeps clockwise unless `fillClockwise` is false.
enum class RadialOrigin { Bottom, Right, Top, Left };

struct DrawImage {
    Placement placement;
    // A packaged picture's path without extension ("Images/hint"), or empty for a plain quad.
    std::string picture;
    Color color = Color::White();
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;  // fraction in [0, 1]
    RadialOrigin fillOrigin = RadialOrigin::Top;
    bool fillClockwise = true;
    // Horizontal fill grows from the left edge, or from the right when this is set.
    bool fillFromRight = false;
    // Rounded corners for plain quads, in pixels (0: square).
    float cornerRadius = 0.0f;
    std::optional<ScreenRect> clip;
    // Fit the picture inside the rectangle at its own aspect ratio, centred, instead of
    // stretching it over the whole rectangle.
    bool preserveAspect = false;

    friend bool operator==(const DrawImage&, const DrawImage&) = default;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct DrawText {
    Placement placement;     // the text's box
    std::string text;        // UTF-8
    float fontSize = 32.0f;  // pixels
    Color color = Color::Black();
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;  // break lines at the box's width
    bool bold = false;
    std::optional<ScreenRect> clip;

    friend bool operator==(const DrawText&, const DrawText&) = default;
};

using DrawCommand = std::variant<DrawImage, DrawText>;

// A picture painted from commands of its own, which a painter keeps while they stay the same: a
// group of elements that moves or turns as one (a spinning wheel) is drawn as one picture, named
// by a DrawImage's `picture`, instead of element by element every frame.
struct DrawLayer {
    std::string name;
    // Pixels; the commands' coordinates start at the picture's bottom-left corner.
    glm::vec2 size{0.0f};
    std::vector<DrawCommand> commands;

    friend bool operator==(const DrawLayer&, const DrawLayer&) = default;
};

struct DrawList {
    // The colour behind everything.
    Color clearColor = Color::Black();
    std::vector<DrawCommand> commands;
    std::vector<DrawLayer> layers;

    void Clear() {
        commands.clear();
        layers.clear();
    }

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace cny::widgets
