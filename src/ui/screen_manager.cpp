/*
 * Runs the screens around the puzzle board by driving widgets, tweens and timed sequences. Attach
 * hands over the parts, Awake then subscribes to the letter board, and Initialize builds the
 * category rows whose taps start a level and slide the board in. BoardCompleted slides in the
 * level-complete overlay, which leads through AdvanceFromOverlay to the next level, the
 * celebration or the list. The flag transitioning_ is a lock that lets one screen slide run at a
 * time, and CoversBoard combines it with the overlay, prompts and advert into one answer for the
 * board. Delayed steps carry a running number, so a timer left over from an earlier showing does
 * nothing.
 */
#include "ui/screen_manager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

#include "common/texts.h"
#include "common/world_size.h"
#include "platform/ads.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "puzzle/letter_board.h"
#include "ui/category_list_item.h"
#include "ui/level_titles.h"
#include "ui/reward_burst.h"

namespace {

// Tweens take milliseconds while the sequence waits below take seconds.
constexpr float kOverlaySlideMilliseconds = 500.0f;
// Counted from the end of the overlay's slide, so an untouched overlay moves on about 0.5 + 1.0 =
// 1.5 seconds after the board is completed.
constexpr double kNextLevelDelaySeconds = 1.0;
// Counted from the completion itself, so the advert is due about half a second after the overlay
// has arrived and half a second before it moves on by itself.
constexpr float kInterstitialDelaySeconds = 1.0f;

void ShowText(cny::widgets::Label* label, std::string text) {
    if (label != nullptr) {
        label->SetText(std::move(text));
    }
}

// Only ASCII letters change: every byte of a multi-byte UTF-8 sequence is above 0x7F, so the
// other scripts pass through untouched.
std::string ToUpperAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return text;
}

void SetAnchoredX(cny::widgets::RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void SetWorldX(cny::GameObject& object, float x) {
    const glm::vec3 position = object.transform().Position();
    object.transform().SetPosition({x, position.y, position.z});
}

}  // namespace

// Has to come before Awake, which connects to the letter board found in these parts and does not
// look again later.
void ScreenUIManager::Attach(Parts parts) {
    parts_ = std::move(parts);
}

// Returns a plain pointer to the row component, and null for an unknown category; find keeps a
// lookup from adding an empty entry to the map.
CategoryListItem* ScreenUIManager::CategoryRow(const std::string& category) const {
    const auto found = categoryListItems_.find(category);
    return found == categoryListItems_.end() ? nullptr : found->second;
}

bool ScreenUIManager::ShowLoadedInterstitial() {
    if (interstitial_ == nullptr || !interstitial_->IsLoaded()) {
        return false;
    }
    interstitial_->Show();
    return true;
}

void ScreenUIManager::Awake() {
    if (parts_.letterBoard != nullptr) {
        selectedWordConnection_ = parts_.letterBoard->OnSelectedWordChanged.Connect(
            [this](const std::string& selectedWord) { OnSelectedWordChanged(selectedWord); });
        // Only remembers the notice. The label changes when the board next reports an empty
        // selection, so the text is not overwritten by that clearing.
        refusedChainConnection_ = parts_.letterBoard->OnWordRefused.Connect(
            [this](const std::string&) { chainNotice_ = cny::TextKey::RefusedChain; });
        alreadyFoundConnection_ = parts_.letterBoard->OnWordAlreadyFound.Connect(
            [this](const std::string&) { chainNotice_ = cny::TextKey::AlreadyFound; });
        firstMoveConnection_ = parts_.letterBoard->OnFirstMoveGuide.Connect([this](bool shown) {
            if (shown) {
                // The guide borrows the selected-word label. When the guide ends, the label is
                // emptied only if it still shows the guide's text, so a word the player has begun
                // to select stays visible.
                ShowText(parts_.selectedWordText, Text(cny::TextKey::FirstMove));
            } else if (parts_.selectedWordText != nullptr &&
                       parts_.selectedWordText->text() == Text(cny::TextKey::FirstMove)) {
                ShowText(parts_.selectedWordText, "");
            }
        });
        // The board gets a weak handle instead of a raw this, because it may ask after this object
        // is gone. The lock then yields null and the board counts as uncovered.
        parts_.letterBoard->SetCoverCheck(
            [self = std::weak_ptr<const ScreenUIManager* const>(self_)] {
                const auto screens = self.lock();
                return screens != nullptr && (*screens)->CoversBoard();
            });
    }
    ShowText(parts_.selectedWordText, "");
}

