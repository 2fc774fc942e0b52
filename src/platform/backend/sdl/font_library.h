#pragma once
// The fonts text is drawn with: a chain of faces found through fontconfig, the CJK face first and
// fallbacks after it (a colour emoji face where one is installed, then the generic face). Each character is drawn
// with the first face of the chain that has a glyph for it, so a character the main face lacks
// comes from a fallback instead of a box.
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/backend/sdl/lru_cache.h"

namespace cny::sdl {

struct FontFace {
    std::filesystem::path file;
    int index = 0;  // face number inside a collection file (.ttc)
    std::string family;
    // The face has no bold weight of its own: SDL_ttf emboldens it.
    bool emboldened = false;
};

// One character of one face at one size: how far it moves the pen, the columns its ink spans
// from the pen, and, once it is drawn, its pixels as SDL_ttf draws it alone: its coverage (one
// byte per pixel) for a glyph drawn in the text's colour, or its own colours for one drawn in
// colour (an emoji). Row 0 of the pixels is the top of the face's line.
struct Glyph {
    int advance = 0;
    int inkLeft = 0;
    int inkRight = 0;
    bool drawn = false;
    int left = 0;  // the pixels' first column, from the pen; negative for a glyph that overhangs
    int width = 0;
    int height = 0;
    std::vector<Uint8> coverage;  // width × height; empty for a glyph in colour
    std::vector<Uint32> colours;  // width × height, ARGB; empty for a glyph in the text's colour
};

// A face's line at one size, as its glyphs are placed.
struct FaceMetrics {
    int ascent = 0;
    int lineSkip = 0;
};

// Families tried in order for the main face; the emoji face and whatever fontconfig finds for
// "sans-serif" follow as the last fallbacks.
inline const std::vector<std::string> kPreferredFamilies = {"Noto Sans CJK TC",
                                                            "WenQuanYi Micro Hei"};
// Emoji come from this face where it is installed; without it they are left out.
inline const std::string kColourEmojiFamily = "Noto Color Emoji";

// The installed faces of `families` (those fontconfig does not substitute), the colour emoji face
// (never emboldened), then the generic sans-serif face; no face twice.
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
    // The ascent and line skip of face number `face` at `pixelSize`; zero when it cannot be opened.
    FaceMetrics Metrics(int face, bool bold, int pixelSize);
    // The chain's first face that has a glyph for `codePoint`; kNoFace when none has (the
    // character is left out rather than drawn as a box).
    static constexpr int kNoFace = -1;
    int FaceFor(char32_t codePoint, bool bold);
    // `codePoint` of face number `face` at `pixelSize`, measured once and kept, its coverage
    // too once `drawn` is asked for: asking a face for another size makes SDL_ttf forget every
    // glyph it loaded, and loading them again reads the font file, so text that changes every
    // frame (a growing selection, a best-fit label tried at several sizes) would read it again
    // every frame. Measuring needs no coverage.
    const Glyph& GlyphOf(int face, bool bold, int pixelSize, char32_t codePoint,
                         bool drawn = false);
    // How many glyphs were made rather than found kept.
    std::size_t GlyphsMade() const { return glyphsMade_; }

private:
    using FontKey = std::pair<int, bool>;
    struct CloseFont {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    struct SizedFont {
        std::unique_ptr<TTF_Font, CloseFont> font;
        int pixelSize = 0;
        // A face drawn from bitmaps of one size (a colour emoji face) keeps that size whatever it
        // is set to: the height it keeps, by which its glyphs are scaled; 0 for a scalable face.
        int fixedHeight = 0;
    };
    using OpenFonts = std::map<FontKey, SizedFont>;
    SizedFont* SizedIn(OpenFonts& fonts, int face, bool bold, int pixelSize);
    TTF_Font* FontIn(OpenFonts& fonts, int face, bool bold, int pixelSize);

    std::vector<FontFace> regular_;
    std::vector<FontFace> bold_;
    OpenFonts fonts_;
    // Asking which face has a glyph must not change the size of a font in use.
    OpenFonts probes_;
    std::unordered_map<char32_t, int> regularFaceOf_;
    std::unordered_map<char32_t, int> boldFaceOf_;
    struct GlyphKey {
        int face = 0;
        bool bold = false;
        int pixelSize = 0;
        char32_t codePoint = 0;
        friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
    };
    struct GlyphKeyHash {
        std::size_t operator()(const GlyphKey& key) const;
    };
    // Enough for every character on screen at the sizes in use, a few megabytes at most.
    static constexpr std::size_t kKeptGlyphs = 4096;
    LruCache<GlyphKey, Glyph, GlyphKeyHash> glyphs_{kKeptGlyphs};
    std::size_t glyphsMade_ = 0;
};

}  // namespace cny::sdl
