/*
 * Hand-built SDL events go through an InputTranslator, and the outcome is read from the Input it
 * writes to. The fixture keeps one translator and one Input for a whole test, so held keys,
 * fingers and the pointer position carry over from event to event. Down, up and touch phases
 * belong to the current frame: a test reads them after feeding the events and before EndFrame,
 * which settles or drops them. The cases cover mouse, touch, the copies SDL makes between the two,
 * touches cut short by the system, keys and axes.
 */
#include "platform/backend/sdl/input_translator.h"

#include <gtest/gtest.h>

namespace cny::sdl {
namespace {

// A 540x960-point window drawn at 2x: view pixels are window points times two, y flipped.
class InputTranslatorTest : public ::testing::Test {
protected:
    InputTranslatorTest() { translator.SetView(ViewMapping::Letterbox({540, 960}, {1080, 1920})); }

    void Feed(const SDL_Event& event) { translator.Translate(event, input); }

    static SDL_Event Key(Uint32 type, SDL_Keycode code) {
        SDL_Event event{};
        event.type = type;
        event.key.type = type;
        event.key.keysym.sym = code;
        return event;
    }
    // The position is in window points with y pointing down, as SDL reports it. A `which` of 0
    // stands for an ordinary mouse, SDL_TOUCH_MOUSEID for an event SDL derived from a touch.
    static SDL_Event MouseButtonEvent(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    static SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.which = which;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }
    // SDL gives finger positions as fractions of the window, y from the top: 0.25 down a
    // 1920-pixel view is 1920 - 480 = 1440 from the bottom. A device of SDL_MOUSE_TOUCHID marks a
    // touch derived from the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y,
                            SDL_TouchID device = 1) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    static SDL_Event ControllerButton(Uint32 type, SDL_GameControllerButton button) {
        SDL_Event event{};
        event.type = type;
        event.cbutton.type = type;
        event.cbutton.button = static_cast<Uint8>(button);
        return event;
    }
    static SDL_Event ControllerAxis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = static_cast<Uint8>(axis);
        event.caxis.value = value;
        return event;
    }

    InputTranslator translator;
    Input input;
};

TEST_F(InputTranslatorTest, PrimaryMouseButtonPressAndReleaseAtViewPixels) {
    Feed(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 100, 900));
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Primary));
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Primary));
    // 900 * 2 = 1800 from the top is 1920 - 1800 = 120 from the bottom.
    EXPECT_EQ(input.MousePosition(), glm::vec2(200, 120));
    input.EndFrame();

    // This lands at view pixel (220, 140), 20 right of and 20 above the press at (200, 120); the
    // axes report that difference in view pixels.
    Feed(MouseMotion(110, 890));
    EXPECT_EQ(input.GetAxis("Mouse X"), 20.0f);
    EXPECT_EQ(input.GetAxis("Mouse Y"), 20.0f) << "moving up the window is positive";
    Feed(MouseButtonEvent(SDL_MOUSEBUTTONUP, 110, 890));
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Primary));
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Primary));
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTranslatorTest, FirstTouchGoesThroughItsPhasesWithTheTouchCount) {
    Feed(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0)->position, glm::vec2(540, 1440));
    input.EndFrame();
    EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Stationary);

    // This id needs more than 32 bits. The game sees small ids handed out by order instead: 0 for
    // the first finger, 1 for this one.
    Feed(Finger(SDL_FINGERDOWN, 912345678901LL, 0.1f, 0.1f));
    EXPECT_EQ(input.TouchCount(), 2);
    Feed(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f));
    EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0)->position, glm::vec2(540, 960));
    input.EndFrame();

    // An ended touch stays listed for the rest of its frame so the game can see it end. EndFrame
    // then drops it, and the other finger moves up to index 0.
    Feed(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Ended);
    input.EndFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0)->fingerId, 1) << "the other finger keeps its own id";
    // The freed id is given to the next new finger.
    Feed(Finger(SDL_FINGERDOWN, 5, 0.2f, 0.2f));
    // Index and finger id differ here: the older touch, id 1, sits at index 0.
    EXPECT_EQ(input.GetTouch(1)->fingerId, 0);
}

