#pragma once
// The word puzzle's screens around the letter grid: the category list and the board screen, the
// slide between them, the top bar, the selected-word and hint labels, the level-complete overlay
// and the interstitial advert between levels. It keeps no game state: the game manager tells it
// what to show and is asked to start levels.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/texts.h"
#include "platform/component.h"
#include "platform/sequence.h"
#include "platform/widgets/event.h"
#include "puzzle/game_manager.h"
#include "puzzle/puzzle_screens.h"
#include "tween/tween.h"

namespace cny {
class InterstitialAd;
}
namespace cny::widgets {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace cny::widgets

class CategoryListItem;
class LetterBoard;
class RewardBurst;

class ScreenUIManager final : public cny::Component, public PuzzleScreens {
public:
    static constexpr const char* BoardScreenId = "board";
    static constexpr const char* CategoryListScreenId = "category_list";
    // How long the line that replaces the selected word after a refused chain stays: a chain
    // that spells a word is refused when it would leave the other words apart.
    static constexpr double RefusedChainSeconds = 1.5;
    static constexpr double NoticeSeconds = 2.5;

    // Authored: one screen, its UI rectangle and the world objects that slide with it.
    struct Screen {
        std::string id;
        cny::widgets::RectTransform* screenRect = nullptr;
        std::vector<cny::GameObject*> worldObjects;
    };

    // What the screens work with, handed over when they are attached (Attach), before the scene
    // starts. Each part may be missing: what it would show is left out, and a missing screen or
    // overlay is reported when it is wanted.
    struct Parts {
        // Asked to open levels; without one no level opens.
        GameManager* gameManager = nullptr;
        LetterBoard* letterBoard = nullptr;
        cny::widgets::RectTransform* categoryListContainer = nullptr;
        cny::GameObject* categoryListItemPrefab = nullptr;  // carries a CategoryListItem
        cny::widgets::Label* topBarCategoryText = nullptr;
        cny::widgets::Label* topBarLevelText = nullptr;
        cny::widgets::Label* selectedWordText = nullptr;
        cny::widgets::Label* hintButtonText = nullptr;
        cny::widgets::Button* hintButton = nullptr;  // dimmed while it can reveal nothing
        cny::widgets::RectTransform* transitionLevelScreen = nullptr;
        cny::widgets::Label* completedCategoryText = nullptr;
        cny::widgets::Label* completedLevelText = nullptr;
        cny::widgets::Image* completedIconImage = nullptr;
        cny::widgets::Label* completedWordsText = nullptr;  // the words the player found
        cny::widgets::Label* nextLevelButtonText = nullptr;
        RewardBurst* rewardBurst = nullptr;  // over the level-complete screen, once it is in
        // Shown after the level-complete screen when a level finished its category or every
        // category; the list waits under it, and its button (or the back key) calls
        // OnCelebrationClosed.
        cny::widgets::RectTransform* celebrationScreen = nullptr;
        cny::widgets::Label* celebrationHeadingText = nullptr;
        cny::widgets::Label* celebrationText = nullptr;
        RewardBurst* celebrationBurst = nullptr;
        // A short line over the screens (ShowNotice): the object shown and hidden, and its label.
        cny::GameObject* notice = nullptr;
        cny::widgets::Label* noticeText = nullptr;
        // Asks before a board is started again; its buttons call OnRestartConfirmed and
        // OnRestartCancelled.
        cny::widgets::RectTransform* restartPrompt = nullptr;
        cny::widgets::Label* restartPromptText = nullptr;
        std::int32_t screenTransitionSpeed = 0;  // milliseconds per slide
        std::vector<Screen> screens = {};
        // Configuration: the interstitial's ad-unit identifier.
        std::string interstitialAdUnitId = {};
    };
    void Attach(Parts parts);

    // True while the screens slide.
    bool Transitioning() const { return transitioning_; }
    // The category's row of the list; none before Initialize built it.
    CategoryListItem* CategoryRow(const std::string& category) const;
    // The interstitial asked for last; none without an ads provider.
    const std::shared_ptr<cny::InterstitialAd>& Interstitial() const { return interstitial_; }
    // Shows the interstitial when one is loaded; false when none is.
    bool ShowLoadedInterstitial();

    // Called by the game manager.
    void Initialize(const std::vector<GameManager::CategoryInfo>& categoryInfos,
                    bool startOnBoardScreen) override;
    void UpdateDescriptionText(const std::string& category, std::int32_t numberOfLevels,
                               std::int32_t totalCompletedLevels,
                               std::int32_t nextLevelNumber) override;
    void UpdateGameUI(const std::string& category, std::int32_t levelNumber,
                      const std::string& icon) override;
    void UpdateHintText(std::int32_t hints) override;
    void UpdateHintAvailability(bool available) override;
    void BoardCompleted(const std::string& category, std::int32_t levelNumber,
                        const std::string& icon, const std::vector<std::string>& words,
                        Finished finished) override;
    void ShowNotice(const std::string& text) override;
    void OfferRestart() override;

