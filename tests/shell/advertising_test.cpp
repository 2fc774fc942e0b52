#include "shell/advertising.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/ads.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/stand_in/stand_in_ads.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

using cny::AdPosition;
using cny::AdSize;
using cny::LogLevel;
using cny::StandInAdsProvider;

constexpr const char* kBannerId = "banner-unit-from-config";
constexpr const char* kSpareId = "spare-interstitial-from-config";

// Every test is its own app run: the banner state starts empty and is forgotten afterwards.
class AdvertisingTest : public ::testing::Test {
protected:
    AdvertisingTest() : ads(Install(runner.engine())) {
        AdmobController::ResetAppRunForTesting();
        RegisterBannerScene("First");
        RegisterBannerScene("Second");
        runner.engine().RegisterScene("Plain",
                                      [](cny::Engine& engine) { engine.CreateObject("Nothing"); });
    }
    // The body runs before the members are destroyed, so the banner state is cleared while the
    // provider is still alive.
    ~AdvertisingTest() override { AdmobController::ResetAppRunForTesting(); }

    static StandInAdsProvider& Install(cny::Engine& engine) {
        auto provider = std::make_unique<StandInAdsProvider>();
        // The reference is taken before ownership moves to the engine's services and stays valid
        // as long as they keep the provider.
        StandInAdsProvider& standIn = *provider;
        engine.services().Provide<cny::AdsProvider>(std::move(provider));
        return standIn;
    }

    void RegisterBannerScene(const std::string& name) {
        runner.engine().RegisterScene(name, [](cny::Engine& engine) {
            cny::Engine::ConstructionScope scope(engine);
            engine.CreateObject("Ads").AddComponent<AdmobController>(
                AdmobController::Parts{kBannerId});
        });
    }

    // Loads a scene and runs long enough for its components to start.
    void Enter(const std::string& scene) {
        runner.engine().LoadScene(scene);
        runner.RunFrames(3);
    }

    // Declared before the provider reference because members are initialised in this order and
    // installing the provider needs the engine.
    cny::HeadlessRunner runner;
    StandInAdsProvider& ads;
};

TEST_F(AdvertisingTest, OneBannerAtTheBottomForTheWholeRunAcrossSceneLoads) {
    Enter("First");
    ASSERT_EQ(ads.Banners().size(), 1u);
    const auto& banner = *ads.Banners().front();
    EXPECT_EQ(banner.AdUnitId(), kBannerId);
    EXPECT_EQ(banner.Position(), AdPosition::Bottom);
    EXPECT_EQ(banner.Requests(), std::vector<cny::AdRequest>{cny::AdRequest{}});
    EXPECT_TRUE(banner.HasLoadFailedHandler());
    // Three frames have passed and the load is still pending; the explicit call below is what
    // completes it.
    EXPECT_TRUE(banner.Loading());
    ads.FinishPendingLoads();
    EXPECT_TRUE(banner.Shown());

    Enter("Second");
    Enter("Plain");
    Enter("First");
    // Four scene loads, three of them with a controller, may add up to one initialisation, one
    // size query and one banner.
    EXPECT_EQ(ads.TimesInitialized(), 1);
    EXPECT_EQ(ads.AdaptiveWidthsAsked().size(), 1u);
    EXPECT_EQ(ads.Banners().size(), 1u);
    EXPECT_TRUE(banner.Shown());
    EXPECT_EQ(banner.Requests().size(), 1u);
}

// The second controller starts in the same scene, before any load has finished, and must still
// find the banner of the first.
TEST_F(AdvertisingTest, TwoControllersInOneSceneShareTheBanner) {
    runner.BuildScene("Both", [](cny::Engine& engine) {
        cny::Engine::ConstructionScope scope(engine);
        for (const char* name : {"Top", "Bottom"}) {
            engine.CreateObject(name).AddComponent<AdmobController>(
                AdmobController::Parts{kBannerId});
        }
    });
    runner.RunFrames(3);
    EXPECT_EQ(ads.TimesInitialized(), 1);
    EXPECT_EQ(ads.Banners().size(), 1u);
}

