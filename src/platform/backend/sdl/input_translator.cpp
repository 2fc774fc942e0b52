/*
 * Sorts SDL events by type and passes them to an Input as key, mouse, touch and stick calls. Keys
 * and buttons go through lookup functions whose empty result means the event is dropped; positions
 * go through the view set last, so that view has to match the window when an event is translated.
 * Two things last from one event to the next: the table pairing SDL's fingers with engine ids,
 * filled when a finger goes down and emptied when it lifts or touches are cancelled, and the left
 * stick's position.
 */
#include "platform/backend/sdl/input_translator.h"

#include <algorithm>
#include <cmath>

namespace cny::sdl {
namespace {

// Keycodes follow the player's keyboard layout, not the place of the key: Key::W is the key that
// types w. Android's back button arrives as SDLK_AC_BACK and so acts as Escape.
std::optional<Key> KeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_w:
            return Key::W;
        case SDLK_a:
            return Key::A;
        case SDLK_s:
            return Key::S;
        case SDLK_d:
            return Key::D;
        default:
            return std::nullopt;
    }
}

// The pad has engine keys of its own, so its D-pad stays distinct from the arrow keys.
std::optional<Key> KeyFor(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Key::GamepadA;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::GamepadB;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::GamepadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::GamepadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::GamepadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::GamepadRight;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::GamepadStart;
        default:
            return std::nullopt;
    }
}

std::optional<MouseButton> MouseButtonFor(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Primary;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Secondary;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

// The raw range is lopsided, -32768 to 32767, so the lowest value would fall just past -1 without
// the clamp. The dead zone cuts without rescaling the rest: raw 6000 is 0.18 and reads as 0, raw
// 8000 stays 0.24. Each axis is judged alone, so a stick pushed almost straight up gives exactly 0
// sideways.
float StickValue(Sint16 raw) {
    const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    return std::abs(value) < kStickDeadZone ? 0.0f : value;
}

}  // namespace

void InputTranslator::Translate(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            TranslateKey(event.key, input);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input.MoveMouse(view_.WindowToView(
                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto button = MouseButtonFor(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || !button) {
                break;
            }
            // The event's own position goes along with the button, so a click does not depend on a
            // motion event having come first.
            const glm::vec2 position = view_.WindowToView(
                {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.PressMouse(*button, position);
            } else {
                input.ReleaseMouse(*button, position);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
                TranslateFinger(event.tfinger, input);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            TranslateControllerButton(event.cbutton, input);
            break;
        case SDL_CONTROLLERAXISMOTION:
            TranslateControllerAxis(event.caxis, input);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                CancelAllTouches(input);
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            CancelAllTouches(input);
            break;
        default:
            break;
    }
}

void InputTranslator::TranslateKey(const SDL_KeyboardEvent& key, Input& input) const {
    const auto mapped = KeyFor(key.keysym.sym);
    if (!mapped) {
        return;
    }
    // SDL sends further key-down events while a key is held; `repeat` is not looked at here, so
    // each one reaches PressKey.
    if (key.type == SDL_KEYDOWN) {
        input.PressKey(*mapped);
    } else {
        input.ReleaseKey(*mapped);
    }
}

glm::vec2 InputTranslator::FingerPosition(const SDL_TouchFingerEvent& finger) const {
    // SDL gives finger positions as fractions of the window, unlike the mouse's window
    // coordinates, so they are scaled up first: (0.5, 0.25) in a 540 × 960 window is (270, 240).
    return view_.WindowToView(glm::vec2(finger.x, finger.y) * view_.windowSize);
}

void InputTranslator::TranslateFinger(const SDL_TouchFingerEvent& finger, Input& input) {
    const glm::vec2 position = FingerPosition(finger);
    if (finger.type == SDL_FINGERDOWN) {
        input.BeginTouch(EngineFingerId(finger.fingerId, input), position);
        return;
    }
    // A finger still on the glass after CancelAllTouches has no entry any more; its later motion
    // and lift are ignored until it goes down anew.
    const auto id = KnownFingerId(finger.fingerId);
    if (!id) {
        return;
    }
    if (finger.type == SDL_FINGERMOTION) {
        input.MoveTouch(*id, position);
    } else {
        input.EndTouch(*id, position);
        ForgetFinger(finger.fingerId);
    }
}

void InputTranslator::TranslateControllerButton(const SDL_ControllerButtonEvent& button,
                                                Input& input) const {
    const auto mapped = KeyFor(static_cast<SDL_GameControllerButton>(button.button));
    if (!mapped) {
        return;
    }
    if (button.type == SDL_CONTROLLERBUTTONDOWN) {
        input.PressKey(*mapped);
    } else {
        input.ReleaseKey(*mapped);
    }
}

// SDL reports one axis per event, while SetStick takes both, so the other axis is remembered in
// `stick_`. Triggers and the right stick change nothing.
void InputTranslator::TranslateControllerAxis(const SDL_ControllerAxisEvent& axis, Input& input) {
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        stick_.x = StickValue(axis.value);
    } else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        // SDL's stick points down for positive values; the game's "Vertical" points up.
        stick_.y = -StickValue(axis.value);
    } else {
        return;
    }
    input.SetStick(stick_);
}

void InputTranslator::CancelAllTouches(Input& input) {
    // Counting down keeps the indexes still to visit valid even if a cancelled touch were taken
    // out of the list, and the touch is copied so that its id and position do not depend on that
    // list during the call. Touches already over are passed by, so none finishes twice.
    for (int i = input.TouchCount() - 1; i >= 0; --i) {
        const Touch touch = *input.GetTouch(i);
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) {
            input.CancelTouch(touch.fingerId, touch.position);
        }
    }
    // Without this, a finger still resting on the screen would go on moving a touch that has been
    // cancelled.
    fingers_.clear();
}

// Gives the lowest id not in use. With fingers 0 and 1 down, lifting the first frees 0 once its
// touch has left `input`; the next finger then gets 0 while the other keeps 1. A finger already in
// the table keeps its id, so a repeated down event adds no second entry.
int InputTranslator::EngineFingerId(SDL_FingerID sdlFinger, const Input& input) {
    if (const auto known = KnownFingerId(sdlFinger)) {
        return *known;
    }
    // A touch that ended this frame keeps its id until the frame is over, so it is not reused yet.
    const auto taken = [&](int id) {
        for (int i = 0; i < input.TouchCount(); ++i) {
            if (input.GetTouch(i)->fingerId == id) {
                return true;
            }
        }
        return std::any_of(fingers_.begin(), fingers_.end(),
                           [id](const auto& entry) { return entry.second == id; });
    };
    int id = 0;
    // Ends because only finitely many ids can be taken, by the touches in `input` and the entries
    // in `fingers_`.
    while (taken(id)) {
        ++id;
    }
    fingers_.emplace_back(sdlFinger, id);
    return id;
}

// None means the finger never went down here, or its touch has since ended or been cancelled.
std::optional<int> InputTranslator::KnownFingerId(SDL_FingerID sdlFinger) const {
    for (const auto& [sdl, id] : fingers_) {
        if (sdl == sdlFinger) {
            return id;
        }
    }
    return std::nullopt;
}

void InputTranslator::ForgetFinger(SDL_FingerID sdlFinger) {
    std::erase_if(fingers_, [sdlFinger](const auto& entry) { return entry.first == sdlFinger; });
}

}  // namespace cny::sdl
