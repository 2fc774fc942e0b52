/*
 * Turns anchors, pivot and size into the transform's localPosition, and reads moves made directly
 * on that position back into the anchored position. A setter adopts such a move first, then
 * changes its fields, then writes the position; writing first would lose the move. `written_`
 * joins the two directions: a localPosition that differs from it was moved elsewhere. Sizes are
 * not stored but worked out up the parent chain on each read, so a parent's new size reaches an
 * element's position at its next sync.
 */
#include "platform/widgets/rect_transform.h"

#include <algorithm>
#include <vector>

#include "platform/game_object.h"
#include "platform/widgets/canvas.h"

namespace cny::widgets {

RectTransform& EnsureRectTransform(GameObject& object) {
    if (RectTransform* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

void RectTransform::OnAttached() {
    if (Canvas* canvas = gameObject().GetComponent<Canvas>()) {
        drivingCanvas_ = canvas;
    }
}

const Canvas* RectTransform::DrivingCanvas() const {
    return drivingCanvas_ && drivingCanvas_->IsRootCanvas() ? drivingCanvas_ : nullptr;
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    SetAnchors(anchor, anchorMax_);
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    SetAnchors(anchorMin_, anchor);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    AdoptOutsideMove();
    anchorMin_ = min;
    anchorMax_ = max;
    WriteLocalPosition();
    SizeChanged();
}

// The new pivot lands on the same anchored position and the rectangle shifts about it: at width
// 100 with both anchors on one point, going from 0.5 to 0 moves the rectangle 50 to the right.
void RectTransform::SetPivot(glm::vec2 pivot) {
    AdoptOutsideMove();
    pivot_ = pivot;
    WriteLocalPosition();
    SizeChanged();
}

glm::vec2 RectTransform::AnchoredPosition() const {
    AdoptOutsideMove();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    AdoptOutsideMove();
    anchoredPosition_ = position;
    WriteLocalPosition();
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    AdoptOutsideMove();
    sizeDelta_ = sizeDelta;
    WriteLocalPosition();
    SizeChanged();
}

glm::vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
    // OffsetMin() also adopts an outside move, which has to happen before the fields change. The
    // upper-right corner stays put: with size 100, position 0 and pivot 0.5, a change of 10 gives
    // size 90 and position 5, and 5 + 45 is still 50.
    const glm::vec2 change = offset - OffsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += change * (glm::vec2(1.0f) - pivot_);
    WriteLocalPosition();
    SizeChanged();
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
    WriteLocalPosition();
    SizeChanged();
}

glm::vec2 RectTransform::Size() const {
    if (const Canvas* canvas = DrivingCanvas()) {
        return canvas->CanvasSize();
    }
    // Without a parent rectangle the first term is zero and sizeDelta alone is the size. In a
    // parent 400 wide, anchors 0 to 1 and sizeDelta -40 give 360.
    return ParentRect().size * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::GetRect() const {
    const glm::vec2 size = Size();
    return {-pivot_ * size, size};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    glm::vec2 sizeDelta = sizeDelta_;
    sizeDelta[i] = size - ParentRect().size[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    // Has to come before the anchors change, since a move is measured from the reference point
    // they give.
    AdoptOutsideMove();
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin_[i] = anchor;
    anchorMax_[i] = anchor;
    sizeDelta_[i] = size;
    // With inset 10, size 50 and pivot 0.5 the pivot lies 35 inside the edge: 35 from the left or
    // bottom, -35 from the right or top.
    anchoredPosition_[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    WriteLocalPosition();
    SizeChanged();
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    SyncTransform();
    const Rect rect = GetRect();
    const glm::mat4 toWorld = transform().LocalToWorldMatrix();
    const auto corner = [&](float x, float y) {
        return glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f));
    };
    const glm::vec2 max = rect.max();
    return {corner(rect.min.x, rect.min.y), corner(rect.min.x, max.y), corner(max.x, max.y),
            corner(max.x, rect.min.y)};
}

ScreenRect RectTransform::ScreenBounds() const {
    const auto corners = WorldCorners();
    glm::vec2 low(corners[0]);
    glm::vec2 high(corners[0]);
    for (const glm::vec3& corner : corners) {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    return {low, high - low};
}

Placement RectTransform::ScreenPlacement() const {
    SyncTransform();
    const Transform& placement = transform();
    const glm::vec2 pivot(placement.Position());
    // The absolute scale keeps the size positive for a mirrored element.
    const glm::vec2 scale = glm::abs(glm::vec2(placement.LossyScale()));
    const Rect rect = GetRect();
    return {{pivot + rect.min * scale, rect.size * scale}, placement.EulerAngles().z, pivot};
}

bool RectTransform::ContainsWorldPoint(glm::vec2 point) const {
    SyncTransform();
    const glm::mat4 toWorld = transform().LocalToWorldMatrix();
    // A collapsed axis (zero scale) has no inside.
    if (glm::determinant(glm::mat2(toWorld)) == 0.0f) {
        return false;
    }
    const glm::vec4 local = glm::inverse(toWorld) * glm::vec4(point, 0.0f, 1.0f);
    return GetRect().Contains(glm::vec2(local));
}

// World matrices build on the ancestors' positions, so those are written first. The climb ends at
// the first parent without a RectTransform.
void RectTransform::SyncTransform() const {
    if (GameObject* parent = gameObject().Parent()) {
        if (const RectTransform* parentRect = parent->GetComponent<RectTransform>()) {
            parentRect->SyncTransform();
        }
    }
    SyncOwnTransform();
}

// Leaves the ancestors alone, unlike SyncTransform(). Objects without a RectTransform are not
// written, but their children are still visited.
void RectTransform::SyncTransformTree() const {
    SyncOwnTransform();
    std::vector<const GameObject*> pending;
    for (const GameObject* child : gameObject().Children()) {
        pending.push_back(child);
    }
    // Parents before children, so each child reads its parent's final rectangle.
    while (!pending.empty()) {
        const GameObject* object = pending.back();
        pending.pop_back();
        if (const RectTransform* rect = object->GetComponent<RectTransform>()) {
            rect->SyncOwnTransform();
        }
        for (const GameObject* child : object->Children()) {
            pending.push_back(child);
        }
    }
}

void RectTransform::SyncOwnTransform() const {
    AdoptOutsideMove();
    WriteLocalPosition();
}

Rect RectTransform::ParentRect() const {
    if (GameObject* parent = gameObject().Parent()) {
        if (const RectTransform* parentRect = parent->GetComponent<RectTransform>()) {
            return parentRect->GetRect();
        }
    }
    return {};
}

glm::vec2 RectTransform::ReferencePoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::AdoptOutsideMove() const {
    if (DrivingCanvas()) {
        return;
    }
    const glm::vec2 local(transform().localPosition);
    // The NaN of a fresh `written_` is unequal to everything, so the first call adopts. With the
    // reference point at 100 and an anchored position of 30, a tween that sets 150 makes it 50.
    if (local != written_) {
        anchoredPosition_ = local - ReferencePoint();
        // Noted at once, or a read after a parent's resize would take the changed reference point
        // for another move.
        written_ = local;
    }
}

void RectTransform::WriteLocalPosition() const {
    if (const Canvas* canvas = DrivingCanvas()) {
        // A root canvas covers the game view: its pivot sits at the same fraction of the screen.
        const float scale = canvas->ScaleFactor();
        Transform& placement = transform();
        const glm::vec2 position = canvas->CanvasSize() * scale * pivot_;
        placement.localPosition.x = position.x;
        placement.localPosition.y = position.y;
        placement.localScale = {scale, scale, 1.0f};
        written_ = position;
        return;
    }
    // The transform gets the very value noted here, so the exact comparison in AdoptOutsideMove()
    // finds no move next time.
    written_ = ReferencePoint() + anchoredPosition_;
    transform().localPosition.x = written_.x;
    transform().localPosition.y = written_.y;
}

// SetAnchoredPosition() does not call this, as a shift alone leaves size and pivot as they were.
void RectTransform::SizeChanged() {
    MarkLayoutDirty(gameObject());
}

}  // namespace cny::widgets
