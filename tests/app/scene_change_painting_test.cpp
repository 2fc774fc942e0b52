// The game's own scenes as they play, painted only where each frame changed and painted whole:
// the pictures must be the same at every frame.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/scenes/quiz_scenes.h"
#include "app/scenes/start_menu.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/sdl/font_text_metrics.h"
#include "platform/backend/sdl/frame_painter.h"
#include "platform/backend/sdl/offscreen_target.h"
#include "platform/backend/sdl/sdl_libraries.h"
#include "platform/widgets/draw_list_builder.h"
#include "support/scene_objects.h"
#include "support/temp_folder.h"

namespace cny::app {
namespace {

struct PlayedScene {
    const char* label;
    const char* name;
    SceneBuilder build;
    // Buttons tapped before the frames compared.
    std::vector<std::string> taps;
    // GoogleTest finds this by argument lookup and prints the label for a failing case instead of
    // the raw bytes of the struct.
    friend void PrintTo(const PlayedScene& scene, std::ostream* out) { *out << scene.label; }
};

constexpr int kFrames = 90;

class SceneChangePaintingTest : public ::testing::TestWithParam<PlayedScene> {
protected:
    // A fatal failure here keeps the test body from running, so the frame loop can count on
    // working libraries, at least one font and two usable targets.
    void SetUp() override {
        ASSERT_TRUE(libraries.Ok()) << libraries.Error();
        ASSERT_FALSE(fonts->Empty());
        ASSERT_TRUE(changes.Ok() && whole.Ok());
        // Provided before the scene is built, so that text is measured with the same font library
        // both painters draw with.
        engine().services().Provide<widgets::TextMetrics>(
            std::make_unique<sdl::FontTextMetrics>(fonts));
        engine().input().SetScreenSize(changes.View().viewSize);
        runner.BuildScene(GetParam().name, GetParam().build);
        runner.RunFrames(2);
        for (const std::string& button : GetParam().taps) {
            testing::TapShown(runner, button);
        }
    }
    Engine& engine() { return runner.engine(); }
    // The pitch is compared first because the byte count is taken from one surface and applied to
    // both. With a pitch of 2160 bytes and 960 rows, 2160 * 960 = 2,073,600 bytes are compared.
    bool SamePixels() const {
        const SDL_Surface* a = changes.Surface();
        const SDL_Surface* b = whole.Surface();
        return a->pitch == b->pitch &&
               std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch) * a->h) == 0;
    }

    // Declaration order matters from here on: the painters take the renderers and fonts declared
    // above them, and destruction runs backwards, so the libraries go last.
    sdl::SdlLibraries libraries{0};
    std::shared_ptr<sdl::FontLibrary> fonts =
        std::make_shared<sdl::FontLibrary>(sdl::FontLibrary::FromSystem());
    sdl::OffscreenTarget changes{{540, 960}};
    sdl::OffscreenTarget whole{{540, 960}};
    sdl::Painter changesPainter{changes.Renderer(), fonts};
    sdl::Painter wholePainter{whole.Renderer(), fonts};
    // Told that its target keeps its pixels between frames, which lets it leave unchanged areas as
    // they were painted before.
    sdl::FramePainter framePainter{changesPainter, sdl::FramePainter::Target::KeepsPixels};
    testing::TempFolder data;
    HeadlessRunner runner{HeadlessOptions{data.path()}};
};

TEST_P(SceneChangePaintingTest, EveryFramePaintedWhereItChangedLooksAsPaintedWhole) {
    int painted = 0;
    widgets::DrawList list;
    for (int frame = 0; frame < kFrames; ++frame) {
        runner.Step();
        // Both painters get this same list, so a difference in the pictures comes from the way of
        // painting and not from the scene.
        widgets::BuildDrawList(engine(), list);
        painted += framePainter.Paint(list, changes.View()) ? 1 : 0;
        wholePainter.Paint(list, whole.View());
        // Compared inside the loop because a stale area could be painted over by a later change
        // and go unnoticed at the end.
        ASSERT_TRUE(SamePixels()) << "frame " << frame;
    }
    // One painted frame could be just the first picture, so more than one is needed to show that
    // partial painting was exercised.
    EXPECT_GT(painted, 1) << "the scene should move in these frames";
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneChangePaintingTest,
    ::testing::Values(
        PlayedScene{"StartMenu", kStartMenuScene, BuildStartMenu, {}},
        PlayedScene{"QuizIntro", kQuizGame1Scene, BuildQuizGame1, {}},
        PlayedScene{"QuizQuestion", kQuizGame1Scene, BuildQuizGame1, {"StartButton"}},
        PlayedScene{"WheelSpinning", kQuizGame2Scene, BuildQuizGame2, {"StartButton"}},
        PlayedScene{"TenQuestions", kQuizVerticalScene, BuildQuizVertical, {"StartButton"}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace cny::app