// Also true while the restart prompt or the celebration is up. The overlay counts until its slide
// out has finished, because overlayShown_ is cleared in that slide's callback.
bool ScreenUIManager::CoversBoard() const {
    return transitioning_ || overlayShown_ || RestartPromptShown() || CelebrationShown() ||
           (interstitial_ != nullptr && interstitial_->IsShowing());
}

void ScreenUIManager::ShowNotice(const std::string& text) {
    if (parts_.notice == nullptr || parts_.noticeText == nullptr) {
        cny::Log::Warning("There is no notice line to say: {0}", text);
        return;
    }
    parts_.noticeText->SetText(text);
    parts_.notice->SetActive(true);
    // Numbers each notice so that only the latest one's timer hides the line. With a notice at 0 s
    // and another at 1 s, the first timer ends at 2.5 s holding 1 while the count is 2 and does
    // nothing; the second hides the line at 3.5 s.
    StartSequence(HideNotice(++noticesShown_));
}

// Started only by ShowNotice, which has already checked that the notice object exists.
cny::Sequence ScreenUIManager::HideNotice(std::int32_t shown) {
    co_await cny::WaitForSeconds{NoticeSeconds};
    if (shown == noticesShown_) {
        parts_.notice->SetActive(false);
    }
}

void ScreenUIManager::OfferRestart() {
    // A board restored at start, behind the list, is offered its restart when the player opens it.
    if (BoardScreenShown()) {
        ShowRestartPrompt(Text(cny::TextKey::BlockedBoard));
    } else {
        // Transition picks this up when the board slides in; UpdateGameUI drops it if another
        // board is set up first.
        restartOfferedOnOpening_ = true;
    }
}

void ScreenUIManager::OnRestartButtonClicked() {
    GameManager* gameManager = parts_.gameManager;
    // CoversBoard includes the restart prompt itself, so a second press while it is open does
    // nothing.
    if (gameManager == nullptr || gameManager->ActiveBoardState() == nullptr || CoversBoard()) {
        return;
    }
    const std::vector<bool>& found = gameManager->ActiveBoardState()->foundWords;
    // With no word found there is no progress to lose, so the board restarts without asking.
    if (std::find(found.begin(), found.end(), true) != found.end()) {
        ShowRestartPrompt(Text(cny::TextKey::ConfirmRestart));
    } else {
        gameManager->RestartBoard();
    }
}

void ScreenUIManager::ShowRestartPrompt(const std::string& text) {
    if (parts_.restartPrompt == nullptr) {
        cny::Log::Error("There is no restart prompt.");
        return;
    }
    ShowText(parts_.restartPromptText, text);
    // The prompt's active state is the only record that it is open; RestartPromptShown, and
    // through it CoversBoard, read it back.
    parts_.restartPrompt->gameObject().SetActive(true);
}

bool ScreenUIManager::RestartPromptShown() const {
    return parts_.restartPrompt != nullptr && parts_.restartPrompt->gameObject().activeSelf();
}

void ScreenUIManager::OnRestartConfirmed() {
    // The prompt is hidden first, so CoversBoard no longer counts it while the board restarts.
    OnRestartCancelled();
    if (parts_.gameManager != nullptr) {
        parts_.gameManager->RestartBoard();
    }
}

