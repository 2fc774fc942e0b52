#pragma once
// The ads provider of desktop runs and tests: it records what it was asked, keeps loads pending
// until `FinishPendingLoads` (the desktop placeholders of ad_placeholders.h call it once a frame,
// tests when they choose) and can be told to fail them.
#include <memory>
#include <string>
#include <vector>

#include "platform/ads.h"

namespace cny {

// Stand-in views keep their own record, so a handle that outlives its provider stays safe to use.
class StandInBannerView final : public BannerView {
public:
    StandInBannerView(std::string adUnitId, AdSize size, AdPosition position);

    void LoadAd(const AdRequest& request) override;
    void SubscribeLoadFailed(AdFailedToLoadHandler handler) override;
    void UnsubscribeLoadFailed() override;
    void Destroy() override;

    const std::string& AdUnitId() const { return adUnitId_; }
    AdSize Size() const { return size_; }
    AdPosition Position() const { return position_; }
    const std::vector<AdRequest>& Requests() const { return requests_; }
    bool HasLoadFailedHandler() const { return static_cast<bool>(onLoadFailed_); }
    bool Loading() const { return loading_; }
    // Shown at its position: loaded and not destroyed.
    bool Shown() const { return loaded_ && !destroyed_; }
    bool Destroyed() const { return destroyed_; }

    // Ends a pending load, calling the failure handler when it fails.
    void FinishLoad(bool fail);

private:
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    std::vector<AdRequest> requests_;
    AdFailedToLoadHandler onLoadFailed_;
    bool loading_ = false;
    bool loaded_ = false;
    bool destroyed_ = false;
};

class StandInInterstitial final : public InterstitialAd {
public:
    explicit StandInInterstitial(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;

    const std::string& AdUnitId() const { return adUnitId_; }
    const std::vector<AdRequest>& Requests() const { return requests_; }
    bool Loading() const { return loading_; }
    int TimesShown() const { return timesShown_; }
    bool IsShowing() const override { return showing_; }
    void Close() { showing_ = false; }

    void FinishLoad(bool fail);

private:
    std::string adUnitId_;
    std::vector<AdRequest> requests_;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    int timesShown_ = 0;
};

class StandInAdsProvider final : public AdsProvider {
public:
    void Initialize(std::function<void()> onInitialized) override;
    float DeviceScale() const override { return deviceScale_; }
    float SafeAreaWidth() const override { return safeAreaWidth_; }
    // Width as asked; height as a phone SDK picks it, a sixth of the width within 50 to 90.
    AdSize AnchoredAdaptiveBannerSize(int width) const override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;

    // --- what the desktop loop and tests set
    void SetDeviceScale(float scale) { deviceScale_ = scale; }
    void SetSafeAreaWidth(float width) { safeAreaWidth_ = width; }
    // Loads finished from now on fail (banners report it to their handler).
    void SetFailLoads(bool fail) { failLoads_ = fail; }
    // Finishes every load asked so far.
    void FinishPendingLoads();

    // --- what was asked
    int TimesInitialized() const { return timesInitialized_; }
    const std::vector<int>& AdaptiveWidthsAsked() const { return adaptiveWidthsAsked_; }
    const std::vector<std::shared_ptr<StandInBannerView>>& Banners() const { return banners_; }
    const std::vector<std::shared_ptr<StandInInterstitial>>& Interstitials() const {
        return interstitials_;
    }
    // Banners made and not destroyed.
    int LiveBannerCount() const;

private:
    float deviceScale_ = 1;
    float safeAreaWidth_ = 0;
    bool failLoads_ = false;
    int timesInitialized_ = 0;
    mutable std::vector<int> adaptiveWidthsAsked_;
    std::vector<std::shared_ptr<StandInBannerView>> banners_;
    std::vector<std::shared_ptr<StandInInterstitial>> interstitials_;
};

}  // namespace cny
