/*
 * Keeps one open handle for each connected controller, opened and closed by the device events
 * given to Handle. The destructor closes those still open, so it has to run before SDL shuts down.
 */
#include "platform/backend/sdl/gamepads.h"

#include "platform/log.h"

namespace cny::sdl {

Gamepads::~Gamepads() {
    for (auto& [id, controller] : open_) {
        SDL_GameControllerClose(controller);
    }
}

void Gamepads::Handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (controller == nullptr) {
            Log::Warning("Cannot open game controller: {0}", SDL_GetError());
            return;
        }
        // An added event carries a device index but a removed event an instance id, so the map is
        // keyed by the instance id.
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (!open_.emplace(id, controller).second) {
            SDL_GameControllerClose(controller);  // already open: SDL counts opens
        }
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        if (auto found = open_.find(event.cdevice.which); found != open_.end()) {
            SDL_GameControllerClose(found->second);
            open_.erase(found);
        }
    }
}

}  // namespace cny::sdl
