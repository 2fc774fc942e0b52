#include <gtest/gtest.h>

#include <cstring>

#include "backend/sdl_fixture.h"
#include "platform/backend/sdl/font_text_metrics.h"
#include "platform/backend/sdl/glyph_scaling.h"
#include "platform/backend/sdl/text_layout.h"
#include "platform/backend/sdl/text_textures.h"
#include "platform/utf8.h"

namespace cny::sdl {
namespace {

class TextTest : public SdlFixture {
protected:
    static TextKey Key(std::string text, int wrapWidth = 0,
                       widgets::HorizontalAlign align = widgets::HorizontalAlign::Left) {
        return TextKey{std::move(text), 32, false, wrapWidth, align};
    }
    static std::string LineText(const TextLine& line) {
        std::string text;
        for (const TextRun& run : line.runs) {
            for (const char32_t point : run.text) {
                utf8::Append(text, point);
            }
        }
        return text;
    }
    std::vector<std::string> Lines(const TextKey& key) {
        std::vector<std::string> lines;
        for (const TextLine& line : LayOutText(*Fonts(), key).lines) {
            lines.push_back(LineText(line));
        }
        return lines;
    }
};

TEST_F(TextTest, TheMainFaceIsTheTraditionalChineseCjkFace) {
    const auto& chain = Fonts()->Chain(false);
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.front().family, "Noto Sans CJK TC");
    EXPECT_EQ(Fonts()->FaceFor(U'發', false), 0);
    EXPECT_EQ(Fonts()->FaceFor(U'A', false), 0);
}

// A face serves every size through one font: whatever was asked for in between, a size gives
// what a font opened at that size gives.
TEST_F(TextTest, AFaceAskedForAtOneSizeMeasuresAsAFontOpenedAtIt) {
    const FontFace& main = Fonts()->Chain(false).front();
    for (int size : {32, 60, 17}) {
        TTF_Font* opened = TTF_OpenFontIndex(main.file.c_str(), size, main.index);
        ASSERT_NE(opened, nullptr);
        int openedWidth = 0;
        TTF_SizeUTF8(opened, "恭喜發財 New Year", &openedWidth, nullptr);
        const int openedHeight = TTF_FontHeight(opened);
        TTF_CloseFont(opened);

        Fonts()->Font(0, false, size + 11);
        TTF_Font* shared = Fonts()->Font(0, false, size);
        ASSERT_NE(shared, nullptr);
        // Looking for the face of a character not seen before, while the font is in use.
        Fonts()->FaceFor(static_cast<char32_t>(0x2600 + size), false);
        int sharedWidth = 0;
        TTF_SizeUTF8(shared, "恭喜發財 New Year", &sharedWidth, nullptr);
        EXPECT_EQ(sharedWidth, openedWidth) << size;
        EXPECT_EQ(TTF_FontHeight(shared), openedHeight) << size;
    }
}

TEST_F(TextTest, ACharacterTheMainFaceLacksComesFromAFallbackFace) {
    // Armenian is not in the CJK faces; the generic sans-serif face has it.
    const int face = Fonts()->FaceFor(U'Ա', false);
    EXPECT_GT(face, 0);
    TTF_Font* main = Fonts()->Font(0, false, 32);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(TTF_GlyphIsProvided32(main, U'Ա'));
    EXPECT_TRUE(TTF_GlyphIsProvided32(Fonts()->Font(face, false, 32), U'Ա'));

    const TextLayout layout = LayOutText(*Fonts(), Key("恭喜Աբ發財"));
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.lines[0].runs.size(), 3u);
    EXPECT_EQ(layout.lines[0].runs[1].text, U"Աբ");
    EXPECT_EQ(layout.lines[0].runs[1].face, face);
    EXPECT_EQ(layout.lines[0].runs[2].x, layout.lines[0].runs[1].x + layout.lines[0].runs[1].width);
}

