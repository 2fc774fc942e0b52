/*
 * Reads and writes a window placement as float preferences. Loading starts from the fallback and
 * replaces size and position separately, each only when both of its keys are present.
 */
#include "platform/backend/sdl/window_placement_prefs.h"

#include <cmath>

namespace cny::sdl {
namespace {

constexpr const char* kWidth = "WindowWidth";
constexpr const char* kHeight = "WindowHeight";
constexpr const char* kLeft = "WindowLeft";
constexpr const char* kTop = "WindowTop";
constexpr const char* kFullscreen = "WindowFullscreen";

// Below the window's own minimum a remembered size is a damaged file, not the player's choice.
constexpr int kSmallestSide = 100;

// Rounds to the nearest whole number, where a plain cast would cut 799.9 down to 799.
int Whole(const Prefs& prefs, const char* key) {
    return static_cast<int>(std::lround(prefs.GetFloat(key)));
}

}  // namespace

WindowPlacement LoadWindowPlacement(const Prefs& prefs, const WindowPlacement& fallback) {
    WindowPlacement placement = fallback;
    if (prefs.HasKey(kWidth) && prefs.HasKey(kHeight)) {
        const glm::ivec2 size(Whole(prefs, kWidth), Whole(prefs, kHeight));
        // One short side rejects the pair: a stored 1200 by 80 leaves the fallback's size whole.
        if (size.x >= kSmallestSide && size.y >= kSmallestSide) {
            placement.size = size;
        }
    }
    if (prefs.HasKey(kLeft) && prefs.HasKey(kTop)) {
        placement.position = glm::ivec2(Whole(prefs, kLeft), Whole(prefs, kTop));
    }
    // A fallback that asks for fullscreen wins; the stored value can turn it on but not off.
    placement.fullscreen = fallback.fullscreen || prefs.GetFloat(kFullscreen) != 0;
    return placement;
}

void StoreWindowPlacement(Prefs& prefs, const WindowPlacement& placement) {
    prefs.SetFloat(kWidth, static_cast<float>(placement.size.x));
    prefs.SetFloat(kHeight, static_cast<float>(placement.size.y));
    // Without a position, the left and top keys keep what an earlier store wrote.
    if (placement.position) {
        prefs.SetFloat(kLeft, static_cast<float>(placement.position->x));
        prefs.SetFloat(kTop, static_cast<float>(placement.position->y));
    }
    prefs.SetFloat(kFullscreen, placement.fullscreen ? 1.0f : 0.0f);
}

}  // namespace cny::sdl
