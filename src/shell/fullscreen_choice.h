#pragma once
// Filling the screen, as the settings screen offers it: through the window service the backend
// provides, the same window F11 and Alt+Enter steer, so the two always agree. Where no service
// is installed (headless runs, the browser page) the choice is unavailable.
namespace cny {
class Engine;
}  // namespace cny

bool FullscreenAvailable(const cny::Engine& engine);
// Whether the window fills the screen now; false without a window service.
bool IsFullscreen(const cny::Engine& engine);
// Does nothing without a window service.
void ChooseFullscreen(cny::Engine& engine, bool fullscreen);