TEST_F(AdvertisingTest, AskingForABannerWhileOneExistsKeepsIt) {
    Enter("First");
    ads.FinishPendingLoads();
    cny::GameObject* holder = runner.engine().Find("Ads");
    ASSERT_NE(holder, nullptr);
    // Asked for directly, not through a new controller start, so the request itself has to check
    // for an existing banner.
    EXPECT_EQ(holder->SendMessage("RequestBanner"), 1);
    EXPECT_EQ(ads.Banners().size(), 1u);
    EXPECT_TRUE(ads.Banners().front()->Shown());
}

struct WidthCase {
    float safeAreaWidth;
    float screenWidth;
    float deviceScale;
    // The safe area's width if it is above 0, otherwise the screen's, divided by the scale and
    // cut. A safe area of 1000 at 2.5 gives 400, where the screen's 1080 would give 432. A scale
    // that is zero, negative or not finite counts as 1.
    int expectedUnits;
    bool warns;
};

// Each row gets its own fixture and so its own app run; without that, the size fixed by the first
// row would serve the others too.
class BannerWidthTest : public AdvertisingTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(BannerWidthTest, SafeAreaOrScreenWidthInDeviceUnitsCutTowardZero) {
    const WidthCase& row = GetParam();
    // The provider and the screen are set up before entering, because the width is read when the
    // first controller starts.
    ads.SetSafeAreaWidth(row.safeAreaWidth);
    ads.SetDeviceScale(row.deviceScale);
    runner.engine().input().SetScreenSize({row.screenWidth, 1920.0f});
    // Opened before the scene loads so that it catches the warning given while the width is worked
    // out.
    cny::LogCapture log;
    Enter("First");

    EXPECT_EQ(ads.AdaptiveWidthsAsked(), std::vector<int>{row.expectedUnits});
    ASSERT_EQ(ads.Banners().size(), 1u);
    EXPECT_EQ(ads.Banners().front()->Size(), ads.AnchoredAdaptiveBannerSize(row.expectedUnits));
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), row.warns ? 1u : 0u);
}

// NaN fails every ordering comparison, so a plain test for a scale of 0 or less would let it
// through. Dividing by infinity would give a width of 0.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Devices, BannerWidthTest,
    ::testing::Values(WidthCase{0, 1080, 2.625f, 411, false},   // 411.43: no safe area
                      WidthCase{1000, 1080, 2.5f, 400, false},  // the safe area wins
                      WidthCase{1079, 1440, 2, 539, false},     // 539.5 cut, not rounded
                      WidthCase{0, 1440, 3.5f, 411, false},     // 411.43
                      WidthCase{-4, 720, 2, 360, false},        // a negative safe area is none
                      WidthCase{0, 1080, 0, 1080, true},        // no scale: pixels as units
                      WidthCase{0, 1080, -2, 1080, true},       //
                      WidthCase{0, 1080, kNaN, 1080, true},     //
                      WidthCase{0, 1080, kInfinity, 1080, true},
                      WidthCase{0, 0, 2, 0, false}));  // a screen of no width asks for 0

TEST_F(AdvertisingTest, TheBannerSizeIsFixedAtInitialisation) {
    ads.SetDeviceScale(2);
    runner.engine().input().SetScreenSize({1080, 1920});
    Enter("First");
    // The first banner has to fail, since a live one would be kept and no second one requested.
    ads.SetFailLoads(true);
    ads.FinishPendingLoads();

    // Turned to landscape on a different scale: the next banner keeps the first size.
    ads.SetDeviceScale(3);
    runner.engine().input().SetScreenSize({1920, 1080});
    ads.SetFailLoads(false);
    Enter("Second");
    ASSERT_EQ(ads.Banners().size(), 2u);
    EXPECT_EQ(ads.Banners()[1]->Size(), ads.Banners()[0]->Size());
    // 1080 / 2 = 540 from the first start. Measured afresh, the turned screen would give 1920 / 3
    // = 640.
    EXPECT_EQ(ads.Banners()[1]->Size().width, 540);
    EXPECT_EQ(ads.AdaptiveWidthsAsked().size(), 1u);
}

