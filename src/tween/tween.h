#pragma once
// Value animation on wall-clock milliseconds: a tween attached to a scene object drives one
// property of it (position, scale, a rotation about a pivot, that pivot, or a colour) from a start
// to an end value, eased, looping or not, and calls back at the end of each run. The game's time
// scale does not slow it.
//
//   Tween::PositionX(panel.transform(), Tween::TweenStyle::EaseOut, 1080, 0, 500)
//       .SetUseRectTransform(true);
//   Tween::PositionY(tile.transform(), Tween::TweenStyle::EaseOut, y0, y1, 300)
//       .SetFinishCallback([](cny::GameObject& tile, const BundleObjects&) { /* landed */ });
//
// An object carries at most one live tween per type: asking again for a type that is running
// re-targets the running tween, which keeps its time window and its callback.
#include <any>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace cny::widgets {
class Image;
class Label;
class WorldRenderer;
}  // namespace cny::widgets

// Values a caller hands to SetFinishCallback and gets back in its callback.
using BundleObjects = std::vector<std::any>;

// Called with the object the tween is attached to and the values given to SetFinishCallback.
using OnTweenFinished =
    std::function<void(cny::GameObject& tweenedObject, const BundleObjects& bundleObjects)>;

class Tween final : public cny::Component {
public:
    enum class TweenType : std::int32_t {
        PositionX = 0,
        PositionY = 1,
        PositionZ = 2,
        ScaleX = 3,
        ScaleY = 4,
        ScaleZ = 5,
        Rotation = 6,
        RotationPoint = 7,
        ColourImage = 8,
        ColourText = 9,
        ColourMaterial = 10,
    };
    enum class TweenStyle : std::int32_t { Linear = 0, EaseIn = 1, EaseOut = 2 };
    enum class LoopType : std::int32_t { None = 0, Reset = 1, Reverse = 2 };

    // Creators: each finds or adds the tween of its type on the object and returns it.
    // Durations are in milliseconds.
    static Tween& PositionX(cny::Transform& transform, TweenStyle tweenStyle, float fromValue,
                            float toValue, float duration, bool transformLocal = false,
                            LoopType loopType = LoopType::None);
    static Tween& PositionY(cny::Transform& transform, TweenStyle tweenStyle, float fromValue,
                            float toValue, float duration, bool transformLocal = false,
                            LoopType loopType = LoopType::None);
    static Tween& PositionZ(cny::Transform& transform, TweenStyle tweenStyle, float fromValue,
                            float toValue, float duration, bool transformLocal = false,
                            LoopType loopType = LoopType::None);
    static Tween& ScaleX(cny::Transform& transform, TweenStyle tweenStyle, float fromValue,
                         float toValue, float duration, LoopType loopType = LoopType::None);
    static Tween& ScaleY(cny::Transform& transform, TweenStyle tweenStyle, float fromValue,
                         float toValue, float duration, LoopType loopType = LoopType::None);
    static Tween& ScaleZ(cny::Transform& transform, TweenStyle tweenStyle, float fromValue,
                         float toValue, float duration, LoopType loopType = LoopType::None);
    // Turns the object by `angle` degrees about a fixed world point and a world axis.
    static Tween& RotateAround(cny::Transform& transform, TweenStyle tweenStyle,
                               const glm::vec3& point, const glm::vec3& axis, float angle,
                               float duration, LoopType loopType = LoopType::None);
    // The same about another object's current world position; that object must outlive the
    // tween.
    static Tween& RotateAround(cny::Transform& transform, TweenStyle tweenStyle,
                               cny::Transform& point, const glm::vec3& axis, float angle,
                               float duration, LoopType loopType = LoopType::None);
    static Tween& Colour(cny::widgets::Image& image, TweenStyle tweenStyle,
                         const cny::Color& fromValue, const cny::Color& toValue, float duration,
                         LoopType loopType = LoopType::None);
    static Tween& Colour(cny::widgets::Label& label, TweenStyle tweenStyle,
                         const cny::Color& fromValue, const cny::Color& toValue, float duration,
                         LoopType loopType = LoopType::None);
    static Tween& Colour(cny::widgets::WorldRenderer& renderer, TweenStyle tweenStyle,
                         const cny::Color& fromValue, const cny::Color& toValue, float duration,
                         LoopType loopType = LoopType::None);

