#include "platform/backend/sdl/sdl_libraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string_view>

#include "platform/backend/sdl/x11_desktop.h"

namespace cny::sdl {
namespace {

bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool DisplayNamed() {
#if defined(__linux__) && !defined(__ANDROID__)
    return EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY") ||
           EnvironmentSet("SDL_VIDEODRIVER");
#else
    return true;
#endif
}

bool VideoReachesADisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) {
        return false;
    }
    const std::string_view name = driver;
    return (name != "offscreen" && name != "dummy") || EnvironmentSet("SDL_VIDEODRIVER");
}

SdlLibraries::SdlLibraries(Uint32 subsystems) {
    // The phone's back key must reach the game as a key instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    FilterErrorsAboutAWatchedWindow();
    if (SDL_Init(subsystems) != 0) {
        error_ = std::string("Cannot start SDL: ") + SDL_GetError();
        return;
    }
    sdl_ = true;
    if (TTF_Init() != 0) {
        error_ = std::string("Cannot start SDL_ttf: ") + TTF_GetError();
        return;
    }
    ttf_ = true;
    if ((IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) == 0) {
        error_ = std::string("Cannot start SDL_image: ") + IMG_GetError();
        return;
    }
    image_ = true;
}

SdlLibraries::~SdlLibraries() {
    if (image_) {
        IMG_Quit();
    }
    if (ttf_) {
        TTF_Quit();
    }
    if (sdl_) {
        SDL_Quit();
    }
}

}  // namespace cny::sdl

#if defined(__SANITIZE_ADDRESS__)
// Libraries below SDL keep memory for the whole process and some lose a little of it once
// (fontconfig while parsing its configuration, D-Bus while SDL connects to the session bus); that
// is theirs, not ours to report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
#endif

#if defined(__SANITIZE_THREAD__)
// Mesa's software GL driver, which the X11 video driver loads even for the software renderer,
// runs worker threads of its own that the thread sanitizer cannot see into.
extern "C" const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\n"
           "race:libgallium\n";
}
#endif
