#pragma once
// The engine's clocks as the game sees them, read once per frame so every routine of a frame sees
// the same values.
#include <algorithm>
#include <cstdint>

namespace cny {

struct GameTime {
    // Seconds of game time per fixed tick.
    static constexpr double kFixedDeltaTime = 0.02;
    // A long stall (a debugger, a slow disk) is not allowed to jump game time by more than this.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    double deltaTime = 0;             // scaled seconds of this frame
    double unscaledDeltaTime = 0;     // seconds of this frame, ignoring the time scale
    double timeScale = 1;             // 0 freezes game time and fixed ticks
    double time = 0;                  // scaled seconds since start
    double unscaledTime = 0;          // seconds since start, ignoring the time scale
    double realtimeSinceStartup = 0;  // real seconds since start, from the real-time clock
    double fixedTime = 0;             // scaled seconds at the last fixed tick
    std::int64_t frameCount = 0;      // frames begun so far
    double idleTime =
        0;  // unscaled seconds since the player last gave input (0 in a frame with it)

    // Seconds without input after which decorative loops start coming to rest, and how long they
    // take to stop.
    static constexpr double kRestAfterIdleSeconds = 10;
    static constexpr double kComingToRestSeconds = 2;
    // The pace of decorative loops (1 full, 0 at rest): full while the player is about, easing to
    // a stop after a while without input, so an idle screen holds still and the window has
    // nothing to paint; the first input brings them back at once.
    double IdlePace() const {
        return std::clamp(1.0 - (idleTime - kRestAfterIdleSeconds) / kComingToRestSeconds, 0.0,
                          1.0);
    }
};

}  // namespace cny
