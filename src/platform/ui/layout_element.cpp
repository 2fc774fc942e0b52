/*
 * Attaching the element or changing a setting through these setters calls MarkLayoutDirty, even
 * when the new value equals the old one.
 */
#include "platform/ui/layout_element.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace cny::ui {

void LayoutElement::OnAttached() {
    EnsureRectTransform(gameObject());
    MarkLayoutDirty(gameObject());
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    ignoreLayout_ = ignore;
    MarkLayoutDirty(gameObject());
}

void LayoutElement::Set(float& field, float value) {
    field = value;
    MarkLayoutDirty(gameObject());
}

}  // namespace cny::ui
