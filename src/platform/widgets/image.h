#pragma once
// A picture (or a plain quad when no picture is named) filling its rectangle, tinted by its
// colour and its material colour. It can be drawn partly: a radial fill sweeps 360 degrees from
// an origin edge, clockwise unless told otherwise (a timer ring, a wheel slice); a horizontal fill
// covers a fraction of the width from the left or the right edge (a progress bar).
//
//   auto& ring = timer.AddComponent<cny::widgets::Image>();
//   ring.picture = "Images/timer_ring";
//   ring.fillMethod = cny::widgets::FillMethod::Radial360;
//   ring.fillOrigin = cny::widgets::RadialOrigin::Top;
//   ring.fillAmount = timeLeft / timeTotal;
//   ring.SetColor(cny::Color::FromHex(0xE53935));
#include <string>

#include "platform/widgets/graphic.h"

namespace cny::widgets {

class Image final : public Graphic {
public:
    Image() : Graphic(Color::White()) {}

    // A packaged picture's path without extension ("Images/lantern"); empty for a plain quad.
    std::string picture;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;  // drawn clamped to [0, 1]
    RadialOrigin fillOrigin = RadialOrigin::Top;
    bool fillClockwise = true;
    bool fillFromRight = false;
    // The material's colour, multiplied in as the shader would.
    Color materialColor = Color::White();
    bool preserveAspect = false;
    float cornerRadius = 0.0f;  // canvas units

    void AppendTo(DrawList& list, const std::optional<ScreenRect>& clip) const override;
};

}  // namespace cny::widgets
