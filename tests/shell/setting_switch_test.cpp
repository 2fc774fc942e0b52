/*
 * Runs a switch in a headless scene against a plain bool that stands for the setting. The
 * fixture's read and write functions reach that bool, while two lists record what the switch wrote
 * and what it announced. Tests set the bool, call Build once, then tap or change the bool and
 * compare the lists and the visible parts. Values the first frame should show have to be set
 * before Build, which already steps a frame.
 */
#include "shell/setting_switch.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "support/scene_objects.h"
#include "support/temp_folder.h"

namespace {

const cny::Color kOn = cny::Color::FromHex(0xFFD54F);
const cny::Color kOff = cny::Color::FromHex(0x3D0909);

// One switch on a canvas, bound to `setting`, a stand-in for a setting kept elsewhere. A setting
// that is `stuck` ignores writes, as a window that cannot fill the screen does.
class SettingSwitchTest : public ::testing::Test {
protected:
    // Without a button, the object still has its image, knob and label, so the missing button is
    // the one thing the switch can complain about.
    void Build(bool withButton = true) {
        runner.engine().input().SetScreenSize({540, 960});
        runner.BuildScene("Settings", [this, withButton](cny::Engine& engine) {
            cny::GameObject& canvas = engine.CreateObject("Canvas");
            canvas.AddComponent<cny::widgets::Canvas>();
            cny::GameObject& object = engine.CreateObject("Switch", &canvas);
            cny::widgets::EnsureRectTransform(object).SetSizeDelta({230, 116});
            track = &object.AddComponent<cny::widgets::Image>();
            if (withButton) {
                object.AddComponent<cny::widgets::Button>();
            }
            cny::GameObject& knob = engine.CreateObject("Knob", &object);
            knobRect = &cny::widgets::EnsureRectTransform(knob);
            cny::GameObject& word = engine.CreateObject("State", &object);
            cny::widgets::EnsureRectTransform(word);
            text = &word.AddComponent<cny::widgets::Label>();

            control = &object.AddComponent<SettingSwitch>(SettingSwitch::Parts{
                .read = [this] { return setting; },
                .write =
                    [this](bool on) {
                        // Recorded before the stuck check, so a write that is ignored still shows
                        // up in the list.
                        writes.push_back(on);
                        if (!stuck) {
                            setting = on;
                        }
                    },
                .track = track,
                .knob = knobRect,
                .stateText = text,
                .onText = "On",
                .offText = "Off",
                .trackOn = kOn,
                .trackOff = kOff,
            });
            // Keeps the values announced to listeners apart from the values written, since the two
            // differ when a write does not take.
            control->onChanged.AddListener([this](bool on) { changes.push_back(on); });
            engine.CreateObject("EventSystem").AddComponent<cny::widgets::EventSystem>();
        });
        runner.Step();
    }
    // TapShown uses one frame for the press and one for the release; the third frame lets the
    // display catch up before the checks.
    void Tap() {
        cny::testing::TapShown(runner, "Switch");
        runner.Step();
    }
    // Compares the switch's state, track colour, word and knob together. The knob's minimum anchor
    // is (1, 0.5) when on and (0, 0.5) when off.
    void ExpectShows(bool on) {
        EXPECT_EQ(control->IsOn(), on);
        EXPECT_EQ(track->GetColor(), on ? kOn : kOff);
        EXPECT_EQ(text->text(), on ? "On" : "Off");
        EXPECT_EQ(knobRect->AnchorMin(), glm::vec2(on ? 1.0f : 0.0f, 0.5f)) << "the knob's end";
    }

    cny::testing::TempFolder data;
    cny::HeadlessRunner runner{cny::HeadlessOptions{data.path()}};
    bool setting = false;
    bool stuck = false;
    std::vector<bool> writes;
    std::vector<bool> changes;
    // These four stay null until Build fills them, so ExpectShows must come after it.
    SettingSwitch* control = nullptr;
    cny::widgets::Image* track = nullptr;
    cny::widgets::RectTransform* knobRect = nullptr;
    cny::widgets::Label* text = nullptr;
};

TEST_F(SettingSwitchTest, ATapWritesTheOtherStateShowsItAndSaysSo) {
    setting = true;
    Build();
    ExpectShows(true);
    Tap();
    EXPECT_EQ(writes, std::vector<bool>{false});
    EXPECT_EQ(changes, std::vector<bool>{false});
    ExpectShows(false);
    Tap();
    EXPECT_EQ(writes, (std::vector<bool>{false, true}));
    ExpectShows(true);
}

TEST_F(SettingSwitchTest, FollowsTheSettingWhenItChangesElsewhere) {
    Build();
    ExpectShows(false);
    setting = true;
    // No tap here: one frame is enough for the switch to pick up the new value.
    runner.Step();
    ExpectShows(true);
    EXPECT_TRUE(writes.empty()) << "showing a change writes nothing back";
    Tap();
    EXPECT_EQ(writes, std::vector<bool>{false}) << "the tap flips what is shown now";
}

TEST_F(SettingSwitchTest, AWriteThatDoesNotTakeLeavesTheSwitchShowingTheTruth) {
    stuck = true;
    Build();
    Tap();
    EXPECT_EQ(writes, std::vector<bool>{true});
    // The write asked for true, but the announced value is false, which is what the setting still
    // reads afterwards.
    EXPECT_EQ(changes, std::vector<bool>{false});
    ExpectShows(false);
}

TEST_F(SettingSwitchTest, WithoutAButtonItSaysSoAndStaysStill) {
    // The capture has to exist before Build, because the warning is logged while the scene is
    // built or in its first frame.
    cny::LogCapture log;
    Build(false);
    EXPECT_TRUE(
        log.Contains(cny::LogLevel::Warning,
                     "SettingSwitch: \"Switch\" needs a button, read and write to switch."));
    Tap();
    EXPECT_TRUE(writes.empty());
}

}  // namespace
