#include "platform/backend/sdl/app_lifecycle.h"

namespace cny::sdl {

bool AppLifecycle::Handle(const SDL_Event& event) {
    const bool wasPaused = paused_;
    if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND) {
        paused_ = true;
    } else if (event.type == SDL_APP_DIDENTERFOREGROUND) {
        paused_ = false;
    }
    return paused_ != wasPaused;
}

}  // namespace cny::sdl
