#pragma once
// What an X11 desktop says that SDL does not pass on: the scale it asks programs to draw at, and
// another client destroying the game's window. Under other video drivers (Wayland, whose
// compositor scales windows itself; the browser) there is nothing to read or watch.
#include <SDL.h>

#include <string_view>

namespace cny::sdl {

// The scale a desktop asks for: GDK_SCALE when it is a number from 1 to 8, else the X resource
// Xft.dpi over 96 when that is above 1 (and at most 8), else 1. `gdkScale` may be null; `resources`
// is the text of the display's resource database (lines "name:\tvalue").
double DesktopScale(const char* gdkScale, std::string_view resources);
// The same for the desktop SDL's video runs on; 1 when it is not X11.
double SystemDesktopScale();

// Whether a window manager runs that will frame `window` (one that says so on the X11 root
// window); false elsewhere.
bool WindowManagerFrames(SDL_Window* window);

// Installs the process's X error filter that `WindowDestroyWatch` relies on. Called before SDL
// starts its video, so that the handler SDL gives back as it closes its displays is this filter
// and not Xlib's default: SDL wakes a waiting event loop by sending an event to the window over a
// second connection, and an error about that send can arrive only when that connection closes.
void FilterErrorsAboutAWatchedWindow();

// While it lives, X errors about the watched window no longer end the process (Xlib's default
// on an error), so a window destroyed by another client (a task manager, `xdotool windowclose`)
// lets the game save and end as if the player had closed it. One window is watched at a time;
// errors about it are still ignored after the watch ends, as they may arrive until SDL closes
// the display.
class WindowDestroyWatch {
public:
    explicit WindowDestroyWatch(SDL_Window* window);
    ~WindowDestroyWatch();
    WindowDestroyWatch(const WindowDestroyWatch&) = delete;
    WindowDestroyWatch& operator=(const WindowDestroyWatch&) = delete;

    // Whether `event` tells that the watched window was destroyed.
    bool Destroyed(const SDL_Event& event);
    // Before SDL takes the window down. SDL hides a window before destroying it and waits for the
    // window system to confirm, which never comes for a window already destroyed: for one, the
    // confirmation is queued beforehand.
    void BeforeTakingDown();
    // After SDL took it down: the window system's errors about it are taken in now, on SDL's
    // main connection, while they are surely still ignored.
    void AfterTakingDown();

private:
    void* display_ = nullptr;
    unsigned long window_ = 0;
    bool watching_ = false;
    bool destroyed_ = false;
};

}  // namespace cny::sdl
