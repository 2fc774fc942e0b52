/*
 * Checks that window size, position and fullscreen state survive a trip through the preferences,
 * with a supplied fallback used when nothing is stored or the stored size is unusable. It also
 * checks which key events count as a request to toggle fullscreen.
 */
#include "platform/backend/sdl/window_placement_prefs.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace cny::sdl {
namespace {

const WindowPlacement kFirstRun{{540, 960}, std::nullopt, false};

TEST(WindowPlacementPrefs, AFirstRunKeepsTheFallback) {
    const Prefs prefs({});
    const WindowPlacement placement = LoadWindowPlacement(prefs, kFirstRun);
    EXPECT_EQ(placement.size, glm::ivec2(540, 960));
    EXPECT_FALSE(placement.position.has_value());
    EXPECT_FALSE(placement.fullscreen);
}

TEST(WindowPlacementPrefs, TheLastRunsSizePositionAndFullscreenComeBackInTheNext) {
    cny::testing::TempFolder folder;
    {
        // The inner scope destroys this object before the file is opened again, so the second one
        // has to get the values from disk.
        Prefs prefs(folder / "prefs.json");
        StoreWindowPlacement(prefs, WindowPlacement{{900, 700}, glm::ivec2(-1200, 40), true});
    }
    const Prefs prefs(folder / "prefs.json");
    const WindowPlacement placement = LoadWindowPlacement(prefs, kFirstRun);
    EXPECT_EQ(placement.size, glm::ivec2(900, 700));
    EXPECT_EQ(placement.position, glm::ivec2(-1200, 40));
    EXPECT_TRUE(placement.fullscreen);
}

TEST(WindowPlacementPrefs, ADamagedSizeIsIgnored) {
    Prefs prefs({});
    // Neither 0 nor -5 can be a window dimension, so the whole fallback size is expected back.
    prefs.SetFloat("WindowWidth", 0);
    prefs.SetFloat("WindowHeight", -5);
    EXPECT_EQ(LoadWindowPlacement(prefs, kFirstRun).size, glm::ivec2(540, 960));
}

}  // namespace
}  // namespace cny::sdl

namespace cny::sdl {
namespace {

SDL_Event KeyDown(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat;
    return event;
}

TEST(FullscreenKeys, F11OrAltEnterToggleOnceNotEnterAloneNorAHeldKey) {
    EXPECT_TRUE(IsFullscreenToggle(KeyDown(SDLK_F11)));
    EXPECT_TRUE(IsFullscreenToggle(KeyDown(SDLK_RETURN, KMOD_LALT)));
    EXPECT_TRUE(IsFullscreenToggle(KeyDown(SDLK_KP_ENTER, KMOD_RALT)));
    EXPECT_FALSE(IsFullscreenToggle(KeyDown(SDLK_RETURN)));
    // A held key sends repeated key-down events; accepting them would flip the window back and
    // forth.
    EXPECT_FALSE(IsFullscreenToggle(KeyDown(SDLK_F11, KMOD_NONE, 1)));
    SDL_Event released = KeyDown(SDLK_F11);
    released.type = SDL_KEYUP;
    EXPECT_FALSE(IsFullscreenToggle(released));
}

}  // namespace
}  // namespace cny::sdl
