#pragma once
// Game controllers opened as they are plugged in and closed as they go, so their buttons and
// sticks arrive as events.
#include <SDL.h>

#include <map>

namespace cny::sdl {

class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    void Handle(const SDL_Event& event);
    int Count() const { return static_cast<int>(open_.size()); }

private:
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace cny::sdl
