#pragma once
// A short burst of paper confetti over a screen that rewards the player: small pieces fly out from
// a point, tumble, fall and fade in under a second, with a crackle of firecrackers. The pieces
// never take the pointer, so the screen's buttons work while they fly. It runs on the wall clock,
// as tweens do, so a paused game does not freeze it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/component.h"

namespace cny {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace cny
namespace cny::widgets {
class Image;
}

class RewardBurst final : public cny::Component {
public:
    // How the burst looks and sounds. The pieces are made as children of this component's object
    // (a UI rectangle) and fly from `origin`, in its anchored space.
    struct Parts {
        std::int32_t pieceCount = 40;
        glm::vec2 pieceSize{22.0f, 34.0f};
        glm::vec2 origin{0.0f};
        float durationMilliseconds = 900.0f;
        float speed = 1100.0f;                 // canvas units per second, for the fastest piece
        float gravity = 1600.0f;               // canvas units per second squared, downwards
        std::vector<cny::Color> colours = {};  // none: white pieces
        std::string soundClip = "sounds/burst";
    };
    explicit RewardBurst(Parts parts) : parts_(std::move(parts)) {}

    glm::vec2 Origin() const { return parts_.origin; }
    // Starts the burst again from the beginning, with its sound.
    void Play();
    bool Playing() const { return playing_; }
    // The pieces, in the order made; shown only while the burst plays.
    const std::vector<cny::widgets::Image*>& Pieces() const { return images_; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Piece {
        cny::GameObject* object = nullptr;
        glm::vec2 velocity{0.0f};
        float tumble = 0.0f;  // turns per second of the paper's flip
    };

    void MakePieces();
    void Step(float seconds);
    void Hide();

    Parts parts_;
    std::vector<Piece> pieces_;
    std::vector<cny::widgets::Image*> images_;
    cny::AudioSource* source_ = nullptr;
    std::shared_ptr<const cny::AudioClip> sound_;
    double startTime_ = 0.0;
    bool playing_ = false;
};
