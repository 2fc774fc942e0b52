/*
 * Checks the text measuring that headless runs start with, first through the engine's services,
 * where another TextMetrics can replace it, then by calling it directly over a table of texts and
 * wrap widths.
 */
#include "platform/backend/headless/approximate_text_metrics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backend/headless/headless_runner.h"

namespace cny {
namespace {

class FixedMetrics final : public widgets::TextMetrics {
public:
    // Width counts bytes, not characters, and ignores wrapping. "ab" at size 20 gives 2 * 20 = 40
    // by 20, which cannot be confused with the approximate 20 by 24.
    glm::vec2 Measure(std::string_view text, float fontSize, float, bool) const override {
        return {static_cast<float>(text.size()) * fontSize, fontSize};
    }
};

TEST(HeadlessTextMetrics, HeadlessRunsMeasureApproximatelyUntilABackendInstallsItsOwn) {
    HeadlessRunner runner;
    Services& services = runner.engine().services();
    EXPECT_EQ(widgets::MeasureText(services, "ab", 20, 0), glm::vec2(20, 24));
    services.Provide<widgets::TextMetrics>(std::make_unique<FixedMetrics>());
    EXPECT_EQ(widgets::MeasureText(services, "ab", 20, 0), glm::vec2(40, 20));
}

struct MeasureCase {
    const char* name;
    const char* text;
    float wrapWidth;
    glm::vec2 expected;  // at font size 20: Latin 10 wide, CJK 20 wide, lines 24 high
};

class ApproximateMeasureTest : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(ApproximateMeasureTest, ApproximatesTheDrawnSize) {
    const MeasureCase& c = GetParam();
    EXPECT_EQ(ApproximateTextMetrics().Measure(c.text, 20, c.wrapWidth, false), c.expected);
}

// A wrap width of 0 leaves the text unwrapped. With width 55, "aa bb" takes 50 and fits, while
// adding " cc" would need 80, so there are two lines: 50 by 48. "abcdefgh" at width 30 has no
// space to break at and is cut into 3, 3 and 2 letters, three lines of 24.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApproximateMeasureTest,
    ::testing::Values(MeasureCase{"Empty", "", 0, {0, 0}},
                      MeasureCase{"LatinHalfAnEm", "HINT! (3)", 0, {90, 24}},
                      MeasureCase{"CjkOneEm", "華語新年歌", 0, {100, 24}},
                      MeasureCase{"LineBreaks", "ab\n\n華", 0, {20, 72}},
                      MeasureCase{"WrapsBetweenWords", "aa bb cc", 55, {50, 48}},
                      MeasureCase{"CjkWrapsAnywhere", "恭喜發財", 50, {40, 48}},
                      MeasureCase{"LongWordBreaksByLetters", "abcdefgh", 30, {30, 72}},
                      MeasureCase{"ExactFitStaysOnOneLine", "abcd", 40, {40, 24}},
                      MeasureCase{"MalformedBytesCountAsCharacters", "a\xff\xfe", 0, {30, 24}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cny