TEST_F(TextTest, LinesBreakBetweenCjkCharactersAndBetweenLatinWords) {
    const float cjkWidth = LayOutText(*Fonts(), Key("華")).size.x;
    const int threeCharacters = static_cast<int>(cjkWidth * 3.5f);
    EXPECT_EQ(Lines(Key("華語新年歌粵語", threeCharacters)),
              (std::vector<std::string>{"華語新", "年歌粵", "語"}));
    // Closing punctuation never starts a line.
    EXPECT_EQ(Lines(Key("恭喜發，財", threeCharacters)),
              (std::vector<std::string>{"恭喜", "發，財"}));

    const float wordWidth = LayOutText(*Fonts(), Key("Happy New")).size.x;
    EXPECT_EQ(Lines(Key("Happy New Year", static_cast<int>(wordWidth) + 2)),
              (std::vector<std::string>{"Happy New", "Year"}));
    EXPECT_EQ(Lines(Key("one\ntwo  three")), (std::vector<std::string>{"one", "two  three"}));
    // A word wider than the line is broken between its letters rather than overflowing.
    const auto broken = Lines(Key("Supercalifragilistic", static_cast<int>(wordWidth / 2)));
    EXPECT_GT(broken.size(), 1u);
    for (const auto& line : broken) {
        EXPECT_LE(LayOutText(*Fonts(), Key(line)).size.x, wordWidth / 2);
    }
}

// Where a CJK text has phrases, lines break after the punctuation that ends one instead of
// inside a word (吉 / 祥話) or leaving two characters alone on the last line (清空); a phrase
// wider than the line still breaks between characters.
TEST_F(TextTest, CjkLinesBreakAfterAPhraseRatherThanInsideIt) {
    const float character = LayOutText(*Fonts(), Key("華")).size.x;
    const auto width = [character](float characters) {
        return static_cast<int>(character * characters);
    };
    const struct {
        std::string text;
        int wrapWidth;
        std::vector<std::string> lines;
    } cases[] = {
        {"唱響華語賀歲金曲，尋找新春吉祥話",
         width(14.5f),
         {"唱響華語賀歲金曲，", "尋找新春吉祥話"}},
        {"重新開始這一關？找到的字會清空", width(13.5f), {"重新開始這一關？", "找到的字會清空"}},
        {"恭喜發財，萬事如意", width(20), {"恭喜發財，萬事如意"}},
        {"恭喜發財新年快樂，好", width(5.5f), {"恭喜發財新", "年快樂，好"}},
    };
    for (const auto& [text, wrapWidth, lines] : cases) {
        EXPECT_EQ(Lines(Key(text, wrapWidth)), lines) << text;
    }
}

TEST_F(TextTest, AlignmentPlacesShorterLinesWithinTheWidestLine) {
    const TextLayout left = LayOutText(*Fonts(), Key("恭喜發財\n財", 0));
    const TextLayout centred =
        LayOutText(*Fonts(), Key("恭喜發財\n財", 0, widgets::HorizontalAlign::Center));
    const TextLayout right =
        LayOutText(*Fonts(), Key("恭喜發財\n財", 0, widgets::HorizontalAlign::Right));
    ASSERT_EQ(centred.lines.size(), 2u);
    EXPECT_EQ(left.lines[1].runs[0].x, 0.0f);
    EXPECT_NEAR(centred.lines[1].runs[0].x, (centred.size.x - centred.lines[1].width) / 2, 0.5f);
    EXPECT_EQ(right.lines[1].runs[0].x + right.lines[1].width, right.size.x);
    EXPECT_EQ(centred.size.y, 2 * centred.lineHeight);
}

