/*
 * Turns a text and its style into placed runs of glyphs. The characters that can be drawn are
 * grouped into words, spaces and line feeds, each group is measured, words too wide for the line
 * are split, and the groups are gathered into lines. Each line is then cut into runs of one face,
 * and the lines are aligned once the widest is known. Widths come from the same per-face glyph
 * measuring throughout, so breaking and placing agree. The key's hash lets finished texts be
 * looked up by their style.
 */
#include "platform/backend/sdl/text_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/utf8.h"

namespace cny::sdl {
namespace {

// Characters between which a line may break without a space.
bool BreaksAnywhere(char32_t c) {
    return utf8::WrittenWithoutSpaces(c);
}

// Punctuation that must not start a line; it stays with the character before it.
bool ClosesPhrase(char32_t c) {
    // Holds full-width and ASCII marks alike, so the rule applies to Latin text too.
    constexpr std::u32string_view closing = U"、。，．！？：；」』）》〉】〕…,.!?:;)";
    return closing.find(c) != std::u32string_view::npos;
}

enum class TokenKind { Word, Space, LineFeed };

struct Piece {
    int face;
    std::u32string text;
};

// A token holds at least one character, since Tokenise makes each from a point; it reads back() of
// the last token relying on that. The width stays 0 until Build measures it.
struct Token {
    TokenKind kind = TokenKind::Word;
    std::vector<char32_t> points;
    float width = 0.0f;
};

// Keeps references to the fonts and the key, so both must outlive it.
class LineBuilder {
public:
    LineBuilder(FontLibrary& fonts, const TextKey& key) : fonts_(fonts), key_(key) {}

    TextLayout Build() {
        std::vector<Token> tokens = Tokenise(DrawnCharacters(key_.text));
        for (Token& token : tokens) {
            token.width = Width(token.points);
        }
        // Needs the widths measured just above, and replaces the token list before any pointer
        // into it is taken.
        if (key_.wrapWidth > 0) {
            tokens = SplitOverlongWords(std::move(tokens));
        }
        TextLayout layout;
        // Without the main face there is no line height or baseline to place anything by, so the
        // layout stays empty with size 0.
        if (fonts_.Font(0, key_.bold, key_.pixelSize) == nullptr) {
            return layout;
        }
        const FaceMetrics main = fonts_.Metrics(0, key_.bold, key_.pixelSize);
        // The main face alone sets the line height, whichever faces the characters of a line come
        // from.
        layout.lineHeight = static_cast<float>(main.lineSkip);
        // The lines hold pointers into `tokens`, which must stay unchanged until they are placed.
        for (const auto& line : BreakLines(tokens)) {
            layout.lines.push_back(PlaceLine(line, main.ascent));
        }
        for (const TextLine& line : layout.lines) {
            layout.size.x = std::max(layout.size.x, line.width);
        }
        layout.size.y = layout.lineHeight * static_cast<float>(layout.lines.size());
        Align(layout);
        return layout;
    }

private:
    // A tab is drawn as a space; other control characters, and characters no face has, are not
    // drawn at all: the text is laid out as if they were not there.
    std::vector<char32_t> DrawnCharacters(std::string_view text) {
        std::vector<char32_t> drawn;
        // Carriage returns fall under the dropped control characters, so "\r\n" acts as a single
        // line feed.
        utf8::ForEachCodePoint(text, [this, &drawn](const utf8::CodePoint& point) {
            if (point.value == U'\t') {
                drawn.push_back(U' ');
            } else if (point.value == U'\n' ||
                       (point.value >= 0x20 &&
                        fonts_.FaceFor(point.value, key_.bold) != FontLibrary::kNoFace)) {
                drawn.push_back(point.value);
            }
        });
        return drawn;
    }

