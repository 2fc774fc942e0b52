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
    const std::vector<FontFace>& chain = Chain(bold);
    if (face < 0 || face >= static_cast<int>(chain.size())) {
        return nullptr;
    }
    pixelSize = std::max(pixelSize, 1);
    OpenFace& open = Opened(fonts_, face, bold, pixelSize);
    if (open.font != nullptr && open.pixelSize != pixelSize) {
        if (TTF_SetFontSize(open.font.get(), pixelSize) != 0) {
            Log::Warning("Cannot set font {0} to {1} pixels: {2}",
                         chain[static_cast<std::size_t>(face)].file.string(), pixelSize,
                         TTF_GetError());
            return nullptr;
        }
        open.pixelSize = pixelSize;
    }
    return open.font.get();
}

FontLibrary::OpenFace& FontLibrary::Opened(std::map<FaceKey, OpenFace>& faces, int face, bool bold,
                                           int pixelSize) {
    const FaceKey key{face, bold};
    auto found = faces.find(key);
    if (found != faces.end()) {
        return found->second;
    }
    const FontFace& wanted = Chain(bold)[static_cast<std::size_t>(face)];
    OpenFace open;
    open.font.reset(TTF_OpenFontIndex(wanted.file.c_str(), pixelSize, wanted.index));
    open.pixelSize = pixelSize;
    if (open.font == nullptr) {
        // Remembered as missing, so a broken face is reported once and not reopened every frame.
        Log::Warning("Cannot open font {0}: {1}", wanted.file.string(), TTF_GetError());
    } else if (wanted.emboldened) {
        TTF_SetFontStyle(open.font.get(), TTF_STYLE_BOLD);
    }
    return faces.emplace(key, std::move(open)).first->second;
}

int FontLibrary::FaceFor(char32_t codePoint, bool bold) {
    auto& known = bold ? boldFaceOf_ : regularFaceOf_;
    if (auto found = known.find(codePoint); found != known.end()) {
        return found->second;
    }
    int chosen = 0;
    for (int face = 0; face < static_cast<int>(Chain(bold).size()); ++face) {
        TTF_Font* probe = Opened(probes_, face, bold, kProbePixelSize).font.get();
        if (probe != nullptr && TTF_GlyphIsProvided32(probe, codePoint)) {
            chosen = face;
            break;
        }
    }
    known.emplace(codePoint, chosen);
    return chosen;
}

}  // namespace cny::sdl
