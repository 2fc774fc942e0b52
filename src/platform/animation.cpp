/*
 * Plays keyframed clips on a game object and its children. A clip is a set of tracks, each a curve
 * for one channel of one target; an AnimationState adds a play position, speed and wrap mode, and
 * Animation owns the states and a queue of names. Each LateUpdate advances the enabled states,
 * starts a queued clip if nothing is moving, then samples what is enabled, in that order, so a
 * clip that ends and its successor change over within one frame. Sampling gathers a target's
 * channels into one pose before writing them.
 */
#include "platform/animation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace cny {
namespace {

constexpr std::size_t Index(AnimatedChannel channel) {
    return static_cast<std::size_t>(channel);
}
// Channels serve as array indices, and the code reaches Y, Z and the other colour parts by adding
// to the first one. Each group must therefore stay contiguous and in order, with ColorA last.
static_assert(Index(AnimatedChannel::ColorA) + 1 == kAnimatedChannelCount);

// What one clip gives one target at one time. The tracks of a target are applied together so
// that a rotation keyed on one axis is written once, keeping the other two.
struct TargetPose {
    GameObject* target = nullptr;
    // An empty entry means no track drives that channel, which differs from a track whose value is
    // 0.
    std::array<std::optional<float>, kAnimatedChannelCount> values{};

    // Tells whether any of `count` channels from `first` on is driven, so that Apply leaves
    // properties without a track unwritten.
    bool Touches(AnimatedChannel first, std::size_t count) const {
        return std::any_of(values.begin() + Index(first), values.begin() + Index(first) + count,
                           [](const std::optional<float>& value) { return value.has_value(); });
    }
    // Replaces the driven axes and keeps the rest: (1, 2, 3) with only Y keyed to 9 becomes (1, 9,
    // 3).
    glm::vec3 Override(glm::vec3 current, AnimatedChannel firstAxis) const {
        for (int axis = 0; axis < 3; ++axis) {
            if (const auto& value = values[Index(firstAxis) + axis]) {
                current[axis] = *value;
            }
        }
        return current;
    }
    Color Override(Color current) const {
        // These point into the by-value parameter, so the writes below change the copy that is
        // returned.
        std::array<float*, 4> channels{&current.r, &current.g, &current.b, &current.a};
        for (std::size_t i = 0; i < channels.size(); ++i) {
            if (const auto& value = values[Index(AnimatedChannel::ColorR) + i]) {
                *channels[i] = *value;
            }
        }
        return current;
    }
    void Apply() const {
        Transform& transform = target->transform();
        if (Touches(AnimatedChannel::PositionX, 3)) {
            transform.localPosition = Override(transform.localPosition, AnimatedChannel::PositionX);
        }
        if (Touches(AnimatedChannel::ScaleX, 3)) {
            transform.localScale = Override(transform.localScale, AnimatedChannel::ScaleX);
        }
        if (Touches(AnimatedChannel::RotationX, 3)) {
            transform.SetLocalEulerAngles(
                Override(transform.LocalEulerAngles(), AnimatedChannel::RotationX));
        }
        // A target without a Colored component skips its colour tracks; its transform tracks have
        // already been applied.
        if (Touches(AnimatedChannel::ColorR, 4)) {
            if (Colored* colored = target->GetComponent<Colored>()) {
                colored->SetColor(Override(colored->GetColor()));
            }
        }
    }
};

// Finds or adds the pose of a target. The reference is good only until the next call, since
// push_back may move the vector's elements.
TargetPose& PoseOf(std::vector<TargetPose>& poses, GameObject& target) {
    auto found = std::find_if(poses.begin(), poses.end(),
                              [&target](const TargetPose& pose) { return pose.target == &target; });
    if (found != poses.end()) {
        return *found;
    }
    poses.push_back(TargetPose{&target});
    return poses.back();
}

}  // namespace

// --- AnimationCurve

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) {
        AddKey(key.time, key.value);
    }
}

// Keeps the keys sorted with unique times, whatever order they arrive in. Evaluate relies on both:
// its binary search needs the order, and two keys at one time would make it divide by zero.
void AnimationCurve::AddKey(float time, float value) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const Keyframe& key, float t) { return key.time < t; });
    if (at != keys_.end() && at->time == time) {
        at->value = value;
    } else {
        keys_.insert(at, Keyframe{time, value});
    }
}

// Holds the first and last values outside the keyed range and interpolates linearly within it; an
// empty curve gives 0. With keys (0, 10) and (2, 30), time 0.5 gives the fraction 0.25 and the
// value 15.
float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The returns above leave time strictly between the first and last keys, so `next` is neither
    // begin nor end and `next - 1` is valid.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const auto previous = next - 1;
    const float fraction = (time - previous->time) / (next->time - previous->time);
    return previous->value + (next->value - previous->value) * fraction;
}

float AnimationCurve::EndTime() const {
    return keys_.empty() ? 0.0f : keys_.back().time;
}

// --- AnimationClip

