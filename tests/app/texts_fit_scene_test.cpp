// The game's screens drawn with the fonts they are drawn in, in both languages and at phone,
// tablet and desktop window sizes: every text, at the pixel size it is drawn at, stays inside its
// box and clear of every other text.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/scenes/quiz_scenes.h"
#include "app/scenes/start_menu.h"
#include "app/scenes/word_puzzle.h"
#include "common/language.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/sdl/font_text_metrics.h"
#include "platform/backend/sdl/sdl_libraries.h"
#include "platform/backend/sdl/view_mapping.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/draw_list_builder.h"
#include "platform/widgets/rect_transform.h"
#include "quiz/game_controller.h"
#include "support/scene_objects.h"
#include "support/temp_folder.h"

namespace cny::app {
namespace {

struct Screen {
    const char* label;
    const char* scene;
    SceneBuilder build;
    // Buttons tapped, each followed by a second of play.
    std::vector<std::string> taps;
    // The progress file the run starts from, under tests/fixtures; none for a first run.
    const char* progress = nullptr;
    friend void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.label; }
};

const Screen kScreens[] = {
    {"StartMenu", kStartMenuScene, BuildStartMenu, {}},
    {"PuzzleList", kWordPuzzleScene, BuildWordPuzzle, {}},
    {"PuzzleListAllDone", kWordPuzzleScene, BuildWordPuzzle, {}, "progress_every_level_done.json"},
    {"RestartPrompt", kWordPuzzleScene, BuildWordPuzzle, {"CategoryListItem", "RestartButton"}},
    {"QuizQuestion", kQuizGame1Scene, BuildQuizGame1, {"StartButton"}},
    {"WheelAfterASpin", kQuizGame2Scene, BuildQuizGame2, {"StartButton"}},
};

const glm::vec2 kWindows[] = {{540, 960}, {768, 1024}, {1280, 800}, {1920, 1080}};

using Param = std::tuple<Screen, Language, glm::vec2>;

class TextsFitTest : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override {
        ASSERT_TRUE(libraries.Ok()) << libraries.Error();
        ASSERT_FALSE(fonts->Empty());
        const auto& [screen, language, window] = GetParam();
        if (screen.progress != nullptr) {
            std::filesystem::copy_file(
                std::filesystem::path(CNY_TEST_FIXTURES_DIR) / screen.progress,
                data.path() / "save.dat");
        }
        Brisvale::BVLGameController::ResetAppRunForTesting();
        runner = std::make_unique<HeadlessRunner>(HeadlessOptions{data.path()});
        UseLanguage(engine(), language);
        engine().services().Provide<widgets::TextMetrics>(
            std::make_unique<sdl::FontTextMetrics>(fonts));
        // The game is drawn in the largest portrait view the window holds.
        engine().input().SetScreenSize(sdl::ViewMapping::Letterbox(window, window).viewSize);
        runner->BuildScene(screen.scene, screen.build);
        runner->RunSeconds(1.0);
        for (const std::string& button : screen.taps) {
            testing::TapShown(*runner, button);
            runner->RunSeconds(2.0);
        }
    }
    void TearDown() override { Brisvale::BVLGameController::ResetAppRunForTesting(); }
    Engine& engine() { return runner->engine(); }

