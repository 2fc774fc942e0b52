// The board screen's controls beside the screens: a hint for an advert, and the way back.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>

#include "platform/backend/stand_in/stand_in_ads.h"
#include "platform/engine.h"
#include "puzzle/game_manager.h"
#include "puzzle_with_screens.h"
#include "ui/hint_for_advert.h"
#include "ui/puzzle_back.h"

namespace {

using namespace puzzle_testing;

// Adds an advert provider that the tests control to the scene with the real screens. The
// constructor registers it with the engine, so it is in place before a test body calls StartScene.
class PuzzleControlsTest : public PuzzleWithScreensTest {
protected:
    PuzzleControlsTest() {
        auto provider = std::make_unique<cny::StandInAdsProvider>();
        // Ownership moves to the engine's services on the next line; this pointer stays usable as
        // long as they hold the provider.
        ads = provider.get();
        runner.engine().services().Provide<cny::AdsProvider>(std::move(provider));
    }

    // The interstitials shown so far, over every one the screens asked for.
    int TimesShown() const {
        int shown = 0;
        for (const auto& interstitial : ads->Interstitials()) {
            shown += interstitial->TimesShown();
        }
        return shown;
    }

    // Call only after StartScene: realScreens is null until the scene has been built, and it is
    // dereferenced here.
    HintForAdvert& AddHintForAdvert(GameManager& game) {
        return game.gameObject().AddComponent<HintForAdvert>(
            HintForAdvert::Parts{game, *realScreens});
    }

    cny::StandInAdsProvider* ads = nullptr;
};

TEST_F(PuzzleControlsTest, ALoadedAdvertIsShownForOneHintAndTheNextIsAskedFor) {
    GameManager& game = StartScene();
    HintForAdvert& hintForAdvert = AddHintForAdvert(game);
    // Completes the load of the advert asked for at the start, so that Grant finds one ready to
    // show.
    ads->FinishPendingLoads();
    const int hints = game.CurrentHints();
    // Taken after the start, so the check below counts only what Grant itself asks for.
    const std::size_t asked = ads->Interstitials().size();

    hintForAdvert.Grant();
    EXPECT_EQ(TimesShown(), 1);
    EXPECT_EQ(game.CurrentHints(), hints + 1);
    EXPECT_EQ(hintText->text(), fmt::format("提示 ({0})", hints + 1));
    EXPECT_EQ(ads->Interstitials().size(), asked + 1) << "the next advert is asked for";
}

TEST_F(PuzzleControlsTest, WithoutALoadedAdvertNoHintIsGrantedAndOneIsAskedFor) {
    GameManager& game = StartScene();
    HintForAdvert& hintForAdvert = AddHintForAdvert(game);
    const int hints = game.CurrentHints();
    const std::size_t asked = ads->Interstitials().size();

    hintForAdvert.Grant();  // the advert asked for at start has not come in yet
    EXPECT_EQ(TimesShown(), 0);
    EXPECT_EQ(game.CurrentHints(), hints);
    // Being refused a hint still sends a new request, so the count goes up by one although nothing
    // was shown.
    EXPECT_EQ(ads->Interstitials().size(), asked + 1);
}

TEST_F(PuzzleControlsTest, BackGoesFromTheBoardToTheListAndFromTheListToTheMenu) {
    // Going back from the list loads a scene by name, so one called "Menu" has to be registered
    // first.
    runner.engine().RegisterScene("Menu", [](cny::Engine& engine) { engine.CreateObject("Menu"); });
    GameManager& game = StartScene();
    realScreens->OnCategoryItemClicked(kMandarin, false);
    // Gives the board screen time to slide in before the test looks at which screen is active.
    runner.RunSeconds(1.0);
    ASSERT_NE(game.ActiveBoardState(), nullptr);
    ASSERT_TRUE(boardScreen->gameObject().activeSelf());

    GoBackInPuzzle(*realScreens, "Menu");
    runner.RunSeconds(1.0);
    EXPECT_FALSE(boardScreen->gameObject().activeSelf());
    EXPECT_TRUE(listScreen->gameObject().activeSelf());
    EXPECT_NE(runner.engine().CurrentSceneName(), "Menu") << "the board goes back to the list";

    GoBackInPuzzle(*realScreens, "Menu");
    // A single step is enough for the scene change, unlike the slide between screens above.
    runner.Step();
    EXPECT_EQ(runner.engine().CurrentSceneName(), "Menu");
}

}  // namespace
