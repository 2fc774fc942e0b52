#pragma once
// SDL, SDL_ttf and SDL_image started for as long as this object lives. Fonts, textures and
// windows must be gone before it ends.
#include <SDL.h>

#include <string>

namespace cny::sdl {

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