void ScreenUIManager::OnRestartCancelled() {
    if (parts_.restartPrompt != nullptr) {
        parts_.restartPrompt->gameObject().SetActive(false);
    }
}

// The board reports each change of the chain here. An empty selection with a pending notice shows
// that notice instead of clearing the label; any other change shows the letters in upper case, and
// an empty word then simply blanks the label.
void ScreenUIManager::OnSelectedWordChanged(const std::string& selectedWord) {
    if (selectedWord.empty() && chainNotice_) {
        const cny::TextKey notice = *chainNotice_;
        // Used up on showing, so the next cleared selection blanks the label again.
        chainNotice_.reset();
        ShowText(parts_.selectedWordText, Text(notice));
        StartSequence(ClearChainNotice(notice, ++chainNoticesShown_));
        return;
    }
    ShowText(parts_.selectedWordText, ToUpperAscii(selectedWord));
}

std::string ScreenUIManager::Text(cny::TextKey key) const {
    return cny::Text(engine(), key);
}

// Both checks are needed. Two refusals at 0 s and 1 s show the same text, so only the number stops
// the first timer at 1.5 s from cutting the second short; it goes at 2.5 s. A new selection does
// not raise the number, so there only the text comparison protects the player's letters.
cny::Sequence ScreenUIManager::ClearChainNotice(cny::TextKey notice, std::int32_t shown) {
    co_await cny::WaitForSeconds{RefusedChainSeconds};
    // A later notice or a new selection has replaced the text meanwhile.
    if (shown == chainNoticesShown_ && parts_.selectedWordText != nullptr &&
        parts_.selectedWordText->text() == Text(notice)) {
        ShowText(parts_.selectedWordText, "");
    }
}

// Builds one row per distinct category name and keeps it in the map, through which later
// description updates find it. A missing template or container leaves the list empty, but the
// first advert is still requested.
void ScreenUIManager::Initialize(const std::vector<GameManager::CategoryInfo>& categoryInfos,
                                 bool /*startOnBoardScreen*/) {
    categoryListItems_.clear();
    if (parts_.categoryListItemPrefab == nullptr || parts_.categoryListContainer == nullptr) {
        cny::Log::Error("The category list has no row template or no container.");
    } else {
        for (const GameManager::CategoryInfo& info : categoryInfos) {
            if (categoryListItems_.contains(info.name)) {
                // The game manager merges the levels of such categories, so one row shows them.
                cny::Log::Warning("Category {0} is listed more than once; it keeps its first row.",
                                  info.name);
                continue;
            }
            cny::GameObject& row = engine().Instantiate(
                *parts_.categoryListItemPrefab, &parts_.categoryListContainer->gameObject(), false);
            // The template may be kept hidden in the scene; its rows are shown.
            row.SetActive(true);
            auto* item = row.GetComponent<CategoryListItem>();
            if (item == nullptr) {
                // Every row comes from the same template, so the remaining ones would fail too;
                // the useless copy is removed and the loop ends.
                cny::Log::Error("The category row template has no CategoryListItem.");
                engine().Destroy(row);
                break;
            }
            item->Initialize(info.name, info.description, info.icon,
                             [this](const std::string& categoryName, bool completed) {
                                 OnCategoryItemClicked(categoryName, completed);
                             });
            categoryListItems_.emplace(info.name, item);
        }
    }
    // Asked for this early so that the advert has time to load before a level is completed.
    RequestInterstitial();
}

void ScreenUIManager::UpdateDescriptionText(const std::string& category,
                                            std::int32_t numberOfLevels,
                                            std::int32_t totalCompletedLevels,
                                            std::int32_t nextLevelNumber) {
    auto found = categoryListItems_.find(category);
    if (found == categoryListItems_.end()) {
        cny::Log::Warning("There is no category row for {0}.", category);
        return;
    }
    found->second->UpdateDescriptionText(numberOfLevels, totalCompletedLevels, nextLevelNumber);
}

