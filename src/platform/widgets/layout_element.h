#pragma once
// Sizes an element asks of the layout group it sits in, overriding what its content (a label's
// text, a nested group) would ask. A value below 0 is not set. With ignoreLayout the parent's
// group leaves the element where it is and out of its measurements.
//
//   auto& slot = tile.AddComponent<cny::widgets::LayoutElement>();
//   slot.SetPreferredWidth(100);
//   slot.SetPreferredHeight(100);
//   gap.AddComponent<cny::widgets::LayoutElement>().SetFlexibleWidth(1);  // takes the spare room
#include "platform/component.h"

namespace cny::widgets {

class LayoutElement final : public Component {
public:
    float minWidth() const { return minWidth_; }
    float minHeight() const { return minHeight_; }
    float preferredWidth() const { return preferredWidth_; }
    float preferredHeight() const { return preferredHeight_; }
    float flexibleWidth() const { return flexibleWidth_; }
    float flexibleHeight() const { return flexibleHeight_; }
    bool ignoreLayout() const { return ignoreLayout_; }

    void SetMinWidth(float value) { Set(minWidth_, value); }
    void SetMinHeight(float value) { Set(minHeight_, value); }
    void SetPreferredWidth(float value) { Set(preferredWidth_, value); }
    void SetPreferredHeight(float value) { Set(preferredHeight_, value); }
    void SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
    void SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }
    void SetIgnoreLayout(bool ignore);

    // Whether a preferred width or height is set.
    bool HasPreferredSize() const { return preferredWidth_ >= 0.0f || preferredHeight_ >= 0.0f; }

protected:
    void OnAttached() override;

private:
    void Set(float& field, float value);

    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    bool ignoreLayout_ = false;
};

}  // namespace cny::widgets
