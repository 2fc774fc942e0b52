#pragma once
// SDL, SDL_ttf and SDL_image started for as long as this object lives. Fonts, textures and
// windows must be gone before it ends.
#include <SDL.h>

#include <string>

namespace cny::sdl {

// Before starting SDL's video: whether the environment names a display at all (on desktop Linux a
// window needs DISPLAY or WAYLAND_DISPLAY; SDL_VIDEODRIVER chooses one explicitly).
bool DisplayNamed();
// After starting it: whether windows land on a real display. SDL falls back to its invisible
// "offscreen" driver when it finds none, which counts only when asked for by SDL_VIDEODRIVER.
bool VideoReachesADisplay();

class SdlLibraries {
public:
    // `subsystems`: SDL_INIT_* flags; 0 for off-screen painting only, which needs no display.
    explicit SdlLibraries(Uint32 subsystems);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool Ok() const { return error_.empty(); }
    // What failed, as a sentence for the player's terminal.
    const std::string& Error() const { return error_; }

private:
    std::string error_;
    bool sdl_ = false;
    bool ttf_ = false;
    bool image_ = false;
};

}  // namespace cny::sdl