    // Each text seen, with the box its ink fills: as wide as the text is drawn, aligned in its
    // own box as it is drawn, less the room above and below the glyphs in each line. A picture
    // over the whole view hides what was drawn before it.
    struct Drawn {
        std::string text;
        widgets::ScreenRect box;
        widgets::ScreenRect ink;
        float margin;  // between a line's top or bottom and its glyphs
    };
    std::vector<Drawn> SeenTexts() {
        widgets::DrawList list;
        widgets::BuildDrawList(engine(), list);
        // The canvas's part of the window (a window of another shape shows it letterboxed).
        const widgets::ScreenRect view = engine()
                                             .FindObjectOfType<widgets::Canvas>()
                                             ->gameObject()
                                             .GetComponent<widgets::RectTransform>()
                                             ->ScreenBounds();
        std::vector<Drawn> seen;
        for (const widgets::DrawCommand& command : list.commands) {
            if (const auto* image = std::get_if<widgets::DrawImage>(&command)) {
                const widgets::ScreenRect& rect = image->placement.rect;
                if (image->color.a >= 0.99f && !image->clip && rect.min.x <= view.min.x + 1 &&
                    rect.min.y <= view.min.y + 1 &&
                    rect.min.x + rect.size.x >= view.min.x + view.size.x - 1 &&
                    rect.min.y + rect.size.y >= view.min.y + view.size.y - 1) {
                    seen.clear();
                }
                continue;
            }
            const auto& text = std::get<widgets::DrawText>(command);
            const widgets::ScreenRect box = text.placement.rect;
            const glm::vec2 size =
                metrics.Measure(text.text, text.fontSize, text.wrap ? box.size.x : 0.0f, text.bold);
            const float across = text.horizontalAlign == widgets::HorizontalAlign::Left     ? 0.0f
                                 : text.horizontalAlign == widgets::HorizontalAlign::Center ? 0.5f
                                                                                            : 1.0f;
            const float up = text.verticalAlign == widgets::VerticalAlign::Bottom   ? 0.0f
                             : text.verticalAlign == widgets::VerticalAlign::Middle ? 0.5f
                                                                                    : 1.0f;
            const glm::vec2 at{box.min.x + (box.size.x - size.x) * across,
                               box.min.y + (box.size.y - size.y) * up};
            seen.push_back({text.text, box, {at, size}, 0.25f * text.fontSize});
        }
        return seen;
    }

    sdl::SdlLibraries libraries{0};
    std::shared_ptr<sdl::FontLibrary> fonts =
        std::make_shared<sdl::FontLibrary>(sdl::FontLibrary::FromSystem());
    sdl::FontTextMetrics metrics{fonts};
    testing::TempFolder data;
    std::unique_ptr<HeadlessRunner> runner;
};

TEST_P(TextsFitTest, EveryTextStaysInItsBoxAndClearOfTheOthers) {
    const std::vector<Drawn> seen = SeenTexts();
    ASSERT_FALSE(seen.empty());
    for (const Drawn& text : seen) {
        EXPECT_LE(text.ink.size.x, text.box.size.x + 1.0f)
            << text.text << " spills across: " << text.ink.size.x << " in " << text.box.size.x;
        EXPECT_LE(text.ink.size.y - 2 * text.margin, text.box.size.y)
            << text.text << " spills down: " << text.ink.size.y << " in " << text.box.size.y;
    }
    for (std::size_t a = 0; a < seen.size(); ++a) {
        for (std::size_t b = a + 1; b < seen.size(); ++b) {
            const Drawn& one = seen[a];
            const Drawn& other = seen[b];
            const bool apart =
                one.ink.min.x + one.ink.size.x <= other.ink.min.x ||
                other.ink.min.x + other.ink.size.x <= one.ink.min.x ||
                one.ink.min.y + one.ink.size.y - one.margin <= other.ink.min.y + other.margin ||
                other.ink.min.y + other.ink.size.y - other.margin <= one.ink.min.y + one.margin;
            EXPECT_TRUE(apart) << one.text << " runs into " << other.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextsFitTest,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::Values(Language::TraditionalChinese,
                                                              Language::English),
                                            ::testing::ValuesIn(kWindows)),
                         [](const auto& info) {
                             const glm::vec2 window = std::get<2>(info.param);
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) == Language::English ? "_English_"
                                                                                  : "_Chinese_") +
                                    std::to_string(static_cast<int>(window.x)) + "x" +
                                    std::to_string(static_cast<int>(window.y));
                         });

}  // namespace
}  // namespace cny::app
