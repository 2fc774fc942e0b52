#pragma once
// Whether the frame loop runs: a phone app that goes to the background must not draw or advance
// game time until it is back. Desktop minimising is no such event, so it does not pause; but a
// browser page that is hidden (the phone switched apps or tabs) is the page's background.
#include <SDL.h>

#include <optional>

namespace cny::sdl {

// What a hidden window means: nothing on the desktop, the app's background in a browser page.
enum class HiddenWindow { StaysForeground, IsBackground };

class AppLifecycle {
public:
    explicit AppLifecycle(HiddenWindow hidden = HiddenWindow::StaysForeground) : hidden_(hidden) {}

    // Returns true when the event changed whether the app is paused.
    bool Handle(const SDL_Event& event);
    bool Paused() const { return paused_; }
    // Whether the event took the player's attention away (false: another window took the focus,
    // a phone app goes to the background) or gave it back (true); none for other events.
    std::optional<bool> FocusChange(const SDL_Event& event) const;

private:
    // Whether the event sends the app to the background (true) or brings it back (false).
    std::optional<bool> BackgroundChange(const SDL_Event& event) const;

    HiddenWindow hidden_;
    bool paused_ = false;
};

}  // namespace cny::sdl
