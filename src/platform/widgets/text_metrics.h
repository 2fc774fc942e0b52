#pragma once
// Measures text the way the backend will draw it, so best-fit labels and content-size fitters can
// size themselves. Each backend installs its own in the engine's services: the font backend
// measures with its fonts, headless runs approximately.
#include <glm/glm.hpp>

#include <string_view>

namespace cny {
class Services;
}

namespace cny::widgets {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // The size in pixels of `text` drawn at `fontSize` (in the bold weight when `bold`: it is
    // wider), broken into lines no wider than `wrapWidth` when it is positive.
    virtual glm::vec2 Measure(std::string_view text, float fontSize, float wrapWidth,
                              bool bold) const = 0;
};

// The size `text` takes by the metrics a backend installed in `services`; nothing when it installed
// none.
glm::vec2 MeasureText(const Services& services, std::string_view text, float fontSize,
                      float wrapWidth, bool bold = false);

}  // namespace cny::widgets
