#pragma once
// The pointer as the word puzzle reads it: the first touch when there is one, else the primary
// mouse button. A cancelled touch is not a release.
#include <glm/glm.hpp>

#include <vector>

#include "platform/input.h"

namespace Utilities {

bool MouseDown(const cny::Input& input);
bool MouseUp(const cny::Input& input);
// The system took the first touch (a call, the app leaving the screen): the drag ends unjudged.
bool PointerCancelled(const cny::Input& input);
// Screen pixels, as the UI's screen bounds are measured.
glm::vec2 MousePosition(const cny::Input& input);
// Every place the pointer was at since the last frame, in order, with whether it was down there;
// just where it is when nothing moved.
std::vector<cny::PointerSample> PointerPath(const cny::Input& input);

}  // namespace Utilities
