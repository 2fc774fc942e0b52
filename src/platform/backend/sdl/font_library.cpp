#include "platform/backend/sdl/font_library.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/backend/sdl/glyph_scaling.h"
#include "platform/backend/sdl/sdl_handles.h"

#include "platform/log.h"

namespace cny::sdl {
namespace {

// Coverage does not depend on size, so one small instance answers "has a glyph".
constexpr int kProbePixelSize = 16;

// How much a face's glyphs are scaled at `pixelSize`: a face of one bitmap size is scaled so its
// line is as tall as the size asked for, about as large as a CJK character; others are drawn as
// they are.
double ScaleOf(int fixedHeight, int pixelSize) {
    return fixedHeight > 0 ? static_cast<double>(pixelSize) / fixedHeight : 1.0;
}

int Scaled(int value, double scale) {
    return static_cast<int>(std::lround(value * scale));
}

// Whether a face of bitmaps of one size: its height does not follow the size it is set to.
int FixedHeightOf(TTF_Font* font, int pixelSize) {
    const int height = TTF_FontHeight(font);
    if (TTF_SetFontSize(font, pixelSize * 2) != 0) {
        return 0;
    }
    const bool fixed = TTF_FontHeight(font) == height;
    TTF_SetFontSize(font, pixelSize);
    return fixed ? height : 0;
}

Glyph MeasureGlyph(TTF_Font* font, char32_t codePoint, double scale) {
    Glyph glyph;
    int minY = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(font, codePoint, &glyph.inkLeft, &glyph.inkRight, &minY, &maxY,
                       &glyph.advance);
    glyph.inkLeft = Scaled(glyph.inkLeft, scale);
    glyph.inkRight = Scaled(glyph.inkRight, scale);
    glyph.advance = Scaled(glyph.advance, scale);
    return glyph;
}

// Drawn in white, a glyph in the text's colour has white pixels only; one in colours of its own
// keeps them.
bool HasColours(const std::vector<Uint32>& pixels) {
    return std::any_of(pixels.begin(), pixels.end(), [](Uint32 pixel) {
        return (pixel >> 24) != 0 && (pixel & 0x00FFFFFFu) != 0x00FFFFFFu;
    });
}

// The character as SDL_ttf draws it alone, in white, scaled by `scale`.
void DrawGlyph(TTF_Font* font, char32_t codePoint, double scale, Glyph& glyph) {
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
    glyph.width = std::max(Scaled(argb->w, scale), 1);
    glyph.height = std::max(Scaled(argb->h, scale), 1);
    std::vector<Uint32> pixels = ScaleArgb(static_cast<const Uint32*>(argb->pixels), argb->w,
                                           argb->h, argb->pitch / 4, glyph.width, glyph.height);
    if (HasColours(pixels)) {
        glyph.colours = std::move(pixels);
        return;
    }
    glyph.coverage.resize(pixels.size());
    std::transform(pixels.begin(), pixels.end(), glyph.coverage.begin(),
                   [](Uint32 pixel) { return static_cast<Uint8>(pixel >> 24); });
}

}  // namespace

FontLibrary::FontLibrary(std::vector<FontFace> regular, std::vector<FontFace> bold)
    : regular_(std::move(regular)), bold_(std::move(bold)) {}

FontLibrary::~FontLibrary() = default;

TTF_Font* FontLibrary::Font(int face, bool bold, int pixelSize) {
    return FontIn(fonts_, face, bold, pixelSize);
}

FaceMetrics FontLibrary::Metrics(int face, bool bold, int pixelSize) {
    SizedFont* sized = SizedIn(fonts_, face, bold, pixelSize);
    if (sized == nullptr) {
        return {};
    }
    const double scale = ScaleOf(sized->fixedHeight, sized->pixelSize);
    return FaceMetrics{Scaled(TTF_FontAscent(sized->font.get()), scale),
                       Scaled(TTF_FontLineSkip(sized->font.get()), scale)};
}

TTF_Font* FontLibrary::FontIn(OpenFonts& fonts, int face, bool bold, int pixelSize) {
    SizedFont* sized = SizedIn(fonts, face, bold, pixelSize);
    return sized != nullptr ? sized->font.get() : nullptr;
}

FontLibrary::SizedFont* FontLibrary::SizedIn(OpenFonts& fonts, int face, bool bold, int pixelSize) {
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
        const int fixedHeight = font != nullptr ? FixedHeightOf(font, size) : 0;
        found = fonts
                    .emplace(key, SizedFont{std::unique_ptr<TTF_Font, CloseFont>(font), size,
                                            fixedHeight})
                    .first;
    }
    SizedFont& sized = found->second;
    if (!sized.font) {
        return nullptr;
    }
    if (sized.pixelSize != size) {
        if (TTF_SetFontSize(sized.font.get(), size) != 0) {
            Log::Warning("Cannot set a font to {0} pixels: {1}", size, TTF_GetError());
            return nullptr;
        }
        sized.pixelSize = size;
    }
    return &sized;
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
    SizedFont* sized = SizedIn(fonts_, face, bold, key.pixelSize);
    TTF_Font* font = sized != nullptr ? sized->font.get() : nullptr;
    const double scale = sized != nullptr ? ScaleOf(sized->fixedHeight, key.pixelSize) : 1.0;
    if (glyph == nullptr) {
        glyph =
            &glyphs_.Insert(key, font != nullptr ? MeasureGlyph(font, codePoint, scale) : Glyph{});
        ++glyphsMade_;
    }
    if (drawn && font != nullptr) {
        DrawGlyph(font, codePoint, scale, *glyph);
    }
    return *glyph;
}

}  // namespace cny::sdl
