/*
 * Switches a sound volume on and off and checks that the component's state, the audio source, the
 * stored preference and the button's colour agree after each step. A scene load takes the stored
 * volume, or the source's own when nothing is stored, and a toggle changes it from there. Other
 * tests cover a second run on the same data folder, a missing sound object and music kept from an
 * earlier scene.
 */
#include "quiz_components/toggle_sound.h"

#include "component_fixture.h"
#include "platform/prefs.h"
#include "platform/widgets/image.h"
#include "quiz_components/global_music.h"

namespace Brisvale::testing {
namespace {

// The alpha of 0.8 is neither 1 nor 0.5, so a shown alpha of either value must have been set by
// the component.
const cny::Color kMaterial{0.2f, 0.4f, 0.6f, 0.8f};

struct ToggleSoundTest : ComponentFixture {
    cny::AudioSource* source = nullptr;
    cny::GameObject* toggleObject = nullptr;

    void SceneWithToggle(float sourceVolume) {
        Scene("Quiz", [&](cny::Engine& scene) {
            source = &Controller(scene, sourceVolume);
            toggleObject = &scene.CreateObject("SoundButton");
            toggleObject->AddComponent<cny::widgets::Image>().materialColor = kMaterial;
            toggleObject->AddComponent<BVLToggleSound>();
        });
    }
    // What the player sees and hears agrees with the state, and the store keeps it.
    void ExpectState(float volume, const std::string& what) {
        EXPECT_FLOAT_EQ(toggleObject->GetComponent<BVLToggleSound>()->CurrentState(), volume)
            << what;
        EXPECT_FLOAT_EQ(source->volume(), volume) << what;
        // The fallback of -1 is no volume used here, so a key that was never written fails the
        // check. Since this also runs right after loading, the component has to store the volume
        // on load and not just when toggled.
        EXPECT_FLOAT_EQ(engine.prefs().GetFloat("SoundVolume", -1), volume) << what;
        const cny::Color shown = toggleObject->GetComponent<cny::widgets::Image>()->GetColor();
        // Full volume alone is shown opaque; 0.6 is dimmed to 0.5 just as 0 is.
        EXPECT_EQ(shown, kMaterial.WithAlpha(volume == 1 ? 1.0f : 0.5f)) << what;
    }
};

TEST_F(ToggleSoundTest, TheFirstVolumeIsTheStoredOneOrTheSourcesAndTogglingSwitchesIt) {
    struct Case {
        const char* name;
        float sourceVolume;
        float stored;  // negative: nothing stored
        float loaded, afterOneToggle, afterTwo;
    };
    // A toggle goes to 0 from full volume and to 1 from anything else, so a quiet 0.6 becomes 1
    // before it becomes 0. In the last row the stored 0 wins over the source's volume of 1.
    for (const Case& c : {Case{"nothing stored, loud source", 1, -1, 1, 0, 1},
                          Case{"nothing stored, quiet source", 0.6f, -1, 0.6f, 1, 0},
                          Case{"stored off", 1, 0, 0, 1, 0}}) {
        // The store is shared by the passes and the one before has written to it, so the key is
        // removed first.
        engine.prefs().DeleteKey("SoundVolume");
        if (c.stored >= 0) {
            engine.prefs().SetFloat("SoundVolume", c.stored);
        }
        SceneWithToggle(c.sourceVolume);
        ExpectState(c.loaded, std::string(c.name) + ", loaded");
        toggleObject->SendMessage("ToggleSound");
        ExpectState(c.afterOneToggle, std::string(c.name) + ", toggled once");
        toggleObject->SendMessage("ToggleSound");
        ExpectState(c.afterTwo, std::string(c.name) + ", toggled twice");
    }
}

TEST(ToggleSoundAcrossRuns, TheChoiceIsThereInTheNextRun) {
    QuietLog log;
    // Declared outside the loop so that both runners use the same folder, while each runner and
    // its engine end with their pass.
    cny::testing::TempFolder folder;
    // The first run finds nothing stored and takes the source's volume of 1, then toggles to 0;
    // the second run must load that 0.
    for (float expected : {1.0f, 0.0f}) {
        cny::HeadlessRunner runner{cny::HeadlessOptions{folder.path()}};
        runner.BuildScene("Quiz", [](cny::Engine& scene) {
            ComponentFixture::Controller(scene);
            scene.CreateObject("SoundButton").AddComponent<BVLToggleSound>();
        });
        auto* toggle = runner.engine().Find("SoundButton")->GetComponent<BVLToggleSound>();
        EXPECT_EQ(toggle->CurrentState(), expected);
        toggle->ToggleSound();
    }
}

TEST_F(ToggleSoundTest, WithoutASoundObjectTheStateIsStillKeptAndShown) {
    Scene("Quiz", [&](cny::Engine& scene) {
        toggleObject = &scene.CreateObject("SoundButton");
        toggleObject->AddComponent<cny::widgets::Image>();
        // With no source to ask and nothing stored, the given state of 0.5 is what remains.
        toggleObject->AddComponent<BVLToggleSound>(BVLToggleSound::Parts{.currentState = 0.5f});
    });
    auto* toggle = toggleObject->GetComponent<BVLToggleSound>();
    EXPECT_EQ(toggle->CurrentState(), 0.5f);
    EXPECT_EQ(toggleObject->GetComponent<cny::widgets::Image>()->GetColor().a, 0.5f);
    // From 0.5 the toggle goes to 1, which is stored although no source can play it.
    toggle->ToggleSound();
    toggle->StartSound();
    EXPECT_EQ(engine.prefs().GetFloat("SoundVolume"), 1.0f);
    EXPECT_GE(log.Warnings(), 1u);
}

// Each quiz scene brings a music object that gives way to the one kept from an earlier scene;
// the toggle then controls the kept one.
TEST_F(ToggleSoundTest, AMusicToggleControlsTheMusicKeptFromTheSceneBefore) {
    const auto musicScene = [](cny::Engine& scene) {
        cny::GameObject& music = scene.CreateObject("Music");
        music.SetTag("Music");
        music.AddComponent<cny::AudioSource>().SetVolume(0.5f);
        music.AddComponent<BVLGlobalMusic>();
        scene.CreateObject("MusicButton")
            .AddComponent<BVLToggleSound>(BVLToggleSound::Parts{
                .soundObjectTag = "Music", .playerPref = "MusicVolume", .volumeOn = 0.5f});
    };
    engine.RegisterScene("Quiz", musicScene);
    runner.LoadScene("Quiz");
    runner.RunFrames(2);
    // The second load builds another object with the same tag; the frames after it let one of the
    // two give way.
    engine.LoadScene("Quiz");
    runner.RunFrames(2);

    const std::vector<cny::GameObject*> music = engine.FindAllWithTag("Music");
    ASSERT_EQ(music.size(), 1u);
    engine.Find("MusicButton")->SendMessage("ToggleSound");
    EXPECT_FLOAT_EQ(music[0]->GetComponent<cny::AudioSource>()->volume(), 0.0f);
    engine.Find("MusicButton")->SendMessage("ToggleSound");
    EXPECT_FLOAT_EQ(music[0]->GetComponent<cny::AudioSource>()->volume(), 0.5f);
}

TEST_F(ToggleSoundTest, StartSoundPlaysTheSourcesOwnClip) {
    SceneWithToggle(1);
    source->clip = NamedClip("festive_loop");
    toggleObject->SendMessage("StartSound");
    ASSERT_EQ(device.History().size(), 1u);
    EXPECT_EQ(device.History()[0].clip, "festive_loop");
    // Played as the source's own clip and not as a one-shot, unlike the sounds played on top of a
    // source.
    EXPECT_FALSE(device.History()[0].oneShot);
}

}  // namespace
}  // namespace Brisvale::testing