    // The live tween of that type on the object, or none.
    static Tween* GetTween(cny::GameObject* object, TweenType tweenType);
    // Stops the live tween of that type, if any, without applying its end value or calling back.
    static void RemoveTween(cny::GameObject* object, TweenType tweenType);

    template <typename... Values>
    Tween& SetFinishCallback(OnTweenFinished callback, Values&&... values) {
        return StoreFinishCallback(std::move(callback),
                                   BundleObjects{std::any(std::forward<Values>(values))...});
    }
    Tween& SetUseRectTransform(bool useRectTransform);
    // Called on a Rotation tween: moves its pivot from one point to another over time. Returns the
    // object's RotationPoint tween, or none when this tween is not a rotation.
    Tween* TweenRotationPoint(TweenStyle tweenStyle, const glm::vec3& fromPoint,
                              const glm::vec3& toPoint, float duration,
                              LoopType loopType = LoopType::None);
    // Stops this tween; it does no further work after the current frame.
    void DestroyTween();

    glm::vec3 Point() const { return point; }
    void SetPoint(const glm::vec3& value) { point = value; }

    TweenType tweenType = TweenType::PositionX;
    TweenStyle tweenStyle = TweenStyle::Linear;
    float duration = 0.0f;
    double startTime = 0.0;
    double endTime = 0.0;
    LoopType loopType = LoopType::None;
    bool useRectTransform = false;
    OnTweenFinished finishCallback;
    bool isDestroyed = false;
    BundleObjects bundleObjects;
    float fromValue = 0.0f;
    float toValue = 0.0f;
    bool useLocal = false;
    glm::vec3 point{0.0f};
    cny::Transform* pointT = nullptr;
    glm::vec3 axis{0.0f};
    float angleSoFar = 0.0f;
    glm::vec3 fromPoint{0.0f};
    glm::vec3 toPoint{0.0f};
    cny::Color fromColour = cny::Color::Clear();
    cny::Color toColour = cny::Color::Clear();

protected:
    void Start() override;
    void Update() override;

private:
    static Tween& CreateTween(cny::GameObject& object, TweenType type, TweenStyle style,
                              float fromValue, float toValue, float duration, bool transformLocal,
                              LoopType loopType);
    static Tween& CreateRotationTween(cny::GameObject& object, TweenType type, TweenStyle style,
                                      const glm::vec3& point, const glm::vec3& axis, float angle,
                                      float duration, LoopType loopType);
    static Tween& CreateRotationTween(cny::GameObject& object, TweenType type, TweenStyle style,
                                      cny::Transform& point, const glm::vec3& axis, float angle,
                                      float duration, LoopType loopType);
    static Tween& CreateColourTween(cny::GameObject& object, TweenType type, TweenStyle style,
                                    const cny::Color& fromValue, const cny::Color& toValue,
                                    float duration, LoopType loopType);
    // The live tween of the type, else a tween stopped in an earlier frame made fresh again (so
    // objects that are tweened over and over do not pile up stopped tweens), else a new one.
    static Tween& FindOrAddTween(cny::GameObject& object, TweenType type);
    void SetCommonFields(TweenType type, TweenStyle style, float duration, LoopType loopType);
    void SetTurn(const glm::vec3& axis, float angle);
    void MakeFresh();
    Tween& StoreFinishCallback(OnTweenFinished callback, BundleObjects bundle);

    void SetTimes(double now);
    float GetLerpT(double now) const;
    void Animate(float t);
    void EndRun(double now);
    void SetToValue();
    void Reset();
    // Shows one end of the run: the value, pivot or colour that the tween's type moves.
    void ApplyEndpoint(float value, const glm::vec3& point, const cny::Color& colour);
    void Reverse();

    void ApplyValue(float value);
    void ApplyPosition(int component, float value);
    void ApplyColour(const cny::Color& colour);
    void ApplyPivot(const glm::vec3& pivot);
    void TurnBy(float degrees);
    void TurnTo(float angle);

    // A reused tween starts its window on its first update after the frame it was reused in, as
    // a new component's Start would.
    bool windowPending_ = false;
    std::int64_t madeFreshInFrame_ = 0;
    std::int64_t destroyedInFrame_ = 0;
};
