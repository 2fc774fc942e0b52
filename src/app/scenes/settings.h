#pragma once
// "CS_Settings": the player's settings, opened from the start menu. Sound effects, music and
// filling the screen switch on and off (the screen's switch is shown unavailable where the run
// has no window to fill), and the texts' language is chosen; the back button and the back key
// return to the start menu. Every choice takes effect at once and is kept.
#include "platform/engine.h"

namespace cny::app {

inline constexpr const char* kSettingsScene = "CS_Settings";

void BuildSettings(Engine& engine);

}  // namespace cny::app
