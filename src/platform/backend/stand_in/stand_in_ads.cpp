/*
 * Models adverts as small sets of flags: a load request only marks a view as pending, and
 * finishing it later makes the view loaded or failed. The provider shares ownership of its views
 * with the callers and keeps destroyed banners in its list, so their records can still be read.
 */
#include "platform/backend/stand_in/stand_in_ads.h"

#include <algorithm>
#include <utility>

namespace cny {

StandInBannerView::StandInBannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

void StandInBannerView::LoadAd(const AdRequest& request) {
    if (destroyed_) {
        return;
    }
    // A banner already loaded stays shown while a new load is pending; if that load fails, the
    // banner disappears.
    requests_.push_back(request);
    loading_ = true;
}

void StandInBannerView::SubscribeLoadFailed(AdFailedToLoadHandler handler) {
    onLoadFailed_ = std::move(handler);
}

void StandInBannerView::UnsubscribeLoadFailed() {
    onLoadFailed_ = nullptr;
}

void StandInBannerView::Destroy() {
    destroyed_ = true;
    // With no load pending, a later FinishLoad returns early and reports nothing for this view.
    loading_ = false;
    loaded_ = false;
    onLoadFailed_ = nullptr;
}

void StandInBannerView::FinishLoad(bool fail) {
    if (!loading_) {
        return;
    }
    // The flags are settled before the handler runs, so a handler that asks for another load
    // leaves it pending for the next round.
    loading_ = false;
    loaded_ = !fail;
    if (fail && onLoadFailed_) {
        // The handler may unsubscribe itself, which would free it mid-call; call a copy.
        const AdFailedToLoadHandler handler = onLoadFailed_;
        handler(*this, AdFailedToLoadEventArgs{"No fill (stand-in told to fail loads)"});
    }
}

void StandInInterstitial::LoadAd(const AdRequest& request) {
    requests_.push_back(request);
    loading_ = true;
}

void StandInInterstitial::Show() {
    if (!loaded_) {
        return;
    }
    // Showing uses up the load, so a second Show does nothing until another load has finished.
    loaded_ = false;
    showing_ = true;
    ++timesShown_;
}

void StandInInterstitial::FinishLoad(bool fail) {
    if (!loading_) {
        return;
    }
    loading_ = false;
    loaded_ = !fail;
}

void StandInAdsProvider::Initialize(std::function<void()> onInitialized) {
    ++timesInitialized_;
    if (onInitialized) {
        onInitialized();
    }
}

AdSize StandInAdsProvider::AnchoredAdaptiveBannerSize(int width) const {
    adaptiveWidthsAsked_.push_back(width);
    // Whole-number division: 320 gives 53, 240 gives 40 and is raised to 50, 728 gives 121 and is
    // cut to 90.
    return AdSize{width, std::clamp(width / 6, 50, 90)};
}

std::shared_ptr<BannerView> StandInAdsProvider::CreateBannerView(const std::string& adUnitId,
                                                                 AdSize size, AdPosition position) {
    return banners_.emplace_back(std::make_shared<StandInBannerView>(adUnitId, size, position));
}

std::shared_ptr<InterstitialAd> StandInAdsProvider::CreateInterstitial(
    const std::string& adUnitId) {
    return interstitials_.emplace_back(std::make_shared<StandInInterstitial>(adUnitId));
}

void StandInAdsProvider::FinishPendingLoads() {
    // A failure handler may create or destroy views; walk a copy.
    const auto banners = banners_;
    // The copied pointers keep each banner alive during its handler; banners created meanwhile
    // wait for the next call.
    for (const auto& banner : banners) {
        banner->FinishLoad(failLoads_);
    }
    // Finishing an interstitial calls no handler, so this list can be walked directly.
    for (const auto& interstitial : interstitials_) {
        interstitial->FinishLoad(failLoads_);
    }
}

int StandInAdsProvider::LiveBannerCount() const {
    return static_cast<int>(std::count_if(banners_.begin(), banners_.end(),
                                          [](const auto& banner) { return !banner->Destroyed(); }));
}

}  // namespace cny
