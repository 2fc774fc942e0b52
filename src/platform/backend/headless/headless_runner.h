#pragma once
// Runs an engine without a window: builds a scene, steps N frames with a chosen frame time, and
// drives the manual clocks (real time and the wall clock) by the same amount, so a run is
// repeatable. Text is measured approximately until a font backend installs its own metrics. Used
// by tests, bots and `cnyplay --headless`.
#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/engine.h"

namespace cny {

struct HeadlessOptions {
    std::filesystem::path dataFolder;
    std::uint32_t randomSeed = 1;
    // 2026-01-01 00:00:00 UTC: a fixed start so wall-clock animations replay identically.
    double wallClockStartSeconds = 1767225600.0;
    // Asked for the folder when `dataFolder` is empty; none leaves the run without one.
    const DataFolderService* defaultDataFolder = nullptr;
    // The engine's own writer thread when empty.
    std::function<std::unique_ptr<SaveWriter>()> saveWriter = nullptr;
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(HeadlessOptions options = {});

    Engine& engine() { return engine_; }
    ManualClock& wallClock() { return wallClock_; }
    ManualClock& realClock() { return realClock_; }

    // Builds the scene at once (outside a frame).
    bool LoadScene(const std::string& name) { return engine_.LoadSceneNow(name); }
    void BuildScene(const std::string& name, SceneBuilder builder);

    // One frame: the clocks move by `seconds`, then the engine steps.
    void Step(double seconds = kDefaultFrameSeconds);
    void RunFrames(int frames, double seconds = kDefaultFrameSeconds);
    // Steps until `done` holds or `maximumFrames` ran; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, int maximumFrames,
                  double seconds = kDefaultFrameSeconds);
    void RunSeconds(double seconds, double frameSeconds = kDefaultFrameSeconds);

    static constexpr double kDefaultFrameSeconds = 1.0 / 60.0;

private:
    ManualClock wallClock_;
    ManualClock realClock_;
    ScopedWallClock installedWallClock_;
    Engine engine_;
};

}  // namespace cny
