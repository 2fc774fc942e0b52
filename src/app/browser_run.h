#pragma once
// The game in a browser page: the canvas as its window, the page's fonts, the data folder in
// IndexedDB, the browser's fetch for HTTP, and frames at the browser's pace. Returns at once: 0
// when the game runs on (the page holds it), else the exit code of a start that failed.
#include "app/options.h"

namespace cny::app {

int RunInBrowser(const Options& options);

}  // namespace cny::app
