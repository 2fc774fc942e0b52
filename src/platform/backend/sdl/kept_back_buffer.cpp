#include "platform/backend/sdl/kept_back_buffer.h"

#include "platform/log.h"

namespace cny::sdl {

bool KeptBackBuffer::Supported(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0 &&
           (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

bool KeptBackBuffer::Bind(glm::ivec2 size) {
    const bool kept = texture_ && size == size_;
    if (!kept && !Make(size)) {
        return false;
    }
    if (SDL_SetRenderTarget(renderer_, texture_.get()) != 0) {
        texture_.reset();
        return false;
    }
    return kept;
}

// Tried once per size: a renderer that cannot make one now will not at the next frame either.
bool KeptBackBuffer::Make(glm::ivec2 size) {
    if (size == failedSize_) {
        return false;
    }
    size_ = size;
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     size.x, size.y));
    if (!texture_) {
        failedSize_ = size;
        Log::Warning("Cannot keep the frame in a {0}x{1} texture: {2}", size.x, size.y,
                     SDL_GetError());
        return false;
    }
    // Copied over the window as it is, not blended with what the window held.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    return true;
}

void KeptBackBuffer::Unbind() {
    SDL_SetRenderTarget(renderer_, nullptr);
}

void KeptBackBuffer::Show() {
    if (texture_) {
        SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
    }
}

}  // namespace cny::sdl