TEST_F(AdvertisingTest, AFailedLoadLeavesNoBannerUntilTheNextControllerStarts) {
    Enter("First");
    // Failure can be chosen after the request because the outcome is settled when the pending load
    // is finished.
    ads.SetFailLoads(true);
    // Opened after the scene has started, so the one info entry expected below belongs to the
    // failure.
    cny::LogCapture log;
    ads.FinishPendingLoads();
    // The provider's list keeps destroyed banners, so the failed one can still be examined; the
    // live count leaves it out.
    const auto& failed = *ads.Banners().front();
    EXPECT_TRUE(failed.Destroyed());
    EXPECT_FALSE(failed.HasLoadFailedHandler());
    EXPECT_EQ(ads.LiveBannerCount(), 0);
    EXPECT_EQ(log.Texts(LogLevel::Info).size(), 1u);

    // No timed retry.
    runner.RunSeconds(30);
    EXPECT_EQ(ads.Banners().size(), 1u);

    ads.SetFailLoads(false);
    // A new controller start is what brings the next request, and it reuses the earlier
    // initialisation.
    Enter("Second");
    ASSERT_EQ(ads.Banners().size(), 2u);
    const auto& fresh = *ads.Banners()[1];
    EXPECT_EQ(fresh.AdUnitId(), kBannerId);
    EXPECT_TRUE(fresh.HasLoadFailedHandler());
    ads.FinishPendingLoads();
    EXPECT_TRUE(fresh.Shown());
    EXPECT_EQ(ads.LiveBannerCount(), 1);
    EXPECT_EQ(ads.TimesInitialized(), 1);
}

// The failure handler must work without the controller that subscribed it, because the banner
// outlives that controller's scene.
TEST_F(AdvertisingTest, AFailureReportedAfterItsSceneWasUnloadedStillDropsTheBanner) {
    Enter("First");
    Enter("Plain");  // the controller that asked is gone; its banner is still loading
    ads.SetFailLoads(true);
    ads.FinishPendingLoads();
    EXPECT_EQ(ads.LiveBannerCount(), 0);

    ads.SetFailLoads(false);
    Enter("First");
    // A second banner shows that the failed one was let go; had it been kept, this start would
    // have requested nothing.
    EXPECT_EQ(ads.Banners().size(), 2u);
    EXPECT_EQ(ads.LiveBannerCount(), 1);
}

TEST_F(AdvertisingTest, ALateFailureOfADroppedBannerLeavesTheCurrentOne) {
    Enter("First");
    ads.SetFailLoads(true);
    ads.FinishPendingLoads();
    ads.SetFailLoads(false);
    Enter("Second");
    ads.FinishPendingLoads();

    // Calls the handler by hand with the first, already dropped banner. It has to compare that
    // banner with the current one, or it would take down the one on screen.
    AdmobController::HandleOnAdFailedToLoad(*ads.Banners()[0], {"late"});
    const auto& current = *ads.Banners()[1];
    EXPECT_TRUE(current.Shown());
    EXPECT_TRUE(current.HasLoadFailedHandler());
}

TEST_F(AdvertisingTest, NoConfiguredBannerIdentifierRequestsNothing) {
    runner.BuildScene("Unconfigured", [](cny::Engine& engine) {
        engine.CreateObject("Ads").AddComponent<AdmobController>();
    });
    // Opened between building and the first frames, so it catches what the controller logs as it
    // starts.
    cny::LogCapture log;
    runner.RunFrames(3);
    // Initialisation does not depend on an identifier; just the request is left out.
    EXPECT_EQ(ads.TimesInitialized(), 1);
    EXPECT_TRUE(ads.Banners().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "AdmobController: no banner ad-unit identifier is configured"));
}