AnimationClip::AnimationClip(std::string name, WrapMode wrapMode)
    : name_(std::move(name)), wrapMode_(wrapMode) {}

// A positive length_ wins; otherwise the clip ends with its latest key. Starting from 0 keeps the
// result from going negative, as the clamps to [0, length] require.
float AnimationClip::Length() const {
    if (length_ > 0) {
        return length_;
    }
    float latest = 0;
    for (const Track& track : tracks_) {
        latest = std::max(latest, track.curve.EndTime());
    }
    return latest;
}

// Keeps one track per pair of path and channel: setting it again replaces the whole curve and does
// not merge the keys.
void AnimationClip::SetCurve(AnimatedChannel channel, AnimationCurve curve, std::string path) {
    auto existing = std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& track) {
        return track.channel == channel && track.path == path;
    });
    if (existing != tracks_.end()) {
        existing->curve = std::move(curve);
    } else {
        tracks_.push_back(Track{std::move(path), channel, std::move(curve)});
    }
}

// Splits the vector keys into three curves, one per axis, and replaces all three tracks, including
// an axis set earlier on its own.
void AnimationClip::SetVectorKeys(AnimatedChannel firstAxis,
                                  const std::vector<TimedValue<glm::vec3>>& keys,
                                  const std::string& path) {
    for (int axis = 0; axis < 3; ++axis) {
        AnimationCurve curve;
        for (const auto& key : keys) {
            curve.AddKey(key.time, key.value[axis]);
        }
        SetCurve(static_cast<AnimatedChannel>(Index(firstAxis) + axis), std::move(curve), path);
    }
}

void AnimationClip::SetPositionKeys(const std::vector<TimedValue<glm::vec3>>& keys,
                                    std::string path) {
    SetVectorKeys(AnimatedChannel::PositionX, keys, path);
}

void AnimationClip::SetScaleKeys(const std::vector<TimedValue<glm::vec3>>& keys, std::string path) {
    SetVectorKeys(AnimatedChannel::ScaleX, keys, path);
}

void AnimationClip::SetRotationKeys(const std::vector<TimedValue<glm::vec3>>& degrees,
                                    std::string path) {
    SetVectorKeys(AnimatedChannel::RotationX, degrees, path);
}

void AnimationClip::SetColorKeys(const std::vector<TimedValue<Color>>& keys, std::string path) {
    constexpr std::array<float Color::*, 4> kChannels{&Color::r, &Color::g, &Color::b, &Color::a};
    for (std::size_t i = 0; i < kChannels.size(); ++i) {
        AnimationCurve curve;
        for (const auto& key : keys) {
            curve.AddKey(key.time, key.value.*kChannels[i]);
        }
        SetCurve(static_cast<AnimatedChannel>(Index(AnimatedChannel::ColorR) + i), std::move(curve),
                 path);
    }
}

// An empty path means the root, and a path with no matching child is skipped silently. All tracks
// are evaluated before anything is written, because tracks of the same target may be scattered
// through the list.
void AnimationClip::Sample(GameObject& root, float time) const {
    std::vector<TargetPose> poses;
    for (const Track& track : tracks_) {
        GameObject* target = track.path.empty() ? &root : root.FindChild(track.path);
        if (target != nullptr) {
            PoseOf(poses, *target).values[Index(track.channel)] = track.curve.Evaluate(time);
        }
    }
    for (const TargetPose& pose : poses) {
        pose.Apply();
    }
}

// --- AnimationState

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : wrapMode(clip->wrapMode()), name_(std::move(name)), clip_(std::move(clip)) {}

float AnimationState::normalizedTime() const {
    const float clipLength = length();
    return clipLength > 0 ? time / clipLength : 0.0f;
}

// Does not clamp: 1.25 on a two-second clip sets the time to 2.5, which SampleTime wraps or clamps
// later.
void AnimationState::SetNormalizedTime(float fraction) {
    time = fraction * length();
}

float AnimationState::SampleTime() const {
    const float clipLength = length();
    if (wrapMode == WrapMode::Loop && clipLength > 0) {
        // fmod keeps the sign of its first operand, so reverse play needs the correction: -0.5 in
        // a two-second loop becomes 1.5. A time equal to the length wraps to 0.
        const float wrapped = std::fmod(time, clipLength);
        return wrapped < 0 ? wrapped + clipLength : wrapped;
    }
    return std::clamp(time, 0.0f, clipLength);
}

// Decides whether the queue must wait, which is not the same as being enabled. A ClampForever
// state held at its end is still enabled but no longer moving, whereas an enabled loop holds the
// queue back until it is stopped.
bool AnimationState::Moving() const {
    if (!enabled) {
        return false;
    }
    if (wrapMode != WrapMode::ClampForever) {
        return true;
    }
    return speed >= 0 ? time < length() : time > 0;
}

// --- Animation

