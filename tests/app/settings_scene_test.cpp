/*
 * Plays the settings scene the way a player would, with taps and key presses on a headless engine,
 * and compares three views of each setting: the switch on screen, the stored preference, and what
 * the sound device, window or motor was told. The fixture builds a new engine on its own temporary
 * folder for each test, so preferences start unset but last across the scenes a test opens. Tests
 * that need a window or a vibration motor provide a recording one before opening the settings; the
 * others check how the row looks without it. Several tests go on to the quiz, the word puzzle or
 * the start menu, to check that they share the same stored values.
 */
#include "app/scenes/settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scene_registry.h"
#include "app/scenes/quiz_scenes.h"
#include "app/scenes/start_menu.h"
#include "app/scenes/word_puzzle.h"
#include "common/haptics.h"
#include "common/language.h"
#include "common/preference_keys.h"
#include "platform/audio.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/headless/recording_audio_device.h"
#include "platform/backend/stand_in/ad_placeholders.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/window_service.h"
#include "puzzle/puzzle_sounds.h"
#include "quiz/game_controller.h"
#include "quiz_components/toggle_sound.h"
#include "shell/advertising.h"
#include "shell/setting_switch.h"
#include "support/recording_vibration.h"
#include "support/scene_objects.h"
#include "support/temp_folder.h"

namespace cny::app {
namespace {

// A window that fills the screen when asked, and can be changed behind the game's back (F11).
class FakeWindow final : public WindowService {
public:
    // Public so that a test can flip it without SetFullscreen, which leaves requests untouched.
    bool fullscreen = false;
    // Each value asked for, in order and with repeats, so a test can tell a request from a change
    // that came from elsewhere.
    std::vector<bool> requests;

    bool Fullscreen() const override { return fullscreen; }
    void SetFullscreen(bool fill) override {
        requests.push_back(fill);
        fullscreen = fill;
    }
};

// Every scene of the game on the headless engine, with a recording sound device.
class SettingsSceneTest : public ::testing::Test {
protected:
    // The two static resets clear state that does not belong to this engine and could carry over
    // from an earlier test. The sound device is in place before any scene loads.
    void SetUp() override {
        Brisvale::BVLGameController::ResetAppRunForTesting();
        AdmobController::ResetAppRunForTesting();
        stand_in::InstallStandInAds(engine());
        auto device = std::make_unique<RecordingAudioDevice>();
        // Taken before the move, which leaves the unique_ptr null. The engine's services own the
        // device from then on.
        audio = device.get();
        engine().services().Provide<AudioDevice>(std::move(device));
        engine().input().SetScreenSize({540, 960});
        RegisterScenes(engine());
    }
    void TearDown() override { Brisvale::BVLGameController::ResetAppRunForTesting(); }

    Engine& engine() { return runner.engine(); }
    // A failed load ends only this helper, not the calling test, because ASSERT returns from the
    // function it stands in.
    void Open(const char* scene) {
        ASSERT_TRUE(runner.LoadScene(scene));
        runner.RunFrames(2);
    }
    // A tap, and the frame that loads a scene the tap asked for.
    void Tap(std::string_view name) {
        testing::TapShown(runner, name);
        runner.Step();
    }
    // The name must belong to a shown object that carries a SettingSwitch. It is looked up anew on
    // each call, so no reference is held across a scene load.
    SettingSwitch& Switch(std::string_view name) {
        return *testing::ShownObject(engine(), name).GetComponent<SettingSwitch>();
    }
    // The fallback of -1 tells a key that was never written from a stored 0, which means off.
    float Stored(const char* key) { return engine().prefs().GetFloat(key, -1); }
    // The last sound the settings screen played: its clicks.
    RecordingAudioDevice::Sound LastClick() {
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. With no history the caller gets an empty Sound and its own checks go
        // on.
        EXPECT_FALSE(audio->History().empty());
        return audio->History().empty() ? RecordingAudioDevice::Sound{} : audio->History().back();
    }
    AudioSource& Music() {
        return *testing::ShownObject(engine(), "Music").GetComponent<AudioSource>();
    }
    // Past the quiz's start screen, which covers its top bar.
    void TapQuizSoundButton() {
        Tap("StartButton");
        runner.RunSeconds(1);
        Tap("SoundButton");
    }
    // The quiz's two sound toggles, effects first, on its sound button's glyph.
    std::vector<Brisvale::BVLToggleSound*> QuizToggles() {
        return testing::ShownObject(engine(), "SoundButton")
            .FindChild("Icon")
            ->GetComponents<Brisvale::BVLToggleSound>();
    }

