#pragma once
// A value between a minimum and a maximum (whole numbers only, when asked) that the player sets
// by pressing on the slider's track and dragging, or with the arrow keys while it has the focus
// (a tenth of the range per step, or 1 for whole numbers). Pressing on the handle keeps the
// point under the finger where it is; pressing elsewhere on the track jumps the value there.
// The fill rectangle's anchors stretch from the start to the value and the handle's anchors sit
// at the value, so both are laid out by their anchors.
//
//   Slider "NumberOfPlayers"
//   ├── Fill Area / Fill          (fillRect)
//   └── HandleSlideArea / Handle  (handleRect; the track is the handle's parent)
//
//   auto& slider = sliderObject.AddComponent<cny::widgets::Slider>();
//   slider.fillRect = &fill;
//   slider.handleRect = &handle;
//   slider.SetRange(1, 4);
//   slider.SetWholeNumbers(true);
//   slider.onValueChanged.AddListener([&](float value) { controller.SetNumberOfPlayers(value); });
#include "platform/widgets/event.h"
#include "platform/widgets/selectable.h"

namespace cny::widgets {

class Slider final : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool wholeNumbers);

    float value() const { return value_; }
    // Clamped to the range and rounded when whole numbers are asked; handlers run on a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

protected:
    void Awake() override;
    void OnPointerDown(glm::vec2 screenPoint) override;
    void OnDrag(glm::vec2 screenPoint) override;
    bool OnMove(MoveDirection direction) override;

private:
    void Set(float value, bool notify);
    float Constrain(float value) const;
    void UpdateVisuals();
    int AxisIndex() const;
    bool Reversed() const;
    // The rectangle that pointer positions are measured against.
    const RectTransform& Track() const;
    // A screen point in the track's units, along the slider's axis, from the track's start.
    float AlongTrack(glm::vec2 screenPoint) const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    float grabOffset_ = 0.0f;
};

}  // namespace cny::widgets