    // Bound to controls of the scene.
    void OnGameScreenBackButtonClicked();
    // The board's restart control: asks first when words are already found.
    void OnRestartButtonClicked();
    void OnRestartConfirmed();
    void OnRestartCancelled();
    void OnCategoryItemClicked(const std::string& categoryName, bool completed);
    // The level-complete screen's 「下一關」: on to the next level at once; a press while the
    // screen still slides in goes on once it is in.
    void OnNextLevelButtonClicked();
    // The celebration's way on: to the list under it.
    void OnCelebrationClosed();
    bool CelebrationShown() const;

    // True while something lies over the board: a slide between screens, the level-complete
    // screen, an advert.
    bool CoversBoard() const;
    // Whether the board screen is the one shown (or sliding in).
    bool BoardScreenShown() const;

    // Slides from one screen to the other, the second coming in from the left or the right;
    // false when either is unknown or a slide is under way.
    bool Transition(const std::string& fromScreenId, const std::string& toScreenId, bool fromLeft);
    // Shows or hides a screen's rectangle and its world objects together.
    static void SetScreenVisibility(Screen& screen, bool visible);
    // Asks for a new interstitial, to show at a later completion.
    void RequestInterstitial();

protected:
    void Awake() override;

private:
    Screen* GetScreen(const std::string& screenId);
    const Screen* GetScreen(const std::string& screenId) const;
    void OnTweenOutFinished(cny::GameObject& obj, const BundleObjects& bundleObjects);
    void OnSelectedWordChanged(const std::string& selectedWord);
    cny::Sequence ExecuteAfterTime(float time);
    cny::Sequence CloseNextLevelScreen(std::int32_t overlay);
    // The game manager that opens the category's levels; none (said in the log) when the screens
    // have none.
    GameManager* GameManagerFor(const std::string& category) const;
    // Each slide of a screen: its rectangle, then its world objects.
    void SlideIn(Screen& screen, float rectX, float worldX, float duration);
    void SlideOut(Screen& screen, float rectX, float worldX, float duration);
    // The level-complete overlay moving along X over half a second.
    Tween& SlideOverlay(Tween::TweenStyle style, float fromX, float toX);

    // Leaves the level-complete screen for the next level, or for the celebration of what the
    // level finished, once per showing of the screen.
    void AdvanceFromOverlay();
    // Shows the celebration over the list, which it puts in place of the board at once.
    void Celebrate(Finished finished);
    cny::Sequence ClearChainNotice(cny::TextKey notice, std::int32_t shown);
    cny::Sequence HideNotice(std::int32_t shown);
    void ShowRestartPrompt(const std::string& text);
    bool RestartPromptShown() const;
    // In the language texts are shown in now.
    std::string Text(cny::TextKey key) const;

    Parts parts_;
    bool transitioning_ = false;
    std::map<std::string, CategoryListItem*> categoryListItems_;
    std::shared_ptr<cny::InterstitialAd> interstitial_;
    // Scenes without an ads provider show no interstitials; that is said once.
    bool reportedMissingAdsProvider_ = false;
    bool overlayShown_ = false;
    // The level-complete screen: which showing it is, its category, whether it slid in, and
    // whether the next level was asked for or already started.
    std::int32_t overlaysShown_ = 0;
    std::string overlayCategory_;
    Finished overlayFinished_ = Finished::Level;
    bool overlayIn_ = false;
    bool advanceRequested_ = false;
    bool advanced_ = false;
    // What the selected-word label says once the released chain is cleared: that it was
    // refused, or that its word is already found.
    std::optional<cny::TextKey> chainNotice_;
    // The open board can no longer be finished and was set up while not shown.
    bool restartOfferedOnOpening_ = false;
    std::int32_t chainNoticesShown_ = 0;
    std::int32_t noticesShown_ = 0;
    // End with this screen manager, so a letter board that outlives it never calls it.
    cny::widgets::ScopedConnection selectedWordConnection_;
    cny::widgets::ScopedConnection refusedChainConnection_;
    cny::widgets::ScopedConnection alreadyFoundConnection_;
    cny::widgets::ScopedConnection firstMoveConnection_;
    // Ends with this screen manager, so the letter board's cover check never reaches it after.
    std::shared_ptr<const ScreenUIManager* const> self_ =
        std::make_shared<const ScreenUIManager* const>(this);
};