    // Declared before the runner, which takes its path: members are built in this order and
    // destroyed in reverse, so the folder outlives the engine using it.
    testing::TempFolder data;
    HeadlessRunner runner{HeadlessOptions{data.path()}};
    RecordingAudioDevice* audio = nullptr;
};

TEST_F(SettingsSceneTest, TheStartMenusGearOpensTheSettingsAndBothWaysBackReturn) {
    // The step between press and release gives the engine a frame in which the key is down.
    const auto pressBack = [this] {
        engine().input().PressKey(Key::Escape);
        runner.Step();
        engine().input().ReleaseKey(Key::Escape);
        runner.RunFrames(2);
    };
    struct Case {
        const char* name;
        std::function<void()> goBack;
    };
    const Case cases[] = {
        {"the back button", [this] { Tap("BackButton"); }},
        {"the back key", pressBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kStartMenuScene);
        Tap("SettingsButton");
        // Fatal, because if the settings never opened, the start menu would still be current and
        // the check after going back would pass for nothing.
        ASSERT_EQ(engine().CurrentSceneName(), kSettingsScene);
        c.goBack();
        EXPECT_EQ(engine().CurrentSceneName(), kStartMenuScene);
        EXPECT_FALSE(engine().QuitRequested()) << "the back key leaves the settings, not the app";
    }
}

TEST_F(SettingsSceneTest, OpensWithoutComplaintShowingEverySoundOnOnAFreshInstall) {
    // Starts capturing before the scene opens, so warnings logged while it loads are included.
    LogCapture log;
    Open(kSettingsScene);
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty()) << log.Texts(LogLevel::Warning).front();
    EXPECT_TRUE(Switch("SoundSwitch").IsOn());
    EXPECT_TRUE(Switch("MusicSwitch").IsOn());
    EXPECT_FALSE(Switch("FullscreenSwitch").IsOn());
}

TEST_F(SettingsSceneTest, TheEffectsSwitchIsKeptAndHeardAtOnceAndThePuzzleFollowsIt) {
    Open(kSettingsScene);
    Tap("SoundSwitch");
    EXPECT_EQ(Stored("SoundVolume"), 0);
    EXPECT_FALSE(Switch("SoundSwitch").IsOn());
    EXPECT_EQ(LastClick().clip, "sounds/click");
    // The click is still played and recorded; it is its volume that drops to 0.
    EXPECT_EQ(LastClick().volume, 0) << "silenced at once";
    Tap("SoundSwitch");
    EXPECT_EQ(Stored("SoundVolume"), 1);
    EXPECT_EQ(LastClick().volume, 1) << "the click of turning them on is heard";

    // The third tap turns the effects off again (1, 0, 1, 0), so the puzzle opens with a stored 0.
    Tap("SoundSwitch");
    Open(kWordPuzzleScene);
    const auto* puzzleSounds = engine().FindObjectOfType<PuzzleSounds>();
    ASSERT_NE(puzzleSounds, nullptr);
    EXPECT_EQ(puzzleSounds->gameObject().GetComponent<AudioSource>()->volume(), 0);
    Open(kSettingsScene);
    EXPECT_FALSE(Switch("SoundSwitch").IsOn()) << "kept across scenes";
}

TEST_F(SettingsSceneTest, TheMusicSwitchSetsTheMusicThatPlaysAtOnce) {
    Open(kQuizGame1Scene);  // the quiz starts the lasting music
    Open(kSettingsScene);
    // Music that is on plays at 0.5, not 1, and that is the level the second tap must bring back.
    ASSERT_FLOAT_EQ(Music().volume(), 0.5f);
    Tap("MusicSwitch");
    EXPECT_EQ(Stored("MusicVolume"), 0);
    EXPECT_FLOAT_EQ(Music().volume(), 0);
    // Reads 1 and not -1, so the key has been written by now although the effects switch was never
    // tapped.
    EXPECT_EQ(Stored("SoundVolume"), 1) << "the effects are left alone";
    Tap("MusicSwitch");
    EXPECT_FLOAT_EQ(Music().volume(), 0.5f);
    EXPECT_EQ(Stored("MusicVolume"), 0.5f);
}

TEST_F(SettingsSceneTest, TheQuizsSoundButtonAndTheSettingsAgreeBothWays) {
    Open(kSettingsScene);
    Tap("SoundSwitch");
    Tap("MusicSwitch");
    Open(kQuizGame1Scene);
    for (Brisvale::BVLToggleSound* toggle : QuizToggles()) {
        // Naming the preference in the message shows which of the two toggles disagreed.
        EXPECT_EQ(toggle->CurrentState(), 0) << toggle->PlayerPref();
    }
    const auto glyphAlpha = [this] {
        return testing::ShownObject(engine(), "SoundButton")
            .FindChild("Icon")
            ->GetComponent<widgets::Image>()
            ->GetColor()
            .a;
    };
    // Half transparent is how the glyph shows that sound is off.
    EXPECT_EQ(glyphAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(Music().volume(), 0);

    // Both values are 0 here, so this single press has to turn on effects and music together.
    TapQuizSoundButton();
    Open(kSettingsScene);
    EXPECT_TRUE(Switch("SoundSwitch").IsOn());
    EXPECT_TRUE(Switch("MusicSwitch").IsOn());
}

TEST_F(SettingsSceneTest, SetApartInTheSettingsTheQuizsSoundButtonBringsBothTogether) {
    struct Case {
        const char* name;
        const char* switchTurnedOff;
        bool bothOnAfterAPress;  // the glyph shows the music's state, and a press flips it
    };
    // Effects off and music on stores 0 and 0.5; the press sees music on and turns both off,
    // giving 0 and 0. Effects on and music off stores 1 and 0; the press sees music off and turns
    // both on, giving 1 and 0.5.
    for (const Case& c : {Case{"effects off, music on", "SoundSwitch", false},
                          Case{"effects on, music off", "MusicSwitch", true}}) {
        SCOPED_TRACE(c.name);
        // The first round ends with both stored as 0. Without clearing them, the second round's
        // tap would turn the music on instead of off.
        engine().prefs().DeleteKey("SoundVolume");
        engine().prefs().DeleteKey("MusicVolume");
        Open(kSettingsScene);
        Tap(c.switchTurnedOff);
        Open(kQuizGame1Scene);
        TapQuizSoundButton();
        EXPECT_EQ(Stored("SoundVolume"), c.bothOnAfterAPress ? 1 : 0);
        EXPECT_EQ(Stored("MusicVolume"), c.bothOnAfterAPress ? 0.5f : 0);
    }
}

TEST_F(SettingsSceneTest, TheFullscreenSwitchAsksTheWindowAndFollowsF11) {
    // The cast is valid because the service handed back is the FakeWindow just given. It is
    // provided before the settings open, so the row finds a window to steer.
    auto& window = static_cast<FakeWindow&>(
        engine().services().Provide<WindowService>(std::make_unique<FakeWindow>()));
    Open(kSettingsScene);
    EXPECT_EQ(testing::ShownObject(engine(), "FullscreenRow").FindChild("Unavailable"), nullptr);
    Tap("FullscreenSwitch");
    EXPECT_EQ(window.requests, std::vector<bool>{true});
    EXPECT_TRUE(Switch("FullscreenSwitch").IsOn());
    window.fullscreen = false;  // the player pressed F11
    // One frame is enough for the switch to take up the window's state.
    runner.Step();
    EXPECT_FALSE(Switch("FullscreenSwitch").IsOn());
    Tap("FullscreenSwitch");
    // The second request is true again because the switch went by the window, which had left full
    // screen. Had it kept its own idea of being on, this tap would have asked for false.
    EXPECT_EQ(window.requests, (std::vector<bool>{true, true}));
}

TEST_F(SettingsSceneTest, WithoutAWindowToFillTheFullscreenSwitchIsUnavailableAndSaysSo) {
    Open(kSettingsScene);
    GameObject& row = testing::ShownObject(engine(), "FullscreenRow");
    ASSERT_NE(row.FindChild("Unavailable"), nullptr);
    EXPECT_EQ(row.FindChild("Unavailable")->GetComponent<widgets::Label>()->text(), "此處無法切換");
    EXPECT_FALSE(
        row.FindChild("FullscreenSwitch")->GetComponent<widgets::Button>()->interactable());
    // Counted before the tap, so sounds played earlier do not matter.
    const std::size_t sounds = audio->History().size();
    Tap("FullscreenSwitch");
    EXPECT_FALSE(Switch("FullscreenSwitch").IsOn());
    EXPECT_EQ(audio->History().size(), sounds) << "no click for a switch that cannot move";
}

TEST_F(SettingsSceneTest, TheVibrationSwitchIsOnAtFirstKeptAndObeyedByTheBuzzes) {
    auto& motor =
        static_cast<testing::RecordingVibration&>(engine().services().Provide<VibrationService>(
            std::make_unique<testing::RecordingVibration>()));
    Open(kSettingsScene);
    EXPECT_EQ(testing::ShownObject(engine(), "VibrationRow").FindChild("Unavailable"), nullptr);
    EXPECT_TRUE(Switch("VibrationSwitch").IsOn());
    Tap("VibrationSwitch");
    EXPECT_FALSE(Switch("VibrationSwitch").IsOn());
    EXPECT_EQ(Stored(PreferenceKeys::kVibration), 0.0f);
    EXPECT_EQ(LastClick().clip, "sounds/click");
    // Called directly, without a scene in between, so the stored preference alone must hold the
    // buzz back.
    Buzz(engine(), HapticCue::FoundWord);
    EXPECT_TRUE(motor.patterns.empty()) << "turned off";
    Tap("VibrationSwitch");
    EXPECT_EQ(Stored(PreferenceKeys::kVibration), 1.0f);
    Buzz(engine(), HapticCue::FoundWord);
    // Exactly one: the buzz refused earlier was dropped, not saved up for when vibration came back
    // on.
    EXPECT_EQ(motor.patterns.size(), 1u);
}

TEST_F(SettingsSceneTest, WithoutAVibrationMotorTheSwitchIsOffUnavailableAndSaysSo) {
    Open(kSettingsScene);
    GameObject& row = testing::ShownObject(engine(), "VibrationRow");
    ASSERT_NE(row.FindChild("Unavailable"), nullptr);
    EXPECT_EQ(row.FindChild("Unavailable")->GetComponent<widgets::Label>()->text(),
              "此裝置無法震動");
    EXPECT_FALSE(row.FindChild("VibrationSwitch")->GetComponent<widgets::Button>()->interactable());
    EXPECT_FALSE(Switch("VibrationSwitch").IsOn());
    Tap("VibrationSwitch");
    // The switch shows off for want of a motor, not because of a stored choice, and tapping it
    // must not write one.
    EXPECT_FALSE(engine().prefs().HasKey(PreferenceKeys::kVibration));
}

TEST_F(SettingsSceneTest, ALanguageChosenShowsTheSettingsAndTheStartMenuInItAndIsKept) {
    struct Case {
        const char* button;
        Language language;
        const char* settingsTitle;
        const char* soundCaption;
        const char* wordPuzzleTitle;
        const char* gearCaption;
    };
    // English comes first because the game starts in Traditional Chinese here, and the language in
    // use has no button to tap. Each round therefore makes a real change.
    const Case cases[] = {
        {"Language_en", Language::English, "Settings", "Sound effects", "Word Puzzle", "Settings"},
        {"Language_zh-Hant", Language::TraditionalChinese, "設定", "音效", "新春尋字", "設定"},
    };
    const auto label = [this](std::string_view object, std::string_view child) {
        GameObject* found = testing::ShownObject(engine(), object).FindChild(child);
        return found != nullptr ? found->GetComponent<widgets::Label>()->text() : "<none>";
    };
    Open(kSettingsScene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Tap(c.button);
        ASSERT_EQ(engine().CurrentSceneName(), kSettingsScene);
        EXPECT_EQ(CurrentLanguage(engine()), c.language);
        // The running language and the saved one are checked apart, since a change could reach one
        // and not the other.
        EXPECT_EQ(SavedLanguage(engine().prefs()), c.language);
        EXPECT_EQ(testing::ShownObject(engine(), "Title").GetComponent<widgets::Label>()->text(),
                  c.settingsTitle);
        EXPECT_EQ(label("SoundRow", "Caption"), c.soundCaption);
        EXPECT_EQ(testing::ShownObject(engine(), c.button).GetComponent<widgets::Button>(), nullptr)
            << "the language in use is no button";

        Tap("BackButton");
        ASSERT_EQ(engine().CurrentSceneName(), kStartMenuScene);
        EXPECT_EQ(label("WordPuzzleButton", "Face/Text"), c.wordPuzzleTitle);
        EXPECT_EQ(label("SettingsButton", "Text"), c.gearCaption);
        // Back to the settings, where the next round expects to find its language button.
        Tap("SettingsButton");
    }
}

}  // namespace
}  // namespace cny::app
