/*
 * Lays out canvas trees and walks their graphics in drawing order. Changes only mark the root
 * canvas dirty; UpdateLayout later runs the layout pass if something changed, then syncs the
 * transforms. Drawing gathers the canvases that are drawn on their own, sorts them, and descends
 * into each one, narrowing the clip at every mask on the way.
 */
#include "platform/widgets/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout_pass.h"
#include "platform/widgets/rect_mask.h"
#include "platform/widgets/rect_transform.h"

namespace cny::widgets {
namespace {

// An inactive object hides its whole subtree. Parents are visited before children, and this order
// later settles ties between canvases.
template <typename Visit>
void ForEachActive(GameObject& object, const Visit& visit) {
    if (!object.activeSelf()) {
        return;
    }
    visit(object);
    for (GameObject* child : object.Children()) {
        ForEachActive(*child, visit);
    }
}

template <typename Visit>
void ForEachActiveObject(const Engine& engine, const Visit& visit) {
    for (GameObject* root : engine.RootObjects()) {
        ForEachActive(*root, visit);
    }
}

std::optional<ScreenRect> ClipBy(const std::optional<ScreenRect>& clip, const GameObject& object) {
    if (object.GetEnabledComponent<RectMask>() == nullptr) {
        return clip;
    }
    const ScreenRect bounds = object.GetComponent<RectTransform>()->ScreenBounds();
    return clip ? Intersection(*clip, bounds) : bounds;
}

// The clip of the masks above a canvas that is drawn on its own.
std::optional<ScreenRect> InheritedClip(const GameObject& object) {
    std::vector<const GameObject*> ancestors;
    for (const GameObject* above = object.Parent(); above != nullptr; above = above->Parent()) {
        ancestors.push_back(above);
    }
    std::optional<ScreenRect> clip;
    // The list runs from the nearest ancestor outwards, so it is read backwards to apply the masks
    // from the top down, as VisitContent does.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        clip = ClipBy(clip, **it);
    }
    return clip;
}

// A disabled nested canvas fails this test, so its content is drawn inline with the canvas around
// it; a disabled root canvas is not drawn on its own.
bool DrawnOnItsOwn(const Canvas& canvas) {
    return canvas.enabled() && (canvas.IsRootCanvas() || canvas.overrideSorting);
}

// The clip is passed by value, so a mask narrows it for its own object and those below, but not
// for siblings.
void VisitContent(GameObject& object, std::optional<ScreenRect> clip, const GraphicVisitor& visit) {
    clip = ClipBy(clip, object);
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled()) {
            visit(*graphic, clip);
        }
    }
    for (GameObject* child : object.Children()) {
        const Canvas* nested = child->GetComponent<Canvas>();
        // A nested canvas with its own turn in the sorted list is skipped here, or it would be
        // drawn twice.
        if (child->activeSelf() && !(nested && DrawnOnItsOwn(*nested))) {
            VisitContent(*child, clip, visit);
        }
    }
}

}  // namespace

void Canvas::OnAttached() {
    EnsureRectTransform(gameObject()).drivingCanvas_ = this;
}

void Canvas::OnEnable() {
    DriveRootTransform();
}

void Canvas::LateUpdate() {
    UpdateLayout();
}

float Canvas::ScaleFactor() const {
    if (scaleMode == ScaleMode::ConstantPixelSize) {
        return constantScaleFactor;
    }
    const glm::vec2 screen = engine().input().ScreenSize();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 ||
        screen.y <= 0) {
        // Without a usable size the logarithms and ratios below would break down, so the scale
        // stays neutral.
        return 1.0f;
    }
    // Blending in log space lets opposite ratios cancel: at half the reference width, twice its
    // height and a match of 0.5, -1 and 1 average to 0, giving scale 1, where a plain average
    // would give 1.25.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

glm::vec2 Canvas::CanvasSize() const {
    const float scale = ScaleFactor();
    return scale > 0.0f ? engine().input().ScreenSize() / scale : glm::vec2(0.0f);
}

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = gameObject().Parent();
    // What counts is a rectangle on the parent, not a canvas further up.
    return parent == nullptr || parent->GetComponent<RectTransform>() == nullptr;
}

void Canvas::DriveRootTransform() const {
    gameObject().GetComponent<RectTransform>()->SyncTransform();
}

bool Canvas::LayoutInputsChanged() const {
    return layoutDirty_ || CanvasSize() != laidOutSize_ || LayoutGroupsChanged(gameObject());
}

void Canvas::UpdateLayout() {
    if (!IsRootCanvas()) {
        return;
    }
    if (LayoutInputsChanged()) {
        ForceUpdateLayout();
    }
    // The sync runs even when no layout pass was needed.
    gameObject().GetComponent<RectTransform>()->SyncTransformTree();
}

void Canvas::ForceUpdateLayout() {
    if (!IsRootCanvas()) {
        if (Canvas* root = RootCanvasOf(gameObject())) {
            root->ForceUpdateLayout();
        }
        return;
    }
    DriveRootTransform();
    // While this is set SetLayoutDirty does nothing, so components touched by the pass cannot ask
    // for another one.
    inLayout_ = true;
    RunLayoutPass(gameObject());
    inLayout_ = false;
    layoutDirty_ = false;
    // Remembering the size lets LayoutInputsChanged notice a resized screen or a changed scale
    // setting, neither of which marks the canvas dirty.
    laidOutSize_ = CanvasSize();
    gameObject().GetComponent<RectTransform>()->SyncTransformTree();
}

Canvas* RootCanvasOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const GameObject* above = &object; above != nullptr; above = above->Parent()) {
        if (Canvas* canvas = above->GetComponent<Canvas>()) {
            // The walk goes on after a hit, so the outermost canvas wins over nearer ones.
            // Disabled canvases count too.
            root = canvas;
        }
    }
    return root;
}

void MarkLayoutDirty(const GameObject& object) {
    if (Canvas* root = RootCanvasOf(object)) {
        root->SetLayoutDirty();
    }
}

void UpdateAllCanvases(const Engine& engine) {
    ForEachActiveObject(engine, [](GameObject& object) {
        Canvas* canvas = object.GetEnabledComponent<Canvas>();
        if (canvas && canvas->IsRootCanvas()) {
            canvas->UpdateLayout();
        }
    });
}

void VisitGraphicsInDrawOrder(const Engine& engine, const GraphicVisitor& visit) {
    std::vector<Canvas*> canvases;
    ForEachActiveObject(engine, [&canvases](GameObject& object) {
        Canvas* canvas = object.GetComponent<Canvas>();
        if (canvas && DrawnOnItsOwn(*canvas)) {
            canvases.push_back(canvas);
        }
    });
    // The sort must be stable: orders 10, 0, 10 become 0, then the two 10s as they stood in the
    // hierarchy.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (Canvas* canvas : canvases) {
        GameObject& object = canvas->gameObject();
        // A nested canvas leaves its parent's walk, so the clip it would have received there is
        // rebuilt from its ancestors.
        VisitContent(object, canvas->IsRootCanvas() ? std::nullopt : InheritedClip(object), visit);
    }
}

}  // namespace cny::widgets
