/*
 * Trades a shown interstitial for one hint, and requests another advert on both paths so a later
 * press can find one loaded.
 */
#include "ui/hint_for_advert.h"

#include "common/texts.h"
#include "puzzle/game_manager.h"
#include "ui/screen_manager.h"

void HintForAdvert::Grant() {
    ScreenUIManager& screens = parts_.screens;
    if (!screens.ShowLoadedInterstitial()) {
        screens.RequestInterstitial();
        screens.ShowNotice(cny::Text(engine(), cny::TextKey::AdvertNotReady));
        return;
    }
    parts_.game.AddHint();
    screens.RequestInterstitial();
}
