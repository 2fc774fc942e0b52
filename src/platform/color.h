#pragma once
// Colours as four floats in [0, 1], and the one interface through which animation and tweens
// recolour anything that has a tint (UI images and labels, world sprites and texts).
#include <algorithm>

namespace cny {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    // From 0xRRGGBB and an alpha, as designers write colours.
    static constexpr Color FromHex(unsigned rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Component-wise product: a tint applied on top of another.
    constexpr Color operator*(const Color& other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// Moves from `from` towards `to` by `t`, clamped to [0, 1].
constexpr Color Lerp(const Color& from, const Color& to, float t) {
    const float f = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f,
            from.b + (to.b - from.b) * f, from.a + (to.a - from.a) * f};
}

class Colored {
public:
    virtual ~Colored() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};

}  // namespace cny
