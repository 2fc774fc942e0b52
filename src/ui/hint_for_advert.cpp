/*
 * Trades a loaded interstitial for one hint, and asks for another advert whether or not one could
 * be shown, so that a later press may find one ready.
 */
#include "ui/hint_for_advert.h"

#include "common/texts.h"
#include "platform/ads.h"
#include "puzzle/game_manager.h"
#include "ui/screen_manager.h"

void HintForAdvert::Grant() {
    if (game == nullptr || screens == nullptr) {
        return;
    }
    if (screens->interstitial == nullptr || !screens->interstitial->IsLoaded()) {
        screens->RequestInterstitial();
        screens->ShowNotice(cny::Text(engine(), cny::TextKey::AdvertNotReady));
        return;
    }
    screens->interstitial->Show();
    game->AddHint();
    screens->RequestInterstitial();
}
