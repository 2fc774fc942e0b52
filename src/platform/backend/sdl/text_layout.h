#pragma once
// Breaks text into lines and lines into runs of one face each, placed as they will be drawn.
// Lines break at spaces between Latin words and after the punctuation that ends a CJK phrase
// (never before closing punctuation); a word or phrase wider than the line is broken between
// characters.
#include <glm/glm.hpp>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/backend/sdl/font_library.h"
#include "platform/widgets/draw_list.h"

namespace cny::sdl {

struct TextKey {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    int wrapWidth = 0;  // 0: no breaking but at line feeds
    widgets::HorizontalAlign align = widgets::HorizontalAlign::Left;
    friend bool operator==(const TextKey&, const TextKey&) = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& key) const;
};

struct TextRun {
    int face = 0;
    std::u32string text;
    float x = 0.0f;
    float width = 0.0f;
    // Moves this face's glyphs down so every face of the line shares the main face's baseline.
    float baselineShift = 0.0f;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.0f;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0.0f;
    glm::vec2 size{0.0f};  // the widest line by all lines
};

// Runs are placed for `key.align` within the widest line.
TextLayout LayOutText(FontLibrary& fonts, const TextKey& key);

// A run of one face drawn from its kept glyphs: its width from the leftmost to the rightmost
// pixel it touches (the pen's end at least), and where the pen starts inside it.
struct RunExtent {
    int width = 0;
    int penStart = 0;
};
RunExtent MeasureRun(FontLibrary& fonts, int face, bool bold, int pixelSize,
                     std::u32string_view text);

}  // namespace cny::sdl
