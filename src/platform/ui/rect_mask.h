#pragma once
// Clips what its element and everything below it draw to the element's rectangle (its
// screen-aligned bounds), and keeps the pointer from hitting what lies outside it.
//
//   listViewport.AddComponent<cny::ui::RectMask>();
#include "platform/component.h"
#include "platform/ui/rect_transform.h"

namespace cny::ui {

class RectMask final : public Component {
protected:
    void OnAttached() override { EnsureRectTransform(gameObject()); }
};

}  // namespace cny::ui
