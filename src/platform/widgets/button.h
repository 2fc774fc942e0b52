#pragma once
// A control that runs its click handlers when the player presses and releases on it, or submits
// it while it has the focus. While not interactable it looks dimmed and ignores both.
//
//   GameObject& object = engine.CreateObject("PlayButton", &canvasObject);
//   object.AddComponent<cny::widgets::Image>().picture = "Images/button";
//   auto& button = object.AddComponent<cny::widgets::Button>();
//   button.onClick.AddListener([&] { engine.LoadScene("CS_Game1"); });
#include "platform/widgets/event.h"
#include "platform/widgets/selectable.h"

namespace cny::widgets {

class Button final : public Selectable {
public:
    Event<> onClick;

protected:
    void OnClick() override { onClick.Invoke(); }
    void OnSubmit() override { onClick.Invoke(); }
};

}  // namespace cny::widgets
