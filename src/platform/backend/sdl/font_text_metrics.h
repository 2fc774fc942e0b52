#pragma once
// Text measured with the fonts the painter draws with, so labels size themselves to the pixels
// that will appear. Measurements are cached: layout asks for the same strings every frame.
#include <memory>

#include "platform/backend/sdl/font_library.h"
#include "platform/backend/sdl/lru_cache.h"
#include "platform/backend/sdl/text_layout.h"
#include "platform/widgets/text_metrics.h"

namespace cny::sdl {

// Font sizes and wrap widths arrive as floats; fonts come in whole pixels.
TextKey MakeTextKey(std::string_view text, float fontSize, bool bold, float wrapWidth,
                    widgets::HorizontalAlign align);

class FontTextMetrics final : public widgets::TextMetrics {
public:
    explicit FontTextMetrics(std::shared_ptr<FontLibrary> fonts);
    glm::vec2 Measure(std::string_view text, float fontSize, float wrapWidth,
                      bool bold) const override;

private:
    std::shared_ptr<FontLibrary> fonts_;
    mutable LruCache<TextKey, glm::vec2, TextKeyHash> cache_;
};

}  // namespace cny::sdl
