// How long one frame of the UI gallery takes to render off-screen at the default window size:
// the scene's step, its draw list, and painting it with the software renderer.
#include <benchmark/benchmark.h>

#include "app/scenes/ui_gallery.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/sdl/font_text_metrics.h"
#include "platform/backend/sdl/offscreen_target.h"
#include "platform/backend/sdl/painter.h"
#include "platform/backend/sdl/sdl_libraries.h"
#include "platform/log.h"
#include "platform/widgets/draw_list_builder.h"

namespace {

void BM_RenderGalleryFrame(benchmark::State& state) {
    cny::Log::SetConsoleEnabled(false);
    cny::sdl::SdlLibraries libraries(0);
    auto fonts = std::make_shared<cny::sdl::FontLibrary>(cny::sdl::FontLibrary::FromSystem());
    cny::sdl::OffscreenTarget target({540, 960});
    if (!libraries.Ok() || !target.Ok() || fonts->Empty()) {
        state.SkipWithError("no SDL libraries, fonts or off-screen target");
        return;
    }
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    engine.services().Provide<cny::widgets::TextMetrics>(
        std::make_unique<cny::sdl::FontTextMetrics>(fonts));
    engine.input().SetScreenSize(target.View().viewSize);
    runner.BuildScene(cny::app::kUiGalleryScene, cny::app::BuildUiGallery);
    cny::sdl::Painter painter(target.Renderer(), fonts);
    cny::widgets::DrawList list;

    for (auto _ : state) {
        runner.Step();
        list.Clear();
        cny::widgets::BuildDrawList(engine, list);
        painter.Paint(list, target.View());
        benchmark::DoNotOptimize(target.Surface()->pixels);
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_RenderGalleryFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
