/*
 * Stores the sizes an element asks for and marks the layout dirty on attaching and on each set,
 * even when the value is unchanged.
 */
#include "platform/widgets/layout_element.h"

#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_transform.h"

namespace cny::widgets {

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

}  // namespace cny::widgets
