#include "platform/backend/stand_in/ad_placeholders.h"

#include <gtest/gtest.h>

#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/stand_in/stand_in_ads.h"
#include "platform/engine.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/rect_transform.h"
#include "shell/advertising.h"

namespace {

using cny::GameObject;

class AdPlaceholdersTest : public ::testing::Test {
protected:
    AdPlaceholdersTest() {
        // The banner state is static and would otherwise carry over from an earlier test in the
        // same process. The members declared below are already set up when this body runs.
        AdmobController::ResetAppRunForTesting();
        engine.input().SetScreenSize({1080, 1920});
        ads.SetDeviceScale(2.5f);
        for (const char* name : {"First", "Second"}) {
            engine.RegisterScene(name, [](cny::Engine& engine) {
                cny::Engine::ConstructionScope scope(engine);
                // The click on the close button needs an event system in the scene to deliver it.
                engine.CreateObject("Events").AddComponent<cny::widgets::EventSystem>();
                GameObject& object = engine.CreateObject("Ads");
                object.AddComponent<AdmobController>(AdmobController::Parts{"banner"});
                object.AddComponent<AdmobInterstitial>(AdmobInterstitial::Parts{"spare"});
            });
        }
    }
    // Runs before the members are destroyed, so the state is dropped while the engine and its
    // provider still exist.
    ~AdPlaceholdersTest() override { AdmobController::ResetAppRunForTesting(); }

    void Enter(const std::string& scene) {
        engine.LoadScene(scene);
        runner.RunFrames(3);
    }
    // Active in the hierarchy: Find only sees those.
    GameObject* Placeholder(const char* name) const { return engine.Find(name); }

    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    cny::StandInAdsProvider& ads = cny::stand_in::InstallStandInAds(engine);
};

TEST_F(AdPlaceholdersTest, TheBannerShowsAtTheBottomOnceLoadedAndStaysAcrossScenes) {
    // Registering scenes creates nothing, so no placeholder can exist before the first one is
    // entered.
    EXPECT_EQ(Placeholder("BannerPlaceholder"), nullptr);
    Enter("First");
    GameObject* banner = Placeholder("BannerPlaceholder");
    ASSERT_NE(banner, nullptr);
    // 1080 px / 2.5 = 432 units, drawn 432 x 72 units at 2.5 px per unit.
    const cny::widgets::ScreenRect bounds =
        banner->GetComponent<cny::widgets::RectTransform>()->ScreenBounds();
    EXPECT_NEAR(bounds.size.x, 1080, 1e-3);
    // 72 units at 2.5 pixels each make a height of 180 pixels.
    EXPECT_NEAR(bounds.size.y, 72 * 2.5, 1e-3);
    EXPECT_NEAR(bounds.min.x, 0, 1e-3);
    EXPECT_NEAR(bounds.min.y, 0, 1e-3);

    Enter("Second");
    EXPECT_NE(Placeholder("BannerPlaceholder"), nullptr);
}

// The window made narrower after the banner was sized (a landscape window letterboxes the
// portrait view): the placeholder shrinks with the view, keeping its proportions.
TEST_F(AdPlaceholdersTest, TheBannerFollowsTheViewWhenItShrinks) {
    Enter("First");
    engine.input().SetScreenSize({394, 700});
    runner.RunFrames(1);
    const cny::widgets::ScreenRect bounds = Placeholder("BannerPlaceholder")
                                                ->GetComponent<cny::widgets::RectTransform>()
                                                ->ScreenBounds();
    EXPECT_NEAR(bounds.size.x, 394, 1e-3);
    // The width goes from 1080 to 394 pixels, and the height of 180 shrinks by the same factor to
    // about 65.7.
    EXPECT_NEAR(bounds.size.y, 72 * 2.5 * 394 / 1080, 1e-3);
    EXPECT_NEAR(bounds.min.x, 0, 1e-3);
}

TEST_F(AdPlaceholdersTest, AFailedBannerShowsNothing) {
    // Set before entering, because the load already finishes during the frames that entering runs.
    ads.SetFailLoads(true);
    Enter("First");
    EXPECT_EQ(Placeholder("BannerPlaceholder"), nullptr);
    EXPECT_EQ(ads.LiveBannerCount(), 0);
}

TEST_F(AdPlaceholdersTest, AShownInterstitialCoversTheViewUntilClosed) {
    Enter("First");
    engine.Find("Ads")->SendMessage("RequestInterstitial");
    // One frame is enough for the requested ad to load; no test code finishes the load by hand.
    runner.Step();
    auto& interstitial = *ads.Interstitials().front();
    ASSERT_TRUE(interstitial.IsLoaded());
    // Being loaded is not being shown: the cover must wait for the call to show.
    EXPECT_EQ(Placeholder("InterstitialPlaceholder"), nullptr);

    interstitial.Show();
    runner.Step();
    GameObject* cover = Placeholder("InterstitialPlaceholder");
    ASSERT_NE(cover, nullptr);
    const cny::widgets::ScreenRect covered =
        cover->GetComponent<cny::widgets::RectTransform>()->ScreenBounds();
    EXPECT_NEAR(covered.min.x, 0, 1e-3);
    EXPECT_NEAR(covered.min.y, 0, 1e-3);
    EXPECT_NEAR(covered.size.x, 1080, 1e-3);
    EXPECT_NEAR(covered.size.y, 1920, 1e-3);
    // The path spells out the parents, so the button found is the one belonging to this cover.
    GameObject* close = engine.Find("AdPlaceholders/InterstitialPlaceholder/Close");
    ASSERT_NE(close, nullptr);
    const cny::widgets::ScreenRect bounds =
        close->GetComponent<cny::widgets::RectTransform>()->ScreenBounds();
    // The lower corner plus half the size gives the centre, where both press and release land so
    // that they count as a click on the button.
    const glm::vec2 centre = bounds.min + bounds.size * 0.5f;
    engine.input().PressMouse(cny::MouseButton::Primary, centre);
    // A frame runs between press and release so that the event system sees them as separate
    // events.
    runner.Step();
    engine.input().ReleaseMouse(cny::MouseButton::Primary, centre);
    runner.Step();
    // The extra frame leaves time for the cover to go once the click has closed the ad.
    runner.Step();
    EXPECT_FALSE(interstitial.IsShowing());
    EXPECT_EQ(Placeholder("InterstitialPlaceholder"), nullptr);
}

}  // namespace
