#include "platform/backend/sdl/game_window.h"

#include <SDL_image.h>

#include "platform/backend/sdl/software_gl.h"
#include "platform/backend/sdl/window_fit.h"
#include "platform/log.h"

namespace cny::sdl {
namespace {

// The window's smallest size: a view still large enough to play in.
constexpr glm::ivec2 kSmallestSize{180, 320};

// The display that shows a remembered corner's window's top edge (the monitor it stood on may be
// gone).
std::optional<int> DisplayShowing(glm::ivec2 corner, glm::ivec2 size) {
    const SDL_Point topMiddle{corner.x + size.x / 2, corner.y + 16};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&topMiddle, &bounds)) {
            return display;
        }
    }
    return std::nullopt;
}

// The part of the display that windows may take: without its panels and docks.
ScreenArea UsableArea(int display) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(display, &bounds) != 0 &&
        SDL_GetDisplayBounds(display, &bounds) != 0) {
        return {};
    }
    return ScreenArea{{bounds.x, bounds.y}, {bounds.w, bounds.h}};
}

// A window manager frames a new window a moment after it is shown.
constexpr Uint32 kFrameWaitMilliseconds = 500;

// The window manager's frame round the window, once it has told its size; none without one.
// Events that come meanwhile stay queued for the frame loop.
FrameBorders WaitForFrame(SDL_Window* window) {
    FrameBorders frame;
    if (!WindowManagerFrames(window)) {
        return frame;
    }
    const Uint64 end = SDL_GetTicks64() + kFrameWaitMilliseconds;
    do {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom,
                                     &frame.right) == 0 &&
            (frame.top | frame.left | frame.bottom | frame.right) != 0) {
            return frame;
        }
        SDL_Delay(5);
    } while (SDL_GetTicks64() < end);
    return FrameBorders{};
}

// Where the window's own area goes for `frame`: the remembered corner, or centred.
glm::ivec2 Corner(const std::optional<glm::ivec2>& remembered, glm::ivec2 size,
                  const ScreenArea& area, const FrameBorders& frame) {
    return remembered ? *remembered : CentredWindowCorner(size, area, frame);
}

// The GPU's renderer where there is one; else SDL's software renderer, presenting through the
// window's framebuffer. An OpenGL that itself draws in software counts as none, unless the
// player named the renderer to use (SDL_RENDER_DRIVER).
RendererHandle CreateRenderer(SDL_Window* window) {
    RendererHandle renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (renderer && (named == nullptr || *named == '\0')) {
        if (const auto gl = GlRendererName(renderer.get()); gl && NamesSoftwareGl(*gl)) {
            Log::Info("OpenGL draws in software here ({0}); SDL's software renderer draws instead",
                      *gl);
            renderer.reset();
        }
    }
    if (!renderer) {
        // No GPU (a virtual display, a remote session): draw in software instead, straight into
        // the window's framebuffer rather than through a texture of some GL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    return renderer;
}

}  // namespace

bool IsFullscreenToggle(const SDL_Event& event) {
    // Key repeats are ignored, or holding the keys down would flip the window back and forth.
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) {
        return false;
    }
    const SDL_Keycode key = event.key.keysym.sym;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    return key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER));
}

void SetApplicationId(const std::string& id) {
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", id.c_str(), 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", id.c_str(), 0);
}

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string& error) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    std::optional<glm::ivec2> remembered;
    int display = 0;
    if (options.position) {
        if (const auto showing = DisplayShowing(*options.position, options.size)) {
            remembered = options.position;
            display = *showing;
        }
    }
    const ScreenArea area = UsableArea(display);
    const auto fitted = [&](const FrameBorders& frame) {
        return options.fitDisplay ? FitWindowSize(options.size, area, frame, kSmallestSize)
                                  : options.size;
    };
    glm::ivec2 size = fitted(FrameBorders{});
    glm::ivec2 corner = Corner(remembered, size, area, FrameBorders{});
    WindowHandle window(
        SDL_CreateWindow(options.title.c_str(), corner.x, corner.y, size.x, size.y, flags));
    if (!window) {
        error = std::string("Cannot open the game window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    RendererHandle renderer = CreateRenderer(window.get());
    if (!renderer) {
        error = std::string("Cannot draw into the game window: ") + SDL_GetError();
        return nullptr;
    }
    // Window managers put a new window's frame, not the window, at the corner asked for (SDL
    // makes the window again for some renderers), while a position read back is the window's
    // own. Once the frame is known the window is placed again: a first window fits with its
    // title bar on screen, and a remembered one stands exactly where the last run left it.
    if (!options.fullscreen && (options.fitDisplay || remembered)) {
        const FrameBorders frame = WaitForFrame(window.get());
        size = fitted(frame);
        SDL_SetWindowSize(window.get(), size.x, size.y);
        corner = Corner(remembered, size, area, frame);
        SDL_SetWindowPosition(window.get(), corner.x, corner.y);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    Log::Info("Renderer: {0}{1}", info.name,
              (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? " with vsync" : "");
    return std::unique_ptr<GameWindow>(
        new GameWindow(std::move(window), std::move(renderer),
                       WindowPlacement{size, remembered, options.fullscreen}));
}

GameWindow::~GameWindow() {
    destroyWatch_->BeforeTakingDown();
    renderer_.reset();
    window_.reset();
    destroyWatch_->AfterTakingDown();
}

bool GameWindow::SetIcon(const std::filesystem::path& picture) {
    SurfaceHandle icon(IMG_Load(picture.string().c_str()));
    // A missing icon is no reason to stop: the window stays usable and the caller learns of it
    // from the result.
    if (!icon) {
        Log::Warning("Cannot read the window icon {0}: {1}", picture.string(), IMG_GetError());
        return false;
    }
    SDL_SetWindowIcon(window_.get(), icon.get());
    return true;
}

bool GameWindow::Fullscreen() const {
    // SDL's desktop fullscreen value includes the plain fullscreen bit, so a window in either mode
    // counts as filling the screen.
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GameWindow::SetFullscreen(bool fill) {
    if (fill == Fullscreen()) {
        return;
    }
    if (fill) {
        // This must come before the switch; afterwards SDL would report the screen's size and
        // corner instead of the window's.
        windowed_ = Placement();
    }
    if (SDL_SetWindowFullscreen(window_.get(), fill ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Cannot {0} the screen: {1}", fill ? "fill" : "leave", SDL_GetError());
    }
}

WindowPlacement GameWindow::Placement() const {
    if (Fullscreen()) {
        // The size and corner are those to return to, and only the flag tells that the screen is
        // filled, so a stored placement can restore both.
        WindowPlacement placement = windowed_;
        placement.fullscreen = true;
        return placement;
    }
    WindowPlacement placement;
    SDL_GetWindowSize(window_.get(), &placement.size.x, &placement.size.y);
    glm::ivec2 corner;
    SDL_GetWindowPosition(window_.get(), &corner.x, &corner.y);
    placement.position = corner;
    return placement;
}

ViewMapping GameWindow::View() const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
    int drawableWidth = 0;
    int drawableHeight = 0;
    // On high-density displays the renderer has more pixels than the window has units: a 400×800
    // window at scale 2 draws 800×1600. The mapping needs both sizes, and without an answer from
    // the renderer they are taken as equal.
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
    // SDL reports a rate of 0 when it does not know it. The result is always positive, which
    // matters because the frame loop divides by it.
    return 60;
}

}  // namespace cny::sdl
