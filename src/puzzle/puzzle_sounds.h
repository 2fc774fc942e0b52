#pragma once
// The letter board's sounds: a tick per letter added, a chime for a found word, a fanfare for the
// last one, a buzz for a release that spells nothing. The volume is the one the quiz's sound
// toggle keeps, so one choice serves the whole app. Found words and chains the board does not
// take (spelling nothing, or refused) also buzz the device where it can vibrate.
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/widgets/event.h"

namespace cny {
class AudioClip;
class AudioSource;
}  // namespace cny
class LetterBoard;

class PuzzleSounds final : public cny::Component {
public:
    // The board whose selections and words sound, handed over when the component is attached.
    struct Parts {
        LetterBoard& letterBoard;
    };
    explicit PuzzleSounds(Parts parts) : parts_(parts) {}

protected:
    void Awake() override;

private:
    void Play(const std::shared_ptr<const cny::AudioClip>& clip);

    Parts parts_;
    cny::AudioSource* source_ = nullptr;
    std::shared_ptr<const cny::AudioClip> letter_;
    std::shared_ptr<const cny::AudioClip> found_;
    std::shared_ptr<const cny::AudioClip> completed_;
    std::shared_ptr<const cny::AudioClip> missed_;
    std::string previous_;
    bool matched_ = false;
    // Kept so that the board never calls a destroyed component.
    cny::widgets::ScopedConnection wordFound_;
    cny::widgets::ScopedConnection selectionChanged_;
    cny::widgets::ScopedConnection wordRefused_;
};
