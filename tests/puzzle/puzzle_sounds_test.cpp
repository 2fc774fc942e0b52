/*
 * Checks which clips and vibration patterns the sounds component produces for a letter board's
 * events. Start swaps in recording audio and vibration services and builds a scene with a bare
 * board and the component; the tests then raise the board's events directly and read the
 * recordings. Start has to come first in each test, because the pointers it fills are null until
 * then.
 */
#include "puzzle/puzzle_sounds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/haptics.h"
#include "common/preference_keys.h"
#include "platform/audio.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/headless/recording_audio_device.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "puzzle/letter_board.h"
#include "support/recording_vibration.h"
#include "support/temp_folder.h"

namespace {

// The sounds' component on a letter board whose events the test raises itself, as a player's
// drags would.
class PuzzleSoundsTest : public ::testing::Test {
protected:
    // The volume is stored and both recorders are provided before the scene is built, so the
    // component finds them from its first moment. The raw pointers are taken before the move, as
    // the services own the recorders afterwards.
    void Start(float storedVolume = 1.0f) {
        runner.engine().prefs().SetFloat(PreferenceKeys::kSoundVolume, storedVolume);
        auto device = std::make_unique<cny::RecordingAudioDevice>();
        audio = device.get();
        runner.engine().services().Provide<cny::AudioDevice>(std::move(device));
        auto motor = std::make_unique<cny::testing::RecordingVibration>();
        vibration = motor.get();
        runner.engine().services().Provide<cny::VibrationService>(std::move(motor));
        runner.BuildScene("Puzzle", [this](cny::Engine& engine) {
            board = &engine.CreateObject("LetterBoard").AddComponent<LetterBoard>();
            engine.CreateObject("Managers").AddComponent<PuzzleSounds>(PuzzleSounds::Parts{*board});
        });
        runner.Step();
    }

    // Raises the event only; the board's own selection and tiles are not involved.
    void Select(const std::string& letters) { board->OnSelectedWordChanged.Invoke(letters); }
    void Find(bool last) { board->OnWordFound.Invoke("新年", {}, last); }

    // Clips in the order played, counted from Start, so later checks in a test also see the
    // earlier ones.
    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (const cny::RecordingAudioDevice::Sound& sound : audio->History()) {
            clips.push_back(sound.clip);
        }
        return clips;
    }

    // Declared before the runner, which takes its path: members are destroyed in reverse order, so
    // the folder outlives the runner.
    cny::testing::TempFolder data;
    cny::HeadlessRunner runner{cny::HeadlessOptions{data.path()}};
    cny::RecordingAudioDevice* audio = nullptr;
    cny::testing::RecordingVibration* vibration = nullptr;
    LetterBoard* board = nullptr;
};

TEST_F(PuzzleSoundsTest, TicksPerLetterBuzzesForAMissAndChimesForAFoundWord) {
    Start();
    Select("新");
    Select("新春");
    Select("");  // released on no word
    EXPECT_EQ(Played(), (std::vector<std::string>{"sounds/click", "sounds/click", "sounds/wrong"}));

    Select("新");
    Select("新年");
    Find(false);  // the board reports the word before it clears the selection
    Select("");
    Select("快");
    Find(true);
    Select("");
    const std::vector<std::string> played = Played();
    // Three clips from the first part, then click, click, correct, click, victory at indices 3 to
    // 7. A buzz on either closing empty selection would raise the count above 8.
    ASSERT_EQ(played.size(), 8u) << "no buzz after a found word";
    EXPECT_EQ(played[5], "sounds/correct");
    EXPECT_EQ(played[7], "sounds/victory") << "the last word's fanfare";
}

TEST_F(PuzzleSoundsTest, AFoundWordARefusedChainAndAMissBuzzButLettersDoNot) {
    using Patterns = std::vector<std::vector<int>>;
    // Expected patterns come from the cue table, so retuning a pattern does not break the test.
    const std::vector<int>& found = HapticPattern(HapticCue::FoundWord);
    const std::vector<int>& refused = HapticPattern(HapticCue::RefusedChain);
    Start();
    Select("新");
    Select("新年");
    EXPECT_TRUE(vibration->patterns.empty()) << "adding letters is silent to the hand";
    Find(false);
    Select("");
    EXPECT_EQ(vibration->patterns, (Patterns{found}));
    Select("新");
    Select("新春");
    board->OnWordRefused.Invoke("新春");
    // The empty selection after a refusal must add nothing, or the refused pattern would be
    // recorded twice.
    Select("");
    EXPECT_EQ(vibration->patterns, (Patterns{found, refused})) << "the refusal buzzes once";
    Select("快");
    Select("");  // released on no word
    // A plain miss shares the refusal's pattern, and the earlier refusal no longer silences it.
    EXPECT_EQ(vibration->patterns, (Patterns{found, refused, refused}));
    Select("樂");
    Find(true);
    EXPECT_EQ(vibration->patterns.back(), found) << "the last word too";
}

TEST_F(PuzzleSoundsTest, PlaysAtTheStoredSoundVolume) {
    // Differs from the default of 1, so a component that ignored the stored value would fail.
    Start(0.25f);
    Select("新");
    ASSERT_EQ(audio->History().size(), 1u);
    EXPECT_FLOAT_EQ(audio->History()[0].volume, 0.25f);
}

TEST_F(PuzzleSoundsTest, ADestroyedComponentIsNoLongerCalledByTheBoard) {
    Start();
    PuzzleSounds* sounds = runner.engine().FindObjectOfType<PuzzleSounds>();
    ASSERT_NE(sounds, nullptr);
    // Only the component's object goes; the board lives on another one and can still raise events,
    // which would reach a dead component if its subscriptions remained. The step lets the
    // destruction take effect first.
    runner.engine().Destroy(sounds->gameObject());
    runner.Step();
    Select("新");
    Find(true);
    EXPECT_TRUE(audio->History().empty());
}

}  // namespace
