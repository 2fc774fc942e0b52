#pragma once
// Sizes its own element to what its content asks (a label's text, a layout group's children),
// on each axis separately; the anchors and pivot decide which way it grows.
//
//   auto& fit = container.AddComponent<cny::widgets::ContentSizeFitter>();
//   fit.SetVerticalFit(cny::widgets::ContentSizeFitter::FitMode::PreferredSize);  // height follows
#include "platform/component.h"
#include "platform/widgets/rect_transform.h"

namespace cny::widgets {

class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return fit_[0]; }
    FitMode verticalFit() const { return fit_[1]; }
    FitMode Fit(Axis axis) const { return fit_[static_cast<int>(axis)]; }
    void SetHorizontalFit(FitMode mode);
    void SetVerticalFit(FitMode mode);

protected:
    void OnAttached() override;

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace cny::widgets
