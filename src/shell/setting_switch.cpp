/*
 * Mirrors an outside setting through two callbacks: clicks go out through write, and the look
 * comes back through read. shown_ holds the state last painted, so Update repaints only on a
 * difference.
 */
#include "shell/setting_switch.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"

namespace {

// The knob's gap to the track's end.
constexpr float kKnobInset = 10;

}  // namespace

void SettingSwitch::Awake() {
    auto* button = gameObject().GetComponent<cny::widgets::Button>();
    if (button == nullptr || !read || !write) {
        cny::Log::Warning("SettingSwitch: \"{0}\" needs a button, read and write to switch.",
                          gameObject().name());
        return;
    }
    click_ = button->onClick.Connect([this] {
        write(!shown_);
        // Reads the setting back instead of assuming the write took, so the switch and onChanged
        // report what the setting really holds.
        Show(read());
        onChanged.Invoke(shown_);
    });
    Show(read());
}

void SettingSwitch::Update() {
    if (read && read() != shown_) {
        // With only two states, a difference means the opposite one, so read need not be called
        // again.
        Show(!shown_);
    }
}

void SettingSwitch::Show(bool on) {
    shown_ = on;
    if (track != nullptr) {
        track->SetColor(on ? trackOn : trackOff);
    }
    if (knob != nullptr) {
        // Anchors and pivot share one point, so the knob's own edge is measured from the track's
        // edge: x is -10 when on and 10 when off, whatever the knob's width.
        const glm::vec2 end{on ? 1.0f : 0.0f, 0.5f};
        knob->SetAnchors(end, end);
        knob->SetPivot(end);
        knob->SetAnchoredPosition({on ? -kKnobInset : kKnobInset, 0});
    }
    if (stateText != nullptr) {
        stateText->SetText(on ? onText : offText);
        stateText->SetColor(on ? textOn : textOff);
        stateText->horizontalAlign =
            on ? cny::widgets::HorizontalAlign::Left : cny::widgets::HorizontalAlign::Right;
    }
}
