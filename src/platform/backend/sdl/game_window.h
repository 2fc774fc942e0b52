#pragma once
// The game's window: portrait, resizable, drawn at the drawable's full pixel count on high-DPI
// screens, presented in step with the display's refresh.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/backend/sdl/sdl_handles.h"
#include "platform/backend/sdl/view_mapping.h"

namespace cny::sdl {

struct WindowOptions {
    std::string title = "CNY Play";
    glm::ivec2 size{540, 960};  // points
    bool fullscreen = false;
};

class GameWindow {
public:
    // Null, with a sentence in `error`, when no window can be made.
    static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::string& error);

    SDL_Window* Window() const { return window_.get(); }
    SDL_Renderer* Renderer() const { return renderer_.get(); }
    Uint32 Id() const { return SDL_GetWindowID(window_.get()); }
    // The letterboxed game view for the window's present size.
    ViewMapping View() const;
    // Frames per second of the display the window is on; 60 when the display does not say.
    int RefreshRate() const;

private:
    GameWindow(WindowHandle window, RendererHandle renderer)
        : window_(std::move(window)), renderer_(std::move(renderer)) {}

    WindowHandle window_;
    RendererHandle renderer_;
};

}  // namespace cny::sdl
