/*
 * Picks the wall clock through one atomic pointer shared by the process: null means the system
 * clock, and anything else is a borrowed clock that must outlive its scope. A scope swaps its own
 * clock in and keeps the pointer it replaced.
 */
#include "platform/clock.h"

#include <atomic>
#include <chrono>

namespace cny {
namespace {

std::atomic<const Clock*>& InstalledWallClock() {
    static std::atomic<const Clock*> clock{nullptr};
    return clock;
}

}  // namespace

double SystemWallClock::NowSeconds() const {
    using namespace std::chrono;
    // system_clock on Linux ticks in nanoseconds, so the fraction carries well below 0.0001 ms.
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double SteadyClock::NowSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

const Clock& WallClock::Current() {
    static const SystemWallClock system;
    const Clock* installed = InstalledWallClock().load(std::memory_order_acquire);
    return installed ? *installed : system;
}

ScopedWallClock::ScopedWallClock(const Clock& clock)
    : previous_(InstalledWallClock().exchange(&clock, std::memory_order_acq_rel)) {}

ScopedWallClock::~ScopedWallClock() {
    // Scopes must end in reverse order: the inner one puts the outer clock back, then the outer
    // one restores null.
    InstalledWallClock().store(previous_, std::memory_order_release);
}

}  // namespace cny
