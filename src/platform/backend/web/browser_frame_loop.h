#pragma once
// The browser drives the frames: one per display frame, called back by the page
// (requestAnimationFrame), never a loop of our own, which would freeze the page.
#include <functional>

namespace cny::web {

// Runs one frame; false once the game has quit.
using BrowserFrame = std::function<bool()>;

// Hands `frame` (and whatever it holds) to the page's frame callback and returns at once; the
// page calls it until it returns false, then destroys it. What the game needs must therefore live
// in `frame`, not on the caller's stack, which is gone once the caller returns.
void RunInBrowserFrames(BrowserFrame frame);

}  // namespace cny::web
