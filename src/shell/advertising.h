#pragma once
// Adverts of the app shell. `AdmobController` keeps one banner at the bottom of the screen, as
// wide as the device, for the whole app run: the first one to start initialises the ads SDK and
// fixes the banner size, and later ones (in later scenes) only request a banner when the last one
// failed to load. `AdmobInterstitial` loads an interstitial when a scene control asks it to.
//
// The banner state is process-wide on purpose, so it outlives the scenes that hold the component.
// Tests run many app runs in one process; `ResetAppRunForTesting` starts a fresh run for them.
// The game never calls it. A reset was chosen over ordering the tests, so each test stands alone
// and can run by itself or shuffled.
//
// Both do nothing when no ads provider is installed.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/component.h"

class AdmobController final : public cny::Component {
public:
    struct Parts {
        // The banner's ad-unit identifier, from the app's advert configuration.
        std::string bannerAdUnitId = {};
    };
    AdmobController();
    explicit AdmobController(Parts parts);

    // Creates and loads the banner unless one exists.
    void RequestBanner();
    // Drops the failed banner; the next AdmobController start requests another. Static: the
    // banner outlives the component that subscribed it.
    static void HandleOnAdFailedToLoad(cny::BannerView& sender,
                                       const cny::AdFailedToLoadEventArgs& args);

    // Forgets the banner state of this app run, for tests only.
    static void ResetAppRunForTesting();

protected:
    void Start() override;

private:
    void InitializeSdk(cny::AdsProvider& ads);
    cny::AdsProvider* Ads() const;

    Parts parts_;
    static inline std::shared_ptr<cny::BannerView> bannerView;
    static inline std::int32_t init = 0;
    static inline cny::AdSize adaptiveSize;
};

class AdmobInterstitial final : public cny::Component {
public:
    struct Parts {
        // A spare interstitial ad-unit identifier, from the app's advert configuration; the word
        // puzzle and the quiz have their own.
        std::string interstitialAdUnitId = {};
    };
    AdmobInterstitial();
    explicit AdmobInterstitial(Parts parts);

    // Replaces the interstitial with a new one and starts loading it; it is never shown from here.
    void RequestInterstitial();

private:
    Parts parts_;
    std::shared_ptr<cny::InterstitialAd> interstitial;
};
