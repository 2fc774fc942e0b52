/*
 * Draws the switch from what read returns and turns clicks into calls of write. shown_ holds the
 * state last drawn; Awake and clicks refresh it, and Update catches changes made elsewhere.
 */
#include "shell/setting_switch.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"

namespace {

// The parts_.knob's gap to the parts_.track's end.
constexpr float kKnobInset = 10;

}  // namespace

void SettingSwitch::Awake() {
    auto* button = gameObject().GetComponent<cny::widgets::Button>();
    if (button == nullptr || !parts_.read || !parts_.write) {
        cny::Log::Warning("SettingSwitch: \"{0}\" needs a button, read and write to switch.",
                          gameObject().name());
        // No click is connected then, but Update still follows read if that was given.
        return;
    }
    click_ = button->onClick.Connect([this] {
        parts_.write(!shown_);
        // Reads back rather than assuming the write took, so the switch and onChanged carry the
        // state that read reports.
        Show(parts_.read());
        onChanged.Invoke(shown_);
    });
    Show(parts_.read());
}

void SettingSwitch::Update() {
    if (parts_.read && parts_.read() != shown_) {
        Show(!shown_);
    }
}

void SettingSwitch::Show(bool on) {
    shown_ = on;
    if (parts_.track != nullptr) {
        parts_.track->SetColor(on ? parts_.trackOn : parts_.trackOff);
    }
    if (parts_.knob != nullptr) {
        // Anchors and pivot share one end, so the offset is the gap itself: on, the knob's right
        // edge stands 10 in from the right end; off, its left edge stands 10 in from the left.
        const glm::vec2 end{on ? 1.0f : 0.0f, 0.5f};
        parts_.knob->SetAnchors(end, end);
        parts_.knob->SetPivot(end);
        parts_.knob->SetAnchoredPosition({on ? -kKnobInset : kKnobInset, 0});
    }
    if (parts_.stateText != nullptr) {
        parts_.stateText->SetText(on ? parts_.onText : parts_.offText);
        parts_.stateText->SetColor(on ? parts_.textOn : parts_.textOff);
        parts_.stateText->horizontalAlign =
            on ? cny::widgets::HorizontalAlign::Left : cny::widgets::HorizontalAlign::Right;
    }
}
