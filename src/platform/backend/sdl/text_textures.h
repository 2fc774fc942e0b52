#pragma once
// Rendered text, kept as textures: the key is what changes the glyphs' shapes (text, size,
// weight, wrap width, line alignment) and their colour. Glyphs are rendered in their colour
// because copying a texture as it is runs several times faster in software than tinting it on
// the way; only the alpha is applied when drawing, so fading text reuses its texture.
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

// The laid-out text in colour `rgb` (0xRRGGBB) with the glyphs' coverage as alpha, glyphs in
// colours of their own (emoji) in those; null when nothing is drawn.
SurfaceHandle RenderTextSurface(FontLibrary& fonts, const TextKey& key, const TextLayout& layout,
                                Uint32 rgb);

class TextTextures {
public:
    static constexpr std::size_t kDefaultCapacity = 256;

    TextTextures(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts,
                 std::size_t capacity = kDefaultCapacity);

    const TextTexture& Get(const TextKey& key, Uint32 rgb);
    std::size_t CachedCount() const { return cache_.Size(); }

private:
    struct ColoredKey {
        TextKey text;
        Uint32 rgb;
        friend bool operator==(const ColoredKey&, const ColoredKey&) = default;
    };
    struct ColoredKeyHash {
        std::size_t operator()(const ColoredKey& key) const {
            return TextKeyHash{}(key.text) * 31 + key.rgb;
        }
    };

    SDL_Renderer* renderer_;
    std::shared_ptr<FontLibrary> fonts_;
    LruCache<ColoredKey, TextTexture, ColoredKeyHash> cache_;
};

}  // namespace cny::sdl
