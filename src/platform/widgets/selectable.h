#pragma once
// The base of controls the player can press or focus (buttons, sliders). A control is
// interactable or not; its look follows its state by tinting its target graphic: normal,
// highlighted (the mouse is over it), pressed, selected (it has the focus) or disabled (dimmed).
// The event system moves the focus between controls and tells them about the pointer.
//
//   auto& control = object.AddComponent<cny::widgets::Button>();   // a Selectable
//   control.colors.selected = cny::Color::FromHex(0xFFE082);
//   control.SetInteractable(false);                          // dimmed, ignores the player
//   control.Select();                                        // takes the focus
#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/component.h"

namespace cny::widgets {

class Graphic;
class EventSystem;
class RectTransform;

struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    // Strong enough to see which control keyboard and gamepad players are on.
    Color selected{1.0f, 0.87f, 0.45f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class MoveDirection { Left, Right, Up, Down };

class Selectable : public Component {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    // Tinted to show the state; the first graphic on the object when not set.
    Graphic* targetGraphic = nullptr;
    ColorBlock colors;
    // Reachable by keyboard and gamepad navigation.
    bool navigable = true;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, active and enabled.
    bool IsInteractable() const;

    State CurrentState() const;
    bool IsSelected() const { return selected_; }
    // Takes the focus in the scene's event system.
    void Select();

    RectTransform& rectTransform() const { return *rect_; }

protected:
    void OnAttached() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Picks up changed colours or a new target graphic.
    void LateUpdate() override;

    // --- what the event system tells the control
    virtual void OnPointerDown(glm::vec2 /*screenPoint*/) {}
    virtual void OnDrag(glm::vec2 /*screenPoint*/) {}
    // A press and a release on this control while it is interactable.
    virtual void OnClick() {}
    // Enter, Space or gamepad A while it has the focus.
    virtual void OnSubmit() {}
    // A navigation step while it has the focus; returns whether the control used it itself
    // (a slider moving its value), so the focus stays.
    virtual bool OnMove(MoveDirection /*direction*/) { return false; }

private:
    friend class EventSystem;
    void SetHovered(bool hovered);
    void SetPressed(bool pressed);
    void SetSelected(bool selected);
    void RefreshLook();
    Graphic* Target() const;

    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    bool selected_ = false;
    RectTransform* rect_ = nullptr;
};

}  // namespace cny::widgets
