#pragma once
// Whether the frame loop runs: a phone app that goes to the background must not draw or advance
// game time until it is back. Desktop minimising is no such event, so it does not pause.
#include <SDL.h>

#include <optional>

namespace cny::sdl {

class AppLifecycle {
public:
    // Returns true when the event changed whether the app is paused.
    bool Handle(const SDL_Event& event);
    bool Paused() const { return paused_; }
    // Whether the event took the player's attention away (false: another window took the focus,
    // a phone app goes to the background) or gave it back (true); none for other events.
    static std::optional<bool> FocusChange(const SDL_Event& event);

private:
    bool paused_ = false;
};

}  // namespace cny::sdl
