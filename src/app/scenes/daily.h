#pragma once
// "CS_Daily": the day's board, on the word puzzle's own screens, with a complete panel (the words
// and their English glosses, time, hints, streak and stats, share) and the archive of the last
// 30 days.
#include "platform/engine.h"

namespace cny::app {

inline constexpr const char* kDailyScene = "CS_Daily";

void BuildDaily(Engine& engine);

}  // namespace cny::app
