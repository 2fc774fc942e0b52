// How long one frame takes to render off-screen at the default window size: the scene's step,
// its draw list, and painting it with the software renderer; the UI gallery painted whole over
// repetitions, and each scene as it first opens, frame by frame (median, 99th percentile,
// slowest), painted as the window paints: only where the frame changed, and not at all when
// nothing did.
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
#include "platform/backend/sdl/frame_painter.h"
#include "platform/backend/sdl/offscreen_target.h"
#include "platform/backend/sdl/painter.h"
#include "platform/backend/sdl/sdl_libraries.h"
#include "platform/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/draw_list_builder.h"

namespace {

// A scene run headless and painted into an off-screen target as the window would be.
class OffscreenScene {
public:
    enum class Painting { Whole, Changes };
    explicit OffscreenScene(Painting painting = Painting::Changes)
        : fonts_(std::make_shared<cny::sdl::FontLibrary>(cny::sdl::FontLibrary::FromSystem())),
          target_({540, 960}) {
        cny::Log::SetConsoleEnabled(false);
        engine().services().Provide<cny::widgets::TextMetrics>(
            std::make_unique<cny::sdl::FontTextMetrics>(fonts_));
        engine().input().SetScreenSize(target_.View().viewSize);
        if (Ok()) {
            painter_.emplace(target_.Renderer(), fonts_);
            if (painting == Painting::Changes) {
                changes_.emplace(*painter_, cny::sdl::FramePainter::Target::KeepsPixels);
            }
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
        if (changes_) {
            changes_->Paint(list_, target_.View());
        } else {
            painter_->Paint(list_, target_.View());
        }
        benchmark::DoNotOptimize(target_.Surface()->pixels);
    }

private:
    cny::sdl::SdlLibraries libraries_{0};
    std::shared_ptr<cny::sdl::FontLibrary> fonts_;
    cny::sdl::OffscreenTarget target_;
    cny::HeadlessRunner runner_;
    std::optional<cny::sdl::Painter> painter_;
    std::optional<cny::sdl::FramePainter> changes_;
    cny::widgets::DrawList list_;
};

void BM_RenderGalleryFrame(benchmark::State& state) {
    OffscreenScene scene(OffscreenScene::Painting::Whole);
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

// The category wheel of CS_Game2 spinning: shown from the start screen, and shown again every
// 90 frames (each showing spins it for 1.4 s), so most of the frames turn it.
void BM_RenderWheelFrames(benchmark::State& state) {
    OffscreenScene scene;
    if (!scene.Ok()) {
        state.SkipWithError("no SDL libraries, fonts or off-screen target");
        return;
    }
    cny::app::RegisterScenes(scene.engine());
    scene.engine().LoadSceneNow(cny::app::kQuizGame2Scene);
    scene.Frame();
    cny::GameObject* start = scene.engine().Find("StartButton");
    if (start == nullptr) {
        state.SkipWithError("CS_Game2 has no start button");
        return;
    }
    start->GetComponent<cny::widgets::Button>()->onClick.Invoke();
    cny::GameObject* wheel = scene.engine().Find("CategoryWheel");
    if (wheel == nullptr) {
        state.SkipWithError("the start button does not show the wheel");
        return;
    }
    FrameTimes times;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 90 == 0) {
            wheel->SetActive(false);
            wheel->SetActive(true);
        }
        const FrameTimes::Frame timed(times);
        scene.Frame();
    }
    times.Report(state);
}
BENCHMARK(BM_RenderWheelFrames)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
