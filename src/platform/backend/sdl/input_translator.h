#pragma once
// Turns SDL events into engine input. Pure: it reads only the event and the view mapping, so tests
// feed it hand-made SDL_Event structs without a window.
//
// Touches and the mouse stay apart: SDL copies every touch into mouse events (which ==
// SDL_TOUCH_MOUSEID) and may copy mouse clicks into touches (touchId == SDL_MOUSE_TOUCHID); both
// copies are dropped so nothing counts twice. SDL2 has no event for a cancelled touch, so touches
// still down when the window loses focus or the app goes to the background are cancelled: the
// system took them, the player did not lift the finger.
#include <SDL.h>

#include <optional>
#include <utility>
#include <vector>

#include "platform/backend/sdl/view_mapping.h"
#include "platform/input.h"

namespace cny::sdl {

class InputTranslator {
public:
    void SetView(const ViewMapping& view) { view_ = view; }
    const ViewMapping& View() const { return view_; }

    void Translate(const SDL_Event& event, Input& input);

private:
    void TranslateKey(const SDL_KeyboardEvent& key, Input& input) const;
    void TranslateFinger(const SDL_TouchFingerEvent& finger, Input& input);
    void TranslateControllerButton(const SDL_ControllerButtonEvent& button, Input& input) const;
    void TranslateControllerAxis(const SDL_ControllerAxisEvent& axis, Input& input);
    void CancelAllTouches(Input& input);

    glm::vec2 FingerPosition(const SDL_TouchFingerEvent& finger) const;
    // SDL's finger ids are large and arbitrary; the engine gets small ones, reused once free.
    int EngineFingerId(SDL_FingerID sdlFinger, const Input& input);
    std::optional<int> KnownFingerId(SDL_FingerID sdlFinger) const;
    void ForgetFinger(SDL_FingerID sdlFinger);

    ViewMapping view_;
    std::vector<std::pair<SDL_FingerID, int>> fingers_;
    glm::vec2 stick_{0.0f};
};

// Stick values inside this fraction of the full range read as rest: sticks never centre exactly.
inline constexpr float kStickDeadZone = 0.2f;

}  // namespace cny::sdl
