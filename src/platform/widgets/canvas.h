#pragma once
// A canvas draws the UI elements below it in screen space, in hierarchy order (parents before
// children, siblings in child order). A root canvas (one whose object has no parent rectangle)
// covers the whole game view: its rectangle is the screen size divided by the scale factor, and
// the scale factor grows or shrinks the reference resolution (1080 x 1920, portrait) to the
// screen, so layout is written once in reference units. Canvases are drawn in ascending
// sortingOrder (ties in hierarchy order); a canvas nested in another one is drawn inline unless
// it sets overrideSorting.
//
// The canvas also owns its layout pass: layout components mark it dirty, and it recomputes the
// layout of its whole tree at most once per frame (its LateUpdate, or just before drawing).
//
//   GameObject& root = engine.CreateObject("Canvas");
//   auto& canvas = root.AddComponent<cny::widgets::Canvas>();
//   canvas.sortingOrder = 10;            // above canvases of lower order
//   float pixelsPerUnit = canvas.ScaleFactor();
#include <functional>
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/widgets/draw_list.h"

namespace cny {
class Engine;
}

namespace cny::widgets {

class Graphic;
class RectTransform;

class Canvas final : public Component {
public:
    enum class ScaleMode {
        ScaleWithScreenSize,  // referenceResolution fits the screen
        ConstantPixelSize,    // constantScaleFactor, whatever the screen
    };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    // 0 matches the width, 1 the height, in between a blend (in log space).
    float matchWidthOrHeight = 0.0f;
    float constantScaleFactor = 1.0f;
    int sortingOrder = 0;
    // Nested canvases only: draw this one as its own canvas, ordered by its sortingOrder.
    bool overrideSorting = false;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The root canvas's rectangle in canvas units.
    glm::vec2 CanvasSize() const;
    bool IsRootCanvas() const;

    void SetLayoutDirty() {
        if (!inLayout_) {
            layoutDirty_ = true;
        }
    }
    // Recomputes this root canvas's layout if anything changed, and brings every transform below
    // it in line with its rectangle.
    void UpdateLayout();
    // Recomputes the layout now, dirty or not.
    void ForceUpdateLayout();

protected:
    void OnAttached() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    bool LayoutInputsChanged() const;
    void DriveRootTransform() const;

    bool layoutDirty_ = true;
    bool inLayout_ = false;
    glm::vec2 laidOutSize_{-1.0f};
};

// The outermost canvas above (or on) `object`, none when it is not on a canvas.
Canvas* RootCanvasOf(const GameObject& object);
// Asks the object's root canvas to recompute its layout before the next draw.
void MarkLayoutDirty(const GameObject& object);

// Brings the layout of every active root canvas up to date.
void UpdateAllCanvases(const Engine& engine);

// Every enabled graphic on an active canvas, in drawing order (back to front), with the clip
// rectangle of the masks above it, if any.
using GraphicVisitor = std::function<void(Graphic&, const std::optional<ScreenRect>& clip)>;
void VisitGraphicsInDrawOrder(const Engine& engine, const GraphicVisitor& visit);

}  // namespace cny::widgets
