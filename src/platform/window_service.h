#pragma once
// The game's window as the game may steer it: filling the screen or not. A backend with a window
// installs one in the engine's services (`services().Provide<cny::WindowService>(...)`); runs
// without a window that can change (headless, the browser page) install none, and a control for
// it is then shown unavailable.
namespace cny {

class WindowService {
public:
    virtual ~WindowService() = default;

    // Whether the window fills the screen now, however it got there (a key, the game, the
    // desktop).
    virtual bool Fullscreen() const = 0;
    // Fills the screen or leaves it; a window that cannot says so in the log and stays as it was.
    virtual void SetFullscreen(bool fullscreen) = 0;
};

}  // namespace cny
