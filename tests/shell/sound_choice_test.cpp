/*
 * Checks how an on/off choice for music or effects is kept as a volume in the preference store and
 * applied to playing sources. Reading a choice compares the stored number with that choice's own
 * volume for on, and making one both stores the number and sets it on the sources that carry the
 * choice's tag.
 */
#include "shell/sound_choice.h"

#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "support/temp_folder.h"

namespace {

class SoundChoiceTest : public ::testing::Test {
protected:
    cny::AudioSource& Source(cny::Engine& engine, const char* name, const char* tag) {
        cny::GameObject& object = engine.CreateObject(name);
        object.SetTag(tag);
        auto& source = object.AddComponent<cny::AudioSource>();
        // 0.8 differs from the volumes the choices set below, 0 and 0.5, so a source still at 0.8
        // was not touched.
        source.SetVolume(0.8f);
        return source;
    }

    cny::testing::TempFolder data;
    cny::HeadlessRunner runner{cny::HeadlessOptions{data.path()}};
    cny::Prefs& prefs() { return runner.engine().prefs(); }
};

TEST_F(SoundChoiceTest, IsOnReadsTheStoreAsTheQuizsSoundButtonDoes) {
    struct Case {
        const char* name;
        const SoundChoice& choice;
        float stored;  // negative: nothing stored
        bool on;
    };
    // Only the exact volume for on, or nothing stored, reads as on: 1 for effects and 0.5 for
    // music. Effects at 0.6 and music at 1 are audible levels, yet both read as off.
    for (const Case& c :
         {Case{"effects, nothing stored", kSoundEffects, -1, true},
          Case{"effects on", kSoundEffects, 1, true}, Case{"effects off", kSoundEffects, 0, false},
          Case{"effects at another volume", kSoundEffects, 0.6f, false},
          Case{"music, nothing stored", kMusic, -1, true},
          Case{"music at its volume", kMusic, 0.5f, true},
          Case{"music at full volume", kMusic, 1, false}, Case{"music off", kMusic, 0, false}}) {
        // Clears what the case before left behind; a case with a negative number then stays
        // without a stored value.
        prefs().DeleteKey(c.choice.playerPref);
        if (c.stored >= 0) {
            prefs().SetFloat(c.choice.playerPref, c.stored);
        }
        EXPECT_EQ(IsOn(prefs(), c.choice), c.on) << c.name;
    }
}

TEST_F(SoundChoiceTest, AChoiceIsStoredAndHeardAtOnceOnEveryTaggedSourceOnly) {
    cny::AudioSource* music = nullptr;
    cny::AudioSource* secondMusic = nullptr;
    cny::AudioSource* effects = nullptr;
    runner.BuildScene("Scene", [&](cny::Engine& engine) {
        music = &Source(engine, "Music", "Music");
        secondMusic = &Source(engine, "MoreMusic", "Music");
        effects = &Source(engine, "Effects", kSoundEffectsTag);
    });
    runner.Step();

    Choose(runner.engine(), kMusic, false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_FLOAT_EQ(prefs().GetFloat("MusicVolume", -1), 0);
    EXPECT_FLOAT_EQ(music->volume(), 0);
    EXPECT_FLOAT_EQ(secondMusic->volume(), 0);
    EXPECT_FLOAT_EQ(effects->volume(), 0.8f) << "the effects are another choice";
    EXPECT_FALSE(IsOn(prefs(), kMusic));

    Choose(runner.engine(), kMusic, true);
    EXPECT_FLOAT_EQ(prefs().GetFloat("MusicVolume", -1), 0.5f);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);

    Choose(runner.engine(), kSoundEffects, false);
    EXPECT_FLOAT_EQ(prefs().GetFloat("SoundVolume", -1), 0);
    EXPECT_FLOAT_EQ(effects->volume(), 0);
    // Music still has the 0.5 set above, so turning the effects off leaves it alone.
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
}

TEST_F(SoundChoiceTest, AChoiceWithNothingPlayingIsStillStored) {
    runner.BuildScene("Empty", [](cny::Engine&) {});
    Choose(runner.engine(), kSoundEffects, false);
    EXPECT_FALSE(IsOn(prefs(), kSoundEffects));
}

}  // namespace
