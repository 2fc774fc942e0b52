/*
 * Builds the widget gallery scene in a headless engine and checks that its widgets appear, move
 * with time and answer the mouse. The fixture puts a recording audio device in place before the
 * scene is built. The tests then find objects by name, press at screen points worked out from
 * their bounds, and read back label texts, fill amounts or recorded sounds. Frames run only when a
 * test asks the runner for them, so each press or wait is stepped through before its result is
 * read.
 */
#include "app/scenes/ui_gallery.h"

#include <gtest/gtest.h>

#include <set>

#include "common/language.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/headless/recording_audio_device.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/grid_layout_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/slider.h"
#include "support/scene_objects.h"
#include "support/temp_folder.h"

namespace cny::app {
namespace {

class UiGalleryTest : public ::testing::Test {
protected:
    // The gallery's texts are checked in English.
    void SetUp() override {
        UseLanguage(engine(), Language::English);
        auto device = std::make_unique<RecordingAudioDevice>();
        // The engine's services take ownership of the device on the next line, so this borrowed
        // pointer is valid only as long as the runner.
        audio = device.get();
        engine().services().Provide<AudioDevice>(std::move(device));
        engine().input().SetScreenSize({540, 960});
        runner.BuildScene(kUiGalleryScene, BuildUiGallery);
        // Frames run before a test starts, so that bounds and texts are read from a scene that has
        // already been updated.
        runner.RunFrames(2);
    }

    Engine& engine() { return runner.engine(); }
    GameObject& Object(std::string_view name) { return testing::ShownObject(engine(), name); }
    std::string LabelText(std::string_view name) {
        return Object(name).GetComponent<widgets::Label>()->text();
    }
    glm::vec2 CentreOf(std::string_view name) {
        const widgets::ScreenRect bounds =
            Object(name).GetComponent<widgets::RectTransform>()->ScreenBounds();
        // A rectangle with min (100, 200) and size (80, 40) gives (140, 220).
        return bounds.min + bounds.size * 0.5f;
    }
    void Click(glm::vec2 point) {
        // Press and release each get a frame of their own, so the button sees a press first and a
        // release later.
        engine().input().PressMouse(MouseButton::Primary, point);
        runner.Step();
        engine().input().ReleaseMouse(MouseButton::Primary, point);
        runner.Step();
    }

    // Declared before the runner, which takes its path; members are destroyed in reverse order, so
    // the folder outlives the engine using it.
    testing::TempFolder data;
    HeadlessRunner runner{HeadlessOptions{data.path()}};
    RecordingAudioDevice* audio = nullptr;
};

TEST_F(UiGalleryTest, ShowsEveryKindOfWidget) {
    const std::set<std::string> texts = testing::ShownTexts(engine());
    for (const char* text : {"華語新年歌", "粵語新年歌", "恭喜發財", "Play sound", "Disabled",
                             "Value: 6", "Clicks: 0"}) {
        EXPECT_TRUE(texts.contains(text)) << text;
    }
    // The rest of this text is left open; a single label starting with "Happy" is enough.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const std::string& text) { return text.starts_with("Happy"); }));

    EXPECT_NE(engine().FindObjectOfType<widgets::VerticalLayoutGroup>(), nullptr);
    EXPECT_NE(engine().FindObjectOfType<widgets::HorizontalLayoutGroup>(), nullptr);
    EXPECT_NE(engine().FindObjectOfType<widgets::GridLayoutGroup>(), nullptr);
    EXPECT_NE(engine().FindObjectOfType<widgets::Slider>(), nullptr);
    EXPECT_FALSE(Object("DisabledButton").GetComponent<widgets::Button>()->interactable());
    EXPECT_TRUE(Object("Lantern").GetComponent<Animation>()->IsPlaying());
}

TEST_F(UiGalleryTest, FillsAndTheLanternMoveOverTime) {
    auto* radial = Object("RadialFromTop").FindChild("Fill")->GetComponent<widgets::Image>();
    auto* bar = Object("ProgressBar").GetComponent<widgets::Image>();
    EXPECT_EQ(radial->fillMethod, widgets::FillMethod::Radial360);
    EXPECT_EQ(bar->fillMethod, widgets::FillMethod::Horizontal);
    // The amounts are copied now because the image pointers stay live and will show the new values
    // after the wait.
    const float radialBefore = radial->fillAmount;
    const float barBefore = bar->fillAmount;
    const glm::vec3 swingBefore = Object("Lantern").transform().LocalEulerAngles();
    runner.RunSeconds(0.5);
    EXPECT_NE(radial->fillAmount, radialBefore);
    EXPECT_NE(bar->fillAmount, barBefore);
    EXPECT_NE(Object("Lantern").transform().LocalEulerAngles(), swingBefore);
}

TEST_F(UiGalleryTest, TheInteractableButtonCountsClicksAndPlaysTheClickSound) {
    Click(CentreOf("PlaySoundButton"));
    EXPECT_EQ(LabelText("ClickCount"), "Clicks: 1");
    ASSERT_EQ(audio->History().size(), 1u);
    EXPECT_EQ(audio->History()[0].clip, "sounds/click");
    EXPECT_TRUE(audio->History()[0].oneShot);

    // A press on the disabled button must change neither the count nor the sound history, so the
    // press after it gives 2, not 3.
    Click(CentreOf("DisabledButton"));
    EXPECT_EQ(LabelText("ClickCount"), "Clicks: 1");
    EXPECT_EQ(audio->History().size(), 1u);
    Click(CentreOf("PlaySoundButton"));
    EXPECT_EQ(LabelText("ClickCount"), "Clicks: 2");
    EXPECT_EQ(audio->History().size(), 2u) << "one-shots overlap";
}

TEST_F(UiGalleryTest, PressingAlongTheSliderSetsAWholeNumberShownBesideIt) {
    const widgets::ScreenRect track =
        Object("Handle Slide Area").GetComponent<widgets::RectTransform>()->ScreenBounds();
    // The press lands at mid-height, four fifths along: a track starting at x = 100 and 200 wide
    // is pressed at x = 260. The slider starts at 6, so reading 8 shows that the press moved it.
    Click({track.min.x + track.size.x * 0.8f, track.min.y + track.size.y * 0.5f});
    EXPECT_EQ(LabelText("SliderValue"), "Value: 8");
}

}  // namespace
}  // namespace cny::app
