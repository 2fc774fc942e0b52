// How long one frame takes to render off-screen at the default window size: the scene's step,
// its draw list, and painting it with the software renderer; the UI gallery over repetitions,
// and each scene as it first opens, frame by frame (median, 99th percentile, slowest).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "app/scene_registry.h"
#include "app/scenes/quiz_scenes.h"
#include "app/scenes/start_menu.h"
#include "app/scenes/ui_gallery.h"
#include "app/scenes/word_puzzle.h"
#include "frame_times.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/sdl/font_text_metrics.h"
#include "platform/backend/sdl/offscreen_target.h"
#include "platform/backend/sdl/painter.h"
#include "platform/backend/sdl/sdl_libraries.h"
#include "platform/log.h"
#include "platform/widgets/draw_list_builder.h"

namespace {

// A scene run headless and painted into an off-screen target as the window would be.
class OffscreenScene {
public:
    OffscreenScene()
        : fonts_(std::make_shared<cny::sdl::FontLibrary>(cny::sdl::FontLibrary::FromSystem())),
          target_({540, 960}) {
        cny::Log::SetConsoleEnabled(false);
        engine().services().Provide<cny::widgets::TextMetrics>(
            std::make_unique<cny::sdl::FontTextMetrics>(fonts_));
        engine().input().SetScreenSize(target_.View().viewSize);
        if (Ok()) {
            painter_.emplace(target_.Renderer(), fonts_);
        }
    }

    bool Ok() const { return libraries_.Ok() && target_.Ok() && !fonts_->Empty(); }
    cny::HeadlessRunner& runner() { return runner_; }
    cny::Engine& engine() { return runner_.engine(); }
    std::size_t Commands() const { return list_.commands.size(); }

    void Frame() {
        runner_.Step();
        list_.Clear();
        cny::widgets::BuildDrawList(engine(), list_);
        painter_->Paint(list_, target_.View());
        benchmark::DoNotOptimize(target_.Surface()->pixels);
    }

private:
    cny::sdl::SdlLibraries libraries_{0};
    std::shared_ptr<cny::sdl::FontLibrary> fonts_;
    cny::sdl::OffscreenTarget target_;
    cny::HeadlessRunner runner_;
    std::optional<cny::sdl::Painter> painter_;
    cny::widgets::DrawList list_;
};

void BM_RenderGalleryFrame(benchmark::State& state) {
    OffscreenScene scene;
    if (!scene.Ok()) {
        state.SkipWithError("no SDL libraries, fonts or off-screen target");
        return;
    }
    scene.runner().BuildScene(cny::app::kUiGalleryScene, cny::app::BuildUiGallery);
    for (auto _ : state) {
        scene.Frame();
    }
    state.counters["commands"] = static_cast<double>(scene.Commands());
}
BENCHMARK(BM_RenderGalleryFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The first frames of a scene as the game opens it, its opening frame among them.
void BM_RenderSceneFrames(benchmark::State& state, const char* name) {
    OffscreenScene scene;
    if (!scene.Ok()) {
        state.SkipWithError("no SDL libraries, fonts or off-screen target");
        return;
    }
    cny::app::RegisterScenes(scene.engine());
    scene.engine().LoadSceneNow(name);
    FrameTimes times;
    for (auto _ : state) {
        const FrameTimes::Frame frame(times);
        scene.Frame();
    }
    times.Report(state);
}
#define SCENE_FRAMES(label, name)                        \
    BENCHMARK_CAPTURE(BM_RenderSceneFrames, label, name) \
        ->Unit(benchmark::kMillisecond)                  \
        ->Iterations(300)
SCENE_FRAMES(StartMenu, cny::app::kStartMenuScene);
SCENE_FRAMES(WordPuzzle, cny::app::kWordPuzzleScene);
SCENE_FRAMES(Game1, cny::app::kQuizGame1Scene);
SCENE_FRAMES(Game2, cny::app::kQuizGame2Scene);
SCENE_FRAMES(GameVertical, cny::app::kQuizVerticalScene);

}  // namespace

BENCHMARK_MAIN();
