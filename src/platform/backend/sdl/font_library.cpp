#include "platform/backend/sdl/font_library.h"

#include <algorithm>
#include <functional>

#include "platform/backend/sdl/sdl_handles.h"

#include "platform/log.h"

namespace cny::sdl {
namespace {

// Coverage does not depend on size, so one small instance answers "has a glyph".
constexpr int kProbePixelSize = 16;

Glyph MeasureGlyph(TTF_Font* font, char32_t codePoint) {
    Glyph glyph;
    int minY = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(font, codePoint, &glyph.inkLeft, &glyph.inkRight, &minY, &maxY,
                       &glyph.advance);
    return glyph;
}

// The character as SDL_ttf draws it alone: white, so the surface's alpha is its coverage.
void DrawGlyph(TTF_Font* font, char32_t codePoint, Glyph& glyph) {
    glyph.drawn = true;
    // The drawing starts at the ink's left edge when the ink overhangs the pen, else at the pen.
    glyph.left = std::min(glyph.inkLeft, 0);
    SurfaceHandle drawn(TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255}));
    if (!drawn) {
        return;  // a space: it only moves the pen
    }
    SurfaceHandle argb(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        return;
    }
    glyph.width = argb->w;
    glyph.height = argb->h;
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        for (int x = 0; x < glyph.width; ++x) {
            glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] =
                static_cast<Uint8>(row[x] >> 24);
        }
    }
}

}  // namespace

FontLibrary::FontLibrary(std::vector<FontFace> regular, std::vector<FontFace> bold)
    : regular_(std::move(regular)), bold_(std::move(bold)) {}

FontLibrary::~FontLibrary() = default;

TTF_Font* FontLibrary::Font(int face, bool bold, int pixelSize) {
    return FontIn(fonts_, face, bold, pixelSize);
}

TTF_Font* FontLibrary::FontIn(OpenFonts& fonts, int face, bool bold, int pixelSize) {
    const std::vector<FontFace>& chain = Chain(bold);
    if (face < 0 || face >= static_cast<int>(chain.size())) {
        return nullptr;
    }
    const int size = std::max(pixelSize, 1);
    const FontKey key{face, bold};
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        const FontFace& wanted = chain[static_cast<std::size_t>(face)];
        TTF_Font* font = TTF_OpenFontIndex(wanted.file.c_str(), size, wanted.index);
        if (font == nullptr) {
            // Remembered as missing, so a broken face is reported once and not reopened.
            Log::Warning("Cannot open font {0}: {1}", wanted.file.string(), TTF_GetError());
        } else if (wanted.emboldened) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
        found =
            fonts.emplace(key, SizedFont{std::unique_ptr<TTF_Font, CloseFont>(font), size}).first;
    }
    SizedFont& sized = found->second;
    if (sized.font && sized.pixelSize != size) {
        if (TTF_SetFontSize(sized.font.get(), size) != 0) {
            Log::Warning("Cannot set a font to {0} pixels: {1}", size, TTF_GetError());
            return nullptr;
        }
        sized.pixelSize = size;
    }
    return sized.font.get();
}

int FontLibrary::FaceFor(char32_t codePoint, bool bold) {
    auto& known = bold ? boldFaceOf_ : regularFaceOf_;
    if (auto found = known.find(codePoint); found != known.end()) {
        return found->second;
    }
    int chosen = kNoFace;
    for (int face = 0; face < static_cast<int>(Chain(bold).size()); ++face) {
        TTF_Font* probe = FontIn(probes_, face, bold, kProbePixelSize);
        if (probe != nullptr && TTF_GlyphIsProvided32(probe, codePoint)) {
            chosen = face;
            break;
        }
    }
    known.emplace(codePoint, chosen);
    return chosen;
}

std::size_t FontLibrary::GlyphKeyHash::operator()(const GlyphKey& key) const {
    std::size_t hash = std::hash<char32_t>{}(key.codePoint);
    for (std::size_t part : {static_cast<std::size_t>(key.face), static_cast<std::size_t>(key.bold),
                             static_cast<std::size_t>(key.pixelSize)}) {
        hash ^= part + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
    }
    return hash;
}

const Glyph& FontLibrary::GlyphOf(int face, bool bold, int pixelSize, char32_t codePoint,
                                  bool drawn) {
    GlyphKey key{face, bold, std::max(pixelSize, 1), codePoint};
    Glyph* glyph = glyphs_.Find(key);
    if (glyph != nullptr && (glyph->drawn || !drawn)) {
        return *glyph;
    }
    TTF_Font* font = Font(face, bold, key.pixelSize);
    if (glyph == nullptr) {
        glyph = &glyphs_.Insert(key, font != nullptr ? MeasureGlyph(font, codePoint) : Glyph{});
        ++glyphsMade_;
    }
    if (drawn && font != nullptr) {
        DrawGlyph(font, codePoint, *glyph);
    }
    return *glyph;
}

}  // namespace cny::sdl
