#pragma once
// A texture the size of the window's drawable that a GPU renderer paints frames into, copied to
// the window whenever one is presented. A GPU's own back buffer holds nothing certain after
// presenting, so without it every changed frame is painted whole; the texture keeps its pixels,
// so frames are painted only where they changed on GPUs too. Software renderers need none: the
// window's framebuffer keeps its pixels already.
#include <SDL.h>

#include <glm/glm.hpp>

#include "platform/backend/sdl/sdl_handles.h"

namespace cny::sdl {

class KeptBackBuffer {
public:
    explicit KeptBackBuffer(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Whether the renderer can paint into a texture (every GPU renderer of SDL can).
    static bool Supported(SDL_Renderer* renderer);

    // Makes the texture, at `size` pixels, the renderer's target. False when it is a new texture
    // (at the first frame, after a resize, or once the GPU lost its textures), which holds no
    // frame yet, or when none could be made (the renderer then paints into the window itself).
    bool Bind(glm::ivec2 size);
    // The window the target again.
    void Unbind();
    // Copies the texture over the whole window, before presenting.
    void Show();
    // The GPU lost its textures (SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET).
    void Lose() { texture_.reset(); }

private:
    bool Make(glm::ivec2 size);

    SDL_Renderer* renderer_;
    TextureHandle texture_;
    glm::ivec2 size_{0};
    glm::ivec2 failedSize_{-1};
};

}  // namespace cny::sdl
