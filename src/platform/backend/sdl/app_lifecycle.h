#pragma once
// Whether the frame loop runs: a phone app that goes to the background must not draw or advance
// game time until it is back. Desktop minimising is no such event, so it does not pause.
#include <SDL.h>

namespace cny::sdl {

class AppLifecycle {
public:
    // Returns true when the event changed whether the app is paused.
    bool Handle(const SDL_Event& event);
    bool Paused() const { return paused_; }

private:
    bool paused_ = false;
};

}  // namespace cny::sdl
