/*
 * Checks which vibration patterns the game's cues send, using a recording service in place of a
 * motor. A test installs the recorder before buzzing; the on/off choice is kept in the engine's
 * preferences.
 */
#include "common/haptics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/preference_keys.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "support/recording_vibration.h"
#include "support/temp_folder.h"

namespace {

using Patterns = std::vector<std::vector<int>>;

class HapticsTest : public ::testing::Test {
protected:
    // The engine's services own the recorder; the returned reference only lets a test read what
    // was recorded.
    cny::testing::RecordingVibration& InstallMotor() {
        return static_cast<cny::testing::RecordingVibration&>(
            engine.services().Provide<cny::VibrationService>(
                std::make_unique<cny::testing::RecordingVibration>()));
    }
    void BuzzEveryCue() {
        for (HapticCue cue :
             {HapticCue::FoundWord, HapticCue::RefusedChain, HapticCue::WrongAnswer}) {
            Buzz(engine, cue);
        }
    }

    // Must be declared before engine, which is constructed from its path and destroyed first.
    cny::testing::TempFolder data;
    cny::Engine engine{cny::EngineOptions{data.path(), nullptr, 1u}};
};

TEST_F(HapticsTest, OnAtFirstEachCueBuzzesItsOwnShortPattern) {
    auto& motor = InstallMotor();
    EXPECT_TRUE(HapticsAvailable(engine));
    EXPECT_TRUE(HapticsOn(engine)) << "on until the player turns it off";
    BuzzEveryCue();
    const Patterns expected{{30}, {40, 60, 40}, {120}};
    EXPECT_EQ(motor.patterns, expected);
}

TEST_F(HapticsTest, TurnedOffNothingBuzzesAndTheChoiceIsKept) {
    auto& motor = InstallMotor();
    ChooseHaptics(engine, false);
    EXPECT_FALSE(HapticsOn(engine));
    BuzzEveryCue();
    EXPECT_TRUE(motor.patterns.empty());
    // The fallback of -1 tells a stored 0 apart from nothing having been stored.
    EXPECT_EQ(engine.prefs().GetFloat(PreferenceKeys::kVibration, -1), 0.0f);

    ChooseHaptics(engine, true);
    Buzz(engine, HapticCue::FoundWord);
    EXPECT_EQ(motor.patterns, (Patterns{{30}}));
}

TEST_F(HapticsTest, WithoutAMotorItIsUnavailableAndOff) {
    EXPECT_FALSE(HapticsAvailable(engine));
    EXPECT_FALSE(HapticsOn(engine));
    BuzzEveryCue();  // nothing to reach, and no crash
}

}  // namespace
