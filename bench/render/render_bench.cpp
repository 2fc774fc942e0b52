// How long one frame takes to render off-screen at the default window size: the scene's step,
// its draw list, and painting it with the software renderer; the UI gallery painted whole over
// repetitions, and each scene as it first opens and a word-puzzle board as a player opens and
// plays it, frame by frame (median, 99th percentile, slowest), painted as the window paints: only
// where the frame changed, and not at all when nothing did.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
#include "platform/widgets/rect_transform.h"
#include "puzzle/letter_board.h"
#include "support/temp_folder.h"
#include "ui/category_list_item.h"

namespace {

double SecondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A scene run headless and painted into an off-screen target as the window would be.
class OffscreenScene {
public:
    enum class Painting { Whole, Changes };
    explicit OffscreenScene(Painting painting = Painting::Changes,
                            cny::HeadlessOptions options = {})
        : fonts_(std::make_shared<cny::sdl::FontLibrary>(cny::sdl::FontLibrary::FromSystem())),
          target_({540, 960}),
          runner_(std::move(options)) {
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
        const double start = SecondsNow();
        runner_.Step();
        list_.Clear();
        cny::widgets::BuildDrawList(engine(), list_);
        if (changes_) {
            // As the window paints: a new scene's texts and pictures made over a few frames.
            changes_->PaintWhenReady(list_, target_.View(),
                                     start + cny::sdl::FramePainter::kPreparedWithinSeconds,
                                     SecondsNow);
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

// The first frames of scene `name` timed one by one, its opening frame among them: the first
// scene of a run, or, after `from` has been on screen for a second, a scene change as a player
// makes it (the new scene built in the frame that changes to it).
void TimeSceneFrames(benchmark::State& state, const char* name, const char* from) {
    OffscreenScene scene;
    if (!scene.Ok()) {
        state.SkipWithError("no SDL libraries, fonts or off-screen target");
        return;
    }
    cny::app::RegisterScenes(scene.engine());
    if (from != nullptr) {
        scene.engine().LoadSceneNow(from);
        for (int frame = 0; frame < 60; ++frame) {
            scene.Frame();
        }
        scene.engine().LoadScene(name);
    } else {
        scene.engine().LoadSceneNow(name);
    }
    FrameTimes times;
    for (auto _ : state) {
        const FrameTimes::Frame frame(times);
        scene.Frame();
    }
    times.Report(state);
}
void BM_RenderSceneFrames(benchmark::State& state, const char* name) {
    TimeSceneFrames(state, name, nullptr);
}
void BM_RenderSceneChange(benchmark::State& state, const char* name) {
    TimeSceneFrames(state, name, cny::app::kStartMenuScene);
}
#define SCENE_BENCHMARK(function, label, name, frames) \
    BENCHMARK_CAPTURE(function, label, name)->Unit(benchmark::kMillisecond)->Iterations(frames)
SCENE_BENCHMARK(BM_RenderSceneFrames, StartMenu, cny::app::kStartMenuScene, 300);
SCENE_BENCHMARK(BM_RenderSceneFrames, WordPuzzle, cny::app::kWordPuzzleScene, 300);
SCENE_BENCHMARK(BM_RenderSceneFrames, Game1, cny::app::kQuizGame1Scene, 300);
SCENE_BENCHMARK(BM_RenderSceneFrames, Game2, cny::app::kQuizGame2Scene, 300);
SCENE_BENCHMARK(BM_RenderSceneFrames, GameVertical, cny::app::kQuizVerticalScene, 300);
SCENE_BENCHMARK(BM_RenderSceneChange, ToWordPuzzle, cny::app::kWordPuzzleScene, 60);
SCENE_BENCHMARK(BM_RenderSceneChange, ToGame1, cny::app::kQuizGame1Scene, 60);
SCENE_BENCHMARK(BM_RenderSceneChange, ToGame2, cny::app::kQuizGame2Scene, 60);
SCENE_BENCHMARK(BM_RenderSceneChange, ToGameVertical, cny::app::kQuizVerticalScene, 60);

// --- a word-puzzle board

// The first category's levels before index `level` done, so that a tap on its row opens that
// level.
void WriteProgressBefore(const std::filesystem::path& folder, int level) {
    std::string completed;
    for (int done = 0; done < level; ++done) {
        completed +=
            (done > 0 ? "," : "") + std::string("\"華語新年歌;") + std::to_string(done) + "\"";
    }
    std::ofstream(folder / "save.dat")
        << R"({"currentHints":3,"activeLevelCategory":"","activeLevelIndex":-1,)"
        << R"("savedBoardStates":[],"completedLevels":[)" << completed << "]}";
}
// The first of the category's 6 x 6 boards, and the first whose 36 cells all hold a tile.
constexpr int kSixBySixLevel = 21;
constexpr int kFullSixBySixLevel = 29;

glm::vec2 CentreOf(const cny::GameObject& object) {
    const cny::widgets::ScreenRect bounds =
        object.GetComponent<cny::widgets::RectTransform>()->ScreenBounds();
    return bounds.min + bounds.size * 0.5f;
}

// A word-puzzle run on its category list, in a data folder of its own, the levels before `level`
// done.
class PuzzleOnItsList {
public:
    explicit PuzzleOnItsList(int level = kSixBySixLevel)
        : scene_(OffscreenScene::Painting::Changes, Options(folder_, level)) {
        if (!scene_.Ok()) {
            return;
        }
        cny::app::RegisterScenes(scene_.engine());
        scene_.engine().LoadSceneNow(cny::app::kWordPuzzleScene);
        for (int frame = 0; frame < 30; ++frame) {
            scene_.Frame();
        }
    }

    bool Ok() { return scene_.Ok() && scene_.engine().FindObjectOfType<CategoryListItem>(); }
    OffscreenScene& scene() { return scene_; }
    cny::Input& input() { return scene_.engine().input(); }
    // The press on the first category's row, a frame, and the release that the next frame
    // takes as the tap that opens its level.
    void TapFirstRow() {
        const glm::vec2 row =
            CentreOf(scene_.engine().FindObjectOfType<CategoryListItem>()->gameObject());
        input().PressMouse(cny::MouseButton::Primary, row);
        scene_.Frame();
        input().ReleaseMouse(cny::MouseButton::Primary, row);
    }
    bool OnASixBySixBoard() {
        return scene_.engine().FindObjectOfType<LetterBoard>()->CurrentBoardSize() == 6;
    }
    std::size_t SelectedCount() {
        return scene_.engine().FindObjectOfType<LetterBoard>()->SelectedLetterTiles().size();
    }
    const std::vector<LetterTile*>& Tiles() {
        return scene_.engine().FindObjectOfType<LetterBoard>()->LetterTiles();
    }

private:
    static cny::HeadlessOptions Options(const cny::testing::TempFolder& folder, int level) {
        WriteProgressBefore(folder.path(), level);
        cny::HeadlessOptions options;
        options.dataFolder = folder.path();
        return options;
    }

    cny::testing::TempFolder folder_;
    OffscreenScene scene_;
};

// The frame of the tap that opens a 6 x 6 board (the level is read, its tiles laid out and first
// painted) and the frames of the slide that brings the board in. Each opening starts a fresh
// run, as the player's first board of a session does, with nothing of it cached.
void BM_RenderBoardOpening(benchmark::State& state) {
    FrameTimes opening;
    FrameTimes slide;
    for (auto _ : state) {
        PuzzleOnItsList puzzle;
        if (!puzzle.Ok()) {
            state.SkipWithError("no SDL libraries, fonts or off-screen target, or no category");
            return;
        }
        puzzle.TapFirstRow();
        {
            const FrameTimes::Frame frame(opening);
            puzzle.scene().Frame();
        }
        for (int frame = 0; frame < 30; ++frame) {
            const FrameTimes::Frame timed(slide);
            puzzle.scene().Frame();
        }
        if (!puzzle.OnASixBySixBoard()) {
            state.SkipWithError("the tap did not open a 6 x 6 board");
            return;
        }
    }
    opening.Report(state);
    state.counters["slide_median_ms"] = slide.Percentile(0.5);
    state.counters["slide_max_ms"] = slide.Percentile(1.0);
}
BENCHMARK(BM_RenderBoardOpening)->Unit(benchmark::kMillisecond)->Iterations(15);

// A 6 x 6 board once it is in, while the player drags across its top row and lets go, again
// and again.
void BM_RenderSixBySixBoardFrames(benchmark::State& state) {
    PuzzleOnItsList puzzle;
    if (!puzzle.Ok()) {
        state.SkipWithError("no SDL libraries, fonts or off-screen target, or no category");
        return;
    }
    puzzle.TapFirstRow();
    for (int frame = 0; frame < 60; ++frame) {
        puzzle.scene().Frame();
    }
    std::vector<glm::vec2> row0;
    for (LetterTile* tile : puzzle.Tiles()) {
        if (tile != nullptr && row0.size() < 4) {
            row0.push_back(CentreOf(tile->gameObject()));
        }
    }
    if (!puzzle.OnASixBySixBoard() || row0.empty()) {
        state.SkipWithError("the tap did not open a 6 x 6 board");
        return;
    }
    // Press, a move per tile, release, a still frame.
    const std::size_t cycle = row0.size() + 3;
    std::size_t step = 0;
    FrameTimes times;
    for (auto _ : state) {
        const std::size_t at = step++ % cycle;
        if (at == 0) {
            puzzle.input().PressMouse(cny::MouseButton::Primary, row0.front());
        } else if (at <= row0.size()) {
            puzzle.input().MoveMouse(row0[at - 1]);
        } else if (at == row0.size() + 1) {
            puzzle.input().ReleaseMouse(cny::MouseButton::Primary, row0.back());
        }
        const FrameTimes::Frame frame(times);
        puzzle.scene().Frame();
    }
    times.Report(state);
}
BENCHMARK(BM_RenderSixBySixBoardFrames)->Unit(benchmark::kMillisecond)->Iterations(300);

// A drag over all 36 tiles of a full 6 x 6 board, row by row and back along the next, one tile a
// frame, then the release and a still frame, again and again: the selected word grows to 36
// letters and its label is laid out anew every frame.
void BM_RenderLongDragFrames(benchmark::State& state) {
    PuzzleOnItsList puzzle(kFullSixBySixLevel);
    if (!puzzle.Ok()) {
        state.SkipWithError("no SDL libraries, fonts or off-screen target, or no category");
        return;
    }
    puzzle.TapFirstRow();
    for (int frame = 0; frame < 60; ++frame) {
        puzzle.scene().Frame();
    }
    const std::vector<LetterTile*>& tiles = puzzle.Tiles();
    constexpr int kSide = 6;
    std::vector<glm::vec2> path;
    for (int row = 0; row < kSide; ++row) {
        for (int step = 0; step < kSide; ++step) {
            const int column = row % 2 == 0 ? step : kSide - 1 - step;
            if (const LetterTile* tile = tiles[static_cast<std::size_t>(row * kSide + column)]) {
                path.push_back(CentreOf(tile->gameObject()));
            }
        }
    }
    if (!puzzle.OnASixBySixBoard() || path.size() != kSide * kSide) {
        state.SkipWithError("the tap did not open a full 6 x 6 board");
        return;
    }
    const std::size_t cycle = path.size() + 2;
    std::size_t step = 0;
    std::size_t longest = 0;
    FrameTimes times;
    for (auto _ : state) {
        const std::size_t at = step++ % cycle;
        if (at == 0) {
            puzzle.input().PressMouse(cny::MouseButton::Primary, path.front());
        } else if (at < path.size()) {
            puzzle.input().MoveMouse(path[at]);
        } else if (at == path.size()) {
            puzzle.input().ReleaseMouse(cny::MouseButton::Primary, path.back());
        }
        {
            const FrameTimes::Frame frame(times);
            puzzle.scene().Frame();
        }
        longest = std::max(longest, puzzle.SelectedCount());
    }
    times.Report(state);
    state.counters["longest_selection"] = static_cast<double>(longest);
}
BENCHMARK(BM_RenderLongDragFrames)->Unit(benchmark::kMillisecond)->Iterations(2 * (36 + 2));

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
