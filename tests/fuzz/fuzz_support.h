#pragma once
// Shared by the fuzz targets. A property that fails is reported and aborts, so libFuzzer keeps
// the input that showed it (and the replay runner in the test suite fails on it).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace cny::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void PropertyFailed(const char* property, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, property);
    std::abort();
}

}  // namespace cny::fuzz

#define FUZZ_REQUIRE(property) \
    ((property) ? static_cast<void>(0) : cny::fuzz::PropertyFailed(#property, __FILE__, __LINE__))