void ScreenUIManager::UpdateGameUI(const std::string& category, std::int32_t levelNumber,
                                   const std::string& /*icon*/) {
    // Another board is set up: an offer waiting for the one before is void.
    restartOfferedOnOpening_ = false;
    ShowText(parts_.topBarCategoryText, category);
    // No title means the level label keeps the text it had.
    if (std::optional<std::string> title =
            SongLevelTitle(cny::CurrentLanguage(engine()), category, levelNumber)) {
        ShowText(parts_.topBarLevelText, std::move(*title));
    }
}

void ScreenUIManager::UpdateHintText(std::int32_t hints) {
    ShowText(parts_.hintButtonText, cny::FormatText(engine(), cny::TextKey::HintButton, hints));
}

void ScreenUIManager::UpdateHintAvailability(bool available) {
    if (parts_.hintButton != nullptr) {
        parts_.hintButton->SetInteractable(available);
    }
}

// Fills the overlay's labels, slides it in from the right and starts the chain that leads onward.
// The advert step at the end does not depend on the overlay and runs even when there is none.
void ScreenUIManager::BoardCompleted(const std::string& category, std::int32_t levelNumber,
                                     const std::string& icon, const std::vector<std::string>& words,
                                     Finished finished) {
    ShowText(parts_.completedCategoryText, category);
    ShowText(parts_.completedLevelText,
             NumberedLevelTitle(cny::CurrentLanguage(engine()), levelNumber));
    if (parts_.completedIconImage != nullptr) {
        parts_.completedIconImage->picture = icon;
    }
    ShowText(parts_.completedWordsText, fmt::format("{}", fmt::join(words, "　")));
    ShowText(parts_.nextLevelButtonText,
             Text(finished == Finished::Level ? cny::TextKey::NextLevelButton
                                              : cny::TextKey::ContinueButton));

    if (parts_.transitionLevelScreen == nullptr) {
        cny::Log::Error("There is no level-complete screen.");
    } else {
        const float width = parts_.transitionLevelScreen->Width();
        // Placed one full width to the right before it is activated, so it does not appear in the
        // middle before its slide begins.
        SetAnchoredX(*parts_.transitionLevelScreen, width);
        parts_.transitionLevelScreen->gameObject().SetActive(true);
        overlayShown_ = true;
        overlayCategory_ = category;
        overlayFinished_ = finished;
        // The state of the previous showing is reset before the slide starts, because the button
        // and the callback below decide by these flags.
        overlayIn_ = false;
        advanceRequested_ = false;
        advanced_ = false;
        // Identifies this showing. The slide callback and the closing timer keep a copy and give
        // up once a later completion has raised the count.
        const std::int32_t overlay = ++overlaysShown_;
        SlideOverlay(Tween::TweenStyle::EaseOut, width, 0.0f)
            .SetFinishCallback([this, overlay](cny::GameObject&, const BundleObjects&) {
                if (overlay != overlaysShown_) {
                    return;
                }
                overlayIn_ = true;
                if (parts_.rewardBurst != nullptr) {
                    parts_.rewardBurst->Play();
                }
                // A press during the slide was only noted, so it is honoured now; otherwise the
                // overlay closes by itself after a delay.
                if (advanceRequested_) {
                    AdvanceFromOverlay();
                } else {
                    StartSequence(CloseNextLevelScreen(overlay));
                }
            });
    }

    // A completion either requests an advert or, on even levels, shows the loaded one. With an
    // advert loaded, level 3 leaves it waiting and level 4 shows it; with none loaded, level 4
    // only asks for one.
    if (interstitial_ == nullptr || !interstitial_->IsLoaded()) {
        RequestInterstitial();
    } else if (levelNumber % 2 == 0) {
        StartSequence(ExecuteAfterTime(kInterstitialDelaySeconds));
    }
}

void ScreenUIManager::OnGameScreenBackButtonClicked() {
    // The prompt belongs to the board being left and would otherwise stay open over the list.
    OnRestartCancelled();
    Transition(BoardScreenId, CategoryListScreenId, true);
}

