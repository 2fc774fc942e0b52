#pragma once
// The game's window: portrait, resizable, drawn at the drawable's full pixel count on high-DPI
// screens, presented in step with the display's refresh.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/backend/sdl/sdl_handles.h"
#include "platform/backend/sdl/view_mapping.h"
#include "platform/backend/sdl/x11_desktop.h"
#include "platform/window_service.h"

namespace cny::sdl {

struct WindowOptions {
    std::string title = "CNY Play";
    glm::ivec2 size{540, 960};  // points
    bool fullscreen = false;
    // The top-left corner of the window's own area on the desktop (as Placement reads it back);
    // centred in the display's usable area when none, or when no display shows it.
    std::optional<glm::ivec2> position;
    // Whether the size may shrink, keeping its shape, so that the window with its frame fits the
    // display's usable area; false keeps the size as asked (and a window without a position
    // where the desktop puts it).
    bool fitDisplay = true;
};

// The name desktops tie the game's windows to its launcher by (their X11 class, their Wayland
// app id), unless the player's environment names another; before SDL's video starts.
void SetApplicationId(const std::string& id);

// Where the window stands when not filling the screen, and whether it does.
struct WindowPlacement {
    glm::ivec2 size{540, 960};
    std::optional<glm::ivec2> position;
    bool fullscreen = false;
};

// F11, or Alt with Enter: the desktop's keys for filling the screen and leaving it.
bool IsFullscreenToggle(const SDL_Event& event);

class GameWindow {
public:
    // Null, with a sentence in `error`, when no window can be made.
    static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* Window() const { return window_.get(); }
    SDL_Renderer* Renderer() const { return renderer_.get(); }
    Uint32 Id() const { return SDL_GetWindowID(window_.get()); }
    // The letterboxed game view for the window's present size.
    ViewMapping View() const;
    // Frames per second of the display the window is on; 60 when the display does not say.
    int RefreshRate() const;

    // The picture desktops show for the window (title bar, task switcher); false, logged, when
    // the file cannot be read.
    bool SetIcon(const std::filesystem::path& picture);
    bool Fullscreen() const;
    // The window keeps the placement it had before filling the screen, to go back to it.
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!Fullscreen()); }
    // For the next run: the size and position it had last when not filling the screen.
    WindowPlacement Placement() const;

    // Whether `event` tells that another client destroyed the window: the game then ends as if
    // it had been closed.
    bool DestroyedBy(const SDL_Event& event) { return destroyWatch_->Destroyed(event); }

private:
    GameWindow(WindowHandle window, RendererHandle renderer, WindowPlacement windowed)
        : destroyWatch_(std::make_unique<WindowDestroyWatch>(window.get())),
          window_(std::move(window)),
          renderer_(std::move(renderer)),
          windowed_(windowed) {}

    // Made first and ended last: errors about a destroyed window may come while it is taken down.
    std::unique_ptr<WindowDestroyWatch> destroyWatch_;
    WindowHandle window_;
    RendererHandle renderer_;
    // The placement before filling the screen.
    WindowPlacement windowed_;
};

// The window as the game's code reaches it through the engine's services; the F11 keys and the
// game then steer the same window, so they always agree. It keeps the window alive while the
// engine can still ask.
class GameWindowService final : public WindowService {
public:
    explicit GameWindowService(std::shared_ptr<GameWindow> window) : window_(std::move(window)) {}

    bool Fullscreen() const override { return window_->Fullscreen(); }
    void SetFullscreen(bool fullscreen) override { window_->SetFullscreen(fullscreen); }

private:
    std::shared_ptr<GameWindow> window_;
};

}  // namespace cny::sdl
