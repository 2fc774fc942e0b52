#pragma once
// Measures text the way the backend will draw it, so best-fit labels and content-size fitters can
// size themselves. A backend with fonts installs its own; without one (headless tests) the
// approximate metrics stand in: CJK characters one em wide, others about half an em.
#include <glm/glm.hpp>

#include <string_view>

namespace cny {
class Services;
}

namespace cny::widgets {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // The size in pixels of `text` drawn at `fontSize`, broken into lines no wider than
    // `wrapWidth` when it is positive.
    virtual glm::vec2 Measure(std::string_view text, float fontSize, float wrapWidth) const = 0;
};

class ApproximateTextMetrics final : public TextMetrics {
public:
    glm::vec2 Measure(std::string_view text, float fontSize, float wrapWidth) const override;

    // Line height as a multiple of the font size.
    static constexpr float kLineSpacing = 1.2f;
};

// The metrics a backend installed in `services`, or the approximate ones when it installed none.
const TextMetrics& ActiveTextMetrics(const Services& services);

}  // namespace cny::widgets