void Animation::SetClip(std::shared_ptr<const AnimationClip> clip) {
    clip_ = std::move(clip);
    if (clip_ && GetState(clip_->name()) == nullptr) {
        AddClip(clip_, clip_->name());
    }
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) {
        Log::Warning("Animation on \"{0}\": no clip to add as \"{1}\"", gameObject().name(), name);
        return;
    }
    if (AnimationState* existing = GetState(name)) {
        // Assigned in place, so pointers to the state stay valid.
        *existing = AnimationState(std::move(name), std::move(clip));
        return;
    }
    // States are held by pointer, so growing the vector does not move those already handed out by
    // GetState.
    states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& state : states_) {
        if (state->name() == name) {
            return state.get();
        }
    }
    return nullptr;
}

AnimationState* Animation::FindOrReport(std::string_view name) {
    AnimationState* state = GetState(name);
    if (state == nullptr) {
        Log::Warning("Animation on \"{0}\" has no clip named \"{1}\"", gameObject().name(), name);
    }
    return state;
}

bool Animation::Play() {
    if (!clip_) {
        Log::Warning("Animation on \"{0}\" has no default clip", gameObject().name());
        return false;
    }
    return Play(clip_->name());
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = FindOrReport(name);
    if (state == nullptr) {
        return false;
    }
    // A direct Play drops whatever was waiting; PlayQueued adds to it.
    queue_.clear();
    Begin(*state);
    return true;
}

bool Animation::PlayQueued(std::string_view name) {
    if (FindOrReport(name) == nullptr) {
        return false;
    }
    queue_.emplace_back(name);
    // With nothing moving the clip starts inside this call and does not wait for the next
    // LateUpdate.
    StartQueuedWhenIdle();
    return true;
}

void Animation::Stop() {
    // Without this the next LateUpdate would find nothing moving and start a queued clip.
    queue_.clear();
    for (auto& state : states_) {
        state->enabled = false;
    }
}

// Leaves the queue alone, so a waiting clip can take over at the next LateUpdate.
void Animation::Stop(std::string_view name) {
    if (AnimationState* state = GetState(name)) {
        state->enabled = false;
    }
}

// Counts enabled states, so a ClampForever clip resting on its last pose still reads as playing.
bool Animation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(),
                       [](const auto& state) { return state->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state != nullptr && state->enabled;
}

// If several states are enabled, they are written in the order they were added, and the later one
// wins on a shared channel.
void Animation::Sample() {
    for (const auto& state : states_) {
        if (state->enabled) {
            state->clip().Sample(gameObject(), state->SampleTime());
        }
    }
}

void Animation::OnEnable() {
    if (playAutomatically && clip_) {
        Play();
    }
}

void Animation::LateUpdate() {
    const GameTime& time = engine().time();
    // The pace scales the step on top of the choice between real and scaled time; a pace of 0
    // holds the clips still.
    const double pace = restWhenIdle ? time.IdlePace() : 1.0;
    const auto seconds =
        static_cast<float>((useRealTime ? time.unscaledDeltaTime : time.deltaTime) * pace);
    for (auto& state : states_) {
        if (state->enabled) {
            Advance(*state, seconds);
        }
    }
    StartQueuedWhenIdle();
    Sample();
}

void Animation::Begin(AnimationState& state) {
    for (auto& other : states_) {
        if (other.get() != &state) {
            other->enabled = false;
        }
    }
    // Playing a state that is already enabled carries on from its current time. A stopped one
    // starts at 0, or at its end when the speed is negative.
    if (!state.enabled) {
        state.time = state.speed < 0 ? state.length() : 0.0f;
        state.enabled = true;
    }
    // Shows the first pose at once, so the object does not keep its old one until the next
    // LateUpdate.
    state.clip().Sample(gameObject(), state.SampleTime());
}

void Animation::Advance(AnimationState& state, float seconds) {
    state.time += seconds * state.speed;
    if (state.wrapMode == WrapMode::Loop) {
        // Stores the wrapped time, so it stays small however long the loop runs: 1.9 plus 0.3 in a
        // two-second clip becomes 0.2.
        state.time = state.SampleTime();
        return;
    }
    const float clipLength = state.length();
    const bool ended = state.speed >= 0 ? state.time >= clipLength : state.time <= 0;
    if (!ended) {
        return;
    }
    // Takes back the overshoot, so the end pose is exact whatever the frame's length. ClampForever
    // stays enabled here and goes on being sampled.
    state.time = std::clamp(state.time, 0.0f, clipLength);
    if (state.wrapMode == WrapMode::Once) {
        // The last pose stays after the clip stops.
        state.clip().Sample(gameObject(), state.time);
        state.enabled = false;
    }
}

void Animation::StartQueuedWhenIdle() {
    const bool busy = std::any_of(states_.begin(), states_.end(),
                                  [](const auto& state) { return state->Moving(); });
    if (busy || queue_.empty()) {
        return;
    }
    // The name is moved out first because pop_front destroys the element.
    const std::string next = std::move(queue_.front());
    queue_.pop_front();
    if (AnimationState* state = GetState(next)) {
        // A queued clip starts afresh, even one held at its end.
        state->enabled = false;
        Begin(*state);
    }
}

}  // namespace cny
