#pragma once
// Builds one frame's draw list from the engine's scene: the world (sprites and texts through the
// main camera, in sorting order) first, then the canvases in sorting order, each drawing its
// elements in hierarchy order with their masks' clipping. Hidden objects and disabled components
// draw nothing. Layout that is out of date is recomputed first. The clear colour is the main
// camera's background, black without a camera. The images below a PictureLayer go into the
// list's layer of that name, drawn as one picture where the first of them would have been.
//
//   cny::widgets::DrawList frame;
//   cny::widgets::BuildDrawList(engine, frame);   // every frame, then the backend paints `frame`
#include "platform/widgets/draw_list.h"

namespace cny {
class Engine;
}

namespace cny::widgets {

void BuildDrawList(const Engine& engine, DrawList& list);

}  // namespace cny::widgets