TEST(AdvertisingWithoutProvider, ComponentsDoNothing) {
    // This test stands outside the fixture, so it clears the static state itself, before and
    // after.
    AdmobController::ResetAppRunForTesting();
    cny::HeadlessRunner runner;
    AdmobInterstitial* spare = nullptr;
    runner.BuildScene("Bare", [&spare](cny::Engine& engine) {
        cny::Engine::ConstructionScope scope(engine);
        cny::GameObject& object = engine.CreateObject("Ads");
        object.AddComponent<AdmobController>(AdmobController::Parts{kBannerId});
        spare = &object.AddComponent<AdmobInterstitial>(AdmobInterstitial::Parts{kSpareId});
    });
    cny::LogCapture log;
    runner.RunFrames(3);
    spare->RequestInterstitial();
    // Without a provider both the controller's start and the explicit request stay silent, with no
    // log entry of any level.
    EXPECT_TRUE(log.Entries().empty());

    // Installed later (in the same run), the next start still initialises.
    auto& ads = runner.engine().services().Provide<cny::AdsProvider>(
        std::make_unique<StandInAdsProvider>());
    // Building the scene again starts a new controller. The earlier start without a provider must
    // not have been recorded as an initialisation, or this one would be skipped.
    runner.engine().LoadScene("Bare");
    runner.RunFrames(3);
    // The cast is valid because the provider behind this reference was created just above with
    // that type.
    auto& standIn = static_cast<StandInAdsProvider&>(ads);
    EXPECT_EQ(standIn.TimesInitialized(), 1);
    EXPECT_EQ(standIn.Banners().size(), 1u);
    AdmobController::ResetAppRunForTesting();
}

// A provider whose banners fail inside LoadAd, as an SDK may when it knows at once there is no
// fill: the handler then runs while RequestBanner is still on the stack.
class FailingAtOnceProvider final : public cny::AdsProvider {
public:
    struct Banner final : cny::BannerView {
        cny::AdFailedToLoadHandler handler;
        bool destroyed = false;
        int loadsFinished = 0;
        void LoadAd(const cny::AdRequest&) override {
            if (handler) {
                // Called through a copy, since the handler may unsubscribe itself during the call
                // and so clear the member while it is still running.
                const auto call = handler;
                call(*this, {"no fill"});
            }
            // This writes to the banner after the handler has dropped it, so the code that calls
            // the load must hold its own shared reference until the call returns.
            ++loadsFinished;  // SDKs keep their own books after reporting
        }
        void SubscribeLoadFailed(cny::AdFailedToLoadHandler h) override { handler = std::move(h); }
        void UnsubscribeLoadFailed() override { handler = nullptr; }
        void Destroy() override { destroyed = true; }
    };

    // The callback is never run, yet the test below expects a banner, so the request must not wait
    // for it.
    void Initialize(std::function<void()>) override {}
    float DeviceScale() const override { return 1; }
    // No safe area and a scale of 1 make the requested width the screen's width in pixels.
    float SafeAreaWidth() const override { return 0; }
    AdSize AnchoredAdaptiveBannerSize(int width) const override { return {width, 50}; }
    std::shared_ptr<cny::BannerView> CreateBannerView(const std::string&, AdSize,
                                                      AdPosition) override {
        auto banner = std::make_shared<Banner>();
        made.push_back(banner);  // weak: only the controller keeps it
        return banner;
    }
    std::shared_ptr<cny::InterstitialAd> CreateInterstitial(const std::string&) override {
        return nullptr;
    }
    // Weak references let a test see whether a banner has been released without keeping it alive
    // itself.
    std::vector<std::weak_ptr<Banner>> made;
};

TEST(AdvertisingFailingAtOnce, AFailureInsideTheLoadDropsTheBannerSafely) {
    AdmobController::ResetAppRunForTesting();
    cny::HeadlessRunner runner;
    auto owned = std::make_unique<FailingAtOnceProvider>();
    FailingAtOnceProvider& ads = *owned;
    runner.engine().services().Provide<cny::AdsProvider>(std::move(owned));
    runner.BuildScene("First", [](cny::Engine& engine) {
        engine.CreateObject("Ads").AddComponent<AdmobController>(AdmobController::Parts{kBannerId});
    });
    runner.RunFrames(3);
    // One entry also shows that a failure inside the call does not set off another request.
    ASSERT_EQ(ads.made.size(), 1u);
    EXPECT_TRUE(ads.made.front().expired()) << "the failed banner is released";
    // Done while the runner is still in scope, so the state is cleared before the engine and
    // provider go.
    AdmobController::ResetAppRunForTesting();
}

