/*
 * Wraps SDL's raw pointers in unique_ptr types sharing one stateless deleter, whose overload for
 * the pointer type picks the matching destroy call.
 */
#pragma once
// Owning handles for SDL objects.
#include <SDL.h>

#include <memory>

namespace cny::sdl {

struct SdlDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    // Destroying a renderer also frees its textures, so texture handles must go first.
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;

}  // namespace cny::sdl
