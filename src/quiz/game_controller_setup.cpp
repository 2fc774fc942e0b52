// Scene start, players, the start sequence with the question file, the frame step and scene
// changes; and the steps the other units share.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <thread>
#include <utility>

#include "common/preference_keys.h"
#include "common/texts.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/simulated_frames.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/grid_layout_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/selectable.h"
#include "quiz/game_controller.h"
#include "quiz/game_controller_parts.h"

namespace Brisvale {

using namespace parts;

namespace {

// When a script steps the frames, a download is given real time in the frame that started it, so
// a server that answers lands in the same frame on every run however busy the machine is; one
// that stays silent past the bound still shows the loading card.
void AwaitDownloadForSimulatedFrames(const cny::Engine& engine, const cny::HttpRequest& download) {
    // A registered SimulatedFrames service is the sign that a script steps the frames. Without one
    // this returns at once, and the coroutine that called it waits for the download over ordinary
    // frames.
    if (engine.services().Get<cny::SimulatedFrames>() == nullptr) {
        return;
    }
    constexpr auto kBound = std::chrono::seconds(3);
    const auto giveUp = std::chrono::steady_clock::now() + kBound;
    // This blocks the calling thread, polling about once a millisecond. The limit is taken from
    // the steady clock, so a change of the system time can neither stretch nor cut the wait.
    while (!download.Done() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

// Static, so the questions outlive one controller and a reload of the scene. LoadXml fills the
// list when a web address is set, and RunStartSequence downloads only while it is empty.
std::vector<Types::Question> BVLGameController::questionsFromWeb;

// After this the next start with a web address downloads again. The questions a live controller
// already holds in its parts stay as they are.
void BVLGameController::ResetAppRunForTesting() {
    questionsFromWeb.clear();
}

void BVLGameController::Attach(Parts parts) {
    parts_ = std::move(parts);
}

// Replaces just these two parts. Attach overwrites the whole set, so a call to it after this one
// discards both.
void BVLGameController::SetVictory(EndScreen victoryCanvas,
                                   std::shared_ptr<const cny::AudioClip> soundVictory) {
    parts_.victoryCanvas = std::move(victoryCanvas);
    parts_.soundVictory = std::move(soundVictory);
}

void BVLGameController::Start() {
    CreateInterstitial();
    // Only the first touch is ever read: the event system and the input mode below look at it.
    eventSystem_ = cny::widgets::EventSystem::Current(engine());
    for (cny::GameObject* screen : {parts_.gameOverCanvas.screen, parts_.victoryCanvas.screen,
                                    parts_.largerImageCanvas.screen,
                                    parts_.xmlLoadErrorCanvas.screen, parts_.xmlLoadingCanvas}) {
        SetShown(screen, false);
    }
    // Read before any game can end, because UpdateHighScore saves only a score above this value.
    // With nothing saved it starts at 0.
    highScore_ = engine().prefs().GetFloat(HighScoreKey(), 0.0f);
    // Must be taken before SetNumberOfPlayers, which overwrites questionsPerGroup with a product.
    // Taken afterwards, the default would already hold the player count.
    defaultQuestionsPerGroup_ = parts_.questionsPerGroup;
    SetNumberOfPlayers(static_cast<float>(parts_.numberOfPlayers));
    ClearQuestionPanel();

    // With a start screen the scene waits there and no game begins in this method. Without one the
    // game starts at once, which is why the players and the empty panel are made ready first.
    if (parts_.startCanvas.screen != nullptr) {
        parts_.startCanvas.screen->SetActive(true);
    } else {
        StartGame();
    }
}

// Without an ads provider interstitial_ stays null, and ShowInterstitialOrReload checks for that.
// The request is kept in a member so that a later reload can use it again.
void BVLGameController::CreateInterstitial() {
    auto* ads = engine().services().Get<cny::AdsProvider>();
    if (ads == nullptr) {
        return;
    }
    interstitial_ = ads->CreateInterstitial(parts_.interstitialAdUnitId);
    request_ = cny::AdsProvider::BuildDefaultRequest();
    interstitial_->LoadAd(request_);
}

// Puts the panel in its empty state before the first question. Optional parts go through helpers
// that accept null; the answer buttons are held as references and are switched directly.
void BVLGameController::ClearQuestionPanel() {
    const QuestionPanel& panel = parts_.questionObject;
    SetText(parts_.bonusObject.text, "");
    SetText(panel.text, "");
    SetText(panel.followupText, "");
    SetShown(panel.buttonContinue, false);
    SetShown(panel.buttonShare, false);
    SetShown(panel.imageObject, false);
    SetShown(panel.videoObject, false);
    SetInteractable(panel.panel, false);
    for (const AnswerButton& answer : parts_.answerObjects) {
        SetText(answer.text, "");
        answer.button.get().SetActive(false);
    }
}

// The value arrives as a float and is rounded with halves to even: 2.5 gives 2 and 3.5 gives 4.
// With only three slots that 4 then becomes 3.
void BVLGameController::SetNumberOfPlayers(float setValue) {
    // Clamped to the slots before it sizes the bonus levels and the label, so neither counts
    // players that cannot play.
    parts_.numberOfPlayers = std::min(static_cast<std::int32_t>(RoundHalfEven(setValue)),
                                      static_cast<std::int32_t>(parts_.players.size()));
    // Worked out from the kept default, not from the current value, so repeated changes do not
    // pile up. With a default of 3, two players give 6, and a change to four players gives 12.
    parts_.questionsPerGroup = parts_.numberOfPlayers * defaultQuestionsPerGroup_;
    SetText(parts_.startCanvas.numberOfPlayers,
            cny::FormatText(engine(), cny::TextKey::PlayerCount, parts_.numberOfPlayers));
    UpdatePlayers();
}

// Prepares the slots for the current player count: scores, visible strip entries, lives, names and
// colours. It leaves the first player current when at least one is playing.
void BVLGameController::UpdatePlayers() {
    const auto slots = static_cast<std::int32_t>(parts_.players.size());
    parts_.numberOfPlayers = std::min(parts_.numberOfPlayers, slots);
    if (parts_.playersObject != nullptr) {
        const cny::GameObject& strip = parts_.playersObject->gameObject();
        for (std::int32_t i = 0; i < slots; ++i) {
            const bool playing = i < parts_.numberOfPlayers;
            parts_.players[i].score = playing ? 0.0f : -1.0f;
            parts_.players[i].rightAnswers = 0;
            // Child i of the strip belongs to slot i. The strip may have fewer children than there
            // are slots, so the index is checked before the child is touched.
            if (static_cast<std::size_t>(i) < strip.ChildCount()) {
                strip.Child(i).SetActive(playing);
            }
        }
    }
    if (parts_.players.empty()) {
        cny::Log::Error(
            "You cannot play the game without setting up at least one player in the Player "
            "Options list");
        return;
    }
    // Lives end only a single player's game, so with several they are not shown.
    for (Types::Player& player : parts_.players) {
        ShowLivesBar(player, parts_.numberOfPlayers == 1);
    }
    // UpdateScore takes no argument, so currentPlayer_ is set before each call. Counting down
    // makes slot 0 the last one visited, which leaves the first player current for the code below
    // and for the game.
    for (std::int32_t i = parts_.numberOfPlayers - 1; i >= 0; --i) {
        currentPlayer_ = i;
        UpdateScore();
        Types::Player& player = parts_.players[i];
        player.lives = parts_.lives;
        if (player.nameText != nullptr) {
            player.nameText->SetText(player.name);
            player.nameText->SetColor(player.color);
        }
    }
    const Types::Player* player = CurrentPlayerSlot();
    // Width of one life: a bar 300 wide with 3 lives gives 100. StepCurrentPlayer multiplies this
    // by the lives left to find the bar's target width. The test for lives above 0 prevents a
    // division by zero.
    if (player != nullptr && player->livesBar != nullptr && player->lives > 0) {
        livesBarWidth_ = player->livesBar->rectTransform().Width() / player->lives;
    }
}

// Switches livesTrack when the player has one, otherwise the bar's own object. A player without a
// bar is skipped even if a track is set.
void BVLGameController::ShowLivesBar(const Types::Player& player, bool shown) {
    if (player.livesBar == nullptr) {
        return;
    }
    SetShown(player.livesTrack != nullptr ? player.livesTrack : &player.livesBar->gameObject(),
             shown);
}

// Lowers only the number, never below 0. The bar follows over the next frames in
// StepCurrentPlayer, and ending the game is not done here.
void BVLGameController::LoseLife() {
    if (Types::Player* player = CurrentPlayerSlot()) {
        player->lives = std::max(player->lives - 1.0f, 0.0f);
    }
}

void BVLGameController::StartGame() {
    StartSequence(RunStartSequence());
}

// Runs as a coroutine: it resets the game state, builds the tabs, obtains the questions, puts them
// in order and then starts AskQuestion. Each failure shows the error card and leaves before that
// last step, so no question is asked.
cny::Sequence BVLGameController::RunStartSequence() {
    isGameOver_ = false;
    // Nothing is asked until the first question shows, whatever the game before left.
    askingQuestion_ = false;
    timerRunning_ = false;
    // With firstQuestion at 1 this gives -1, an index for which CurrentQuestion returns null, so
    // no question counts as current yet.
    currentQuestion_ = parts_.firstQuestion - 2;
    questionCount_ = 0;
    questionNumber_ = 0;
    parts_.questionLimit =
        std::clamp(parts_.questionLimit, 0, static_cast<std::int32_t>(parts_.questions.size()));
    BuildProgressTabs();

    if (!parts_.xmlWebAddress.empty()) {
        // A filled list means an earlier start already downloaded and read the file, so the
        // network is used only when it is empty.
        if (questionsFromWeb.empty()) {
            auto* client = engine().services().Get<cny::HttpClient>();
            std::unique_ptr<cny::HttpRequest> download =
                client != nullptr ? client->Get(parts_.xmlWebAddress) : nullptr;
            if (download != nullptr) {
                AwaitDownloadForSimulatedFrames(engine(), *download);
                SetShown(parts_.xmlLoadingCanvas, true);
                // The lambda refers to the local download pointer. That works because locals of a
                // coroutine live in its frame across the wait; the request must not be released
                // before Done is true.
                co_await cny::WaitUntil{[&download] { return download->Done(); }};
                SetShown(parts_.xmlLoadingCanvas, false);
            }
            // The text for a missing client contains "Failed", so the log adds "Question list
            // can't be found", while the player gets the connection message.
            const std::string error =
                download != nullptr ? download->Error() : "Failed: there is no HTTP client";
            if (!error.empty()) {
                // A failed download's body (an error page) is no question file.
                ShowDownloadError(error);
                co_return;
            }
            // On success LoadXml has also stored the questions in questionsFromWeb, so the next
            // start takes the other branch. On failure the questions held before are unchanged.
            if (const cny::Result<std::size_t> loaded = LoadXml(download->Text()); !loaded) {
                cny::Log::Error("The question file from {0} cannot be read: {1}",
                                parts_.xmlWebAddress, loaded.error());
                ShowLoadFailure(cny::Text(engine(), cny::TextKey::QuestionsUnreadable));
                co_return;
            }
        } else {
            // Copied, not moved: SetQuestionList shuffles and sorts the controller's own list, and
            // the shared one has to stay whole for later starts.
            parts_.questions = questionsFromWeb;
        }
    }
    // A game without questions would end at once in a victory nobody earned.
    if (parts_.questions.empty()) {
        cny::Log::Error("There are no questions to ask: {0}", Types::kNoQuestionsError);
        ShowLoadFailure(cny::Text(engine(), cny::TextKey::QuestionsUnreadable));
        co_return;
    }

    co_await cny::NextFixedTick{};
    // The order is settled before AskQuestion starts because currentQuestion_ is a plain index.
    // Reordering the list later would make the same index mean another question.
    SetQuestionList();
    StartSequence(AskQuestion());
}

namespace {

// What the log says of a download error, in the words a developer searches for.
std::string DownloadErrorLogText(const std::string& error) {
    // The first match wins, so the status is looked for before the broader word "Failed". A text
    // that matches nothing comes back unchanged, which ShowDownloadError uses to avoid logging it
    // twice.
    if (error.find("404") != std::string::npos) {
        return "Question list can't be found (404)";
    }
    if (error.find("Host Not Found") != std::string::npos) {
        return "Internet connection problem";
    }
    if (error.find("Failed") != std::string::npos) {
        return "Question list can't be found";
    }
    return error;
}

// What the player reads of it: a server's answer with its status, anything else is the
// connection.
std::string DownloadErrorMessage(const cny::Engine& engine, const std::string& error) {
    // Tested before the status checks, so an oversized response is reported as an unreadable
    // question file and not as a connection problem.
    if (error.starts_with(cny::kResponseTooLarge)) {
        return cny::Text(engine, cny::TextKey::QuestionsUnreadable);
    }
    if (error.find("404") != std::string::npos) {
        return cny::Text(engine, cny::TextKey::QuestionsNotFound);
    }
    int status = 0;
    // sscanf returns the number of values it read, so 1 means the text began with "HTTP" and a
    // number. "HTTP 503" gives status 503; a 404 has already been answered above with its own
    // message.
    if (std::sscanf(error.c_str(), "HTTP %d", &status) == 1) {
        return cny::FormatText(engine, cny::TextKey::ServerError, status);
    }
    return cny::Text(engine, cny::TextKey::ConnectionProblem);
}

}  // namespace

// The raw error is logged first so no detail is lost, and the searchable wording follows only when
// it differs. The player's message is chosen separately from the same raw text.
void BVLGameController::ShowDownloadError(const std::string& error) {
    cny::Log::Info("{0}", error);
    if (const std::string logged = DownloadErrorLogText(error); logged != error) {
        cny::Log::Info("{0}", logged);
    }
    ShowLoadFailure(DownloadErrorMessage(engine(), error));
}

void BVLGameController::ShowLoadFailure(const std::string& message) {
    const LoadErrorCard& card = parts_.xmlLoadErrorCanvas;
    if (card.screen == nullptr) {
        return;
    }
    card.screen->SetActive(true);
    if (card.text != nullptr) {
        // Added behind the text the card already holds, so the scene's own wording stays in front
        // of the reason.
        card.text->SetText(card.text->text() + message);
    }
}

void BVLGameController::BuildProgressTabs() {
    const ProgressStrip& progress = parts_.progressObject;
    cny::GameObject* strip = progress.strip;
    if (strip == nullptr) {
        return;
    }
    cny::GameObject* tab = progress.progressTabObject;
    // The visible template doubles as the mark that no tabs have been built yet.
    // progressTabObject_ is set only here, and it stays null without a template, which turns off
    // both the sliding and the colouring of tabs.
    if (tab != nullptr && tab->ActiveInHierarchy()) {
        progressTabObject_ = tab;
        for (std::int32_t k = 1; k <= parts_.questionLimit; ++k) {
            cny::GameObject& copy = engine().Instantiate(*tab, strip);
            copy.transform().localScale = glm::vec3(1.0f);
            copy.transform().localPosition = glm::vec3(1.0f);
            SetText(copy.GetComponentInChildren<cny::widgets::Label>(), fmt::format("{}", k));
            // Tabs are stored in question order, so the tab for question k sits at index k - 1.
            // ColourProgressTab depends on this.
            progressTabs_.push_back(&copy);
        }
        const auto* grid = strip->GetComponent<cny::widgets::GridLayoutGroup>();
        // The cell width is the distance StepProgressStrip moves the strip for each question.
        // Without a grid it is 0, and the strip's target stays at 0.
        progressTabSize_ = grid != nullptr ? grid->cellSize().x : 0.0f;
        // A later start in this scene finds no visible template and adds no further tabs.
        tab->SetActive(false);
    }
    if (progress.progressTextObject != nullptr) {
        questionLimitCount_ = 0;
        progress.progressTextObject->SetText(
            fmt::format("{}/{}", questionLimitCount_, parts_.questionLimit));
    }
}

void BVLGameController::SetQuestions(std::vector<Types::Question> setValue) {
    parts_.questions = std::move(setValue);
}

// Shuffling has to come before sorting, otherwise it would undo the order by bonus. With both on,
// bonuses still rise through the list while the order among questions of equal bonus can vary
// between games.
void BVLGameController::SetQuestionList() {
    if (parts_.randomizeQuestions) {
        ShuffleQuestions(parts_.questions);
    }
    if (parts_.sortQuestions) {
        std::sort(
            parts_.questions.begin(), parts_.questions.end(),
            [](const Types::Question& a, const Types::Question& b) { return a.bonus < b.bonus; });
    } else {
        // Without sorting there are no runs of equal bonus to group by, so the whole list becomes
        // one group: 30 questions give 30. This replaces the value SetNumberOfPlayers worked out.
        parts_.questionsPerGroup = static_cast<std::int32_t>(parts_.questions.size());
    }
}

// Reorders the caller's list itself and returns that same list, drawing on the engine's random
// source.
std::vector<Types::Question>& BVLGameController::ShuffleQuestions(
    std::vector<Types::Question>& list) {
    return Types::ShuffleInPlace(list, engine().random());
}

// RunStartSequence passes the text of the downloaded file here, not a path. The members change
// only after the whole text has been read, so a failure leaves the earlier questions and records
// in place.
cny::Result<std::size_t> BVLGameController::LoadXml(std::string_view xmlPath) {
    cny::Result<Types::QuestionFile> file =
        Types::ReadQuestionFile(xmlPath, {.readFollowup = true,
                                          .answerButtonCount = parts_.answerObjects.size(),
                                          .leaveOutUnanswerable = true});
    if (!file) {
        return cny::Result<std::size_t>::Fail(file.error());
    }
    parts_.questions = std::move(file->questions);
    xmlRecords_ = std::move(file->xmlRecords);
    if (!parts_.xmlWebAddress.empty()) {
        // Stored before any shuffle or sort, so each later start begins from the order in the
        // file. If the file yields no questions the list stays empty, and the next start downloads
        // again.
        questionsFromWeb = parts_.questions;
    }
    return parts_.questions.size();
}

// Loads the current scene again by name. The static questionsFromWeb survives this, so a restarted
// game does not need a second download.
void BVLGameController::Restart() {
    engine().LoadScene(engine().CurrentSceneName());
}

void BVLGameController::MainMenu() {
    engine().LoadScene(parts_.mainMenuLevelName);
}

// --- the frame step

void BVLGameController::Update() {
    // The strip and the current player are stepped even after the game has ended, so their
    // movements can finish. Input mode and time stop at the isGameOver_ check.
    const auto frameTime = static_cast<float>(engine().time().deltaTime);
    StepProgressStrip(frameTime);
    StepCurrentPlayer(frameTime);
    if (isGameOver_) {
        return;
    }
    StepInputMode();
    // The last step can pass zero: 0.01 left and a frame of 0.016 leaves -0.006, after which the
    // value stays put. UpdateTime runs on each frame until the game is over, even while the timer
    // is stopped.
    if (timeLeft_ > 0 && timerRunning_) {
        timeLeft_ -= frameTime;
    }
    UpdateTime();
}

void BVLGameController::StepProgressStrip(float frameTime) {
    cny::GameObject* strip = parts_.progressObject.strip;
    if (strip == nullptr || progressTabObject_ == nullptr) {
        return;
    }
    if (auto* rect = strip->GetComponent<cny::widgets::RectTransform>()) {
        glm::vec2 position = rect->AnchoredPosition();
        // The target centres the current tab: at a width of 100, question 3 gives 100 * (0.5 - 3)
        // = -250. A frame of 0.016 seconds covers 16% of the remaining distance. Lerp limits the
        // fraction to 1, so a frame longer than 0.1 seconds lands on the target and does not
        // overshoot.
        position.x =
            Lerp(position.x, progressTabSize_ * (0.5f - static_cast<float>(questionLimitCount_)),
                 10.0f * frameTime);
        rect->SetAnchoredPosition(position);
    }
}

namespace {

// The rect is synchronised first so that the position read below matches its current layout;
// objects without a rect are read directly.
float WorldX(const cny::GameObject& object) {
    if (const auto* rect = object.GetComponent<cny::widgets::RectTransform>()) {
        rect->SyncTransform();
    }
    return object.transform().Position().x;
}

}  // namespace

void BVLGameController::StepCurrentPlayer(float frameTime) {
    Types::Player* player = CurrentPlayerSlot();
    if (player == nullptr) {
        return;
    }
    const cny::GameObject* bonus = parts_.bonusObject.bonus;
    // The strip moves only while the current player's name and the bonus object differ in world x.
    // Once they line up, it is left alone.
    if (player->nameText != nullptr && bonus != nullptr && parts_.playersObject != nullptr &&
        WorldX(*bonus) != WorldX(player->nameText->gameObject())) {
        glm::vec2 position = parts_.playersObject->AnchoredPosition();
        // A sliding strip aims at the current player: slot 0 gives -100 and slot 2 gives -500. A
        // fixed strip depends only on the number of players, so three give -300 whoever's turn it
        // is.
        const float target = parts_.slidePlayersStrip
                                 ? -200.0f * static_cast<float>(currentPlayer_) - 100.0f
                                 : -100.0f * static_cast<float>(parts_.numberOfPlayers);
        position.x = Lerp(position.x, target, 10.0f * frameTime);
        parts_.playersObject->SetAnchoredPosition(position);
    }
    // The shown score climbs towards scoreCount and is never lowered here. Rounding up makes the
    // climb end: from 99 towards 100, a step of 16% gives 99.16, which becomes 100, where plain
    // easing would only creep closer.
    if (player->score < player->scoreCount) {
        player->score = std::ceil(Lerp(player->score, player->scoreCount, 10.0f * frameTime));
        UpdateScore();
    }
    if (player->livesBar != nullptr) {
        cny::widgets::RectTransform& bar = player->livesBar->rectTransform();
        // Eases towards the lives left times the width of one life, so 2 lives at 100 each aim for
        // 200.
        bar.SetSizeWithCurrentAnchors(
            cny::widgets::Axis::Horizontal,
            Lerp(bar.Width(), player->lives * livesBarWidth_, 8.0f * frameTime));
    }
}

void BVLGameController::StepInputMode() {
    const cny::Input& input = engine().input();
    if (!keyboardControls_ &&
        (input.GetAxis("Horizontal") != 0 || input.GetAxis("Vertical") != 0)) {
        keyboardControls_ = true;
        // The first answer gets the focus only while a question is open and the event system has
        // no first selection of its own.
        if (askingQuestion_ && eventSystem_ != nullptr && eventSystem_->firstSelected == nullptr &&
            !parts_.answerObjects.empty()) {
            Focus(&parts_.answerObjects[0].button.get());
        }
    }
    // Tested after the keyboard, so a frame with both kinds of input ends in pointer mode.
    if (input.GetAxis("Mouse X") != 0 || input.GetAxis("Mouse Y") != 0 ||
        input.GetMouseButtonDown(cny::MouseButton::Primary) || input.TouchCount() > 0) {
        keyboardControls_ = false;
    }
}

// --- steps the units share

Types::Question* BVLGameController::CurrentQuestion() {
    // Returns null outside the list, as before the first question, so callers must check. The
    // pointer leads into parts_.questions and must not be kept across a replacement or reordering
    // of that list.
    if (currentQuestion_ < 0 ||
        currentQuestion_ >= static_cast<std::int32_t>(parts_.questions.size())) {
        return nullptr;
    }
    return &parts_.questions[currentQuestion_];
}

// The bounds are those of all slots, not of the players taking part, so a result that is not null
// does not prove the slot is playing.
Types::Player* BVLGameController::CurrentPlayerSlot() {
    if (currentPlayer_ < 0 || currentPlayer_ >= static_cast<std::int32_t>(parts_.players.size())) {
        return nullptr;
    }
    return &parts_.players[currentPlayer_];
}

void BVLGameController::PlayClip(cny::GameObject& target,
                                 const std::shared_ptr<const cny::AnimationClip>& clip,
                                 bool queued) {
    if (clip == nullptr) {
        return;
    }
    // The component is added on first use, with automatic play off so that only the calls below
    // start a clip.
    auto* animation = target.GetComponent<cny::Animation>();
    if (animation == nullptr) {
        animation = &target.AddComponent<cny::Animation>();
        animation->playAutomatically = false;
    }
    // Clips are registered under their own names, so clips used on one target need distinct names.
    // A second clip with a known name is not added, and the first one would play.
    if (animation->GetState(clip->name()) == nullptr) {
        animation->AddClip(clip, clip->name());
    }
    if (queued) {
        animation->PlayQueued(clip->name());
    } else {
        animation->Play(clip->name());
    }
}

void BVLGameController::PlaySound(const std::shared_ptr<const cny::AudioClip>& sound) {
    if (parts_.soundSource != nullptr && sound != nullptr) {
        parts_.soundSource->PlayOneShot(sound);
    }
}

// An ad that is not ready is requested again and nothing is shown this time. Passing false only
// keeps an ad in stock, without showing a loaded one.
void BVLGameController::ShowInterstitialOrReload(bool showWhenLoaded) {
    if (interstitial_ == nullptr) {
        return;
    }
    if (!interstitial_->IsLoaded()) {
        interstitial_->LoadAd(request_);
    } else if (showWhenLoaded) {
        interstitial_->Show();
    }
}

// A null control, or one without a Selectable, hands the event system a null selection.
void BVLGameController::Focus(cny::GameObject* control) {
    if (eventSystem_ == nullptr) {
        return;
    }
    eventSystem_->SetSelected(control != nullptr ? control->GetComponent<cny::widgets::Selectable>()
                                                 : nullptr);
}

void BVLGameController::SetBonusLabel() {
    SetText(parts_.bonusObject.text, NumberText(bonus_));
}

// questionLimitCount_ counts from 1 and the tabs from 0. At 0, before the first question, or past
// the last tab, nothing is coloured.
void BVLGameController::ColourProgressTab(const cny::Color& colour) {
    if (progressTabObject_ == nullptr || questionLimitCount_ < 1 ||
        questionLimitCount_ > static_cast<std::int32_t>(progressTabs_.size())) {
        return;
    }
    if (auto* image = progressTabs_[questionLimitCount_ - 1]->GetComponent<cny::widgets::Image>()) {
        image->SetColor(colour);
    }
}

// Built from the scene's name, so the record is read and saved under the key of the scene being
// played.
std::string BVLGameController::HighScoreKey() const {
    return PreferenceKeys::HighScore(engine().CurrentSceneName());
}

}  // namespace Brisvale
