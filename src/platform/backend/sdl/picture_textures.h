#pragma once
// Packaged pictures (PNG or JPEG found through Resources) loaded once per renderer with
// SDL2_image. A missing or unreadable picture is reported once and then drawn as nothing.
#include <SDL.h>

#include <map>
#include <string>
#include <string_view>

#include "platform/backend/sdl/sdl_handles.h"

namespace cny::sdl {

class PictureTextures {
public:
    explicit PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The texture of a resource path without extension ("Images/hint"); null when unavailable.
    SDL_Texture* Get(std::string_view picture);

private:
    SDL_Renderer* renderer_;
    std::map<std::string, TextureHandle, std::less<>> textures_;
};

}  // namespace cny::sdl