    static std::vector<Token> Tokenise(const std::vector<char32_t>& points) {
        std::vector<Token> tokens;
        for (const char32_t point : points) {
            // Spaces next to each other share one token, while each line feed gets its own, so
            // blank lines survive.
            const TokenKind kind = point == U'\n'  ? TokenKind::LineFeed
                                   : point == U' ' ? TokenKind::Space
                                                   : TokenKind::Word;
            const char32_t previous = tokens.empty() ? 0 : tokens.back().points.back();
            // Latin letters join into words; CJK characters into phrases up to the punctuation
            // that ends one, so lines break between the text's own words where it has them and
            // between characters only inside a phrase wider than the line.
            const bool joinsPrevious =
                !tokens.empty() && kind != TokenKind::LineFeed && tokens.back().kind == kind &&
                (kind == TokenKind::Space || ClosesPhrase(point) ||
                 (!BreaksAnywhere(point) && !BreaksAnywhere(previous)) ||
                 (BreaksAnywhere(point) && BreaksAnywhere(previous) && !ClosesPhrase(previous)));
            if (joinsPrevious) {
                tokens.back().points.push_back(point);
            } else {
                // A Latin word and a CJK character next to it land in separate tokens, so a line
                // may break between them without a space.
                tokens.push_back({kind, {point}, 0.0f});
            }
        }
        return tokens;
    }

    // Cuts a word wider than the line into single characters, each with its closing punctuation:
    // "abc." becomes "a", "b" and "c.". BreakLines then puts as many of them on a line as fit. A
    // word of one character cannot be cut and passes through, however wide.
    std::vector<Token> SplitOverlongWords(std::vector<Token> tokens) {
        std::vector<Token> result;
        for (Token& token : tokens) {
            if (token.kind != TokenKind::Word || token.width <= key_.wrapWidth ||
                token.points.size() < 2) {
                result.push_back(std::move(token));
                continue;
            }
            // Closing punctuation stays with the character before it.
            std::vector<std::vector<char32_t>> pieces;
            for (const char32_t point : token.points) {
                if (pieces.empty() || !ClosesPhrase(point)) {
                    pieces.emplace_back();
                }
                pieces.back().push_back(point);
            }
            for (std::vector<char32_t>& piece : pieces) {
                // Measured before the piece is moved into its token.
                const float width = Width(piece);
                result.push_back({TokenKind::Word, std::move(piece), width});
            }
        }
        return result;
    }

    // A word moves to the next line when the line would be wider with it, measured as a whole:
    // the ink of the glyphs at the words' ends overhangs only once.
    std::vector<std::vector<const Token*>> BreakLines(const std::vector<Token>& tokens) {
        // There is one open line from the start, so lines.back() is valid throughout the loop.
        std::vector<std::vector<const Token*>> lines(1);
        std::vector<char32_t> linePoints;
        for (const Token& token : tokens) {
            if (token.kind == TokenKind::LineFeed) {
                // Opens a line even when the current one is empty: "a\n\nb" gives three lines, and
                // a line feed at the end adds an empty one that counts towards the height.
                lines.emplace_back();
                linePoints.clear();
                continue;
            }
            // Measures the line with the token added before deciding. With a wrap width of 100, a
            // word of 60, a space of 10 and a word of 50 make about 120, so the second word moves
            // down. The first token of a line stays even if too wide, and a space does not cause a
            // break.
            std::vector<char32_t> longer = linePoints;
            longer.insert(longer.end(), token.points.begin(), token.points.end());
            const bool overflows = key_.wrapWidth > 0 && !lines.back().empty() &&
                                   token.kind == TokenKind::Word &&
                                   Width(longer) > static_cast<float>(key_.wrapWidth);
            // The spaces before the word that moves down stay behind, trimmed off the full line.
            if (overflows) {
                TrimTrailingSpace(lines.back());
                lines.emplace_back();
                // The new line's measure starts again from the moved word alone.
                longer = token.points;
            }
            lines.back().push_back(&token);
            linePoints = std::move(longer);
        }
        for (auto& line : lines) {
            TrimTrailingSpace(line);
        }
        // Empty text, or text of nothing but spaces, has no lines and so no height. A lone line
        // feed leaves two empty lines, which stay.
        if (lines.size() == 1 && lines.front().empty()) {
            lines.clear();
        }
        return lines;
    }

    // Spaces at a line's end would otherwise widen it and push it off centre or away from the
    // right edge.
    static void TrimTrailingSpace(std::vector<const Token*>& line) {
        while (!line.empty() && line.back()->kind == TokenKind::Space) {
            line.pop_back();
        }
    }

