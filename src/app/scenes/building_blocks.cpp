/*
 * Turns a few rectangle and paint steps into the UI pieces that scene builders place: frames,
 * round icon faces, captions and a focus ring. An object first gets its rectangle from Element, is
 * then stretched or pinned, and last receives an image or label; the larger pieces repeat that
 * sequence. The sizing helpers use the rectangle without creating it, so an object must have one
 * before it reaches them. Sizes are in canvas units, except on the focus overlay, whose canvas
 * counts pixels.
 */
#include "app/scenes/building_blocks.h"

#include "platform/engine.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/focus_ring.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_element.h"
#include "platform/widgets/rect_transform.h"
#include "quiz/quiz_part_names.h"

namespace cny::app {

GameObject& Element(Engine& engine, std::string name, GameObject& parent) {
    GameObject& object = engine.CreateObject(std::move(name), &parent);
    widgets::EnsureRectTransform(object);
    return object;
}

// Offsets are measured from the parent's lower-left and upper-right corners, with y upwards, which
// is why the upper one is negated: an inset of 22 gives (22, 22) and (-22, -22).
void Stretch(GameObject& object, float inset) {
    auto& rect = *object.GetComponent<widgets::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
}

// Both anchors are the same point, so the element does not grow with its parent and the size delta
// is its whole size.
void Pin(GameObject& object, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position,
         glm::vec2 size) {
    auto& rect = *object.GetComponent<widgets::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

// The pivot is the element's own top centre, so `top` reaches its upper edge whatever its height.
// Since y grows upwards, `top` is negated: 280 with a height of 1200 covers 280 to 1480 below the
// parent's top.
void PinFromTop(GameObject& object, float top, glm::vec2 size, float offsetX) {
    Pin(object, {0.5f, 1}, {0.5f, 1}, {offsetX, -top}, size);
}

// Adds a LayoutElement on each call, so call it once per object. The height is set even when the
// width is left to the group.
void Prefer(GameObject& object, float width, float height) {
    auto& element = object.AddComponent<widgets::LayoutElement>();
    if (width > 0) {
        element.SetPreferredWidth(width);
    }
    element.SetPreferredHeight(height);
}

widgets::Image& AddImage(GameObject& object, Color color, float cornerRadius, std::string picture) {
    auto& image = object.AddComponent<widgets::Image>();
    image.SetColor(color);
    image.cornerRadius = cornerRadius;
    image.picture = std::move(picture);
    return image;
}

widgets::Label& AddLabel(GameObject& object, std::string text, float size, Color color,
                         widgets::HorizontalAlign align) {
    auto& label = object.AddComponent<widgets::Label>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.horizontalAlign = align;
    return label;
}

widgets::Label& Caption(Engine& engine, GameObject& parent, std::string name, std::string text,
                        float top, glm::vec2 size, float fontSize, Color color) {
    GameObject& object = Element(engine, std::move(name), parent);
    PinFromTop(object, top, size);
    return AddLabel(object, std::move(text), fontSize, color);
}

void AddFrame(Engine& engine, GameObject& canvas) {
    GameObject& frame = Element(engine, "Frame", canvas);
    Stretch(frame, 22);
    // Replaces the lower-left offset that Stretch set: left stays at 22, while the bottom rises to
    // 180 to clear the banner. This must come after Stretch, which would put 22 back.
    frame.GetComponent<widgets::RectTransform>()->SetOffsetMin({22, kBannerReserve});
    AddImage(frame, kGold, 44);
    GameObject& inside = Element(engine, "Inside", frame);
    // The inner panel covers all but the outer 8 units of the gold image, and those are what shows
    // as the frame.
    Stretch(inside, 8);
    AddImage(inside, kPanel, 38);
}

GameObject& RoundIconFace(Engine& engine, GameObject& object, std::string picture) {
    // Reads the size delta, so the caller must have given `object` a fixed size first; on a
    // stretched element this would not be its width. A control 136 wide gets a rim radius of 68
    // and, 6 further in, a face radius of 62.
    const float radius = object.GetComponent<widgets::RectTransform>()->SizeDelta().x / 2;
    AddImage(object, kGold, radius);
    GameObject& face = Element(engine, "Face", object);
    Stretch(face, 6);
    AddImage(face, kInk, radius - 6).raycastTarget = false;
    GameObject& glyph = Element(engine, "Icon", object);
    Stretch(glyph, 26);
    widgets::Image& image = AddImage(glyph, Color::White(), 0, std::move(picture));
    image.preserveAspect = true;
    image.raycastTarget = false;
    return glyph;
}

void FocusRingBars(Engine& engine, GameObject& object, float thickness, Color color) {
    const struct {
        const char* name;
        glm::vec2 anchorMin;
        glm::vec2 anchorMax;
        glm::vec2 size;
    } bars[] = {
        {"Top", {0, 1}, {1, 1}, {0, thickness}},
        {"Bottom", {0, 0}, {1, 0}, {0, thickness}},
        {"Left", {0, 0}, {0, 1}, {thickness, 0}},
        {"Right", {1, 0}, {1, 1}, {thickness, 0}},
    };
    for (const auto& bar : bars) {
        GameObject& edge = Element(engine, bar.name, object);
        widgets::RectTransform& rect = *edge.GetComponent<widgets::RectTransform>();
        rect.SetAnchors(bar.anchorMin, bar.anchorMax);
        // The midpoint of the anchors puts the bar's outer side on the parent's edge, so its
        // thickness extends inwards: Top has anchors (0, 1) and (1, 1), hence the pivot (0.5, 1).
        // The 0 in `size` keeps the bar as long as the edge it follows.
        rect.SetPivot((bar.anchorMin + bar.anchorMax) * 0.5f);
        rect.SetAnchoredPosition({0, 0});
        rect.SetSizeDelta(bar.size);
        AddImage(edge, color).raycastTarget = false;
    }
}

void AddFocusRing(Engine& engine) {
    constexpr int kAboveEverything = 100;
    constexpr float kThicknessPixels = 5;
    GameObject& overlay = engine.CreateObject("FocusOverlay");
    auto& canvas = overlay.AddComponent<widgets::Canvas>();
    // Keeps the ring's bars 5 pixels thick at any screen size, where a scaled canvas would thin or
    // thicken them.
    canvas.scaleMode = widgets::Canvas::ScaleMode::ConstantPixelSize;
    canvas.sortingOrder = kAboveEverything;
    GameObject& ring = Element(engine, "FocusRing", overlay);
    FocusRingBars(engine, ring, kThicknessPixels, Color::White());
    // Only the ring starts hidden. The FocusRing component sits on the overlay, which stays
    // active, and holds a pointer to the ring.
    ring.SetActive(false);
    overlay.AddComponent<widgets::FocusRing>().ring = &ring;
}

void FitOnOneLine(widgets::Label& label, float smallestSize) {
    label.SetWrap(false);
    // The label's present font size becomes the upper limit, so set it before calling this: a
    // label of 52 with a smallest size of 30 is fitted between 30 and 52.
    label.SetBestFit(true, smallestSize, label.fontSize());
}

widgets::Label& TextChild(Engine& engine, GameObject& parent, std::string text, float size,
                          Color color) {
    // The object name is the shared constant by which the quiz looks up a part's label; another
    // name here would break that lookup.
    GameObject& object = Element(engine, Brisvale::part_names::kText, parent);
    Stretch(object);
    return AddLabel(object, std::move(text), size, color);
}

}  // namespace cny::app
