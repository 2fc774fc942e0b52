/*
 * Builds a banner strip and an interstitial cover once, both hidden, then sets them from the
 * provider's state on each late update. Pending loads finish first, so a banner whose load
 * succeeds appears in the same update. The close button works the other way: it changes only the
 * provider's interstitials, and the next update hides the cover.
 */
#include "platform/backend/stand_in/ad_placeholders.h"

#include <algorithm>
#include <memory>

#include "platform/backend/stand_in/stand_in_ads.h"
#include "platform/engine.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"

namespace cny::stand_in {

namespace {

using widgets::Button;
using widgets::Canvas;
using widgets::EnsureRectTransform;
using widgets::Image;
using widgets::Label;
using widgets::RectTransform;

constexpr int kAboveEverything = 32000;

// The anchors sit on the parent's opposite corners, so a size delta of zero makes the rectangle
// fit the parent exactly.
void StretchOverParent(RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
}

// Returns the box for the caller to place; its caption is a child stretched over it and so follows
// any later size.
GameObject& CaptionedBox(Engine& engine, const char* name, GameObject& parent, Color fill,
                         const char* caption, float fontSize) {
    GameObject& box = engine.CreateObject(name, &parent);
    EnsureRectTransform(box);
    box.AddComponent<Image>().SetColor(fill);
    GameObject& text = engine.CreateObject("Caption", &box);
    StretchOverParent(EnsureRectTransform(text));
    auto& label = text.AddComponent<Label>();
    label.SetText(caption);
    label.SetFontSize(fontSize);
    label.SetColor(Color::White());
    return box;
}

// A banner made for a wider view (the window has since been resized) shrinks with it, keeping
// its proportions, instead of spilling over the game beside and below it.
glm::vec2 FitToWidth(glm::vec2 size, float viewWidth) {
    // A 728 by 90 banner in a view 364 wide becomes 364 by 45. A view width of zero leaves the
    // size alone.
    return viewWidth > 0 && size.x > viewWidth ? size * (viewWidth / size.x) : size;
}

}  // namespace

void AdPlaceholders::Awake() {
    Engine& engine = this->engine();
    banner_ = &CaptionedBox(engine, "BannerPlaceholder", gameObject(), Color::FromHex(0x607D8B),
                            "Banner advert", 28);

    cover_ = &CaptionedBox(engine, "InterstitialPlaceholder", gameObject(),
                           Color::FromHex(0x263238, 0.95f), "Interstitial advert", 56);
    StretchOverParent(EnsureRectTransform(*cover_));
    GameObject& close =
        CaptionedBox(engine, "Close", *cover_, Color::FromHex(0xE53935), "Close", 40);
    RectTransform& closeRect = EnsureRectTransform(close);
    // Anchor and pivot share the top right corner, so the offset below puts the button 40 in from
    // both edges.
    closeRect.SetAnchors({1, 1}, {1, 1});
    closeRect.SetPivot({1, 1});
    closeRect.SetSizeDelta({200, 100});
    closeRect.SetAnchoredPosition({-40, -40});
    // The provider is looked up at each click. Every interstitial is closed because the cover
    // stays up while any one is showing; closing one that is not showing changes nothing.
    close.AddComponent<Button>().onClick.AddListener([this] {
        if (StandInAdsProvider* ads = Ads()) {
            for (const auto& interstitial : ads->Interstitials()) {
                interstitial->Close();
            }
        }
    });

    banner_->SetActive(false);
    cover_->SetActive(false);
}

void AdPlaceholders::LateUpdate() {
    StandInAdsProvider* ads = Ads();
    // With no provider, or one of another type, the placeholders are left as they are.
    if (ads == nullptr) {
        return;
    }
    ads->FinishPendingLoads();
    ShowBanner(*ads);
    ShowInterstitial(*ads);
}

StandInAdsProvider* AdPlaceholders::Ads() const {
    return dynamic_cast<StandInAdsProvider*>(engine().services().Get<AdsProvider>());
}

void AdPlaceholders::ShowBanner(StandInAdsProvider& ads) {
    const auto& banners = ads.Banners();
    // There is one strip for all banners, so the search runs from the back and the newest shown
    // banner wins.
    const auto shown = std::find_if(banners.rbegin(), banners.rend(),
                                    [](const auto& banner) { return banner->Shown(); });
    banner_->SetActive(shown != banners.rend());
    if (shown == banners.rend()) {
        return;
    }
    // The canvas counts in pixels; the banner's size is in device units.
    const StandInBannerView& view = **shown;
    // The same value serves as anchor and pivot, which keeps the strip inside the view and flush
    // with its edge. Any position other than Bottom goes to the top.
    const float edge = view.Position() == AdPosition::Bottom ? 0.0f : 1.0f;
    RectTransform& rect = EnsureRectTransform(*banner_);
    rect.SetAnchors({0.5f, edge}, {0.5f, edge});
    rect.SetPivot({0.5f, edge});
    rect.SetAnchoredPosition({0, 0});
    // A 320 by 53 banner at a device scale of 2 takes 640 by 106 pixels, before any shrinking to
    // the view's width.
    rect.SetSizeDelta(
        FitToWidth(glm::vec2(view.Size().width, view.Size().height) * ads.DeviceScale(),
                   engine().input().ScreenSize().x));
}

void AdPlaceholders::ShowInterstitial(StandInAdsProvider& ads) {
    const auto& interstitials = ads.Interstitials();
    cover_->SetActive(
        std::any_of(interstitials.begin(), interstitials.end(),
                    [](const auto& interstitial) { return interstitial->IsShowing(); }));
}

StandInAdsProvider& InstallStandInAds(Engine& engine) {
    auto provider = std::make_unique<StandInAdsProvider>();
    // Taken before the pointer is moved into the services, which own the provider from then on;
    // the returned reference is valid only as long as they keep it.
    StandInAdsProvider& ads = *provider;
    engine.services().Provide<AdsProvider>(std::move(provider));

    Engine::ConstructionScope scope(engine);
    GameObject& root = engine.CreateObject("AdPlaceholders");
    auto& canvas = root.AddComponent<Canvas>();
    // The banner's size is already worked out in pixels and must not be scaled again.
    canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    canvas.sortingOrder = kAboveEverything;
    root.AddComponent<AdPlaceholders>();
    engine.DontDestroyOnLoad(root);
    return ads;
}

}  // namespace cny::stand_in
