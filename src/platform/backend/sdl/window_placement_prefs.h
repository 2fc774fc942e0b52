#pragma once
// The window's placement kept in the preference store between runs.
#include "platform/backend/sdl/game_window.h"
#include "platform/prefs.h"

namespace cny::sdl {

// The placement the last run left, or `fallback` where it left none (a first run keeps the
// fallback's size and lets the desktop choose the position).
WindowPlacement LoadWindowPlacement(const Prefs& prefs, const WindowPlacement& fallback);
void StoreWindowPlacement(Prefs& prefs, const WindowPlacement& placement);

}  // namespace cny::sdl
