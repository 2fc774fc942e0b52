#pragma once
// Small steps that the scene builders share: UI elements, their rectangles and sizes, labels.
#include <string>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/widgets/draw_list.h"

namespace cny {
class Engine;
class GameObject;
}  // namespace cny
namespace cny::widgets {
class Image;
class Label;
}  // namespace cny::widgets

namespace cny::app {

// The app's festive palette: lacquer reds, gold and cream.
inline constexpr Color kBackground = Color::FromHex(0x7A1212);
inline constexpr Color kPanel = Color::FromHex(0x9E1B1B);
inline constexpr Color kDeep = Color::FromHex(0x5A0E0E);
inline constexpr Color kGold = Color::FromHex(0xFFD54F);
inline constexpr Color kCream = Color::FromHex(0xFFF3E0);
inline constexpr Color kInk = Color::FromHex(0x8E1B1B);

// The least a control measures each way on the 1080 x 1920 canvas: 44 CSS pixels on a 360 x 640
// phone, which shows the canvas at a third, are 132 units; a little over, for rounding.
inline constexpr float kFingertip = 136;

// Left free at the bottom of the 1080 x 1920 canvas for the banner advert.
inline constexpr float kBannerReserve = 180;

// Configuration: the ad unit the bottom banner is served from, the same in every scene.
inline constexpr const char* kBannerAdUnitId = "cnyplay-banner";

// A new object under `parent` with a UI rectangle.
GameObject& Element(Engine& engine, std::string name, GameObject& parent);
// The element fills its parent, `inset` in from every edge.
void Stretch(GameObject& object, float inset = 0);
// A fixed-size element at `position` from an anchor point of its parent, placed by `pivot`.
void Pin(GameObject& object, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, glm::vec2 size);
// A fixed-size element whose top edge is `top` below its parent's top, centred across plus
// `offsetX`.
void PinFromTop(GameObject& object, float top, glm::vec2 size, float offsetX = 0);
// The size a layout group gives the element; a width of 0 or less leaves the width to the group.
void Prefer(GameObject& object, float width, float height);
// A plain or pictured image on the element, with rounded corners when `cornerRadius` > 0.
widgets::Image& AddImage(GameObject& object, Color color, float cornerRadius = 0,
                         std::string picture = "");
widgets::Label& AddLabel(GameObject& object, std::string text, float size, Color color,
                         widgets::HorizontalAlign align = widgets::HorizontalAlign::Center);
// Keeps the label on one line, shrinking it down to `smallestSize` where a text (a longer
// language's) would not fit its box at its own size.
void FitOnOneLine(widgets::Label& label, float smallestSize);

// Four bars of `thickness` along the inside of `object`'s edges: a ring that leaves what is under
// it to be seen.
void FocusRingBars(Engine& engine, GameObject& object, float thickness, Color color);

// The ring round the focused control, the same on every screen, over everything.
void AddFocusRing(Engine& engine);
// A label on its own element, placed from the parent's top.
widgets::Label& Caption(Engine& engine, GameObject& parent, std::string name, std::string text,
                        float top, glm::vec2 size, float fontSize, Color color);
// The menus' gold frame just inside the screen's edge, above the banner's reserve.
void AddFrame(Engine& engine, GameObject& canvas);
// A round control's look on `object` (sized by the caller): a gold rim, a red face and a white
// glyph from `picture`. Returns the glyph's object; only the rim catches the pointer.
GameObject& RoundIconFace(Engine& engine, GameObject& object, std::string picture);
// A label on a child that fills `parent`, named as the quiz finds a part's label.
widgets::Label& TextChild(Engine& engine, GameObject& parent, std::string text, float size,
                          Color color);

}  // namespace cny::app