TEST_F(TextTest, MetricsMeasureWhatThePainterDraws) {
    FontTextMetrics metrics(Fonts());
    const glm::vec2 one = metrics.Measure("恭喜發財", 32, 0, false);
    const glm::vec2 two = metrics.Measure("恭喜發財恭喜發財", 32, 0, false);
    EXPECT_GT(one.x, 32 * 3);
    EXPECT_NEAR(two.x, 2 * one.x, 2.0f);
    EXPECT_EQ(two.y, one.y);
    const glm::vec2 wrapped = metrics.Measure("恭喜發財恭喜發財", 32, one.x, false);
    EXPECT_LE(wrapped.x, one.x);
    EXPECT_EQ(wrapped.y, 2 * one.y);
    EXPECT_GT(metrics.Measure("恭喜發財", 64, 0, false).x, 1.9f * one.x);
    EXPECT_EQ(metrics.Measure("", 32, 0, false), glm::vec2(0.0f));

    // A box exactly as wide as the measured text keeps it on one line.
    const float oneLine = metrics.Measure("Happy New Year", 32, 0, false).x;
    EXPECT_EQ(metrics.Measure("Happy New Year", 32, oneLine, false).y, one.y);
}

// A bold label is sized by the bold weight it is drawn in, which is wider: measured in the
// regular weight, a best-fit "Continue" spilled over its button.
TEST_F(TextTest, BoldTextIsMeasuredInTheBoldWeight) {
    FontTextMetrics metrics(Fonts());
    const glm::vec2 regular = metrics.Measure("Continue", 48, 0, false);
    const glm::vec2 bold = metrics.Measure("Continue", 48, 0, true);
    EXPECT_GT(bold.x, regular.x);
    EXPECT_EQ(bold.y, regular.y);
}

// Question files carry tabs and characters no installed face has (a private-use code point here):
// a tab is drawn as a space, such a character not at all, where both used to be boxes.
TEST_F(TextTest, ATabIsASpaceAndACharacterNoFaceHasIsLeftOut) {
    const struct {
        std::string text;
        std::string drawnAs;
    } cases[] = {
        {"Happy\tNew Year", "Happy New Year"},
        {"\t恭喜", " 恭喜"},
        {"恭喜\xEE\x80\x80發財", "恭喜發財"},
        {"A\xEE\x80\x80\xEE\x80\x81 B\r", "A B"},
    };
    for (const auto& [text, drawnAs] : cases) {
        const TextLayout layout = LayOutText(*Fonts(), Key(text));
        const TextLayout expected = LayOutText(*Fonts(), Key(drawnAs));
        EXPECT_EQ(Lines(Key(text)), Lines(Key(drawnAs))) << text;
        EXPECT_EQ(layout.size, expected.size) << text;
        SurfaceHandle drawn = RenderTextSurface(*Fonts(), Key(text), layout, 0);
        SurfaceHandle wanted = RenderTextSurface(*Fonts(), Key(drawnAs), expected, 0);
        ASSERT_TRUE(drawn && wanted);
        EXPECT_EQ(0, std::memcmp(drawn->pixels, wanted->pixels,
                                 static_cast<std::size_t>(drawn->pitch) * drawn->h))
            << text;
    }
}

