#pragma once
// The scene's pointer and focus handling; put one on any object of the scene.
//
// Pointer: the first touch when the screen is touched, the mouse otherwise. A press goes to the
// control of the top-most graphic under the pointer that catches rays (a graphic that is not part
// of a control blocks what lies below it). A click is a press and a release on the same
// interactable control; a release elsewhere, or a cancelled touch, clicks nothing. A pressed
// control also takes the focus, and drags reach it until the release (sliders follow them).
//
// Focus: the selected control shows its selected look. Arrow keys, WASD, the d-pad and the stick
// move the focus to the nearest navigable, interactable control in that direction (repeating
// while held); Enter, Space and gamepad A submit the focused control (a button clicks). Without a
// focused control, the first navigation step focuses firstSelected, or the first control in the
// scene; firstSelected also takes the focus when the event system starts.
//
//   auto& events = engine.CreateObject("EventSystem").AddComponent<cny::widgets::EventSystem>();
//   events.firstSelected = &playButton;
//   events.SetSelected(&answerButtons[0]);   // or nullptr to clear the focus
#include <functional>
#include <optional>

#include "platform/component.h"
#include "platform/widgets/selectable.h"

namespace cny {
class Engine;
}

namespace cny::widgets {

class EventSystem final : public Component {
public:
    // The active event system of the scene, none when there is none.
    static EventSystem* Current(const Engine& engine);

    Selectable* firstSelected = nullptr;
    // Seconds a held direction waits before repeating, and between repeats (real time, so that
    // menus still work while the game is paused).
    double repeatDelay = 0.5;
    double repeatInterval = 0.1;
    // Set by a scene whose play takes the direction and submit keys at times (a word board played
    // by keys): while it returns true, the keys move no focus and press no control.
    std::function<bool()> keysTaken;

    Selectable* CurrentSelected() const { return selected_; }
    void SetSelected(Selectable* control);
    // The control the pointer would press at a screen point, none when a plain graphic or nothing
    // is there.
    Selectable* ControlAt(glm::vec2 screenPoint) const;
    // Whether the pointer would press the control at its centre: a screen drawn over it (a pause
    // screen, an end screen) keeps the keys from reaching it as well as the pointer.
    bool Uncovered(const Selectable& control) const;
    // The press in progress ends without a click when the pointer lifts: holding it showed
    // something instead (a cut text read whole).
    void CancelPress();

    // A control being hidden lets go of the focus, the press and the hover; one being destroyed
    // also stops being firstSelected.
    void Forget(const Selectable& control);
    void ForgetForGood(const Selectable& control);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Pointer {
        bool down = false;
        bool held = false;
        bool up = false;
        bool canceled = false;
        bool hovers = false;  // a mouse, which can hover; fingers cannot
        glm::vec2 position{0.0f};
    };
    Pointer ReadPointer() const;
    void HandlePointer(const Pointer& pointer);
    void HandleHover(const Pointer& pointer);
    void HandleNavigation();
    void HandleSubmit();
    std::optional<MoveDirection> NavigationStep();
    Selectable* NearestInDirection(const Selectable& from, MoveDirection direction) const;
    Selectable* FirstNavigable() const;

    Selectable* selected_ = nullptr;
    Selectable* pressed_ = nullptr;
    Selectable* hovered_ = nullptr;
    std::optional<MoveDirection> heldDirection_;
    double nextRepeatAt_ = 0.0;
};

}  // namespace cny::widgets
