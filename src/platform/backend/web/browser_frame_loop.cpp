#include "platform/backend/web/browser_frame_loop.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <utility>

#include "platform/log.h"

namespace cny::web {
namespace {

struct PageFrames {
    BrowserFrame frame;
    double framesDrawn = 0;
};

void OneFrame(void* argument) {
    auto* frames = static_cast<PageFrames*>(argument);
    if (!frames->frame()) {
        Log::Info("The game quit; the page stops drawing");
        emscripten_cancel_main_loop();
        // The callback owned the game since RunInBrowserFrames; it ends with the frames.
        std::unique_ptr<PageFrames> ended(frames);
        return;
    }
    // For the page and its tests: how many frames have been drawn, when the first and the last
    // one were (milliseconds since the page began to load).
    frames->framesDrawn += 1;
    EM_ASM(
        {
            Module['framesDrawn'] = $0;
            Module['lastFrameTime'] = performance.now();
            Module['firstFrameTime'] = Module['firstFrameTime'] || Module['lastFrameTime'];
        },
        frames->framesDrawn);
}

}  // namespace

void RunInBrowserFrames(BrowserFrame frame) {
    auto frames = std::make_unique<PageFrames>(PageFrames{std::move(frame)});
    // Frame rate 0: at the display's pace. Not simulating an endless loop: the call returns, and
    // the callback keeps the frames.
    emscripten_set_main_loop_arg(OneFrame, frames.release(), 0, 0);
}

}  // namespace cny::web
