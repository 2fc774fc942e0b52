#pragma once
// Full screen in a browser page: the whole page, asked of the browser right away (a tap a moment
// ago lets it) or else in the player's next tap or key, which is when a browser lets a page fill
// the screen. Installed only where the browser can do it at all (not in an iPhone's Safari).
#include "platform/window_service.h"

namespace cny::web {

class PageFullscreen final : public WindowService {
public:
    // Whether this browser lets a page fill the screen.
    static bool Available();

    bool Fullscreen() const override;
    void SetFullscreen(bool fullscreen) override;
};

}  // namespace cny::web
