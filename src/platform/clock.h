#pragma once
// Clocks are services: game code asks the engine's clocks and never reads a global clock directly,
// so tests and the headless runner can drive time by hand.
#include <memory>

namespace cny {

// A source of seconds. Wall clocks count from the Unix epoch (UTC); monotonic clocks from an
// arbitrary start.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double NowSeconds() const = 0;
};

class SystemWallClock final : public Clock {
public:
    double NowSeconds() const override;
};

class SteadyClock final : public Clock {
public:
    double NowSeconds() const override;
};

// Moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double startSeconds = 0) : now_(startSeconds) {}
    double NowSeconds() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_;
};

// The process's wall clock, behind the static wall-clock helper that tweens read. Installed for a
// scope by tests and by the headless runner; the system clock otherwise.
class WallClock {
public:
    static const Clock& Current();
    static double NowMilliseconds() { return Current().NowSeconds() * 1000.0; }
};

// Installs a clock as the process wall clock while it lives; scopes nest.
class ScopedWallClock {
public:
    explicit ScopedWallClock(const Clock& clock);
    ~ScopedWallClock();
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    const Clock* previous_;
};

}  // namespace cny