// Colour emoji come in one bitmap size, far larger than text: they are drawn in their own
// colours, scaled to the text's size, on the line's baseline without making the line taller.
TEST_F(TextTest, EmojiAreDrawnInTheirOwnColoursAtTheTextsSize) {
    for (const bool bold : {false, true}) {
        const int face = Fonts()->FaceFor(U'😀', bold);
        ASSERT_NE(face, FontLibrary::kNoFace);
        ASSERT_EQ(Fonts()->Chain(bold)[static_cast<std::size_t>(face)].family, kColourEmojiFamily)
            << "the tests need the emoji font scripts/install-deps installs";
    }
    for (const bool bold : {false, true}) {
        for (const int size : {20, 32, 57}) {
            const TextKey key{"恭喜😀發財", size, bold, 0, widgets::HorizontalAlign::Left};
            const TextLayout layout = LayOutText(*Fonts(), key);
            const TextKey plain{"恭喜發財", size, bold, 0, widgets::HorizontalAlign::Left};
            EXPECT_EQ(layout.size.y, LayOutText(*Fonts(), plain).size.y) << size;
            ASSERT_EQ(layout.lines.size(), 1u);
            ASSERT_EQ(layout.lines[0].runs.size(), 3u) << size;
            const TextRun& emoji = layout.lines[0].runs[1];
            EXPECT_EQ(emoji.text, U"😀");
            EXPECT_GT(emoji.width, size * 0.8f) << size;
            EXPECT_LT(emoji.width, size * 1.3f) << size;

            SurfaceHandle surface = RenderTextSurface(*Fonts(), key, layout, 0x123456);
            ASSERT_TRUE(surface);
            int yellow = 0;
            int inked = 0;
            int lowest = 0;
            for (int y = 0; y < surface->h; ++y) {
                const auto* row = reinterpret_cast<const Uint32*>(
                    static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
                for (int x = 0; x < surface->w; ++x) {
                    const Uint32 pixel = row[x];
                    const bool inEmoji = x >= emoji.x && x < emoji.x + emoji.width;
                    if (!inEmoji) {
                        EXPECT_EQ(pixel & 0x00FFFFFFu, 0x123456u) << size << " at " << x;
                        continue;
                    }
                    if ((pixel >> 24) < 200) {
                        continue;
                    }
                    ++inked;
                    lowest = y;
                    const Uint32 red = (pixel >> 16) & 0xFFu;
                    const Uint32 green = (pixel >> 8) & 0xFFu;
                    const Uint32 blue = pixel & 0xFFu;
                    yellow += red > 200 && green > 150 && blue < 120 ? 1 : 0;
                }
            }
            // The face is mostly yellow and fills about an em square, wholly inside the line.
            EXPECT_GT(yellow, size * size / 3) << size;
            EXPECT_LT(inked, size * size * 1.2) << size;
            EXPECT_LT(lowest, surface->h - 1) << size;
        }
    }
}

// Scaling an emoji averages the area under each new pixel, weighting colours by their alpha: a
// transparent pixel's colour does not tint the ink beside it.
TEST(GlyphScalingTest, NewPixelsAverageTheAreaTheyCoverByAlpha) {
    const struct {
        std::vector<Uint32> pixels;  // rows of two
        int toWidth;
        int toHeight;
        std::vector<Uint32> scaled;
    } cases[] = {
        {{0xFFFF0000u, 0x000000FFu}, 1, 1, {0x80FF0000u}},
        {{0xFFFF0000u, 0xFF0000FFu}, 1, 1, {0xFF800080u}},
        {{0xFF00FF00u, 0xFF00FF00u, 0x00000000u, 0x00000000u}, 1, 1, {0x8000FF00u}},
        {{0xFF102030u, 0x00000000u}, 4, 1, {0xFF102030u, 0xFF102030u, 0u, 0u}},
    };
    for (const auto& [pixels, toWidth, toHeight, scaled] : cases) {
        const int height = static_cast<int>(pixels.size()) / 2;
        EXPECT_EQ(ScaleArgb(pixels.data(), 2, height, 2, toWidth, toHeight), scaled)
            << toWidth << "x" << toHeight;
    }
}

// Without the emoji face the New Year's emoji, which no other face has, are left out as any
// character no face has.
TEST_F(TextTest, EmojiAreLeftOutWhereNoEmojiFaceIsInstalled) {
    auto withoutEmoji = [](std::vector<FontFace> chain) {
        std::erase_if(chain,
                      [](const FontFace& face) { return face.family == kColourEmojiFamily; });
        return chain;
    };
    FontLibrary fonts(withoutEmoji(Fonts()->Chain(false)), withoutEmoji(Fonts()->Chain(true)));
    EXPECT_EQ(fonts.FaceFor(U'🧧', false), FontLibrary::kNoFace);
    EXPECT_EQ(fonts.FaceFor(U'🐉', false), FontLibrary::kNoFace);
    const TextKey key = Key("恭喜🧧發財 🐉");
    const TextKey plain = Key("恭喜發財 ");
    const TextLayout layout = LayOutText(fonts, key);
    const TextLayout expected = LayOutText(fonts, plain);
    EXPECT_EQ(Lines(plain), std::vector<std::string>{"恭喜發財"});
    EXPECT_EQ(layout.size, expected.size);
    SurfaceHandle drawn = RenderTextSurface(fonts, key, layout, 0);
    SurfaceHandle wanted = RenderTextSurface(fonts, plain, expected, 0);
    ASSERT_TRUE(drawn && wanted);
    EXPECT_EQ(0, std::memcmp(drawn->pixels, wanted->pixels,
                             static_cast<std::size_t>(drawn->pitch) * drawn->h));
}

// Text is drawn from kept glyphs: it looks as SDL_ttf draws the whole string, and once a text
// was drawn at a size, measuring and drawing it again there, after other sizes, makes no glyph.
TEST_F(TextTest, GlyphsAreKeptAcrossSizesAndDrawTheStringAsSdlTtfDoes) {
    const std::string text = "恭喜發財 Gong Xi";
    const TextKey key{text, 40, false, 0, widgets::HorizontalAlign::Left};
    const TextLayout layout = LayOutText(*Fonts(), key);
    SurfaceHandle ours = RenderTextSurface(*Fonts(), key, layout, 0);
    ASSERT_TRUE(ours);
    TTF_Font* font = Fonts()->Font(0, false, 40);
    ASSERT_NE(font, nullptr);
    SurfaceHandle whole(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    ASSERT_TRUE(whole);
    SurfaceHandle theirs(SDL_ConvertSurfaceFormat(whole.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    EXPECT_NEAR(ours->w, theirs->w, 2);
    EXPECT_EQ(ours->h, theirs->h);
    // The ink lies in the same places: the coverage of each column agrees closely.
    const int columns = std::min(ours->w, theirs->w);
    long difference = 0;
    long total = 0;
    for (int x = 0; x < columns; ++x) {
        long mine = 0;
        long reference = 0;
        for (int y = 0; y < ours->h; ++y) {
            mine += static_cast<const Uint32*>(ours->pixels)[y * ours->pitch / 4 + x] >> 24;
            reference +=
                static_cast<const Uint32*>(theirs->pixels)[y * theirs->pitch / 4 + x] >> 24;
        }
        difference += std::abs(mine - reference);
        total += reference;
    }
    EXPECT_LT(difference, total / 20) << "the glyphs are placed as the string draws them";

    for (int size : {24, 33, 57}) {
        LayOutText(*Fonts(), TextKey{text, size, false, 0, widgets::HorizontalAlign::Left});
    }
    const std::size_t made = Fonts()->GlyphsMade();
    const TextLayout again = LayOutText(*Fonts(), key);
    EXPECT_TRUE(RenderTextSurface(*Fonts(), key, again, 0));
    EXPECT_EQ(Fonts()->GlyphsMade(), made);
    EXPECT_EQ(again.size, layout.size);
}

TEST_F(TextTest, RenderedTextHasCoverageWhereTheGlyphsAre) {
    const TextKey key = Key("恭喜發財");
    const TextLayout layout = LayOutText(*Fonts(), key);
    SurfaceHandle surface = RenderTextSurface(*Fonts(), key, layout, 0x123456);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->w, static_cast<int>(std::ceil(layout.size.x)));
    int covered = 0;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            covered += (row[x] >> 24) > 128 ? 1 : 0;
            EXPECT_EQ(row[x] & 0x00FFFFFFu, 0x123456u) << "every pixel has the text's colour";
        }
    }
    // Four dense characters ink a good share of their box, but far from all of it.
    const int area = surface->w * surface->h;
    EXPECT_GT(covered, area / 10);
    EXPECT_LT(covered, area / 2);
    EXPECT_FALSE(RenderTextSurface(*Fonts(), Key(""), LayOutText(*Fonts(), Key("")), 0));
}

}  // namespace
}  // namespace cny::sdl