void ScreenUIManager::OnCategoryItemClicked(const std::string& categoryName, bool completed) {
    // A tap while the screens slide would open a level on a screen that is leaving.
    if (transitioning_) {
        return;
    }
    GameManager* gameManager = GameManagerFor(categoryName);
    if (gameManager == nullptr) {
        return;
    }
    // The level is set up before the slide, while the board may still be hidden. A restart offered
    // during that setup is therefore kept back until Transition opens the board, and a failed
    // start leaves the player on the list with a notice.
    const bool started = completed ? gameManager->ReplayCategory(categoryName)
                                   : gameManager->StartLevel(categoryName);
    if (started) {
        Transition(CategoryListScreenId, BoardScreenId, false);
    } else {
        ShowNotice(Text(cny::TextKey::LevelLoadFailed));
    }
}

// The category serves only the log message; the same manager opens all of them.
GameManager* ScreenUIManager::GameManagerFor(const std::string& category) const {
    if (parts_.gameManager == nullptr) {
        cny::Log::Warning("[ScreenUIManager] There is no game manager to open a level of {0}.",
                          category);
    }
    return parts_.gameManager;
}

// Starts both slides and returns at once; transitioning_ stays set until the outgoing screen has
// finished.
bool ScreenUIManager::Transition(const std::string& fromScreenId, const std::string& toScreenId,
                                 bool fromLeft) {
    if (transitioning_) {
        return false;
    }
    Screen* fromScreen = GetScreen(fromScreenId);
    Screen* toScreen = GetScreen(toScreenId);
    // Everything is checked before the lock is taken. Only the end of the outgoing slide releases
    // it, so giving up after that point would block all later transitions.
    if (fromScreen == nullptr || toScreen == nullptr || fromScreen->screenRect == nullptr ||
        toScreen->screenRect == nullptr) {
        cny::Log::Error("One of the screen ids does not exist");
        return false;
    }
    transitioning_ = true;

    // The sign of the side the new screen comes from. With fromLeft, a rectangle 1080 wide starts
    // at -1080 and moves to 0 while the old one moves from 0 to 1080; world objects do the same
    // with the world's width.
    const float side = fromLeft ? -1.0f : 1.0f;
    const float duration = static_cast<float>(parts_.screenTransitionSpeed);
    const float worldWidth = Utilities::WorldWidth(engine());
    const float worldStart = side * worldWidth;
    SlideIn(*toScreen, side * toScreen->screenRect->Width(), worldStart, duration);
    SlideOut(*fromScreen, -side * fromScreen->screenRect->Width(), -worldStart, duration);
    // Opens the prompt as the slide begins, and clears the flag so the offer is made once.
    if (toScreenId == BoardScreenId && restartOfferedOnOpening_) {
        restartOfferedOnOpening_ = false;
        ShowRestartPrompt(Text(cny::TextKey::BlockedBoard));
    }
    return true;
}

// Rectangles move by anchored position and world objects by world position, since the two use
// different units. Both come to rest at X 0, so a world object laid out off centre does not keep
// its offset.
void ScreenUIManager::SlideIn(Screen& screen, float rectX, float worldX, float duration) {
    Tween::PositionX(screen.screenRect->transform(), Tween::TweenStyle::EaseOut, rectX, 0.0f,
                     duration)
        .SetUseRectTransform(true);
    // Moved to the starting side before being activated, so the screen does not flash at its old
    // place.
    SetAnchoredX(*screen.screenRect, rectX);
    screen.screenRect->gameObject().SetActive(true);
    for (cny::GameObject* object : screen.worldObjects) {
        Tween::PositionX(object->transform(), Tween::TweenStyle::EaseOut, worldX, 0.0f, duration);
        SetWorldX(*object, worldX);
        object->SetActive(true);
    }
}

