#pragma once
// "ui_gallery": one screen with every widget of the UI toolkit, for looking at the toolkit and
// the renderer together (Chinese and Latin labels, filled images, buttons, a slider, the three
// layout groups, an animation, a sound on click).
#include "platform/engine.h"

namespace cny::app {

inline constexpr const char* kUiGalleryScene = "ui_gallery";

void BuildUiGallery(Engine& engine);

}  // namespace cny::app
