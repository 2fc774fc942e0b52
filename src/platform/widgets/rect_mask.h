#pragma once
// Clips what its element and everything below it draw to the element's rectangle (its
// screen-aligned bounds), and keeps the pointer from hitting what lies outside it.
//
//   listViewport.AddComponent<cny::widgets::RectMask>();
#include "platform/component.h"
#include "platform/widgets/rect_transform.h"

namespace cny::widgets {

class RectMask final : public Component {
protected:
    void OnAttached() override { EnsureRectTransform(gameObject()); }
};

}  // namespace cny::widgets
