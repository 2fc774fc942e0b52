/*
 * Asks the browser to show the whole page in full screen or to end it, and reads the current state
 * from the document each time instead of remembering it. Entering is only a request: when it is
 * refused, listeners on later touch, mouse and key releases ask again.
 */
#include "platform/backend/web/page_fullscreen.h"

#include <emscripten/emscripten.h>

namespace cny::web {
namespace {

// clang-format off
EM_JS(int, FullscreenEnabled, (), {
    return document.fullscreenEnabled ? 1 : 0;
});
EM_JS(int, FullscreenShown, (), {
    return document.fullscreenElement ? 1 : 0;
});
// A request the browser refuses (no tap just before it) is asked again in the next tap or key.
EM_JS(void, AskForFullscreen, (int fill), {
    function ask() {
        // Leaving when nothing is in full screen resolves at once, because exitFullscreen would
        // reject there and log a pointless warning.
        var asked = fill ? document.documentElement.requestFullscreen({navigationUI: 'hide'})
                         : (document.fullscreenElement ? document.exitFullscreen() : Promise.resolve());
        return asked.catch(function (error) {
            console.warn('Full screen: ' + error);
            // Only entering needs a user's gesture, so a refused exit is logged and not tried
            // again.
            if (!fill) return;
            ['touchend', 'mouseup', 'keyup'].forEach(function (name) {
                document.addEventListener(name, function again() {
                    ['touchend', 'mouseup', 'keyup'].forEach(function (other) {
                        document.removeEventListener(other, again, true);
                    });
                    document.documentElement.requestFullscreen().catch(function () {});
                }, true);
            });
        });
    }
    ask();
});
// clang-format on

}  // namespace

bool PageFullscreen::Available() {
    return FullscreenEnabled() != 0;
}

bool PageFullscreen::Fullscreen() const {
    return FullscreenShown() != 0;
}

void PageFullscreen::SetFullscreen(bool fullscreen) {
    AskForFullscreen(fullscreen ? 1 : 0);
}

}  // namespace cny::web
