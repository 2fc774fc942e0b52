/*
 * Translates SDL events into pause and focus changes. One classifier decides whether an event
 * means background or foreground; Handle stores that answer as the paused state, while FocusChange
 * stores nothing and adds window focus events.
 */
#include "platform/backend/sdl/app_lifecycle.h"

namespace cny::sdl {

std::optional<bool> AppLifecycle::BackgroundChange(const SDL_Event& event) const {
    if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND) {
        return true;
    }
    if (event.type == SDL_APP_DIDENTERFOREGROUND) {
        return false;
    }
    if (hidden_ == HiddenWindow::IsBackground && event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_HIDDEN) {
            return true;
        }
        if (event.window.event == SDL_WINDOWEVENT_SHOWN) {
            return false;
        }
    }
    return std::nullopt;
}

bool AppLifecycle::Handle(const SDL_Event& event) {
    const bool wasPaused = paused_;
    if (const auto background = BackgroundChange(event)) {
        paused_ = *background;
    }
    // The second background event finds the app already paused, so it returns false.
    return paused_ != wasPaused;
}

std::optional<bool> AppLifecycle::FocusChange(const SDL_Event& event) const {
    // Only the first of the two background events speaks, so the scene hears it once.
    if (event.type != SDL_APP_DIDENTERBACKGROUND) {
        if (const auto background = BackgroundChange(event)) {
            // Inverted, because entering the background (true) means losing the player's attention
            // (false).
            return !*background;
        }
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
