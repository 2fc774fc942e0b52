#pragma once
// A ring round the control that has the focus, drawn over everything, so that keyboard and
// gamepad players see where they are on every screen. It sits on a root canvas of its own
// (drawn above the scene's: a high sortingOrder, one canvas unit a pixel); each frame its
// rectangle becomes the focused control's on the screen, widened by `margin` pixels. It shows
// from the first key or gamepad button that moves or presses, until the pointer is pressed, and
// hides while no shown, uncovered control has the focus.
//
//   GameObject& overlay = engine.CreateObject("FocusOverlay");
//   auto& canvas = overlay.AddComponent<cny::widgets::Canvas>();
//   canvas.scaleMode = cny::widgets::Canvas::ScaleMode::ConstantPixelSize;
//   canvas.sortingOrder = 100;
//   GameObject& ring = engine.CreateObject("FocusRing", &overlay);   // with the ring's pictures
//   overlay.AddComponent<cny::widgets::FocusRing>().ring = &ring;
#include "platform/component.h"

namespace cny::widgets {

class FocusRing final : public Component {
public:
    GameObject* ring = nullptr;
    float margin = 6.0f;

protected:
    void LateUpdate() override;

private:
    bool keysInUse_ = false;
};

}  // namespace cny::widgets
