#pragma once
// Player input as game code reads it, fed by a backend (SDL events, or a headless script).
// Positions are screen pixels with the origin at the bottom-left corner and y pointing up.
// "Down" and "up" queries are true only in the frame in which the change happened.
#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace cny {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One place the pointer was fed at, and whether it was down there.
struct PointerSample {
    glm::vec2 position{0.0f};
    bool held = false;
    friend bool operator==(const PointerSample&, const PointerSample&) = default;
};

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    // Every place fed since the last frame, in order: a fast swipe crosses several places
    // between two frames.
    std::vector<PointerSample> path;
};

// Keys the game uses; the device back key of a phone arrives as Escape.
enum class Key {
    Escape,
    Enter,
    Space,
    Tab,
    Shift,
    Backspace,
    Up,
    Down,
    Left,
    Right,
    W,
    A,
    S,
    D,
    GamepadA,
    GamepadB,
    GamepadUp,
    GamepadDown,
    GamepadLeft,
    GamepadRight,
    GamepadStart,
    Count
};

enum class MouseButton { Primary = 0, Secondary = 1, Middle = 2 };

class Input {
public:
    // --- what game code reads
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // Touch number `index` in order of arrival; none when there are fewer.
    std::optional<Touch> GetTouch(int index) const;

    bool GetMouseButton(MouseButton button) const { return Button(button).held; }
    bool GetMouseButtonDown(MouseButton button) const { return Button(button).down; }
    bool GetMouseButtonUp(MouseButton button) const { return Button(button).up; }
    glm::vec2 MousePosition() const { return mousePosition_; }
    // Every place the mouse was fed at since the last frame, in order, with whether the primary
    // button was down there.
    const std::vector<PointerSample>& MousePath() const { return mousePath_; }

    bool GetKey(Key key) const { return Keys(key).held; }
    bool GetKeyDown(Key key) const { return Keys(key).down; }
    bool GetKeyUp(Key key) const { return Keys(key).up; }
    // The device back key (Escape) or the gamepad's B was let go this frame.
    bool BackReleased() const { return GetKeyUp(Key::Escape) || GetKeyUp(Key::GamepadB); }

    // "Horizontal" and "Vertical" in [-1, 1] from arrows, WASD, the d-pad and the left stick;
    // "Mouse X" and "Mouse Y": the pointer's movement this frame, in pixels. 0 for other names.
    float GetAxis(std::string_view name) const;

    glm::vec2 ScreenSize() const { return screenSize_; }

    // Whether the player did anything since the last frame, or still holds a key, a button, a
    // touch or the stick: what tells an idle player from one who is playing.
    bool PlayerActive() const;

    // --- what backends and scripts feed
    // Called by the engine after each frame: clears the "this frame" flags and ages touch phases,
    // so whatever a backend or script feeds between two frames is seen by the next one.
    void EndFrame();
    void SetScreenSize(glm::vec2 size) { screenSize_ = size; }

    void PressKey(Key key);
    void ReleaseKey(Key key);
    void MoveMouse(glm::vec2 position);
    void PressMouse(MouseButton button, glm::vec2 position);
    void ReleaseMouse(MouseButton button, glm::vec2 position);
    // The left stick, each axis in [-1, 1].
    void SetStick(glm::vec2 stick);

    void BeginTouch(int fingerId, glm::vec2 position);
    void MoveTouch(int fingerId, glm::vec2 position);
    void EndTouch(int fingerId, glm::vec2 position);
    // A cancelled touch (the system took it) ends without being a release.
    void CancelTouch(int fingerId, glm::vec2 position);
    // A touch that ends in the frame it began reports Began in that frame and its end in the next,
    // so a quick tap is never lost.

private:
    struct ButtonState {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    const ButtonState& Button(MouseButton button) const {
        return mouse_[static_cast<std::size_t>(button)];
    }
    const ButtonState& Keys(Key key) const { return keys_[static_cast<std::size_t>(key)]; }
    static void Press(ButtonState& state);
    static void Release(ButtonState& state);
    Touch* FindTouch(int fingerId);
    void FinishTouch(int fingerId, glm::vec2 position, TouchPhase phase);

    std::array<ButtonState, 3> mouse_{};
    std::array<ButtonState, static_cast<std::size_t>(Key::Count)> keys_{};
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 mouseDelta_{0.0f};
    std::vector<PointerSample> mousePath_;
    glm::vec2 stick_{0.0f};
    glm::vec2 screenSize_{1080.0f, 1920.0f};
    std::vector<Touch> touches_;
    // Ends of touches that began this frame, applied by EndFrame.
    std::vector<Touch> deferredEnds_;
    // Something was fed since the last EndFrame.
    bool fed_ = false;
};

}  // namespace cny
