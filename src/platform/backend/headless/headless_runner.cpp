/*
 * Advances two manual clocks and the engine by the same frame length, so that a run's time comes
 * from its caller. The engine gets the real clock's address and starts with the wall clock already
 * installed, which relies on both being constructed before it. The longer runs are all loops over
 * Step.
 */
#include "platform/backend/headless/headless_runner.h"

#include <memory>

#include "platform/backend/headless/approximate_text_metrics.h"

namespace cny {

HeadlessRunner::HeadlessRunner(HeadlessOptions options)
    : wallClock_(options.wallClockStartSeconds),
      realClock_(0.0),
      installedWallClock_(wallClock_),
      engine_(EngineOptions{options.dataFolder, &realClock_, options.randomSeed,
                            options.defaultDataFolder, std::move(options.saveWriter)}) {
    engine_.services().Provide<widgets::TextMetrics>(std::make_unique<ApproximateTextMetrics>());
}

void HeadlessRunner::BuildScene(const std::string& name, SceneBuilder builder) {
    engine_.RegisterScene(name, std::move(builder));
    engine_.LoadSceneNow(name);
}

void HeadlessRunner::Step(double seconds) {
    wallClock_.Advance(seconds);
    realClock_.Advance(seconds);
    engine_.Step(seconds);
}

void HeadlessRunner::RunFrames(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) {
        Step(seconds);
    }
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& done, int maximumFrames,
                              double seconds) {
    for (int i = 0; i < maximumFrames; ++i) {
        if (done()) {
            return true;
        }
        Step(seconds);
    }
    // The loop tests only before a step, so this catches a condition met by the last one.
    return done();
}

void HeadlessRunner::RunSeconds(double seconds, double frameSeconds) {
    // Rounds to the nearest frame: 0.99 s in 0.5 s frames gives 1.98 + 0.5, so 2 frames where
    // plain truncation gives 1.
    const int frames = static_cast<int>(seconds / frameSeconds + 0.5);
    RunFrames(frames, frameSeconds);
}

}  // namespace cny
