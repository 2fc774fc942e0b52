#include "common/system_time.h"

#include "platform/clock.h"

namespace Utilities {

// Goes through the installed wall clock so that tests and the headless runner can drive tweens.
double SystemTimeInMilliseconds() {
    return cny::WallClock::NowMilliseconds();
}

}  // namespace Utilities
