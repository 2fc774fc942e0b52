/*
 * Keeps a number within a range and shows it by setting the anchors of the fill and the handle, so
 * both follow a resize of their parents. Values from code, pointer and navigation all pass through
 * Set(), which constrains, redraws and then notifies. A press stores where the handle was gripped,
 * and each drag turns the screen point, less that grip, into a fraction of the track.
 */
#include "platform/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/widgets/rect_transform.h"

namespace cny::widgets {

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    // A value outside the new range is pulled in and reported: 8 in a range of 0 to 5 becomes 5.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    Set(value_, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    return maxValue_ == minValue_ ? 0.0f : (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.0f, 1.0f));
}

float Slider::Constrain(float value) const {
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    const float clamped = std::clamp(value, low, high);
    // Rounding can step outside the range, hence the second clamp: in 0.5 to 2.7, a value of 2.7
    // rounds to 3 and is brought back to 2.
    return wholeNumbers_ ? std::clamp(std::nearbyint(clamped), std::ceil(low), std::floor(high))
                         : clamped;
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrain(value);
    const bool changed = constrained != value_;
    value_ = constrained;
    UpdateVisuals();
    // Comes last, so that listeners find the new value and visuals in place.
    if (changed && notify) {
        onValueChanged.Invoke(value_);
    }
}

int Slider::AxisIndex() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int axis = AxisIndex();
    const float shown = normalizedValue();
    // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
    if (fillRect) {
        glm::vec2 low(0.0f);
        glm::vec2 high(1.0f);
        (Reversed() ? low[axis] : high[axis]) = Reversed() ? 1.0f - shown : shown;
        fillRect->SetAnchors(low, high);
    }
    if (handleRect) {
        glm::vec2 low = handleRect->AnchorMin();
        glm::vec2 high = handleRect->AnchorMax();
        low[axis] = high[axis] = Reversed() ? 1.0f - shown : shown;
        handleRect->SetAnchors(low, high);
    }
}

const RectTransform& Slider::Track() const {
    for (const RectTransform* part : {handleRect, fillRect}) {
        if (part == nullptr) {
            continue;
        }
        if (const GameObject* parent = part->gameObject().Parent()) {
            if (const RectTransform* track = parent->GetComponent<RectTransform>()) {
                return *track;
            }
        }
    }
    return rectTransform();
}

float Slider::AlongTrack(glm::vec2 screenPoint) const {
    const RectTransform& track = Track();
    track.SyncTransform();
    const glm::vec4 local =
        track.transform().WorldToLocalMatrix() * glm::vec4(screenPoint, 0.0f, 1.0f);
    // Measured from the track's low end, not its pivot: on a track 200 long with pivot 0.5, local
    // -40 gives 60.
    return local[AxisIndex()] - track.GetRect().min[AxisIndex()];
}

void Slider::OnPointerDown(glm::vec2 screenPoint) {
    grabOffset_ = 0.0f;
    // Keeps the handle from jumping to the pointer: with its anchor at 100 along the track and a
    // press at 106, the offset of 6 is taken off again in each drag.
    if (handleRect && handleRect->ContainsWorldPoint(screenPoint)) {
        const float length = Track().Size()[AxisIndex()];
        const float shown = Reversed() ? 1.0f - normalizedValue() : normalizedValue();
        grabOffset_ = AlongTrack(screenPoint) - shown * length;
    }
    OnDrag(screenPoint);
}

void Slider::OnDrag(glm::vec2 screenPoint) {
    const float length = Track().Size()[AxisIndex()];
    if (length <= 0.0f) {
        return;
    }
    const float fraction = std::clamp((AlongTrack(screenPoint) - grabOffset_) / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - fraction : fraction);
}

bool Slider::OnMove(MoveDirection move) {
    const bool horizontalMove = move == MoveDirection::Left || move == MoveDirection::Right;
    if (horizontalMove != (AxisIndex() == 0)) {
        return false;
    }
    const float step = wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) * 0.1f;
    const bool forward = move == MoveDirection::Right || move == MoveDirection::Up;
    // A reversed slider flips the sign, so Left adds the step on RightToLeft. At the end of the
    // range the move still counts as used and the focus stays.
    SetValue(value_ + (forward != Reversed() ? step : -step));
    return true;
}

}  // namespace cny::widgets
