/*
 * Turns SDL's app and window events into two separate answers: whether the frame loop is paused,
 * which is remembered, and whether the player's attention came or went, which is worked out from
 * the single event.
 */
#include "platform/backend/sdl/app_lifecycle.h"

namespace cny::sdl {

bool AppLifecycle::Handle(const SDL_Event& event) {
    const bool wasPaused = paused_;
    if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND) {
        paused_ = true;
    } else if (event.type == SDL_APP_DIDENTERFOREGROUND) {
        paused_ = false;
    }
    // Going to the background sends two events; the second finds the app already paused and
    // reports no change.
    return paused_ != wasPaused;
}

std::optional<bool> AppLifecycle::FocusChange(const SDL_Event& event) {
    if (event.type == SDL_APP_WILLENTERBACKGROUND) {
        return false;
    }
    if (event.type == SDL_APP_DIDENTERFOREGROUND) {
        return true;
    }
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            return false;
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            return true;
        }
    }
    return std::nullopt;
}

}  // namespace cny::sdl
