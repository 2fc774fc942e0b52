/*
 * Makes a 32-bit ARGB surface and a software renderer that draws straight into it, so the painted
 * pixels can be saved as a PNG without a window.
 */
#include "platform/backend/sdl/offscreen_target.h"

#include <SDL_image.h>

#include "platform/log.h"

namespace cny::sdl {

OffscreenTarget::OffscreenTarget(glm::ivec2 size)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (!surface_) {
        Log::Error("Cannot make an off-screen surface of {0}x{1}: {2}", size.x, size.y,
                   SDL_GetError());
        // renderer_ stays null here, so Ok() is false whether the surface or the renderer failed.
        return;
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        Log::Error("Cannot make an off-screen renderer: {0}", SDL_GetError());
    }
}

ViewMapping OffscreenTarget::View() const {
    // Without a surface the view is zero-sized rather than read through a null pointer.
    const glm::vec2 size = surface_ ? glm::vec2(surface_->w, surface_->h) : glm::vec2(0.0f);
    return ViewMapping::Letterbox(size, size);
}

bool OffscreenTarget::SavePng(const std::filesystem::path& file) const {
    if (!surface_ || IMG_SavePNG(surface_.get(), file.string().c_str()) != 0) {
        Log::Error("Cannot write screenshot {0}: {1}", file.string(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace cny::sdl
