/*
 * Feeds hand-built SDL events to AppLifecycle and checks the pause state it carries from one event
 * to the next. A single object receives the whole trip to the background and back, so each
 * expectation there depends on the events before it. FocusChange is static and is judged one event
 * at a time.
 */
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
    // In this sequence Handle returns true just for the two events that flip Paused(). The second
    // background event returns false because the pause has already begun.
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
}

TEST(AppLifecycle, FocusGoesWithAnotherWindowOrTheBackgroundAndComesBack) {
    EXPECT_EQ(AppLifecycle::FocusChange(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)), false);
    EXPECT_EQ(AppLifecycle::FocusChange(EventOf(SDL_APP_WILLENTERBACKGROUND)), false);
    EXPECT_EQ(AppLifecycle::FocusChange(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)), true);
    EXPECT_EQ(AppLifecycle::FocusChange(EventOf(SDL_APP_DIDENTERFOREGROUND)), true);
    // An empty optional means the event says nothing about focus, which differs from false,
    // meaning focus was lost.
    EXPECT_EQ(AppLifecycle::FocusChange(WindowEvent(SDL_WINDOWEVENT_MINIMIZED)), std::nullopt);
    EXPECT_EQ(AppLifecycle::FocusChange(EventOf(SDL_MOUSEMOTION)), std::nullopt);
}

}  // namespace
}  // namespace cny::sdl
