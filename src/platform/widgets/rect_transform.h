#pragma once
// The rectangle of a UI element inside its parent's rectangle, in canvas units.
//
// Anchors are fractions of the parent's rectangle (0..1 on each axis): with anchorMin ==
// anchorMax the element has a fixed size (sizeDelta) and sits at anchoredPosition from that
// anchor point; with them apart, the element stretches with its parent and sizeDelta is what it
// adds to the anchored area (negative: smaller). The pivot (fractions of the element's own
// rectangle) is the point that anchoredPosition places, and the element's local origin.
// offsetMin / offsetMax are the lower-left and upper-right corners relative to their anchors.
//
// Relation to cny::Transform: the object's Transform stays the one placement truth that the rest
// of the engine (tweens, SetPosition, RotateAround, template copies) works with. This component
// writes transform.localPosition.x/y = (the anchor reference point in the parent's rectangle) +
// anchoredPosition whenever the rectangle is read or changed, and when it finds localPosition
// moved by someone else since its last write, it takes that move as the new anchoredPosition.
// Rotation, scale and z are the Transform's alone. A root canvas scales its transform so that
// world positions of the elements below it are screen pixels.
//
//   auto& rect = panel.AddComponent<cny::widgets::RectTransform>();
//   rect.SetAnchors({0, 1}, {1, 1});     // a strip along the parent's top edge
//   rect.SetPivot({0.5f, 1});
//   rect.SetSizeDelta({-40, 120});       // 20 units in from each side, 120 high
//   rect.SetAnchoredPosition({0, -10});
#include <glm/glm.hpp>

#include <array>
#include <limits>

#include "platform/component.h"
#include "platform/widgets/draw_list.h"

namespace cny::widgets {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

// A rectangle in an element's own units: lower-left corner and size.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    float width() const { return size.x; }
    float height() const { return size.y; }
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x &&
               point.y <= min.y + size.y;
    }
};

class RectTransform final : public Component {
public:
    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return pivot_; }
    void SetPivot(glm::vec2 pivot);

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 sizeDelta);
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);

    // The rectangle in its own units, the pivot at the origin.
    Rect GetRect() const;
    glm::vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // Makes the size on one axis `size`, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins the element to one edge of its parent, `inset` in from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // World corners, in the order lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // The axis-aligned bounds of the world corners; screen pixels under a screen-space canvas.
    ScreenRect ScreenBounds() const;
    // The rectangle on screen unturned, with the turn about the pivot that places it.
    Placement ScreenPlacement() const;
    // Whether a world (screen) point lies inside the rectangle, rotation and scale included.
    bool ContainsWorldPoint(glm::vec2 point) const;

    // Brings transform.localPosition in line with the anchors and the parent's current size
    // (the parents' first).
    void SyncTransform() const;
    // The same for this element and every element below it, hidden ones included.
    void SyncTransformTree() const;

protected:
    void OnAttached() override;

private:
    friend class Canvas;

    Rect ParentRect() const;
    glm::vec2 ReferencePoint() const;
    // Takes a move of localPosition made elsewhere as the new anchored position.
    void AdoptOutsideMove() const;
    void WriteLocalPosition() const;
    void SyncOwnTransform() const;
    void SizeChanged();
    const Canvas* DrivingCanvas() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    mutable glm::vec2 anchoredPosition_{0.0f};
    // What this component last wrote into localPosition; NaN until the first write, so the first
    // read adopts whatever the transform holds.
    mutable glm::vec2 written_{std::numeric_limits<float>::quiet_NaN()};
    const Canvas* drivingCanvas_ = nullptr;
};

// The element's RectTransform, added when the object has none yet.
RectTransform& EnsureRectTransform(GameObject& object);

}  // namespace cny::widgets