// The rectangle and each world object get the same finish callback, which hides the object it is
// handed; the screen is thus switched off piece by piece as its tweens end.
void ScreenUIManager::SlideOut(Screen& screen, float rectX, float worldX, float duration) {
    const OnTweenFinished finished = [this](cny::GameObject& obj, const BundleObjects& bundle) {
        OnTweenOutFinished(obj, bundle);
    };
    Tween::PositionX(screen.screenRect->transform(), Tween::TweenStyle::EaseOut, 0.0f, rectX,
                     duration)
        .SetUseRectTransform(true)
        .SetFinishCallback(finished);
    for (cny::GameObject* object : screen.worldObjects) {
        Tween::PositionX(object->transform(), Tween::TweenStyle::EaseOut, 0.0f, worldX, duration)
            .SetFinishCallback(finished);
    }
}

// The pointer leads into parts_.screens, so it must not be kept across another Attach. If two
// screens share an id, the first is found.
const ScreenUIManager::Screen* ScreenUIManager::GetScreen(const std::string& screenId) const {
    auto found = std::find_if(parts_.screens.begin(), parts_.screens.end(),
                              [&screenId](const Screen& screen) { return screen.id == screenId; });
    return found == parts_.screens.end() ? nullptr : &*found;
}

ScreenUIManager::Screen* ScreenUIManager::GetScreen(const std::string& screenId) {
    // Casting const away is valid here because this overload runs on a non-const object.
    return const_cast<Screen*>(std::as_const(*this).GetScreen(screenId));
}

// Reads the rectangle's active state, so it is also true while the board slides out, until that
// tween ends.
bool ScreenUIManager::BoardScreenShown() const {
    const Screen* board = GetScreen(BoardScreenId);
    return board != nullptr && board->screenRect != nullptr &&
           board->screenRect->gameObject().activeSelf();
}

void ScreenUIManager::SetScreenVisibility(Screen& screen, bool visible) {
    if (screen.screenRect != nullptr) {
        screen.screenRect->gameObject().SetActive(visible);
    }
    for (cny::GameObject* object : screen.worldObjects) {
        object->SetActive(visible);
    }
}

void ScreenUIManager::OnTweenOutFinished(cny::GameObject& obj,
                                         const BundleObjects& /*bundleObjects*/) {
    // Runs several times per slide when the screen has world objects; the first call releases the
    // lock and repeats change nothing.
    transitioning_ = false;
    obj.SetActive(false);
}

// Needs the overlay to exist. Its callers are reached only after BoardCompleted has found one. The
// tween is returned so that each caller can add its own finish callback.
Tween& ScreenUIManager::SlideOverlay(Tween::TweenStyle style, float fromX, float toX) {
    return Tween::PositionX(parts_.transitionLevelScreen->transform(), style, fromX, toX,
                            kOverlaySlideMilliseconds)
        .SetUseRectTransform(true);
}

void ScreenUIManager::OnNextLevelButtonClicked() {
    // The overlay still counts as shown while it slides out, so advanced_ is what stops a second
    // press from starting another level.
    if (!overlayShown_ || advanced_) {
        return;
    }
    if (overlayIn_) {
        AdvanceFromOverlay();
    } else {
        advanceRequested_ = true;
    }
}

cny::Sequence ScreenUIManager::CloseNextLevelScreen(std::int32_t overlay) {
    co_await cny::WaitForSeconds{kNextLevelDelaySeconds};
    // The player pressed on meanwhile, or another level's screen took its place.
    if (overlay == overlaysShown_ && !advanced_) {
        AdvanceFromOverlay();
    }
}

