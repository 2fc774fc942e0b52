#include "platform/backend/sdl/game_window.h"

#include "platform/log.h"

namespace cny::sdl {

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string& error) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    WindowHandle window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y,
                                         flags));
    if (!window) {
        error = std::string("Cannot open the game window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window.get(), 180, 320);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    RendererHandle renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        // No GPU (a virtual display, a remote session): draw in software instead.
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        error = std::string("Cannot draw into the game window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    Log::Info("Renderer: {0}{1}", info.name,
              (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? " with vsync" : "");
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(window), std::move(renderer)));
}

ViewMapping GameWindow::View() const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
    int drawableWidth = 0;
    int drawableHeight = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &drawableWidth, &drawableHeight) != 0) {
        drawableWidth = windowWidth;
        drawableHeight = windowHeight;
    }
    return ViewMapping::Letterbox(glm::vec2(windowWidth, windowHeight),
                                  glm::vec2(drawableWidth, drawableHeight));
}

int GameWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return 60;
}

}  // namespace cny::sdl