class InterstitialTest : public AdvertisingTest {
protected:
    InterstitialTest() {
        runner.BuildScene("Spare", [this](cny::Engine& engine) {
            cny::Engine::ConstructionScope scope(engine);
            holder = &engine.CreateObject("Spare");
            holder->AddComponent<AdmobInterstitial>(AdmobInterstitial::Parts{kSpareId});
        });
        // Frames run here so that a request made at start-up would already show in the first check
        // of the tests.
        runner.RunFrames(3);
    }
    // Points into the scene built by the constructor, so it holds as long as that scene stays
    // current.
    cny::GameObject* holder = nullptr;
};

TEST_F(InterstitialTest, LoadsOnRequestWithTheSpareIdentifierAndNeverShowsItself) {
    EXPECT_TRUE(ads.Interstitials().empty()) << "nothing is requested at start-up";
    ASSERT_EQ(holder->SendMessage("RequestInterstitial"), 1);
    ASSERT_EQ(ads.Interstitials().size(), 1u);
    auto& interstitial = *ads.Interstitials().front();
    EXPECT_EQ(interstitial.AdUnitId(), kSpareId);
    EXPECT_EQ(interstitial.Requests(), std::vector<cny::AdRequest>{cny::AdRequest{}});
    EXPECT_FALSE(interstitial.IsLoaded());

    ads.FinishPendingLoads();
    EXPECT_TRUE(interstitial.IsLoaded());
    // Five seconds with a loaded ad must pass without it showing itself.
    runner.RunSeconds(5);
    EXPECT_EQ(interstitial.TimesShown(), 0);

    interstitial.Show();
    EXPECT_TRUE(interstitial.IsShowing());
    EXPECT_FALSE(interstitial.IsLoaded()) << "a shown interstitial is spent";
    // The second call finds the ad spent and must not count as another showing.
    interstitial.Show();
    EXPECT_EQ(interstitial.TimesShown(), 1);
}

TEST_F(InterstitialTest, EachRequestReplacesTheInterstitial) {
    holder->SendMessage("RequestInterstitial");
    ads.FinishPendingLoads();
    holder->SendMessage("RequestInterstitial");
    // The provider lists both, and the second is a new object that is still loading although the
    // first had finished.
    ASSERT_EQ(ads.Interstitials().size(), 2u);
    EXPECT_TRUE(ads.Interstitials()[1]->Loading());
    EXPECT_EQ(ads.Interstitials()[1]->AdUnitId(), kSpareId);
}

TEST_F(InterstitialTest, AFailedLoadIsNotLoaded) {
    holder->SendMessage("RequestInterstitial");
    ads.SetFailLoads(true);
    ads.FinishPendingLoads();
    auto& interstitial = *ads.Interstitials().front();
    EXPECT_FALSE(interstitial.IsLoaded());
    // Showing an ad that failed to load is ignored, so the count stays at 0.
    interstitial.Show();
    EXPECT_EQ(interstitial.TimesShown(), 0);
}

TEST_F(InterstitialTest, NoConfiguredIdentifierRequestsNothing) {
    cny::GameObject& unconfigured = runner.engine().CreateObject("Unconfigured");
    unconfigured.AddComponent<AdmobInterstitial>();
    // No frame runs after the component is added, so the warning captured here comes from the
    // request itself and not from the start.
    cny::LogCapture log;
    unconfigured.SendMessage("RequestInterstitial");
    EXPECT_TRUE(ads.Interstitials().empty());
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning, "AdmobInterstitial: no interstitial ad-unit identifier is configured"));
}

}  // namespace
