#include "platform/backend/sdl/font_library.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/log.h"

namespace cny::sdl {
namespace {

// Coverage does not depend on size, so one small instance answers "has a glyph".
constexpr int kProbePixelSize = 16;

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool HasFamily(FcPattern* match, std::string_view family) {
    FcChar8* name = nullptr;
    for (int id = 0; FcPatternGetString(match, FC_FAMILY, id, &name) == FcResultMatch; ++id) {
        if (SameName(reinterpret_cast<const char*>(name), family)) {
            return true;
        }
    }
    return false;
}

// fontconfig always answers with some face; `exact` keeps only a face of the family asked for.
std::optional<FontFace> Match(const std::string& family, bool bold, bool exact) {
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())));
    if (!pattern) {
        return std::nullopt;
    }
    if (bold) {
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    }
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match || result != FcResultMatch || (exact && !HasFamily(match.get(), family))) {
        return std::nullopt;
    }
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    FontFace face;
    face.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
    FcChar8* name = nullptr;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &name) == FcResultMatch) {
        face.family = reinterpret_cast<const char*>(name);
    }
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    face.emboldened = bold && weight < FC_WEIGHT_DEMIBOLD;
    return face;
}

}  // namespace

std::vector<FontFace> FindFontChain(const std::vector<std::string>& families, bool bold) {
    std::vector<FontFace> chain;
    const auto add = [&chain](std::optional<FontFace> face) {
        if (face && std::none_of(chain.begin(), chain.end(), [&](const FontFace& known) {
                return known.file == face->file && known.index == face->index;
            })) {
            chain.push_back(std::move(*face));
        }
    };
    for (const std::string& family : families) {
        add(Match(family, bold, true));
    }
    add(Match("sans-serif", bold, false));
    return chain;
}

FontLibrary::FontLibrary(std::vector<FontFace> regular, std::vector<FontFace> bold)
    : regular_(std::move(regular)), bold_(std::move(bold)) {}

FontLibrary FontLibrary::FromSystem() {
    FontLibrary library(FindFontChain(kPreferredFamilies, false),
                        FindFontChain(kPreferredFamilies, true));
    if (library.Empty()) {
        Log::Error("No font found through fontconfig: text will not be drawn");
    } else {
        Log::Info("Text font: {0} ({1})", library.regular_.front().family,
                  library.regular_.front().file.string());
    }
    return library;
}

FontLibrary::~FontLibrary() = default;

TTF_Font* FontLibrary::Font(int face, bool bold, int pixelSize) {
    const std::vector<FontFace>& chain = Chain(bold);
    if (face < 0 || face >= static_cast<int>(chain.size())) {
        return nullptr;
    }
    const FontKey key{face, bold, std::max(pixelSize, 1)};
    auto found = fonts_.find(key);
    if (found != fonts_.end()) {
        return found->second.get();
    }
    const FontFace& wanted = chain[static_cast<std::size_t>(face)];
    TTF_Font* font = TTF_OpenFontIndex(wanted.file.c_str(), std::get<2>(key), wanted.index);
    if (font == nullptr) {
        // Remembered as missing, so a broken face is reported once and not reopened every frame.
        Log::Warning("Cannot open font {0}: {1}", wanted.file.string(), TTF_GetError());
    } else if (wanted.emboldened) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    return fonts_.emplace(key, font).first->second.get();
}

int FontLibrary::FaceFor(char32_t codePoint, bool bold) {
    auto& known = bold ? boldFaceOf_ : regularFaceOf_;
    if (auto found = known.find(codePoint); found != known.end()) {
        return found->second;
    }
    int chosen = 0;
    for (int face = 0; face < static_cast<int>(Chain(bold).size()); ++face) {
        TTF_Font* probe = Font(face, bold, kProbePixelSize);
        if (probe != nullptr && TTF_GlyphIsProvided32(probe, codePoint)) {
            chosen = face;
            break;
        }
    }
    known.emplace(codePoint, chosen);
    return chosen;
}

}  // namespace cny::sdl
