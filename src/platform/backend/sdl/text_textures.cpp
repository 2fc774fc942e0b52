#include "platform/backend/sdl/text_textures.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace cny::sdl {
namespace {

// `top` over `bottom`, both ARGB with straight alpha.
Uint32 Over(Uint32 top, Uint32 bottom) {
    const float topAlpha = static_cast<float>(top >> 24) / 255.0f;
    const float bottomAlpha = static_cast<float>(bottom >> 24) / 255.0f * (1.0f - topAlpha);
    const float alpha = topAlpha + bottomAlpha;
    Uint32 result = static_cast<Uint32>(std::lround(alpha * 255.0f)) << 24;
    for (int shift : {16, 8, 0}) {
        const float mixed = (static_cast<float>((top >> shift) & 0xFFu) * topAlpha +
                             static_cast<float>((bottom >> shift) & 0xFFu) * bottomAlpha) /
                            alpha;
        result |= static_cast<Uint32>(std::lround(mixed)) << shift;
    }
    return result;
}

// Calls `lay(index, pixel)` for each pixel of the glyph's drawing that lies on the target: its
// index in the glyph's pixels and the target's pixel under it; `left` and `top` place it.
template <typename Lay>
void ForEachGlyphPixel(const Glyph& glyph, SDL_Surface& target, int left, int top, Lay lay) {
    for (int y = 0; y < glyph.height; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= target.h) {
            continue;
        }
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + ty * target.pitch);
        for (int x = std::max(0, -left); x < glyph.width && left + x < target.w; ++x) {
            lay(static_cast<std::size_t>(y) * glyph.width + x, row[left + x]);
        }
    }
}

// Glyphs are drawn side by side and their boxes may overlap by a pixel of overhang; keeping the
// larger coverage of the two joins them without the transparent margin of one erasing the other.
// A glyph in its own colours is laid over what is there.
void DrawGlyph(const Glyph& glyph, SDL_Surface& target, int left, int top, Uint32 rgb) {
    if (glyph.colours.empty()) {
        ForEachGlyphPixel(glyph, target, left, top, [&](std::size_t index, Uint32& pixel) {
            if (const Uint8 coverage = glyph.coverage[index]; coverage != 0) {
                pixel = (std::max<Uint32>(coverage, pixel >> 24) << 24) | rgb;
            }
        });
        return;
    }
    ForEachGlyphPixel(glyph, target, left, top, [&](std::size_t index, Uint32& pixel) {
        if (const Uint32 colour = glyph.colours[index]; (colour >> 24) != 0) {
            pixel = Over(colour, pixel);
        }
    });
}

}  // namespace

SurfaceHandle RenderTextSurface(FontLibrary& fonts, const TextKey& key, const TextLayout& layout,
                                Uint32 rgb) {
    const int width = static_cast<int>(std::ceil(layout.size.x));
    const int height = static_cast<int>(std::ceil(layout.size.y));
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    SurfaceHandle target(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) {
        Log::Warning("Cannot make a text surface: {0}", SDL_GetError());
        return nullptr;
    }
    rgb &= 0x00FFFFFFu;
    // Transparent pixels carry the colour too, so filtering at a glyph's edge does not darken it.
    SDL_FillRect(target.get(), nullptr, rgb);
    for (std::size_t lineIndex = 0; lineIndex < layout.lines.size(); ++lineIndex) {
        const float top = layout.lineHeight * static_cast<float>(lineIndex);
        for (const TextRun& run : layout.lines[lineIndex].runs) {
            const int glyphTop = static_cast<int>(std::lround(top + run.baselineShift));
            int pen = static_cast<int>(std::lround(run.x)) +
                      MeasureRun(fonts, run.face, key.bold, key.pixelSize, run.text).penStart;
            for (const char32_t point : run.text) {
                const Glyph& glyph = fonts.GlyphOf(run.face, key.bold, key.pixelSize, point, true);
                DrawGlyph(glyph, *target, pen + glyph.left, glyphTop, rgb);
                pen += glyph.advance;
            }
        }
    }
    return target;
}

TextTextures::TextTextures(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts,
                           std::size_t capacity)
    : renderer_(renderer), fonts_(std::move(fonts)), cache_(capacity) {}

// Use the reference before calling Get again, since it points into a cache of limited capacity.
const TextTexture& TextTextures::Get(const TextKey& key, Uint32 rgb) {
    ColoredKey coloredKey{key, rgb};
    if (const TextTexture* cached = cache_.Find(coloredKey)) {
        return *cached;
    }
    TextTexture made;
    const TextLayout layout = LayOutText(*fonts_, key);
    // Rounded up just as RenderTextSurface does, so the size matches the texture's pixels.
    made.size = glm::ceil(layout.size);
    if (SurfaceHandle surface = RenderTextSurface(*fonts_, key, layout, rgb)) {
        made.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (made.texture) {
            SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
        } else {
            Log::Warning("Cannot make a text texture: {0}", SDL_GetError());
        }
    }
    // Stored even without a texture, so empty or failed text is not laid out again while its entry
    // lasts.
    return cache_.Insert(std::move(coloredKey), std::move(made));
}

}  // namespace cny::sdl
