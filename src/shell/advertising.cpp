#include "shell/advertising.h"

#include <utility>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine.h"
#include "platform/log.h"

namespace {

// Pixels to density-independent units, cut toward zero. A scale the device cannot mean (zero,
// negative, not a number) counts as 1 so the banner still gets a width.
int WidthInUnits(float widthPixels, float deviceScale) {
    float scale = deviceScale;
    if (!(scale > 0.0f) || !std::isfinite(scale)) {
        cny::Log::Warning("AdmobController: device scale {0} is not a positive number; using 1",
                          deviceScale);
        scale = 1.0f;
    }
    const double units = static_cast<double>(widthPixels) / scale;
    if (!(units > 0.0)) {
        return 0;
    }
    constexpr double kLargest = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(std::min(units, kLargest)));
}

}  // namespace

AdmobController::AdmobController() : AdmobController(Parts{}) {}

AdmobController::AdmobController(Parts parts) : parts_(std::move(parts)) {
    Expose("RequestBanner", &AdmobController::RequestBanner);
}

void AdmobController::Start() {
    cny::AdsProvider* ads = Ads();
    if (ads == nullptr) {
        return;
    }
    if (init == 0) {
        InitializeSdk(*ads);
    }
    RequestBanner();
}

void AdmobController::InitializeSdk(cny::AdsProvider& ads) {
    ads.Initialize([] {});
    init = 1;
    const float safeWidth = ads.SafeAreaWidth();
    const float widthPixels = safeWidth > 0.0f ? safeWidth : engine().input().ScreenSize().x;
    adaptiveSize = ads.AnchoredAdaptiveBannerSize(WidthInUnits(widthPixels, ads.DeviceScale()));
}

void AdmobController::RequestBanner() {
    cny::AdsProvider* ads = Ads();
    if (ads == nullptr || bannerView) {
        return;
    }
    if (parts_.bannerAdUnitId.empty()) {
        cny::Log::Warning("AdmobController: no banner ad-unit identifier is configured");
        return;
    }
    bannerView =
        ads->CreateBannerView(parts_.bannerAdUnitId, adaptiveSize, cny::AdPosition::Bottom);
    if (!bannerView) {
        return;
    }
    // Held locally: a provider that reports a failure from inside LoadAd clears bannerView.
    const std::shared_ptr<cny::BannerView> banner = bannerView;
    banner->SubscribeLoadFailed(&AdmobController::HandleOnAdFailedToLoad);
    banner->LoadAd(cny::AdsProvider::BuildDefaultRequest());
}

void AdmobController::HandleOnAdFailedToLoad(cny::BannerView& sender,
                                             const cny::AdFailedToLoadEventArgs& args) {
    cny::Log::Info("AdmobController: the banner failed to load: {0}", args.message);
    // Keep the sender alive until it is done: unsubscribing frees the handler now running.
    const std::shared_ptr<cny::BannerView> current = bannerView;
    sender.UnsubscribeLoadFailed();
    // A late report from a banner already dropped must not take the current one with it.
    if (current.get() == &sender) {
        bannerView.reset();
        current->Destroy();
    }
}

void AdmobController::ResetAppRunForTesting() {
    bannerView.reset();
    init = 0;
    adaptiveSize = {};
}

cny::AdsProvider* AdmobController::Ads() const {
    return engine().services().Get<cny::AdsProvider>();
}

AdmobInterstitial::AdmobInterstitial() : AdmobInterstitial(Parts{}) {}

AdmobInterstitial::AdmobInterstitial(Parts parts) : parts_(std::move(parts)) {
    Expose("RequestInterstitial", &AdmobInterstitial::RequestInterstitial);
}

void AdmobInterstitial::RequestInterstitial() {
    cny::AdsProvider* ads = engine().services().Get<cny::AdsProvider>();
    if (ads == nullptr) {
        return;
    }
    if (parts_.interstitialAdUnitId.empty()) {
        cny::Log::Warning("AdmobInterstitial: no interstitial ad-unit identifier is configured");
        return;
    }
    interstitial = ads->CreateInterstitial(parts_.interstitialAdUnitId);
    if (interstitial) {
        interstitial->LoadAd(cny::AdsProvider::BuildDefaultRequest());
    }
}