TEST_F(InputTranslatorTest, CopiesSdlMakesBetweenTouchAndMouseCountOnce) {
    // A tap: SDL sends the touch and a mouse copy of it.
    Feed(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    Feed(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_TOUCH_MOUSEID));
    Feed(MouseMotion(300, 480, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_FALSE(input.GetMouseButtonDown(MouseButton::Primary));
    // The pointer has not left its starting point, so the copied press and motion were both
    // ignored, not just the button.
    EXPECT_EQ(input.MousePosition(), glm::vec2(0, 0));
    input.EndFrame();
    Feed(Finger(SDL_FINGERUP, 3, 0.5f, 0.5f));
    Feed(MouseButtonEvent(SDL_MOUSEBUTTONUP, 270, 480, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(input.GetMouseButtonUp(MouseButton::Primary));
    input.EndFrame();

    // A click: the mouse event and a touch copy of it.
    Feed(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 270, 480));
    Feed(Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Primary));
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTranslatorTest, TouchesTheSystemTakesAreCancelledNotReleased) {
    for (const Uint32 taken : {Uint32{SDL_WINDOWEVENT}, Uint32{SDL_APP_WILLENTERBACKGROUND}}) {
        Feed(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
        input.EndFrame();
        SDL_Event event{};
        event.type = taken;
        // Only the window event gives this field a meaning; the background event is recognised by
        // its type alone.
        event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        Feed(event);
        ASSERT_EQ(input.TouchCount(), 1) << taken;
        // Like an ended touch, a cancelled one is listed until EndFrame. The second round reuses
        // finger 9, so the first must leave nothing behind.
        EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Canceled);
        // The finger's late lift belongs to no touch any more.
        Feed(Finger(SDL_FINGERUP, 9, 0.5f, 0.5f));
        EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Canceled);
        input.EndFrame();
        EXPECT_EQ(input.TouchCount(), 0);
    }
}

TEST_F(InputTranslatorTest, KeysMapToGameKeysAndTheBackKeyIsEscape) {
    struct Case {
        SDL_Keycode code;
        cny::Key key;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, cny::Key::Escape}, {SDLK_AC_BACK, cny::Key::Escape},
        {SDLK_RETURN, cny::Key::Enter},  {SDLK_KP_ENTER, cny::Key::Enter},
        {SDLK_SPACE, cny::Key::Space},   {SDLK_TAB, cny::Key::Tab},
        {SDLK_UP, cny::Key::Up},         {SDLK_d, cny::Key::D},
    };
    // Several codes share one game key, so each is released and its frame ended before the next; a
    // key still held would hide a missing mapping.
    for (const Case& c : cases) {
        Feed(Key(SDL_KEYDOWN, c.code));
        EXPECT_TRUE(input.GetKeyDown(c.key)) << c.code;
        input.EndFrame();
        Feed(Key(SDL_KEYUP, c.code));
        EXPECT_TRUE(input.GetKeyUp(c.key)) << c.code;
        EXPECT_FALSE(input.GetKey(c.key)) << c.code;
        input.EndFrame();
    }
}

TEST_F(InputTranslatorTest, AxesFromArrowsWasdDpadAndTheLeftStick) {
    Feed(Key(SDL_KEYDOWN, SDLK_LEFT));
    Feed(Key(SDL_KEYDOWN, SDLK_w));
    EXPECT_EQ(input.GetAxis("Horizontal"), -1.0f);
    EXPECT_EQ(input.GetAxis("Vertical"), 1.0f);
    // Both keys are let go first, so that W's +1 does not mix with the D-pad reading below.
    Feed(Key(SDL_KEYUP, SDLK_LEFT));
    Feed(Key(SDL_KEYUP, SDLK_w));

    Feed(ControllerButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    EXPECT_EQ(input.GetAxis("Vertical"), -1.0f);
    Feed(ControllerButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    Feed(ControllerButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
    EXPECT_TRUE(input.GetKeyDown(cny::Key::GamepadA));
    Feed(ControllerButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START));
    EXPECT_TRUE(input.GetKeyDown(cny::Key::GamepadStart));
    // B let go is the back key, as Escape is.
    Feed(ControllerButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B));
    EXPECT_FALSE(input.BackReleased());
    Feed(ControllerButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B));
    EXPECT_TRUE(input.BackReleased());

    // The stick: y points down in SDL, up in the game; a small deflection is rest.
    Feed(ControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    // About half of full travel upwards reads as about half, so the rest zone is not subtracted
    // from larger deflections.
    Feed(ControllerAxis(SDL_CONTROLLER_AXIS_LEFTY, -16384));
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);
    EXPECT_NEAR(input.GetAxis("Vertical"), 0.5f, 1e-3f);
    // 3000 of 32767 is about 0.09, inside the rest zone, and must read as exactly 0 even though
    // the stick was at full travel before.
    Feed(ControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, 3000));
    Feed(ControllerAxis(SDL_CONTROLLER_AXIS_RIGHTY, 32767));
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    EXPECT_NEAR(input.GetAxis("Vertical"), 0.5f, 1e-3f) << "the right stick is not an axis";
}

}  // namespace
}  // namespace cny::sdl
