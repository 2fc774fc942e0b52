#pragma once
// A picture turned by our own nearest-texel sampling into a streaming texture, then drawn upright.
// SDL's software renderer turns a texture by making and blending a fresh rotated surface on every
// copy, once per repainted region; this turns each angle once, reuses the texture, and keeps the
// result while the angle holds still.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/backend/sdl/sdl_handles.h"

namespace cny::sdl {

// ARGB8888 pixels, rows from the top.
struct PixelGrid {
    int width = 0;
    int height = 0;
    std::vector<Uint32> pixels;
    // Changes whenever the pixels do, so turned copies of older pixels are not reused.
    std::uint64_t version = 0;
};

// Where a picture lies on the target and how it is turned, as SDL_RenderCopyExF takes it: its
// upright rectangle's top-left, the pivot from there, and degrees clockwise on the screen.
struct PictureTurn {
    SDL_FPoint topLeft{};
    SDL_FPoint centre{};
    double degrees = 0.0;
};

// The whole target pixels the turned picture touches.
SDL_Rect TurnedBounds(int width, int height, const PictureTurn& turn);

// Fills `area` (target pixels; `out` holds its rows, `pitch` pixels apart) with the texel of
// `source` under each pixel's centre, transparent where the picture does not reach.
void TurnPixels(const PixelGrid& source, const PictureTurn& turn, const SDL_Rect& area, Uint32* out,
                int pitch);

class TurnedPicture {
public:
    explicit TurnedPicture(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Draws `source` turned, inside `within` (target pixels) and the renderer's clip, tinted.
    // Returns false, having drawn nothing, when the texture cannot be made.
    bool Draw(const PixelGrid& source, const PictureTurn& turn, const SDL_Rect& within,
              SDL_Color tint);

private:
    struct Shown {
        std::uint64_t version = 0;
        PictureTurn turn;
        SDL_Rect area{};
    };
    static bool Same(const Shown& a, const Shown& b);
    bool Reserve(int width, int height);

    SDL_Renderer* renderer_;
    TextureHandle texture_;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    Shown shown_;
    bool showsAnything_ = false;
};

}  // namespace cny::sdl
