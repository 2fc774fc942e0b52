/*
 * Plays a sound through an audio source found by its tag and inspects what the recording device
 * received. The fixture puts the tagged controller source and the sound component in one scene,
 * and the single frame it runs is enough for the sound to play on start. Later plays are asked for
 * by message, each with a pitch from the given range.
 */
#include "quiz_components/play_sound.h"

#include <set>

#include "component_fixture.h"

namespace Brisvale::testing {
namespace {

struct PlaySoundTest : ComponentFixture {
    cny::AudioSource* source = nullptr;
    BVLPlaySound* player = nullptr;

    void SceneWithSound(const std::string& tag, bool withSound,
                        glm::vec2 pitchRange = {0.9f, 1.1f}) {
        Scene("Quiz", [&](cny::Engine& scene) {
            source = &Controller(scene);
            player = &scene.CreateObject("Ding").AddComponent<BVLPlaySound>(
                BVLPlaySound::Parts{.sound = withSound ? NamedClip("ding") : nullptr,
                                    .soundSourceTag = tag,
                                    .pitchRange = pitchRange});
        });
        runner.Step();
    }
};

TEST_F(PlaySoundTest, TheSoundPlaysOnceOnTheTaggedSourceWhenTheComponentStarts) {
    SceneWithSound("GameController", true);
    ASSERT_EQ(device.History().size(), 1u);
    const auto& sound = device.History()[0];
    EXPECT_EQ(sound.source, "GameController");
    EXPECT_EQ(sound.clip, "ding");
    EXPECT_TRUE(sound.oneShot);
    EXPECT_EQ(sound.pitch, source->pitch()) << "the pitch stays on the source";
}

TEST_F(PlaySoundTest, NoTagNoSoundOrNoTaggedObjectPlaysNothingOnStart) {
    struct Case {
        const char* tag;
        bool withSound;
        std::size_t warnings;
    };
    for (const Case& c :
         {Case{"", true, 0}, Case{"GameController", false, 0}, Case{"Nobody", true, 1}}) {
        // The log lasts for the whole test, so it is emptied to count each case's warnings alone.
        // The device history is not emptied and has to stay empty through all three cases.
        log.capture.Clear();
        SceneWithSound(c.tag, c.withSound);
        EXPECT_TRUE(device.History().empty()) << "tag \"" << c.tag << "\"";
        EXPECT_EQ(log.Warnings(), c.warnings) << "tag \"" << c.tag << "\"";
        // A played sound leaves its pitch on the source, so a pitch still at 1 agrees with nothing
        // having been played.
        EXPECT_EQ(source->pitch(), 1) << "tag \"" << c.tag << "\"";
    }
}

TEST_F(PlaySoundTest, EachPitchFallsInTheRangeAndTheSoundsOverlap) {
    SceneWithSound("GameController", true);
    constexpr int kPlays = 200;
    // Counting begins at 1 because the start of the scene has already played the first of the 200
    // sounds.
    for (int i = 1; i < kPlays; ++i) {
        engine.Find("Ding")->SendMessage("PlaySound");
    }
    ASSERT_EQ(device.History().size(), static_cast<std::size_t>(kPlays));
    std::set<float> pitches;
    for (const auto& sound : device.History()) {
        EXPECT_GE(sound.pitch, 0.9f);
        EXPECT_LE(sound.pitch, 1.1f);
        pitches.insert(sound.pitch);
    }
    EXPECT_GT(pitches.size(), 100u) << "pitches are drawn, not fixed";
    // The set is sorted, so its ends are the lowest and highest pitch. Each bound leaves a quarter
    // of the range beyond it, which 200 even draws would practically always reach.
    EXPECT_LT(*pitches.begin(), 0.95f);
    EXPECT_GT(*pitches.rbegin(), 1.05f);
    // No frame runs during the loop, and a new sound must not cut off an earlier one.
    EXPECT_EQ(device.Playing().size(), static_cast<std::size_t>(kPlays));
}

TEST_F(PlaySoundTest, ARangeOfOnePitchPlaysAtThatPitch) {
    SceneWithSound("GameController", true, {1.25f, 1.25f});
    ASSERT_EQ(device.History().size(), 1u);
    EXPECT_EQ(device.History()[0].pitch, 1.25f);
}

}  // namespace
}  // namespace Brisvale::testing
