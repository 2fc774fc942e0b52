#pragma once
// The visible world through the main orthographic camera, in world units: the height is twice the
// camera's half-height, the width that times the screen's aspect ratio. Screen transitions slide
// world objects by the width. Without a main camera both are 0 (and a warning is logged).
namespace cny {
class Engine;
}

namespace Utilities {

float WorldWidth(const cny::Engine& engine);
float WorldHeight(const cny::Engine& engine);

}  // namespace Utilities
