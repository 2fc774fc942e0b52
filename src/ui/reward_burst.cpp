#include "ui/reward_burst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/preference_keys.h"
#include "common/system_time.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_transform.h"

namespace {

// Successive pieces leave at angles a golden angle apart, so any number of them spreads evenly
// all round without a random source, and every burst looks the same.
constexpr float kGoldenAngle =
    2.0f * std::numbers::pi_v<float> * (2.0f - std::numbers::phi_v<float>);
// The burst leans upwards, as paper thrown up does.
constexpr float kUpwardShare = 0.45f;
// The last part of the burst in which the pieces fade out.
constexpr float kFadeShare = 0.4f;

float Fraction(float value) {
    return value - std::floor(value);
}

}  // namespace

void RewardBurst::Awake() {
    source_ = &gameObject().AddComponent<cny::AudioSource>();
    source_->playOnAwake = false;
    source_->SetVolume(engine().prefs().GetFloat(PreferenceKeys::kSoundVolume, 1.0f));
    sound_ = cny::AudioClip::Load(parts_.soundClip);
    MakePieces();
}

void RewardBurst::MakePieces() {
    if (parts_.colours.empty()) {
        parts_.colours.push_back(cny::Color::White());
    }
    for (std::int32_t i = 0; i < parts_.pieceCount; ++i) {
        cny::GameObject& object = engine().CreateObject("BurstPiece", &gameObject());
        auto& rect = cny::widgets::EnsureRectTransform(object);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(parts_.pieceSize);
        auto& image = object.AddComponent<cny::widgets::Image>();
        image.SetColor(parts_.colours[static_cast<std::size_t>(i) % parts_.colours.size()]);
        image.cornerRadius = 4.0f;
        image.raycastTarget = false;
        object.SetActive(false);

        const auto step = static_cast<float>(i);
        const float angle = step * kGoldenAngle;
        // A second sequence, unrelated to the angles', so speeds do not follow directions.
        const float share = 0.3f + 0.7f * Fraction(step * 0.7548777f + 0.3f);
        const glm::vec2 direction{std::cos(angle), std::sin(angle) + kUpwardShare};
        pieces_.push_back(
            {&object, direction * parts_.speed * share, 1.0f + static_cast<float>(i % 4)});
        images_.push_back(&image);
    }
}

void RewardBurst::Play() {
    startTime_ = Utilities::SystemTimeInMilliseconds();
    playing_ = true;
    for (const Piece& piece : pieces_) {
        piece.object->SetActive(true);
    }
    Step(0.0f);
    if (sound_ && gameObject().ActiveInHierarchy()) {
        source_->PlayOneShot(sound_);
    }
}

void RewardBurst::Update() {
    if (!playing_) {
        return;
    }
    const double elapsed = Utilities::SystemTimeInMilliseconds() - startTime_;
    if (elapsed >= parts_.durationMilliseconds) {
        Hide();
        return;
    }
    Step(static_cast<float>(elapsed / 1000.0));
}

void RewardBurst::Step(float seconds) {
    const float progress = seconds * 1000.0f / parts_.durationMilliseconds;
    const float fade = std::clamp((1.0f - progress) / kFadeShare, 0.0f, 1.0f);
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& piece = pieces_[i];
        const glm::vec2 fall{0.0f, -0.5f * parts_.gravity * seconds * seconds};
        piece.object->GetComponent<cny::widgets::RectTransform>()->SetAnchoredPosition(
            parts_.origin + piece.velocity * seconds + fall);
        // The paper flips about its upright axis as it tumbles.
        const float flip = std::cos(2.0f * std::numbers::pi_v<float> * piece.tumble * seconds);
        piece.object->transform().localScale = {flip, 1.0f, 1.0f};
        images_[i]->SetColor(images_[i]->GetColor().WithAlpha(fade));
    }
}

void RewardBurst::Hide() {
    playing_ = false;
    for (const Piece& piece : pieces_) {
        piece.object->SetActive(false);
    }
}
