#include "app/scenes/building_blocks.h"

#include "platform/engine.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"

namespace cny::app {

GameObject& Element(Engine& engine, std::string name, GameObject& parent) {
    GameObject& object = engine.CreateObject(std::move(name), &parent);
    ui::EnsureRectTransform(object);
    return object;
}

void Stretch(GameObject& object, float inset) {
    auto& rect = *object.GetComponent<ui::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
}

void Prefer(GameObject& object, float width, float height) {
    auto& element = object.AddComponent<ui::LayoutElement>();
    if (width > 0) {
        element.SetPreferredWidth(width);
    }
    element.SetPreferredHeight(height);
}

ui::Label& AddLabel(GameObject& object, std::string text, float size, Color color,
                    ui::HorizontalAlign align) {
    auto& label = object.AddComponent<ui::Label>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.horizontalAlign = align;
    return label;
}

ui::Label& TextChild(Engine& engine, GameObject& parent, std::string text, float size,
                     Color color) {
    GameObject& object = Element(engine, "Text", parent);
    Stretch(object);
    return AddLabel(object, std::move(text), size, color);
}

}  // namespace cny::app
