#pragma once
// Text measured without fonts, for headless runs: CJK characters one em wide, others about half
// an em, lines broken as the font backend breaks them.
#include "platform/widgets/text_metrics.h"

namespace cny {

class ApproximateTextMetrics final : public widgets::TextMetrics {
public:
    // The same for both weights.
    glm::vec2 Measure(std::string_view text, float fontSize, float wrapWidth,
                      bool bold) const override;

    // Line height as a multiple of the font size.
    static constexpr float kLineSpacing = 1.2f;
};

}  // namespace cny
