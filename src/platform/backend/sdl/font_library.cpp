/*
 * Opens fonts on demand and remembers which face of a chain draws each character. Drawing and
 * glyph lookup share one opening routine but keep separate sets of open fonts, so a lookup never
 * resizes a font that is being drawn with. Callers first ask for a character's face number, then
 * for that face at the size they need.
 */
#include "platform/backend/sdl/font_library.h"

#include <algorithm>

#include "platform/log.h"

namespace cny::sdl {
namespace {

// Coverage does not depend on size, so one small instance answers "has a glyph".
constexpr int kProbePixelSize = 16;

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
    // Size is not part of the key: one open font per face and weight serves all sizes.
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
    // A face that failed to open is stored as null, skips this step and comes back as null.
    if (sized.font && sized.pixelSize != size) {
        if (TTF_SetFontSize(sized.font.get(), size) != 0) {
            Log::Warning("Cannot set a font to {0} pixels: {1}", size, TTF_GetError());
            // The recorded size stays as it was, so the next request for this size tries again.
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
    // Face 0 also stands for "no face has it", and even that answer is remembered, so the chain is
    // not searched again. With an empty chain the result is still 0, for which the font lookup
    // returns null.
    int chosen = 0;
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

}  // namespace cny::sdl
