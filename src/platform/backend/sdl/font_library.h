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
    // opened once and set to the size asked for, so the font is at that size until the next
    // call for the same face; opening a face takes milliseconds, a new size next to nothing.
    TTF_Font* Font(int face, bool bold, int pixelSize);
    // The chain's first face that has a glyph for `codePoint`; the main face when none has.
    int FaceFor(char32_t codePoint, bool bold);

private:
    using FaceKey = std::pair<int, bool>;
    struct CloseFont {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    struct OpenFace {
        std::unique_ptr<TTF_Font, CloseFont> font;
        int pixelSize = 0;
    };
    // The face opened at `pixelSize` the first time; null when it cannot be opened.
    OpenFace& Opened(std::map<FaceKey, OpenFace>& faces, int face, bool bold, int pixelSize);

    std::vector<FontFace> regular_;
    std::vector<FontFace> bold_;
    // Faces that text is measured and drawn with, and apart from them the ones FaceFor asks,
    // so that probing a character never changes the size of a font in use.
    std::map<FaceKey, OpenFace> fonts_;
    std::map<FaceKey, OpenFace> probes_;
    std::unordered_map<char32_t, int> regularFaceOf_;
    std::unordered_map<char32_t, int> boldFaceOf_;
};

}  // namespace cny::sdl
