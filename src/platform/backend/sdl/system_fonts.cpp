// Finding the installed fonts through fontconfig; apart from the rest of the font library so that
// builds without fontconfig (the browser's, with its fonts bundled) leave it out.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/backend/sdl/font_library.h"
#include "platform/log.h"

namespace cny::sdl {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The cast to unsigned char is needed because tolower is undefined for other negative values;
// names of different length compare unequal.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// A font can carry several family names, for instance one per language, so ids are tried from 0
// until fontconfig reports no more.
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
    // The name is read as a fontconfig pattern, so ':' and '-' in a family count as syntax.
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())));
    if (!pattern) {
        return std::nullopt;
    }
    if (bold) {
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    }
    // Both substitutions must run before the match: they apply the configured rules and fill in
    // the defaults FcFontMatch relies on.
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
    // Strings fetched from the match belong to it and die with it, so the face takes copies.
    face.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
    FcChar8* name = nullptr;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &name) == FcResultMatch) {
        face.family = reinterpret_cast<const char*>(name);
    }
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    // A face that states no weight counts as regular (80) and is emboldened when bold was asked
    // for; a demibold (180) or heavier one is left as it is.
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
    // Emoji are drawn in their own colours and weight, before the generic face can draw some of
    // them in outline.
    add(Match(kColourEmojiFamily, false, true));
    add(Match("sans-serif", bold, false));
    return chain;
}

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

}  // namespace cny::sdl
