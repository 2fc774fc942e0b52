/*
 * Turns the letter board's events into one-shot clips and vibration. The handlers share matched_
 * and previous_: a found or refused word sets the flag, and the selection change that follows
 * reads it to tell such a chain from one that spelled nothing. This relies on the board raising
 * the word event before it reports the emptied selection.
 */
#include "puzzle/puzzle_sounds.h"

#include <vector>

#include "common/haptics.h"
#include "common/preference_keys.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/prefs.h"
#include "puzzle/letter_board.h"

void PuzzleSounds::Awake() {
    source_ = &gameObject().AddComponent<cny::AudioSource>();
    source_->playOnAwake = false;
    source_->SetVolume(engine().prefs().GetFloat(PreferenceKeys::kSoundVolume, 1.0f));
    letter_ = cny::AudioClip::Load("sounds/click");
    found_ = cny::AudioClip::Load("sounds/correct");
    completed_ = cny::AudioClip::Load("sounds/victory");
    missed_ = cny::AudioClip::Load("sounds/wrong");
    LetterBoard& letterBoard = parts_.letterBoard;
    wordFound_ = letterBoard.OnWordFound.Connect(
        [this](const std::string&, const std::vector<LetterTile*>&, bool foundAllWords) {
            matched_ = true;
            Play(foundAllWords ? completed_ : found_);
            Buzz(engine(), HapticCue::FoundWord);
        });
    // A refused chain spelled a word: the tiles shake and a line says so, with no miss sound.
    wordRefused_ = letterBoard.OnWordRefused.Connect([this](const std::string&) {
        matched_ = true;
        Buzz(engine(), HapticCue::RefusedChain);
    });
    selectionChanged_ =
        letterBoard.OnSelectedWordChanged.Connect([this](const std::string& selected) {
            if (!selected.empty()) {
                Play(letter_);
            } else if (!matched_ && !previous_.empty()) {
                // An emptied selection counts as a miss only if letters were held before it, so
                // two empty reports in a row sound once.
                Play(missed_);
                Buzz(engine(), HapticCue::RefusedChain);
            }
            // Cleared on each change, so one match cannot silence a later chain's miss.
            matched_ = false;
            previous_ = selected;
        });
}

void PuzzleSounds::Play(const std::shared_ptr<const cny::AudioClip>& clip) {
    if (clip) {
        source_->PlayOneShot(clip);
    }
}
