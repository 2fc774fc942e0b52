/*
 * Keeps the state of keys, mouse, stick and touches that a backend feeds in and game code polls
 * during a frame. The feeding methods change that state at once and set fed_, which PlayerActive
 * reads together with whatever is still held. EndFrame closes the frame: it clears what was true
 * for that frame only, drops finished touches and then applies the touch ends that had to wait.
 * Feeding after EndFrame therefore shows up in the next frame.
 */
#include "platform/input.h"

#include <algorithm>

namespace cny {
namespace {

// Opposite directions held together cancel out: 1 - 1 gives 0.
float Direction(bool negative, bool positive) {
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

}  // namespace

std::optional<Touch> Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        return std::nullopt;
    }
    return touches_[static_cast<std::size_t>(index)];
}

float Input::GetAxis(std::string_view name) const {
    if (name == "Horizontal") {
        const float keys =
            Direction(GetKey(Key::Left) || GetKey(Key::A) || GetKey(Key::GamepadLeft),
                      GetKey(Key::Right) || GetKey(Key::D) || GetKey(Key::GamepadRight));
        // Keys and stick add up before the clamp, so right (1) with the stick at 0.5 stays at 1,
        // while left (-1) with the stick at 0.5 gives -0.5.
        return std::clamp(keys + stick_.x, -1.0f, 1.0f);
    }
    if (name == "Vertical") {
        const float keys =
            Direction(GetKey(Key::Down) || GetKey(Key::S) || GetKey(Key::GamepadDown),
                      GetKey(Key::Up) || GetKey(Key::W) || GetKey(Key::GamepadUp));
        return std::clamp(keys + stick_.y, -1.0f, 1.0f);
    }
    if (name == "Mouse X") {
        return mouseDelta_.x;
    }
    if (name == "Mouse Y") {
        return mouseDelta_.y;
    }
    return 0.0f;
}

bool Input::PlayerActive() const {
    const auto held = [](const ButtonState& state) { return state.held; };
    // fed_ catches changes that leave nothing held, such as a key release; the other tests catch a
    // player who holds something still and so feeds no new events.
    return fed_ || !touches_.empty() || stick_ != glm::vec2(0.0f) ||
           std::any_of(mouse_.begin(), mouse_.end(), held) ||
           std::any_of(keys_.begin(), keys_.end(), held);
}

void Input::EndFrame() {
    fed_ = false;
    for (auto& state : mouse_) {
        state.down = state.up = false;
    }
    for (auto& state : keys_) {
        state.down = state.up = false;
    }
    mouseDelta_ = glm::vec2(0.0f);
    mousePath_.clear();
    // Must come before the loop below, which would turn finished touches into Stationary ones that
    // never leave the list.
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
        touch.path.clear();
    }
    // Applied after the removal above, so the end survives into the next frame and is removed by
    // the EndFrame after that.
    for (const Touch& end : deferredEnds_) {
        if (Touch* touch = FindTouch(end.fingerId)) {
            *touch = end;
        }
    }
    deferredEnds_.clear();
}

void Input::Press(ButtonState& state) {
    // A repeated press of a held button sets no second down. A press and release within one frame
    // leave both down and up set, with held false.
    if (!state.held) {
        state.held = true;
        state.down = true;
    }
}

void Input::Release(ButtonState& state) {
    if (state.held) {
        state.held = false;
        state.up = true;
    }
}

void Input::PressKey(Key key) {
    fed_ = true;
    Press(keys_[static_cast<std::size_t>(key)]);
}

void Input::ReleaseKey(Key key) {
    fed_ = true;
    Release(keys_[static_cast<std::size_t>(key)]);
}

void Input::MoveMouse(glm::vec2 position) {
    fed_ = true;
    // Adds up over the frame: moves from x 10 to 15 to 12 give 5 - 3 = 2.
    mouseDelta_ += position - mousePosition_;
    mousePosition_ = position;
    mousePath_.push_back({position, Button(MouseButton::Primary).held});
}

void Input::PressMouse(MouseButton button, glm::vec2 position) {
    // The button changes before the move so that the path sample taken in MoveMouse already counts
    // the primary button as held.
    Press(mouse_[static_cast<std::size_t>(button)]);
    MoveMouse(position);
}

void Input::ReleaseMouse(MouseButton button, glm::vec2 position) {
    Release(mouse_[static_cast<std::size_t>(button)]);
    MoveMouse(position);
}

Touch* Input::FindTouch(int fingerId) {
    auto found = std::find_if(touches_.begin(), touches_.end(), [fingerId](const Touch& touch) {
        return touch.fingerId == fingerId;
    });
    return found == touches_.end() ? nullptr : &*found;
}

void Input::SetStick(glm::vec2 stick) {
    fed_ = true;
    stick_ = stick;
}

void Input::BeginTouch(int fingerId, glm::vec2 position) {
    fed_ = true;
    // A finger id reused before EndFrame drops its waiting end, which would otherwise overwrite
    // the new touch.
    std::erase_if(deferredEnds_, [fingerId](const Touch& end) { return end.fingerId == fingerId; });
    Touch began{fingerId, position, glm::vec2(0.0f), TouchPhase::Began, {{position, true}}};
    // Replacing in place keeps one entry per finger and its index in GetTouch.
    if (Touch* existing = FindTouch(fingerId)) {
        *existing = std::move(began);
        return;
    }
    touches_.push_back(std::move(began));
}

void Input::MoveTouch(int fingerId, glm::vec2 position) {
    fed_ = true;
    Touch* touch = FindTouch(fingerId);
    if (touch == nullptr) {
        return;
    }
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    touch->path.push_back({position, true});
    // A touch that began this frame still reports Began.
    if (touch->phase != TouchPhase::Began) {
        touch->phase = TouchPhase::Moved;
    }
}

void Input::FinishTouch(int fingerId, glm::vec2 position, TouchPhase phase) {
    fed_ = true;
    Touch* touch = FindTouch(fingerId);
    if (touch == nullptr) {
        return;
    }
    // Ending the touch now would hide Began from the game, so the end waits for EndFrame. Its
    // delta counts from the last known position: begun at x 10 and ended at x 14, the touch
    // reports Began now and a delta of 4 next frame.
    if (touch->phase == TouchPhase::Began) {
        deferredEnds_.push_back(
            Touch{fingerId, position, position - touch->position, phase, {{position, false}}});
        return;
    }
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    touch->phase = phase;
    touch->path.push_back({position, false});
}

void Input::EndTouch(int fingerId, glm::vec2 position) {
    FinishTouch(fingerId, position, TouchPhase::Ended);
}

void Input::CancelTouch(int fingerId, glm::vec2 position) {
    FinishTouch(fingerId, position, TouchPhase::Canceled);
}

}  // namespace cny
