// cnyplay: until the window backend is in, the game runs its demo scene headless.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/headless_runner.h"
#include "platform/log.h"

namespace {

// Counts down over game time and quits, so `make run` ends by itself.
class DemoCountdown : public cny::Component {
protected:
    void Start() override { StartSequence(CountDown()); }

private:
    cny::Sequence CountDown() {
        for (int left = 3; left > 0; --left) {
            cny::Log::Info("Demo scene: {0} s left", left);
            co_await cny::WaitForSeconds{1.0};
        }
        cny::Log::Info("Demo scene finished after {0} frames", engine().time().frameCount);
        engine().Quit();
    }
};

void BuildDemoScene(cny::Engine& engine) {
    engine.CreateObject("Demo").AddComponent<DemoCountdown>();
}

}  // namespace

int main(int argc, char** argv) {
    int maximumFrames = 600;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("Usage: cnyplay [--headless] [--frames N]");
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("cnyplay 0.1.0");
            return 0;
        }
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            maximumFrames = std::atoi(argv[++i]);
        }
    }
    std::puts("The game window is not built yet; running the demo scene headless.");
    cny::HeadlessRunner runner;
    runner.BuildScene("Demo", BuildDemoScene);
    runner.RunUntil([&] { return runner.engine().QuitRequested(); }, maximumFrames);
    return 0;
}
