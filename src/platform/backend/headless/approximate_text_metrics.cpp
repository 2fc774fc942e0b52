#include "platform/backend/headless/approximate_text_metrics.h"

#include <algorithm>
#include <vector>

#include "platform/utf8.h"

namespace cny {
namespace {

// Float slack so that a line measured exactly at the wrap width stays on one line.
constexpr float kFitTolerance = 1e-3f;

// The code points of UTF-8 text; a malformed byte reads as one replacement character.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> decoded;
    decoded.reserve(text.size());
    utf8::ForEachCodePoint(
        text, [&decoded](const utf8::CodePoint& point) { decoded.push_back(point.value); });
    return decoded;
}

// East Asian wide characters: CJK ideographs, kana, hangul, full-width forms and punctuation.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

float Advance(char32_t c, float fontSize) {
    return IsWide(c) ? fontSize : fontSize * 0.5f;
}

// Lays out one paragraph (no line breaks inside) greedily: words stay whole unless a word alone
// is wider than a line, wide characters may break anywhere, spaces at a break are dropped.
class LineBreaker {
public:
    LineBreaker(float fontSize, float wrapWidth) : fontSize_(fontSize), wrapWidth_(wrapWidth) {}

    void Paragraph(const std::vector<char32_t>& text, std::size_t begin, std::size_t end) {
        std::size_t i = begin;
        while (i < end) {
            if (IsSpace(text[i])) {
                pendingSpace_ += Advance(text[i++], fontSize_);
                continue;
            }
            std::size_t wordEnd = i + 1;
            if (!IsWide(text[i])) {
                while (wordEnd < end && !IsSpace(text[wordEnd]) && !IsWide(text[wordEnd])) {
                    ++wordEnd;
                }
            }
            PlaceWord(text, i, wordEnd);
            i = wordEnd;
        }
        EndLine();
    }

    glm::vec2 Size() const {
        return {widest_, lines_ * fontSize_ * ApproximateTextMetrics::kLineSpacing};
    }

private:
    void PlaceWord(const std::vector<char32_t>& text, std::size_t begin, std::size_t end) {
        float width = 0.0f;
        for (std::size_t k = begin; k < end; ++k) {
            width += Advance(text[k], fontSize_);
        }
        if (!Fits(lineWidth_ + pendingSpace_ + width) && lineHasContent_) {
            EndLine();
        }
        if (!lineHasContent_) {
            pendingSpace_ = 0.0f;
        }
        if (!Fits(width) && !lineHasContent_) {
            for (std::size_t k = begin; k < end; ++k) {
                const float advance = Advance(text[k], fontSize_);
                if (lineHasContent_ && !Fits(lineWidth_ + advance)) {
                    EndLine();
                }
                lineWidth_ += advance;
                lineHasContent_ = true;
            }
            return;
        }
        lineWidth_ += pendingSpace_ + width;
        pendingSpace_ = 0.0f;
        lineHasContent_ = true;
    }

    bool Fits(float width) const {
        return wrapWidth_ <= 0.0f || width <= wrapWidth_ + kFitTolerance;
    }

    void EndLine() {
        widest_ = std::max(widest_, lineWidth_);
        ++lines_;
        lineWidth_ = 0.0f;
        pendingSpace_ = 0.0f;
        lineHasContent_ = false;
    }

    float fontSize_;
    float wrapWidth_;
    float lineWidth_ = 0.0f;
    float pendingSpace_ = 0.0f;
    bool lineHasContent_ = false;
    float widest_ = 0.0f;
    int lines_ = 0;
};

}  // namespace

glm::vec2 ApproximateTextMetrics::Measure(std::string_view text, float fontSize, float wrapWidth,
                                          bool /*bold*/) const {
    if (text.empty()) {
        return glm::vec2(0.0f);
    }
    const std::vector<char32_t> decoded = DecodeUtf8(text);
    LineBreaker breaker(fontSize, wrapWidth);
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= decoded.size(); ++i) {
        if (i == decoded.size() || decoded[i] == U'\n') {
            breaker.Paragraph(decoded, begin, i);
            begin = i + 1;
        }
    }
    return breaker.Size();
}

}  // namespace cny