// Reached from the button, the end of the slide in or the closing timer. A successful StartLevel
// sets up the next board beneath the overlay before it slides away; a failed one sends the player
// back to the list.
void ScreenUIManager::AdvanceFromOverlay() {
    // Set before anything else, so neither the button nor the timer can advance the same showing
    // twice.
    advanced_ = true;
    if (overlayFinished_ != Finished::Level) {
        Celebrate(overlayFinished_);
    } else if (GameManager* gameManager = GameManagerFor(overlayCategory_);
               gameManager == nullptr || !gameManager->StartLevel(overlayCategory_)) {
        // A player who went back meanwhile is on the list already; a hidden board would never
        // finish sliding out and would hold the transition lock for good.
        if (BoardScreenShown()) {
            Transition(BoardScreenId, CategoryListScreenId, true);
        }
    }
    // Returns to the right, where it came from. The object stays active but off screen, and only
    // now does the overlay stop covering the board.
    SlideOverlay(Tween::TweenStyle::EaseIn, 0.0f, parts_.transitionLevelScreen->Width())
        .SetFinishCallback(
            [this](cny::GameObject&, const BundleObjects&) { overlayShown_ = false; });
}

// Fills in and shows the celebration, then swaps board for list beneath it without a slide. The
// category named in the text is the one BoardCompleted stored in overlayCategory_.
void ScreenUIManager::Celebrate(Finished finished) {
    if (parts_.celebrationScreen == nullptr) {
        cny::Log::Error("There is no celebration screen.");
        return;
    }
    const bool everything = finished == Finished::AllCategories;
    ShowText(parts_.celebrationHeadingText,
             Text(everything ? cny::TextKey::AllFinishedHeading
                             : cny::TextKey::CategoryFinishedHeading));
    ShowText(parts_.celebrationText,
             everything
                 ? Text(cny::TextKey::AllFinishedText)
                 : cny::FormatText(engine(), cny::TextKey::CategoryFinishedText, overlayCategory_));
    parts_.celebrationScreen->gameObject().SetActive(true);
    if (parts_.celebrationBurst != nullptr) {
        parts_.celebrationBurst->Play();
    }
    // A slide already under way (the player went back) ends on the list by itself.
    Screen* board = GetScreen(BoardScreenId);
    Screen* list = GetScreen(CategoryListScreenId);
    // While a slide runs, its tweens own the positions and visibility of both screens, so the swap
    // is left out.
    if (!transitioning_ && board != nullptr && list != nullptr && list->screenRect != nullptr) {
        SetScreenVisibility(*board, false);
        // Opening a level slid the list one width to the left and left its rectangle there;
        // activating it alone would show it off screen.
        SetAnchoredX(*list->screenRect, 0.0f);
        SetScreenVisibility(*list, true);
    }
}

// The object's active state is the only record, so hiding it in OnCelebrationClosed also uncovers
// the board.
bool ScreenUIManager::CelebrationShown() const {
    return parts_.celebrationScreen != nullptr &&
           parts_.celebrationScreen->gameObject().activeSelf();
}

void ScreenUIManager::OnCelebrationClosed() {
    if (parts_.celebrationScreen != nullptr) {
        parts_.celebrationScreen->gameObject().SetActive(false);
    }
}

// Started by BoardCompleted once it has seen a loaded advert; the pointer is read after the wait,
// not before.
cny::Sequence ScreenUIManager::ExecuteAfterTime(float time) {
    co_await cny::WaitForSeconds{time};
    if (interstitial_ != nullptr) {
        interstitial_->Show();
    }
}

// Replaces the interstitial held so far with a new one and starts loading it.
void ScreenUIManager::RequestInterstitial() {
    auto* ads = engine().services().Get<cny::AdsProvider>();
    if (ads == nullptr) {
        // BoardCompleted asks again whenever no advert is loaded, so without this flag the warning
        // would return after each level.
        if (!reportedMissingAdsProvider_) {
            cny::Log::Warning("There is no ads provider; no interstitials are shown.");
            reportedMissingAdsProvider_ = true;
        }
        return;
    }
    interstitial_ = ads->CreateInterstitial(parts_.interstitialAdUnitId);
    interstitial_->LoadAd(cny::AdsProvider::BuildDefaultRequest());
}
