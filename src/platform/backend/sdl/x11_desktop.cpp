/*
 * Reads the scale and window manager of an X11 desktop, and carries the program through the loss
 * of its window to another client. Scale text passes through number parsing and range checks, and
 * a value out of range falls through to the next source. The watch shares one window id with a
 * process-wide error handler; its Destroyed must see the window's event first, since
 * BeforeTakingDown and AfterTakingDown, called on either side of SDL's teardown, act only once it
 * has.
 */
#include "platform/backend/sdl/x11_desktop.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace cny::sdl {
namespace {

constexpr double kBaseDpi = 96.0;
// Beyond it a scale is a typing slip, not a display.
constexpr double kLargestScale = 8.0;

// The number at the start of `text` (after blanks), or none.
std::optional<double> LeadingNumber(std::string_view text) {
    // strtod needs a terminating null, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // An unmoved end pointer means no number was found; "inf", "nan" and overflowing values are
    // refused too. Text after the number is ignored, so "2x" reads as 2.
    if (end == copy.c_str() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The value of the resource `name` in a resource database's text.
std::optional<double> ResourceNumber(std::string_view resources, std::string_view name) {
    while (!resources.empty()) {
        const auto lineEnd = resources.find('\n');
        const std::string_view line = resources.substr(0, lineEnd);
        resources =
            lineEnd == std::string_view::npos ? std::string_view() : resources.substr(lineEnd + 1);
        // The colon must follow at once, so a longer name with the same beginning does not match.
        // The first match decides, even when its value is not a number.
        if (line.starts_with(name) && line.substr(name.size()).starts_with(':')) {
            return LeadingNumber(line.substr(name.size() + 1));
        }
    }
    return std::nullopt;
}

#if defined(SDL_VIDEO_DRIVER_X11)
// Xlib reports errors to one handler for the whole process, installed once.
std::atomic<unsigned long> watchedWindow{0};
std::atomic<bool> handlerInstalled{false};
XErrorHandler previousHandler = nullptr;

int IgnoreErrorsAboutTheWatchedWindow(Display* display, XErrorEvent* error) {
    const unsigned long window = watchedWindow.load();
    // Zero means that no window has been watched yet, so errors that carry no resource id still
    // reach the previous handler.
    if (window != 0 && error->resourceid == window) {
        return 0;
    }
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

bool OnX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string_view(driver) == "x11";
}

// The window's X11 display and id; none under another video driver.
std::optional<SDL_SysWMinfo> X11Window(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo requires the caller to fill in the version beforehand.
    SDL_VERSION(&info.version);
    if (!OnX11() || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return info;
}
#endif

}  // namespace

void FilterErrorsAboutAWatchedWindow() {
#if defined(SDL_VIDEO_DRIVER_X11)
    // Only the first call installs the filter. A second would record the filter as its own
    // previous handler, and an error about another window would then recurse without end.
    if (!handlerInstalled.exchange(true)) {
        previousHandler = XSetErrorHandler(IgnoreErrorsAboutTheWatchedWindow);
    }
#endif
}

double DesktopScale(const char* gdkScale, std::string_view resources) {
    if (gdkScale != nullptr) {
        if (const auto scale = LeadingNumber(gdkScale);
            scale && *scale >= 1 && *scale <= kLargestScale) {
            return *scale;
        }
    }
    // 144 gives 1.5, while 96 or less, or anything above 768, leaves the scale at 1.
    if (const auto dpi = ResourceNumber(resources, "Xft.dpi");
        dpi && *dpi > kBaseDpi && *dpi <= kBaseDpi * kLargestScale) {
        return *dpi / kBaseDpi;
    }
    return 1;
}

double SystemDesktopScale() {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!OnX11()) {
        return 1;
    }
    std::string resources;
    if (Display* display = XOpenDisplay(nullptr)) {
        if (const char* text = XResourceManagerString(display)) {
            // The text belongs to the display connection, so it is copied before that closes.
            resources = text;
        }
        XCloseDisplay(display);
    }
    return DesktopScale(std::getenv("GDK_SCALE"), resources);
#else
    return 1;
#endif
}

bool WindowManagerFrames(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const auto info = X11Window(window);
    if (!info) {
        return false;
    }
    Display* display = info->info.x11.display;
    // True asks only for an existing atom: None means that no client has ever named this property.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;
    }
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // Success alone is not enough: a missing property, or one of another type, also succeeds but
    // returns no items.
    const bool found =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &items, &left, &data) == Success &&
        items == 1;
    if (data != nullptr) {
        XFree(data);
    }
    return found;
#else
    (void)window;
    return false;
#endif
}

WindowDestroyWatch::WindowDestroyWatch(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    // Without an X11 window, watching_ and destroyed_ stay false, which turns the other methods
    // into no-ops.
    const auto info = X11Window(window);
    if (!info) {
        return;
    }
    display_ = info->info.x11.display;
    window_ = info->info.x11.window;
    watchedWindow = window_;
    FilterErrorsAboutAWatchedWindow();
    // The window's DestroyNotify reaches the game only among the window system's own events.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    watching_ = true;
#else
    (void)window;
#endif
}

// The error filter stays: Xlib may report errors about a destroyed window until the display
// closes, after the window's owner is gone.
WindowDestroyWatch::~WindowDestroyWatch() {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (watching_) {
        SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    }
#endif
}

bool WindowDestroyWatch::Destroyed(const SDL_Event& event) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!watching_ || event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return false;
    }
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && x.xdestroywindow.window == window_) {
        // This stays set, so later X11 system events also return true, whatever they report.
        destroyed_ = true;
    }
    return destroyed_;
#else
    (void)event;
    return false;
#endif
}

void WindowDestroyWatch::BeforeTakingDown() {
#if defined(SDL_VIDEO_DRIVER_X11)
    // A window that still exists gets its real confirmation from the server.
    if (!destroyed_) {
        return;
    }
    XEvent unmapped{};
    unmapped.type = UnmapNotify;
    unmapped.xunmap.display = static_cast<Display*>(display_);
    unmapped.xunmap.event = window_;
    unmapped.xunmap.window = window_;
    // This puts the event at the head of the connection's local queue without asking the server,
    // so SDL's wait finds it there.
    XPutBackEvent(static_cast<Display*>(display_), &unmapped);
#endif
}

void WindowDestroyWatch::AfterTakingDown() {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (destroyed_) {
        // XSync returns once the server has handled every request sent so far, so their errors
        // have reached the filter by then; False keeps the queued events.
        XSync(static_cast<Display*>(display_), False);
    }
#endif
}

}  // namespace cny::sdl
