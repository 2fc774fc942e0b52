#pragma once
// An on/off switch for a setting that may also change elsewhere (the quiz's sound button, the
// F11 key): every frame it shows what `read` says, and a click on its button writes the other
// state. On, the track has its on colour and the knob stands at its right end; off, the off
// colour and the knob at the left; the state's word sits on the side the knob left.
//
//   switchObject.AddComponent<SettingSwitch>(SettingSwitch::Parts{   // beside a widgets::Button
//       .read = [&engine] { return IsOn(engine.prefs(), kMusic); },
//       .write = [&engine](bool on) { Choose(engine, kMusic, on); }, ...});
#include <functional>
#include <string>
#include <utility>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/widgets/event.h"

namespace cny::widgets {
class Image;
class Label;
class RectTransform;
}  // namespace cny::widgets

class SettingSwitch final : public cny::Component {
public:
    struct Parts {
        std::function<bool()> read = {};
        std::function<void(bool)> write = {};
        cny::widgets::Image* track = nullptr;
        cny::widgets::RectTransform* knob = nullptr;
        cny::widgets::Label* stateText = nullptr;
        std::string onText = {};
        std::string offText = {};
        cny::Color trackOn = {};
        cny::Color trackOff = {};
        cny::Color textOn = {};
        cny::Color textOff = {};
    };
    explicit SettingSwitch(Parts parts) : parts_(std::move(parts)) {}

    // Raised after each click's write, with the state written.
    cny::widgets::Event<bool> onChanged;

    // The state shown.
    bool IsOn() const { return shown_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Show(bool on);

    Parts parts_;
    bool shown_ = false;
    cny::widgets::ScopedConnection click_;
};
