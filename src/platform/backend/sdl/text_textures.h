#pragma once
// Rendered text, kept as textures. Glyphs are rendered white and tinted when drawn, so a label
// whose colour animates reuses one texture; the key is everything that changes the glyphs'
// shapes: text, size, weight, wrap width and line alignment.
#include <SDL.h>

#include <memory>

#include "platform/backend/sdl/font_library.h"
#include "platform/backend/sdl/lru_cache.h"
#include "platform/backend/sdl/sdl_handles.h"
#include "platform/backend/sdl/text_layout.h"

namespace cny::sdl {

struct TextTexture {
    TextureHandle texture;  // null for text with nothing to draw
    glm::vec2 size{0.0f};
};

// Alpha coverage of the laid-out text on a white ARGB surface; null when nothing is drawn.
SurfaceHandle RenderTextSurface(FontLibrary& fonts, const TextKey& key, const TextLayout& layout);

class TextTextures {
public:
    static constexpr std::size_t kDefaultCapacity = 256;

    TextTextures(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts,
                 std::size_t capacity = kDefaultCapacity);

    const TextTexture& Get(const TextKey& key);
    std::size_t CachedCount() const { return cache_.Size(); }

private:
    SDL_Renderer* renderer_;
    std::shared_ptr<FontLibrary> fonts_;
    LruCache<TextKey, TextTexture, TextKeyHash> cache_;
};

}  // namespace cny::sdl
