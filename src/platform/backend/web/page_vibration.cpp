#include "platform/backend/web/page_vibration.h"

#include <emscripten/emscripten.h>

namespace cny::web {
namespace {

// clang-format off
EM_JS(int, VibrationOffered, (), {
    return typeof navigator.vibrate === 'function' && matchMedia('(pointer: coarse)').matches ? 1 : 0;
});
// A browser that will not vibrate now (no tap yet, a page in the background) just says no.
EM_JS(void, VibrateFor, (const int* lengths, int count), {
    navigator.vibrate(Array.from(HEAP32.subarray(lengths >> 2, (lengths >> 2) + count)));
});
// clang-format on

}  // namespace

bool PageVibration::Available() {
    return VibrationOffered() != 0;
}

void PageVibration::Vibrate(const std::vector<int>& pattern) {
    VibrateFor(pattern.data(), static_cast<int>(pattern.size()));
}

}  // namespace cny::web
