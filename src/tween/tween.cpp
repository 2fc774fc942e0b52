/*
 * Runs value animations as components on scene objects. A static creator picks a live, reusable or
 * new Tween and fills in its type, style, ends and duration; Start or the first suitable Update
 * then opens the time window. Each later Update turns the clock into eased progress and applies it
 * through the branch for the tween's type, until EndRun applies an end value, stops or loops the
 * tween, and calls back. Stopped tweens stay attached but disabled so they can be reused. A
 * RotationPoint tween draws nothing itself: it moves the pivot of the Rotation tween on the same
 * object.
 */
#include "tween/tween.h"

#include <algorithm>

#include "common/system_time.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/world_renderer.h"

namespace {

// Progress falls below 0 if the wall clock is set back during a run; clamping holds the value at
// its start instead of running past it.
float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

float Interpolate(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

glm::vec3 Interpolate(const glm::vec3& from, const glm::vec3& to, float t) {
    return from + (to - from) * Clamp01(t);
}

std::int64_t CurrentFrame(const cny::Component& component) {
    return component.engine().time().frameCount;
}

}  // namespace

// ---- creators

Tween& Tween::PositionX(cny::Transform& transform, TweenStyle tweenStyle, float fromValue,
                        float toValue, float duration, bool transformLocal, LoopType loopType) {
    return CreateTween(transform.gameObject(), TweenType::PositionX, tweenStyle, fromValue, toValue,
                       duration, transformLocal, loopType);
}

Tween& Tween::PositionY(cny::Transform& transform, TweenStyle tweenStyle, float fromValue,
                        float toValue, float duration, bool transformLocal, LoopType loopType) {
    return CreateTween(transform.gameObject(), TweenType::PositionY, tweenStyle, fromValue, toValue,
                       duration, transformLocal, loopType);
}

Tween& Tween::PositionZ(cny::Transform& transform, TweenStyle tweenStyle, float fromValue,
                        float toValue, float duration, bool transformLocal, LoopType loopType) {
    return CreateTween(transform.gameObject(), TweenType::PositionZ, tweenStyle, fromValue, toValue,
                       duration, transformLocal, loopType);
}

Tween& Tween::ScaleX(cny::Transform& transform, TweenStyle tweenStyle, float fromValue,
                     float toValue, float duration, LoopType loopType) {
    // The true only fills the transformLocal parameter: ApplyValue writes scales to localScale
    // without looking at useLocal.
    return CreateTween(transform.gameObject(), TweenType::ScaleX, tweenStyle, fromValue, toValue,
                       duration, true, loopType);
}

Tween& Tween::ScaleY(cny::Transform& transform, TweenStyle tweenStyle, float fromValue,
                     float toValue, float duration, LoopType loopType) {
    return CreateTween(transform.gameObject(), TweenType::ScaleY, tweenStyle, fromValue, toValue,
                       duration, true, loopType);
}

Tween& Tween::ScaleZ(cny::Transform& transform, TweenStyle tweenStyle, float fromValue,
                     float toValue, float duration, LoopType loopType) {
    return CreateTween(transform.gameObject(), TweenType::ScaleZ, tweenStyle, fromValue, toValue,
                       duration, true, loopType);
}

Tween& Tween::RotateAround(cny::Transform& transform, TweenStyle tweenStyle, const glm::vec3& point,
                           const glm::vec3& axis, float angle, float duration, LoopType loopType) {
    return CreateRotationTween(transform.gameObject(), TweenType::Rotation, tweenStyle, point, axis,
                               angle, duration, loopType);
}

Tween& Tween::RotateAround(cny::Transform& transform, TweenStyle tweenStyle, cny::Transform& point,
                           const glm::vec3& axis, float angle, float duration, LoopType loopType) {
    // Here point is a Transform, so overload resolution picks the builder that keeps a pointer to
    // it and follows it.
    return CreateRotationTween(transform.gameObject(), TweenType::Rotation, tweenStyle, point, axis,
                               angle, duration, loopType);
}

Tween& Tween::Colour(cny::widgets::Image& image, TweenStyle tweenStyle, const cny::Color& fromValue,
                     const cny::Color& toValue, float duration, LoopType loopType) {
    // Only the object is passed on. ApplyColour looks the image up again at each step, by the
    // tween's type.
    return CreateColourTween(image.gameObject(), TweenType::ColourImage, tweenStyle, fromValue,
                             toValue, duration, loopType);
}

Tween& Tween::Colour(cny::widgets::Label& label, TweenStyle tweenStyle, const cny::Color& fromValue,
                     const cny::Color& toValue, float duration, LoopType loopType) {
    return CreateColourTween(label.gameObject(), TweenType::ColourText, tweenStyle, fromValue,
                             toValue, duration, loopType);
}

Tween& Tween::Colour(cny::widgets::WorldRenderer& renderer, TweenStyle tweenStyle,
                     const cny::Color& fromValue, const cny::Color& toValue, float duration,
                     LoopType loopType) {
    return CreateColourTween(renderer.gameObject(), TweenType::ColourMaterial, tweenStyle,
                             fromValue, toValue, duration, loopType);
}

// ---- builders

Tween& Tween::CreateTween(cny::GameObject& object, TweenType type, TweenStyle style,
                          float fromValue, float toValue, float duration, bool transformLocal,
                          LoopType loopType) {
    Tween& tween = FindOrAddTween(object, type);
    tween.SetCommonFields(type, style, duration, loopType);
    tween.fromValue = fromValue;
    tween.toValue = toValue;
    tween.useLocal = transformLocal;
    return tween;
}

Tween& Tween::CreateRotationTween(cny::GameObject& object, TweenType type, TweenStyle style,
                                  const glm::vec3& point, const glm::vec3& axis, float angle,
                                  float duration, LoopType loopType) {
    Tween& tween = FindOrAddTween(object, type);
    tween.SetCommonFields(type, style, duration, loopType);
    tween.SetTurn(axis, angle);
    tween.point = point;
    // TurnBy prefers pointT to point, so a live tween that was following an object must drop it
    // here, or the fixed point would be ignored.
    tween.pointT = nullptr;
    return tween;
}

Tween& Tween::CreateRotationTween(cny::GameObject& object, TweenType type, TweenStyle style,
                                  cny::Transform& point, const glm::vec3& axis, float angle,
                                  float duration, LoopType loopType) {
    Tween& tween = FindOrAddTween(object, type);
    tween.SetCommonFields(type, style, duration, loopType);
    tween.SetTurn(axis, angle);
    // The old point may stay as it is, since it is not used while pointT is set.
    tween.pointT = &point;
    return tween;
}

Tween& Tween::CreateColourTween(cny::GameObject& object, TweenType type, TweenStyle style,
                                const cny::Color& fromValue, const cny::Color& toValue,
                                float duration, LoopType loopType) {
    Tween& tween = FindOrAddTween(object, type);
    tween.SetCommonFields(type, style, duration, loopType);
    tween.fromColour = fromValue;
    tween.toColour = toValue;
    return tween;
}

Tween& Tween::FindOrAddTween(cny::GameObject& object, TweenType type) {
    if (Tween* live = GetTween(&object, type)) {
        return *live;
    }
    for (Tween* stopped : object.GetComponents<Tween>()) {
        // A tween stopped in this very frame is not reused. EndRun stops a finished tween before
        // calling back, so a callback that starts the same type gets a different component and
        // cannot reset the one whose EndRun is still running.
        if (stopped->isDestroyed && stopped->destroyedInFrame_ < CurrentFrame(*stopped)) {
            stopped->MakeFresh();
            return *stopped;
        }
    }
    return object.AddComponent<Tween>();
}

// Leaves the time window, callback and useRectTransform alone, which is what lets a live tween
// keep them when re-targeted. A 500 ms run re-targeted at 200 ms with a duration of 1000 still
// ends at 500 ms; the new duration counts from the next SetTimes, such as the next loop.
void Tween::SetCommonFields(TweenType type, TweenStyle style, float duration, LoopType loopType) {
    tweenType = type;
    tweenStyle = style;
    this->duration = duration;
    this->loopType = loopType;
}

void Tween::SetTurn(const glm::vec3& axis, float angle) {
    this->axis = axis;
    fromValue = 0.0f;
    toValue = angle;
    // Makes the object's present pose the zero of the new turn. A rotation caught at 30 degrees
    // and given 90 about the same axis ends 120 degrees from where it first began.
    angleSoFar = 0.0f;
}

// Must put back each setting a former use could have left, above all the callback, loop type and
// pivot pointer. A new field on Tween needs a line here too, or its value leaks into the next
// animation.
void Tween::MakeFresh() {
    tweenType = TweenType::PositionX;
    tweenStyle = TweenStyle::Linear;
    duration = 0.0f;
    startTime = 0.0;
    endTime = 0.0;
    loopType = LoopType::None;
    useRectTransform = false;
    finishCallback = nullptr;
    isDestroyed = false;
    bundleObjects.clear();
    fromValue = 0.0f;
    toValue = 0.0f;
    useLocal = false;
    point = glm::vec3(0.0f);
    pointT = nullptr;
    axis = glm::vec3(0.0f);
    angleSoFar = 0.0f;
    fromPoint = glm::vec3(0.0f);
    toPoint = glm::vec3(0.0f);
    fromColour = cny::Color::Clear();
    toColour = cny::Color::Clear();
    // Makes Update open the time window, in the place of Start.
    windowPending_ = true;
    madeFreshInFrame_ = CurrentFrame(*this);
    // Undoes the disabling in DestroyTween so that updates resume.
    SetEnabled(true);
}

// ---- other operations

Tween* Tween::GetTween(cny::GameObject* object, TweenType tweenType) {
    if (object == nullptr) {
        return nullptr;
    }
    // Stopped tweens are passed over: they stay attached, waiting to be reused.
    for (Tween* tween : object->GetComponents<Tween>()) {
        if (tween->tweenType == tweenType && !tween->isDestroyed) {
            return tween;
        }
    }
    return nullptr;
}

void Tween::RemoveTween(cny::GameObject* object, TweenType tweenType) {
    if (Tween* tween = GetTween(object, tweenType)) {
        tween->DestroyTween();
    }
}

// The non-template half of SetFinishCallback. Callback and bundle are replaced together, so a
// callback is not handed values meant for an earlier one.
Tween& Tween::StoreFinishCallback(OnTweenFinished callback, BundleObjects bundle) {
    finishCallback = std::move(callback);
    bundleObjects = std::move(bundle);
    return *this;
}

Tween& Tween::SetUseRectTransform(bool useRectTransform) {
    this->useRectTransform = useRectTransform;
    return *this;
}

Tween* Tween::TweenRotationPoint(TweenStyle tweenStyle, const glm::vec3& fromPoint,
                                 const glm::vec3& toPoint, float duration, LoopType loopType) {
    if (tweenType != TweenType::Rotation) {
        cny::Log::Warning(
            "Cannot set a TweenType.RotationPoint on a Tween that is not a TweenType.Rotation.");
        return nullptr;
    }
    // The pivot moves in a separate tween with its own window, style and loop. Calls chained on
    // the returned pointer therefore configure the pivot tween, not this rotation. A rotation that
    // follows a pointT does not use the moved point.
    Tween& pivotTween = FindOrAddTween(gameObject(), TweenType::RotationPoint);
    pivotTween.SetCommonFields(TweenType::RotationPoint, tweenStyle, duration, loopType);
    pivotTween.fromPoint = fromPoint;
    pivotTween.toPoint = toPoint;
    return &pivotTween;
}

void Tween::DestroyTween() {
    // Keeps the frame of the first stop when called again, for instance by EndRun after ApplyPivot
    // has already stopped the tween.
    if (isDestroyed) {
        return;
    }
    // GetTween and Update both test this flag, so the tween counts as gone at once, while the
    // component itself stays on the object.
    isDestroyed = true;
    destroyedInFrame_ = CurrentFrame(*this);
    SetEnabled(false);
}

// ---- per frame

void Tween::Start() {
    // The window opens here rather than in the creator, so time spent between creating the tween
    // and its start is not taken from the animation.
    SetTimes(Utilities::SystemTimeInMilliseconds());
    windowPending_ = false;
}

void Tween::Update() {
    if (isDestroyed) {
        return;
    }
    const double now = Utilities::SystemTimeInMilliseconds();
    if (windowPending_) {
        // Whether this component still updates in the frame it was reused depends on update order.
        // Waiting makes both cases alike: reused in frame 10, it opens its window in frame 11 and
        // shows the start value then.
        if (madeFreshInFrame_ == CurrentFrame(*this)) {
            return;
        }
        SetTimes(now);
        windowPending_ = false;
    }
    // Tested before GetLerpT because a duration of 0 gives an empty window, which would make it
    // divide by zero; such a tween goes straight to its end value.
    if (now >= endTime) {
        EndRun(now);
        return;
    }
    Animate(GetLerpT(now));
}

void Tween::SetTimes(double now) {
    startTime = now;
    endTime = now + duration;
}

// Progress runs over the window rather than the latest duration: a re-targeted tween keeps its
// window, and would otherwise jump to its end value when the window closes.
float Tween::GetLerpT(double now) const {
    // Subtracts in double before narrowing: above 16,777,216 a float can no longer tell
    // neighbouring milliseconds apart. Halfway through a run p is 0.5, which gives 0.125 for
    // EaseIn, 0.875 for EaseOut and 0.5 for Linear.
    const float p = static_cast<float>(now - startTime) / static_cast<float>(endTime - startTime);
    switch (tweenStyle) {
        case TweenStyle::EaseIn:
            return p * p * p;
        case TweenStyle::EaseOut: {
            const float q = 1.0f - p;
            return 1.0f - q * q * q;
        }
        case TweenStyle::Linear:
        default:
            return p;
    }
}

void Tween::Animate(float t) {
    switch (tweenType) {
        case TweenType::Rotation:
            TurnTo(Interpolate(fromValue, toValue, t));
            break;
        case TweenType::RotationPoint:
            ApplyPivot(Interpolate(fromPoint, toPoint, t));
            break;
        case TweenType::ColourImage:
        case TweenType::ColourText:
        case TweenType::ColourMaterial:
            ApplyColour(cny::Lerp(fromColour, toColour, t));
            break;
        // The position and scale types share this branch, as each moves a single float.
        default:
            ApplyValue(Interpolate(fromValue, toValue, t));
            break;
    }
}

void Tween::EndRun(double now) {
    switch (loopType) {
        case LoopType::None:
            // The last Animate usually falls short of the end, so the exact end value is applied
            // before the tween stops.
            SetToValue();
            DestroyTween();
            break;
        case LoopType::Reset:
            // The next window opens at the current time, not at the old endTime, so lateness is
            // not made up: a 500 ms loop that ends at 512 next ends at 1012 or later.
            SetTimes(now);
            Reset();
            break;
        case LoopType::Reverse:
            SetTimes(now);
            // Must come before Reverse, which swaps the ends. A run from 0 to 100 shows 100 and
            // then becomes 100 to 0; swapped first, it would jump back to 0.
            SetToValue();
            Reverse();
            break;
    }
    // Runs last, once the tween has stopped or its next run is set up, so the callback may
    // re-target or remove it. Looping tweens call back after each run.
    if (finishCallback) {
        // Copies: the callback may set a new callback and bundle on this very tween.
        const OnTweenFinished callback = finishCallback;
        const BundleObjects bundle = bundleObjects;
        callback(gameObject(), bundle);
    }
}

void Tween::SetToValue() {
    ApplyEndpoint(toValue, toPoint, toColour);
}

void Tween::Reset() {
    ApplyEndpoint(fromValue, fromPoint, fromColour);
}

// Callers pass all three kinds of end, and the type picks the one that applies; the other two are
// ignored.
void Tween::ApplyEndpoint(float value, const glm::vec3& point, const cny::Color& colour) {
    switch (tweenType) {
        case TweenType::Rotation:
            TurnTo(value);
            break;
        case TweenType::RotationPoint:
            ApplyPivot(point);
            break;
        case TweenType::ColourImage:
        case TweenType::ColourText:
        case TweenType::ColourMaterial:
            ApplyColour(colour);
            break;
        default:
            ApplyValue(value);
            break;
    }
}

void Tween::Reverse() {
    switch (tweenType) {
        case TweenType::RotationPoint:
            std::swap(fromPoint, toPoint);
            break;
        case TweenType::ColourImage:
        case TweenType::ColourText:
        case TweenType::ColourMaterial:
            std::swap(fromColour, toColour);
            break;
        // Rotation belongs here too: 0 and the angle trade places while angleSoFar stays at the
        // angle, so the next run turns back from there.
        default:
            std::swap(fromValue, toValue);
            break;
    }
}

// ---- applying values

void Tween::ApplyValue(float value) {
    cny::Transform& target = transform();
    switch (tweenType) {
        case TweenType::PositionX:
            // Each type writes one component only, so X, Y and Z tweens can run on the same object
            // without overwriting each other.
            ApplyPosition(0, value);
            break;
        case TweenType::PositionY:
            ApplyPosition(1, value);
            break;
        case TweenType::PositionZ:
            ApplyPosition(2, value);
            break;
        case TweenType::ScaleX:
            target.localScale.x = value;
            break;
        case TweenType::ScaleY:
            target.localScale.y = value;
            break;
        case TweenType::ScaleZ:
            target.localScale.z = value;
            break;
        default:
            break;
    }
}

void Tween::ApplyPosition(int component, float value) {
    cny::Transform& target = transform();
    // Local space wins over useRectTransform when both are set.
    if (useLocal) {
        target.localPosition[component] = value;
        return;
    }
    // The anchored position is two-dimensional, so Z always goes to the transform.
    if (useRectTransform && component < 2) {
        // An object without a RectTransform is left where it is; there is no fallback to the world
        // position.
        if (auto* rect = gameObject().GetComponent<cny::widgets::RectTransform>()) {
            glm::vec2 anchored = rect->AnchoredPosition();
            anchored[component] = value;
            rect->SetAnchoredPosition(anchored);
        }
        return;
    }
    // Reads the current position first so that the other two components, perhaps moved by other
    // tweens, are kept.
    glm::vec3 position = target.Position();
    position[component] = value;
    target.SetPosition(position);
}

void Tween::ApplyColour(const cny::Color& colour) {
    // The three widget kinds share the Colored base, so one SetColor call serves them all. If the
    // object lacks the expected component, the step does nothing.
    cny::Colored* colored = nullptr;
    switch (tweenType) {
        case TweenType::ColourImage:
            colored = gameObject().GetComponent<cny::widgets::Image>();
            break;
        case TweenType::ColourText:
            colored = gameObject().GetComponent<cny::widgets::Label>();
            break;
        case TweenType::ColourMaterial:
            colored = gameObject().GetComponent<cny::widgets::WorldRenderer>();
            break;
        default:
            break;
    }
    if (colored != nullptr) {
        colored->SetColor(colour);
    }
}

void Tween::ApplyPivot(const glm::vec3& pivot) {
    Tween* rotation = GetTween(&gameObject(), TweenType::Rotation);
    if (rotation == nullptr) {
        // Without a live rotation there is no pivot to move, so a pivot tween, even a looping one,
        // ends itself soon after its rotation stops.
        DestroyTween();
        return;
    }
    rotation->point = pivot;
}

// angleSoFar is the angle the object currently stands at within this tween, so every step turns
// by the difference and looping runs (reset or reversed) come back to where they began.
void Tween::TurnTo(float angle) {
    // Standing at 30 and asked for 45, it turns by 15; a Reset from 90 to 0 turns by -90.
    TurnBy(angle - angleSoFar);
    angleSoFar = angle;
}

void Tween::TurnBy(float degrees) {
    // A zero axis has no direction to turn about.
    if (glm::dot(axis, axis) == 0.0f) {
        return;
    }
    // Read at every step, so the turn follows a pivot object that moves during the run.
    const glm::vec3 pivot = pointT != nullptr ? pointT->Position() : point;
    transform().RotateAround(pivot, axis, degrees);
}
