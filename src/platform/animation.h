#pragma once
// Keyframed animation of scene objects. A clip holds float curves, each bound to one channel
// (local position, local scale or local euler angles per axis, or a colour channel reached
// through the target's `Colored`) of the animated object or of a child named by a path. The
// `Animation` component is an object's animation set: clips added by name, played or queued by
// name, each with its own playback state (time, speed, wrap mode).
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/component.h"

namespace cny {

struct Keyframe {
    float time = 0;
    float value = 0;
};

// A float over time: linear between keys, flat before the first and after the last.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // Keeps the keys ordered by time; a key at an existing time replaces it.
    void AddKey(float time, float value);
    float Evaluate(float time) const;
    // Time of the last key; 0 for a curve without keys.
    float EndTime() const;

private:
    std::vector<Keyframe> keys_;
};

// The axes of one property are consecutive, X before Y before Z and R, G, B before A.
enum class AnimatedChannel {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    RotationX,  // local euler angles, degrees
    RotationY,
    RotationZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
};
inline constexpr std::size_t kAnimatedChannelCount = 13;

// What a state does at the end of its clip: stop there, start over, or hold the last pose.
enum class WrapMode { Once, Loop, ClampForever };

template <typename Value>
struct TimedValue {
    float time = 0;
    Value value{};
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name, WrapMode wrapMode = WrapMode::Once);

    const std::string& name() const { return name_; }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode wrapMode) { wrapMode_ = wrapMode; }

    // The set length, or else the time of the latest key of any curve.
    float Length() const;
    void SetLength(float seconds) { length_ = seconds; }

    // `path` names a child below the animated object ("Panel/Text"); empty for the object itself.
    // A channel and path that already have a curve get the new one.
    void SetCurve(AnimatedChannel channel, AnimationCurve curve, std::string path = {});
    // All three axes of a property at once.
    void SetPositionKeys(const std::vector<TimedValue<glm::vec3>>& keys, std::string path = {});
    void SetScaleKeys(const std::vector<TimedValue<glm::vec3>>& keys, std::string path = {});
    void SetRotationKeys(const std::vector<TimedValue<glm::vec3>>& degrees, std::string path = {});
    // All four colour channels; a tint that only fades is a curve on `ColorA` alone.
    void SetColorKeys(const std::vector<TimedValue<Color>>& keys, std::string path = {});

    // Poses `root` and its children as the clip is at `time` (outside [0, Length] the end keys
    // hold). Channels without a curve keep their values; missing children and targets without
    // a `Colored` are left out.
    void Sample(GameObject& root, float time) const;

private:
    struct Track {
        std::string path;
        AnimatedChannel channel;
        AnimationCurve curve;
    };
    void SetVectorKeys(AnimatedChannel firstAxis, const std::vector<TimedValue<glm::vec3>>& keys,
                       const std::string& path);

    std::string name_;
    WrapMode wrapMode_;
    float length_ = 0;
    std::vector<Track> tracks_;
};

// Playback of one clip in an animation set. `enabled` is whether it plays: set by Play, cleared
// by Stop and when a `Once` clip reaches its end.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    float length() const { return clip_->Length(); }

    float time = 0;   // seconds into the clip
    float speed = 1;  // 1 forwards, -1 backwards (from the end), 0 holds
    bool enabled = false;
    WrapMode wrapMode;  // the clip's, when it was added

    float normalizedTime() const;
    void SetNormalizedTime(float fraction);

    // Where in the clip `time` falls, after looping or clamping.
    float SampleTime() const;
    // Whether a state that plays is still moving (a `ClampForever` clip at its end is not).
    bool Moving() const;

private:
    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
};

class Animation : public Component {
public:
    // Plays the default clip each time the component becomes active.
    bool playAutomatically = true;
    // Advance on real (unscaled) frame time, so playback goes on while the time scale is 0.
    bool useRealTime = false;
    // A decorative loop: it comes to rest while the player is idle and goes on at the first
    // input (GameTime::IdlePace), so an idle screen can stand still.
    bool restWhenIdle = false;

    // The default clip, played by Play() and added to the set under its own name.
    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AnimationClip> clip);

    // Adds `clip` to the set as `name`, replacing a clip of that name.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    AnimationState* GetState(std::string_view name) const;
    std::size_t ClipCount() const { return states_.size(); }

    // Plays the named clip (or the default one) alone, posing the object at once, and drops the
    // queue. A clip that plays already goes on from where it is, so a new speed turns it round
    // smoothly; otherwise it starts at its beginning, or at its end when its speed is negative.
    // Returns false (with a warning) when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Plays the named clip once nothing else is moving; at once when nothing is.
    bool PlayQueued(std::string_view name);
    // Every clip, and the queue; or one clip. The pose stays where it is.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Poses the object from every playing state at its current time.
    void Sample();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    AnimationState* FindOrReport(std::string_view name);
    void Begin(AnimationState& state);
    void Advance(AnimationState& state, float seconds);
    void StartQueuedWhenIdle();

    std::shared_ptr<const AnimationClip> clip_;
    std::vector<std::unique_ptr<AnimationState>> states_;
    std::deque<std::string> queue_;
};

}  // namespace cny
