#pragma once
// What the stand-in ads provider puts on screen, for desktop runs: a grey strip of the banner's
// size along its edge while a banner is shown, and a cover over the whole view with a "Close"
// button while an interstitial is showing. It also finishes the provider's pending loads once a
// frame, as a phone SDK does in the background.
//
//   cny::StandInAdsProvider& ads = cny::stand_in::InstallStandInAds(engine);
//   ads.SetFailLoads(true);  // to see the game without adverts
#include "platform/component.h"

namespace cny {
class Engine;
class GameObject;
class StandInAdsProvider;
}  // namespace cny

namespace cny::stand_in {

class AdPlaceholders final : public Component {
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    StandInAdsProvider* Ads() const;
    void ShowBanner(StandInAdsProvider& ads);
    void ShowInterstitial(StandInAdsProvider& ads);

    GameObject* banner_ = nullptr;
    GameObject* cover_ = nullptr;
};

// Installs a stand-in provider in the engine's services and the placeholders on a canvas of their
// own, above every other, that survives scene loads. Call before the first scene is built.
StandInAdsProvider& InstallStandInAds(Engine& engine);

}  // namespace cny::stand_in