    // Groups neighbouring characters drawn by the same face, keeping their order.
    std::vector<Piece> Pieces(const std::vector<char32_t>& points) {
        std::vector<Piece> pieces;
        for (const char32_t point : points) {
            const int face = fonts_.FaceFor(point, key_.bold);
            if (pieces.empty() || pieces.back().face != face) {
                pieces.push_back({face, {}});
            }
            pieces.back().text.push_back(point);
        }
        return pieces;
    }

    float Width(const Piece& piece) {
        return static_cast<float>(
            MeasureRun(fonts_, piece.face, key_.bold, key_.pixelSize, piece.text).width);
    }

    // Each change of face starts a new measurement, so the ink overhang at the ends of every piece
    // is counted.
    float Width(const std::vector<char32_t>& points) {
        float width = 0.0f;
        for (const Piece& piece : Pieces(points)) {
            width += Width(piece);
        }
        return width;
    }

    // Joins the tokens' characters before cutting them by face, so one run can span several words
    // and is measured as BreakLines measured it. Each run starts where the one before it ended.
    TextLine PlaceLine(const std::vector<const Token*>& tokens, int mainAscent) {
        std::vector<char32_t> points;
        for (const Token* token : tokens) {
            points.insert(points.end(), token->points.begin(), token->points.end());
        }
        TextLine line;
        for (Piece& piece : Pieces(points)) {
            TextRun run;
            run.face = piece.face;
            run.x = line.width;
            run.width = Width(piece);
            // A main ascent of 20 and a face ascent of 16 move the run down by 4. A face whose
            // font cannot be had keeps a shift of 0.
            if (fonts_.Font(piece.face, key_.bold, key_.pixelSize) != nullptr) {
                run.baselineShift = static_cast<float>(
                    mainAscent - fonts_.Metrics(piece.face, key_.bold, key_.pixelSize).ascent);
            }
            // The text is moved out last, after Width has read it.
            run.text = std::move(piece.text);
            line.width += run.width;
            line.runs.push_back(std::move(run));
        }
        return line;
    }

    void Align(TextLayout& layout) const {
        if (key_.align == widgets::HorizontalAlign::Left) {
            return;
        }
        const float share = key_.align == widgets::HorizontalAlign::Center ? 0.5f : 1.0f;
        for (TextLine& line : layout.lines) {
            // With a widest line of 100, a line of 60 moves by 20 when centred and by 40 when set
            // right. Rounding keeps the shift on whole pixels.
            const float offset = std::round((layout.size.x - line.width) * share);
            for (TextRun& run : line.runs) {
                run.x += offset;
            }
        }
    }

    FontLibrary& fonts_;
    const TextKey& key_;
};

}  // namespace

// Mixes in every field that equality compares, so equal keys hash alike; a field added to TextKey
// should be added here to keep the spread.
std::size_t TextKeyHash::operator()(const TextKey& key) const {
    std::size_t hash = std::hash<std::string>{}(key.text);
    for (std::size_t part :
         {static_cast<std::size_t>(key.pixelSize), static_cast<std::size_t>(key.bold),
          static_cast<std::size_t>(key.wrapWidth), static_cast<std::size_t>(key.align)}) {
        hash ^= part + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
    }
    return hash;
}

TextLayout LayOutText(FontLibrary& fonts, const TextKey& key) {
    return LineBuilder(fonts, key).Build();
}

// Follows the pen through the run and keeps the outermost ink on both sides. A single glyph with
// ink from -1 to 9 and an advance of 8 gives a width of 10 and a pen start of 1. Both extremes
// begin at 0, so the pen start is not negative and an empty run measures 0.
RunExtent MeasureRun(FontLibrary& fonts, int face, bool bold, int pixelSize,
                     std::u32string_view text) {
    int pen = 0;
    int leftmost = 0;
    int rightmost = 0;
    for (const char32_t point : text) {
        const Glyph& glyph = fonts.GlyphOf(face, bold, pixelSize, point);
        leftmost = std::min(leftmost, pen + glyph.inkLeft);
        rightmost = std::max(rightmost, pen + glyph.inkRight);
        pen += glyph.advance;
        rightmost = std::max(rightmost, pen);
    }
    return RunExtent{rightmost - leftmost, -leftmost};
}

}  // namespace cny::sdl
