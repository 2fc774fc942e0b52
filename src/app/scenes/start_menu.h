#pragma once
// "CS_StartMenu": the app's first screen. The title, the word puzzle's button, three quiz buttons
// (the second and third locked until a stored quiz high score unlocks them), the vertical quiz's
// high score, the back key that quits, and the banner advert. Its buttons open the other scenes
// by name.
#include "platform/engine.h"

namespace cny::app {

inline constexpr const char* kStartMenuScene = "CS_StartMenu";

void BuildStartMenu(Engine& engine);

}  // namespace cny::app
