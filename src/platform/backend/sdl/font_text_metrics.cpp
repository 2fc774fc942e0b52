#include "platform/backend/sdl/font_text_metrics.h"

#include <algorithm>
#include <cmath>

namespace cny::sdl {
namespace {

constexpr std::size_t kCachedMeasurements = 1024;

}  // namespace

// A box sized to a measured width may come back a hair narrower after scaling; rounding the wrap
// width up keeps such text on one line.
TextKey MakeTextKey(std::string_view text, float fontSize, bool bold, float wrapWidth,
                    widgets::HorizontalAlign align) {
    return TextKey{
        std::string(text), std::max(1, static_cast<int>(std::lround(fontSize))), bold,
        wrapWidth > 0.0f ? std::max(1, static_cast<int>(std::ceil(wrapWidth - 0.01f))) : 0, align};
}

FontTextMetrics::FontTextMetrics(std::shared_ptr<FontLibrary> fonts)
    : fonts_(std::move(fonts)), cache_(kCachedMeasurements) {}

glm::vec2 FontTextMetrics::Measure(std::string_view text, float fontSize, float wrapWidth,
                                   bool bold) const {
    TextKey key = MakeTextKey(text, fontSize, bold, wrapWidth, widgets::HorizontalAlign::Left);
    if (const glm::vec2* cached = cache_.Find(key)) {
        return *cached;
    }
    const glm::vec2 size = glm::ceil(LayOutText(*fonts_, key).size);
    cache_.Insert(std::move(key), size);
    return size;
}

}  // namespace cny::sdl
