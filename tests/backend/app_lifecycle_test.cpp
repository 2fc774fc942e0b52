#include "platform/backend/sdl/app_lifecycle.h"

#include <gtest/gtest.h>

namespace cny::sdl {
namespace {

SDL_Event EventOf(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event = EventOf(SDL_WINDOWEVENT);
    event.window.event = what;
    return event;
}

TEST(AppLifecycle, PhoneBackgroundPausesUntilForegroundDesktopMinimiseDoesNot) {
    AppLifecycle lifecycle;
    EXPECT_FALSE(lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED)));
    EXPECT_FALSE(lifecycle.Paused());

    EXPECT_TRUE(lifecycle.Handle(EventOf(SDL_APP_WILLENTERBACKGROUND)));
    EXPECT_TRUE(lifecycle.Paused());
    EXPECT_FALSE(lifecycle.Handle(EventOf(SDL_APP_DIDENTERBACKGROUND)));
    EXPECT_TRUE(lifecycle.Paused());
    // Coming back starts with "will enter foreground"; the loop resumes once it is there.
    EXPECT_FALSE(lifecycle.Handle(EventOf(SDL_APP_WILLENTERFOREGROUND)));
    EXPECT_TRUE(lifecycle.Paused());
    EXPECT_TRUE(lifecycle.Handle(EventOf(SDL_APP_DIDENTERFOREGROUND)));
    EXPECT_FALSE(lifecycle.Paused());
    // A hidden desktop window is no background either.
    EXPECT_FALSE(lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_HIDDEN)));
    EXPECT_FALSE(lifecycle.Paused());
    EXPECT_EQ(lifecycle.FocusChange(WindowEvent(SDL_WINDOWEVENT_HIDDEN)), std::nullopt);
}

TEST(AppLifecycle, FocusGoesWithAnotherWindowOrTheBackgroundAndComesBack) {
    const AppLifecycle lifecycle;
    EXPECT_EQ(lifecycle.FocusChange(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)), false);
    EXPECT_EQ(lifecycle.FocusChange(EventOf(SDL_APP_WILLENTERBACKGROUND)), false);
    EXPECT_EQ(lifecycle.FocusChange(EventOf(SDL_APP_DIDENTERBACKGROUND)), std::nullopt);
    EXPECT_EQ(lifecycle.FocusChange(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)), true);
    EXPECT_EQ(lifecycle.FocusChange(EventOf(SDL_APP_DIDENTERFOREGROUND)), true);
    EXPECT_EQ(lifecycle.FocusChange(WindowEvent(SDL_WINDOWEVENT_MINIMIZED)), std::nullopt);
    EXPECT_EQ(lifecycle.FocusChange(EventOf(SDL_MOUSEMOTION)), std::nullopt);
}

// A browser page hidden by switching apps or tabs keeps its focus, yet it is in the background:
// game time stops and the scene hears that the player looked away, then that they are back.
TEST(AppLifecycle, HiddenPageIsTheBackgroundUntilShownAgain) {
    AppLifecycle lifecycle(HiddenWindow::IsBackground);
    EXPECT_EQ(lifecycle.FocusChange(WindowEvent(SDL_WINDOWEVENT_HIDDEN)), false);
    EXPECT_TRUE(lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_HIDDEN)));
    EXPECT_TRUE(lifecycle.Paused());
    EXPECT_FALSE(lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_HIDDEN)));
    EXPECT_FALSE(lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)));
    EXPECT_TRUE(lifecycle.Paused());
    EXPECT_EQ(lifecycle.FocusChange(WindowEvent(SDL_WINDOWEVENT_SHOWN)), true);
    EXPECT_TRUE(lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_SHOWN)));
    EXPECT_FALSE(lifecycle.Paused());
    EXPECT_FALSE(lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED)));
    EXPECT_FALSE(lifecycle.Paused());
}

}  // namespace
}  // namespace cny::sdl
