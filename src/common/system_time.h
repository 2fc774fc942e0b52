#pragma once
// The wall-clock time that tweens run on: milliseconds since 1970-01-01 00:00:00 UTC, with a
// fractional part, read anew at every call. It is not monotonic and ignores the time scale.
namespace Utilities {

double SystemTimeInMilliseconds();

}  // namespace Utilities
