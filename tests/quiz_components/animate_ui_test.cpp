/*
 * Drives an intro animation on an object while the scene is paused and checks that it runs on real
 * time. The fixture builds a pause object and a panel holding an animation player and the intro;
 * the tests step frames of 0.25 seconds and read the panel's local x as the measure of progress. A
 * first frame has to run before the pause shows in the time scale.
 */
#include "quiz_components/animate_ui.h"

#include "component_fixture.h"
#include "quiz_components/pause.h"

namespace Brisvale::testing {
namespace {

// Slides the object from x 0 to x 10 over two seconds.
std::shared_ptr<cny::AnimationClip> SlideIn() {
    auto clip = std::make_shared<cny::AnimationClip>("intro");
    // Linear from 0 to 10 in two seconds is 5 units a second, so a frame of 0.25 seconds moves x
    // by 1.25.
    clip->SetCurve(cny::AnimatedChannel::PositionX, cny::AnimationCurve{{0, 0}, {2, 10}});
    return clip;
}

struct AnimateUiTest : ComponentFixture {
    cny::GameObject* panel = nullptr;
    BVLAnimateUI* intro = nullptr;

    // A scene paused from its start, with an intro on a panel whose player holds the clip.
    void PausedSceneWithIntro() {
        Scene("Quiz", [this](cny::Engine& scene) {
            scene.CreateObject("Pause").AddComponent<BVLPause>();
            panel = &scene.CreateObject("Panel");
            auto& player = panel->AddComponent<cny::Animation>();
            // With automatic play off, movement can be put down to the intro component and not to
            // the player itself.
            player.playAutomatically = false;
            player.SetClip(SlideIn());
            intro = &panel->AddComponent<BVLAnimateUI>(
                BVLAnimateUI::Parts{.introAnimation = player.clip()});
        });
    }
    float X() const { return panel->transform().localPosition.x; }
};

TEST_F(AnimateUiTest, AnIntroOnAPausedScenePlaysToItsEndOnRealTime) {
    PausedSceneWithIntro();
    runner.Step(0.25);
    ASSERT_EQ(engine.time().timeScale, 0);
    const double pausedAt = engine.time().time;

    // Each frame poses the position reached by the frames before it.
    runner.RunFrames(4, 0.25);
    // Five frames have run with the first step; the fifth poses the 4 * 0.25 = 1 second before it,
    // so x is 5.
    EXPECT_NEAR(X(), 5.0f, 1e-4f);
    EXPECT_TRUE(intro->IsAnimating());

    runner.RunFrames(4, 0.25);
    EXPECT_NEAR(X(), 10.0f, 1e-4f);
    EXPECT_FALSE(intro->IsAnimating());
    EXPECT_EQ(engine.time().time, pausedAt) << "game time stood still throughout";
}

TEST_F(AnimateUiTest, PlayingAgainByNameStartsTheIntroOverAndShowingTheObjectDoesToo) {
    PausedSceneWithIntro();
    // Twelve frames are 3 seconds, past the end of the two-second clip.
    runner.RunFrames(12, 0.25);
    ASSERT_FALSE(intro->IsAnimating());

    panel->SendMessage("PlayAnimation");
    runner.RunFrames(2, 0.25);
    // The first frame after the restart poses x 0 and the second poses 0.25 seconds, which gives
    // 1.25.
    EXPECT_NEAR(X(), 1.25f, 1e-4f);

    runner.RunFrames(12, 0.25);
    panel->SetActive(false);
    panel->SetActive(true);
    runner.RunFrames(2, 0.25);
    EXPECT_NEAR(X(), 1.25f, 1e-4f);
    EXPECT_TRUE(intro->IsAnimating());
}

TEST_F(AnimateUiTest, WithoutAClipNothingPlaysAndWithoutAPlayerItWarns) {
    Scene("Quiz", [](cny::Engine& scene) {
        scene.CreateObject("NoClip").AddComponent<BVLAnimateUI>();
        scene.CreateObject("NoPlayer")
            .AddComponent<BVLAnimateUI>(BVLAnimateUI::Parts{.introAnimation = SlideIn()});
    });
    runner.RunFrames(3);
    // The count covers both objects, so the one without a clip has to stay silent.
    EXPECT_EQ(log.Warnings(), 1u);
    EXPECT_FALSE(engine.Find("NoClip")->GetComponent<BVLAnimateUI>()->IsAnimating());
    EXPECT_FALSE(engine.Find("NoPlayer")->GetComponent<BVLAnimateUI>()->IsAnimating());
}

}  // namespace
}  // namespace Brisvale::testing
