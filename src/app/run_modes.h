#pragma once
// The two ways cnyplay runs: in a window, or headless (no window; optionally painting the last
// frame off-screen into a PNG). Both return the process's exit code.
#include "app/options.h"

namespace cny::app {

// Points the game at the data installed beside the executable, when it runs installed; first
// thing, before anything reads a resource.
void LocateGameData();

int RunWindowed(const Options& options);
int RunHeadless(const Options& options);

// The sentence printed when there is no display to open a window on.
inline constexpr const char* kNoDisplayMessage =
    "No display found: set DISPLAY (or WAYLAND_DISPLAY) to a running display, or run with "
    "--headless.";

}  // namespace cny::app
