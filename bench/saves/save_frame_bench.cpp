// The word puzzle's step on a frame that saves progress (as when a word is found) against a frame
// that does not, while another writer keeps the disk busy: it writes 4 MB and fsyncs, over and
// over, in the same folder, so every fsync of a save waits behind it. The progress writes go
// either to the engine's writer thread or, for comparison, straight to the disk on the frame.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "app/scenes/word_puzzle.h"
#include "frame_times.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/log.h"
#include "puzzle/game_manager.h"
#include "puzzle/saved_progress.h"
#include "support/temp_folder.h"

namespace {

class BusyDisk {
public:
    explicit BusyDisk(const std::filesystem::path& folder)
        : file_(folder / "busy.bin"), thread_([this] { KeepWriting(); }) {}
    ~BusyDisk() {
        stop_ = true;
        thread_.join();
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
    }

private:
    void KeepWriting() {
        const std::string block(4 << 20, 'b');
        while (!stop_) {
            const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0) {
                return;
            }
            (void)!::write(fd, block.data(), block.size());
            ::fsync(fd);
            ::close(fd);
        }
    }

    std::filesystem::path file_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

enum class Writer { Thread, OnTheFrame };

// A word puzzle with its first level open.
void RunFrames(benchmark::State& state, bool saveEachFrame, Writer writer) {
    cny::Log::SetConsoleEnabled(false);
    const cny::testing::TempFolder benchFolder;
    const std::filesystem::path& folder = benchFolder.path();
    {
        cny::HeadlessOptions options;
        options.dataFolder = folder;
        if (writer == Writer::OnTheFrame) {
            options.saveWriter = [] { return std::make_unique<cny::ImmediateSaveWriter>(); };
        }
        cny::HeadlessRunner runner(options);
        runner.BuildScene(cny::app::kWordPuzzleScene, cny::app::BuildWordPuzzle);
        runner.Step();
        auto* game = runner.engine().FindObjectOfType<GameManager>();
        if (game == nullptr || !game->StartLevel("華語新年歌")) {
            state.SkipWithError("the word puzzle did not open a level");
            return;
        }
        runner.RunFrames(120);
        BusyDisk disk(folder);
        const ProgressFile progressFile(runner.engine());
        FrameTimes times;
        for (auto _ : state) {
            const FrameTimes::Frame frame(times);
            if (saveEachFrame) {
                progressFile.Write(game->Progress());
            }
            runner.Step();
        }
        times.Report(state);
        runner.engine().saves().Flush();
    }
}

void BM_FrameWithoutSave(benchmark::State& state) {
    RunFrames(state, false, Writer::Thread);
}
void BM_FrameSavingOnTheWriterThread(benchmark::State& state) {
    RunFrames(state, true, Writer::Thread);
}
void BM_FrameSavingOnTheFrame(benchmark::State& state) {
    RunFrames(state, true, Writer::OnTheFrame);
}

BENCHMARK(BM_FrameWithoutSave)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_FrameSavingOnTheWriterThread)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_FrameSavingOnTheFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
