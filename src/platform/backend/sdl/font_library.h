#pragma once
// The fonts text is drawn with: a chain of faces found through fontconfig, the CJK face first and
// fallbacks after it. Each character is drawn with the first face of the chain that has a glyph
// for it, so a character the main face lacks comes from a fallback instead of a box.
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace cny::sdl {

struct FontFace {
    std::filesystem::path file;
    int index = 0;  // face number inside a collection file (.ttc)
    std::string family;
    // The face has no bold weight of its own: SDL_ttf emboldens it.
    bool emboldened = false;
};

// Families tried in order for the main face; whatever fontconfig finds for "sans-serif" follows
// as the last fallback.
inline const std::vector<std::string> kPreferredFamilies = {"Noto Sans CJK TC",
                                                            "WenQuanYi Micro Hei"};

// The installed faces of `families` (those fontconfig does not substitute), then the generic
// sans-serif face; no face twice.
std::vector<FontFace> FindFontChain(const std::vector<std::string>& families, bool bold);

class FontLibrary {
public:
    FontLibrary(std::vector<FontFace> regular, std::vector<FontFace> bold);
    // The chains of kPreferredFamilies on this system; logs an error when there is no font at all.
    static FontLibrary FromSystem();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    FontLibrary(FontLibrary&&) = default;

    bool Empty() const { return regular_.empty(); }
    const std::vector<FontFace>& Chain(bool bold) const { return bold ? bold_ : regular_; }

    // Face number `face` of a chain at `pixelSize`; null when it cannot be opened. Each face is
    // opened once and set to the size asked for (opening a CJK face costs milliseconds for every
    // size, setting its size a fraction of that), so the font keeps that size only until the
    // same face is asked for at another.
    TTF_Font* Font(int face, bool bold, int pixelSize);
    // The chain's first face that has a glyph for `codePoint`; the main face when none has.
    int FaceFor(char32_t codePoint, bool bold);

private:
    using FontKey = std::pair<int, bool>;
    struct CloseFont {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    struct SizedFont {
        std::unique_ptr<TTF_Font, CloseFont> font;
        int pixelSize = 0;
    };
    using OpenFonts = std::map<FontKey, SizedFont>;
    TTF_Font* FontIn(OpenFonts& fonts, int face, bool bold, int pixelSize);

    std::vector<FontFace> regular_;
    std::vector<FontFace> bold_;
    OpenFonts fonts_;
    // Asking which face has a glyph must not change the size of a font in use.
    OpenFonts probes_;
    std::unordered_map<char32_t, int> regularFaceOf_;
    std::unordered_map<char32_t, int> boldFaceOf_;
};

}  // namespace cny::sdl
