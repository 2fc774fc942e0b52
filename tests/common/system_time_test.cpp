#include "common/system_time.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/clock.h"

TEST(SystemTimeInMilliseconds, ReadsTheInstalledWallClockInMilliseconds) {
    cny::ManualClock clock(1700000000.25);
    cny::ScopedWallClock installed(clock);
    EXPECT_DOUBLE_EQ(Utilities::SystemTimeInMilliseconds(), 1700000000250.0);
    clock.Advance(0.0015);
    EXPECT_NEAR(Utilities::SystemTimeInMilliseconds(), 1700000000251.5, 1e-3);
}

TEST(SystemTimeInMilliseconds, IsMillisecondsSinceTheUnixEpochOnTheSystemClock) {
    using namespace std::chrono;
    const double before =
        duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
    const double now = Utilities::SystemTimeInMilliseconds();
    const double after =
        duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
    // The clock hands out seconds as a double (about a quarter of a microsecond of resolution
    // today), so the comparison allows for that rounding.
    constexpr double kResolutionMs = 0.001;
    EXPECT_LE(before - kResolutionMs, now);
    EXPECT_LE(now, after + kResolutionMs);
}
