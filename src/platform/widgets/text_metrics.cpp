/*
 * Measures text through the metrics found in the services, and gives a zero size when there are
 * none.
 */
#include "platform/widgets/text_metrics.h"

#include "platform/services.h"

namespace cny::widgets {

glm::vec2 MeasureText(const Services& services, std::string_view text, float fontSize,
                      float wrapWidth, bool bold) {
    const TextMetrics* installed = services.Get<TextMetrics>();
    return installed ? installed->Measure(text, fontSize, wrapWidth, bold) : glm::vec2(0.0f);
}

}  // namespace cny::widgets
