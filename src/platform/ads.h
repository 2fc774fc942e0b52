#pragma once
// The mobile ads SDK as the game sees it: initialisation, the device scale, anchored adaptive
// banner sizes, banner views and interstitials created for an ad-unit identifier, and default ad
// requests. A backend installs one provider in the engine's services
// (`services().Provide<AdsProvider>(...)`); code that finds none shows no adverts.
//
// Threads: providers call every handler on the main thread, between or inside frames, never from
// the SDK's own threads. A phone build whose SDK reports elsewhere posts the call to the main
// thread first, so the game's handlers need no locks.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cny {

// A banner size in density-independent units.
struct AdSize {
    int width = 0;
    int height = 0;
    bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom };

// What an SDK may be told about a request; a default request leaves everything empty.
struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
    std::vector<std::string> testDevices;
    bool operator==(const AdRequest&) const = default;
};

struct AdFailedToLoadEventArgs {
    std::string message;
};

class BannerView;
using AdFailedToLoadHandler =
    std::function<void(BannerView& sender, const AdFailedToLoadEventArgs& args)>;

// A banner on screen once loaded. Handles are shared: whoever holds one may destroy it.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    // One handler per view; subscribing again replaces it.
    virtual void SubscribeLoadFailed(AdFailedToLoadHandler handler) = 0;
    virtual void UnsubscribeLoadFailed() = 0;
    // Removes the banner from the screen; the view does nothing afterwards.
    virtual void Destroy() = 0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    // False again once it has been shown: each load shows at most once.
    virtual bool IsLoaded() const = 0;
    // Covers the screen until the player closes it; nothing when it is not loaded.
    virtual void Show() = 0;
    // Covering the screen: shown and not yet closed by the player.
    virtual bool IsShowing() const = 0;
};

class AdsProvider {
public:
    virtual ~AdsProvider() = default;

    virtual void Initialize(std::function<void()> onInitialized) = 0;
    // Physical pixels per density-independent unit.
    virtual float DeviceScale() const = 0;
    // Width in pixels of the part of the screen free of notches and rounded corners; 0 when the
    // device reports none.
    virtual float SafeAreaWidth() const = 0;
    // The banner size for `width` density-independent units in the current orientation.
    virtual AdSize AnchoredAdaptiveBannerSize(int width) const = 0;

    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;

    // No keywords, no extras, no test devices.
    static AdRequest BuildDefaultRequest() { return {}; }
};

}  // namespace cny
