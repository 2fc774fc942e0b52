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
#include "quiz/quiz_part_names.h"

namespace Brisvale {

using namespace parts;

using namespace part_names;

namespace {

// When a script steps the frames, a download is given real time in the frame that started it, so
// a server that answers lands in the same frame on every run however busy the machine is; one
// that stays silent past the bound still shows the loading card.
void AwaitDownloadForSimulatedFrames(const cny::Engine& engine, const cny::HttpRequest& download) {
    if (engine.services().Get<cny::SimulatedFrames>() == nullptr) {
        return;
    }
    constexpr auto kBound = std::chrono::seconds(3);
    const auto giveUp = std::chrono::steady_clock::now() + kBound;
    while (!download.Done() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

std::vector<Types::Question> BVLGameController::questionsFromWeb;

void BVLGameController::ResetAppRunForTesting() {
    questionsFromWeb.clear();
}

BVLGameController::BVLGameController() {
    Expose("StartGame", &BVLGameController::StartGame);
    Expose("SetQuestions", &BVLGameController::SetQuestions);
    Expose("SetNumberOfPlayers", &BVLGameController::SetNumberOfPlayers);
    Expose("ChooseAnswer", &BVLGameController::ChooseAnswer);
    Expose("SkipQuestion", &BVLGameController::SkipQuestion);
    Expose("ShowLargerImage", &BVLGameController::ShowLargerImage);
    Expose("Restart", &BVLGameController::Restart);
    Expose("MainMenu", &BVLGameController::MainMenu);
}

void BVLGameController::Start() {
    CreateInterstitial();
    // Only the first touch is ever read: the event system and the input mode below look at it.
    eventSystem_ = cny::widgets::EventSystem::Current(engine());
    for (cny::GameObject* screen :
         {gameOverCanvas, victoryCanvas, largerImageCanvas, xmlLoadErrorCanvas, xmlLoadingCanvas}) {
        SetShown(screen, false);
    }
    highScore = engine().prefs().GetFloat(HighScoreKey(), 0.0f);
    FindSceneParts();
    defaultQuestionsPerGroup = questionsPerGroup;
    SetNumberOfPlayers(static_cast<float>(numberOfPlayers));
    soundSource = engine().FindWithTag(soundSourceTag);
    ClearQuestionPanel();

    if (startCanvas != nullptr) {
        startCanvas->SetActive(true);
    } else {
        StartGame();
    }
}

void BVLGameController::CreateInterstitial() {
    auto* ads = engine().services().Get<cny::AdsProvider>();
    if (ads == nullptr) {
        return;
    }
    interstitial = ads->CreateInterstitial(interstitialAdUnitId);
    request = cny::AdsProvider::BuildDefaultRequest();
    interstitial->LoadAd(request);
}

void BVLGameController::FindSceneParts() {
    if (cny::GameObject* icon = engine().Find(kTimerIcon)) {
        timerIcon = icon;
        timerBar = ChildComponent<cny::widgets::Image>(icon, kTimerBar);
        timerText = ChildLabel(icon, kText);
    }
    if (cny::GameObject* strip = engine().Find(kPlayersObject)) {
        playersObject = strip->GetComponent<cny::widgets::RectTransform>();
    }
}

void BVLGameController::ClearQuestionPanel() {
    SetChildText(bonusObject, kText, "");
    SetChildText(questionObject, kText, "");
    SetChildText(questionObject, kFollowup, "");
    SetShown(Child(questionObject, kButtonContinue), false);
    SetShown(Child(questionObject, kButtonShare), false);
    imageObject = Child(questionObject, kImage);
    if (imageObject == nullptr) {
        imageObject = Child(questionObject, PartPath({kPictureFrame, kImage}));
    }
    videoObject = Child(questionObject, kVideo);
    SetShown(imageObject, false);
    SetShown(videoObject, false);
    if (auto* panelButton =
            questionObject ? questionObject->GetComponent<cny::widgets::Selectable>() : nullptr) {
        panelButton->SetInteractable(false);
    }
    for (cny::GameObject* button : answerObjects) {
        SetChildText(button, kText, "");
        SetShown(button, false);
    }
}

void BVLGameController::SetNumberOfPlayers(float setValue) {
    // Clamped to the slots before it sizes the bonus levels and the label, so neither counts
    // players that cannot play.
    numberOfPlayers = std::min(static_cast<std::int32_t>(RoundHalfEven(setValue)),
                               static_cast<std::int32_t>(players.size()));
    questionsPerGroup = numberOfPlayers * defaultQuestionsPerGroup;
    SetChildText(startCanvas, PartPath({kNumberOfPlayers, kHandleSlideArea, kHandle, kText}),
                 cny::FormatText(engine(), cny::TextKey::PlayerCount, numberOfPlayers));
    UpdatePlayers();
}

void BVLGameController::UpdatePlayers() {
    const auto slots = static_cast<std::int32_t>(players.size());
    numberOfPlayers = std::min(numberOfPlayers, slots);
    if (playersObject != nullptr) {
        const cny::GameObject& strip = playersObject->gameObject();
        for (std::int32_t i = 0; i < slots; ++i) {
            const bool playing = i < numberOfPlayers;
            players[i].score = playing ? 0.0f : -1.0f;
            players[i].rightAnswers = 0;
            if (static_cast<std::size_t>(i) < strip.ChildCount()) {
                strip.Child(i).SetActive(playing);
            }
        }
    }
    if (players.empty()) {
        cny::Log::Error(
            "You cannot play the game without setting up at least one player in the Player "
            "Options list");
        return;
    }
    // Lives end only a single player's game, so with several they are not shown.
    for (Types::Player& player : players) {
        ShowLivesBar(player, numberOfPlayers == 1);
    }
    for (std::int32_t i = numberOfPlayers - 1; i >= 0; --i) {
        currentPlayer = i;
        UpdateScore();
        Types::Player& player = players[i];
        player.lives = lives;
        if (player.nameText != nullptr) {
            player.nameText->SetText(player.name);
            player.nameText->SetColor(player.color);
        }
    }
    const Types::Player* player = CurrentPlayerSlot();
    if (player != nullptr && player->livesBar != nullptr && player->lives > 0) {
        livesBarWidth = player->livesBar->rectTransform().Width() / player->lives;
    }
}

void BVLGameController::ShowLivesBar(const Types::Player& player, bool shown) {
    if (player.livesBar == nullptr) {
        return;
    }
    cny::GameObject& bar = player.livesBar->gameObject();
    cny::GameObject* track = bar.Parent();
    SetShown(track != nullptr && track->name() == kLivesTrack ? track : &bar, shown);
}

void BVLGameController::LoseLife() {
    if (Types::Player* player = CurrentPlayerSlot()) {
        player->lives = std::max(player->lives - 1.0f, 0.0f);
    }
}

void BVLGameController::StartGame() {
    StartSequence(RunStartSequence());
}

cny::Sequence BVLGameController::RunStartSequence() {
    isGameOver = false;
    // Nothing is asked until the first question shows, whatever the game before left.
    askingQuestion = false;
    timerRunning = false;
    currentQuestion = firstQuestion - 2;
    questionCount = 0;
    questionNumber = 0;
    questionLimit = std::clamp(questionLimit, 0, static_cast<std::int32_t>(questions.size()));
    BuildProgressTabs();

    if (!xmlWebAddress.empty()) {
        if (questionsFromWeb.empty()) {
            auto* client = engine().services().Get<cny::HttpClient>();
            std::unique_ptr<cny::HttpRequest> download =
                client != nullptr ? client->Get(xmlWebAddress) : nullptr;
            if (download != nullptr) {
                AwaitDownloadForSimulatedFrames(engine(), *download);
                SetShown(xmlLoadingCanvas, true);
                co_await cny::WaitUntil{[&download] { return download->Done(); }};
                SetShown(xmlLoadingCanvas, false);
            }
            const std::string error =
                download != nullptr ? download->Error() : "Failed: there is no HTTP client";
            if (!error.empty()) {
                // A failed download's body (an error page) is no question file.
                ShowDownloadError(error);
                co_return;
            }
            if (const cny::Result<std::size_t> loaded = LoadXml(download->Text()); !loaded) {
                cny::Log::Error("The question file from {0} cannot be read: {1}", xmlWebAddress,
                                loaded.error());
                ShowLoadFailure(cny::Text(engine(), cny::TextKey::QuestionsUnreadable));
                co_return;
            }
        } else {
            questions = questionsFromWeb;
        }
    }
    // A game without questions would end at once in a victory nobody earned.
    if (questions.empty()) {
        cny::Log::Error("There are no questions to ask: {0}", Types::kNoQuestionsError);
        ShowLoadFailure(cny::Text(engine(), cny::TextKey::QuestionsUnreadable));
        co_return;
    }

    co_await cny::NextFixedTick{};
    SetQuestionList();
    StartSequence(AskQuestion());
}

namespace {

// What the log says of a download error, in the words a developer searches for.
std::string DownloadErrorLogText(const std::string& error) {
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
    if (error.starts_with(cny::kResponseTooLarge)) {
        return cny::Text(engine, cny::TextKey::QuestionsUnreadable);
    }
    if (error.find("404") != std::string::npos) {
        return cny::Text(engine, cny::TextKey::QuestionsNotFound);
    }
    int status = 0;
    if (std::sscanf(error.c_str(), "HTTP %d", &status) == 1) {
        return cny::FormatText(engine, cny::TextKey::ServerError, status);
    }
    return cny::Text(engine, cny::TextKey::ConnectionProblem);
}

}  // namespace

void BVLGameController::ShowDownloadError(const std::string& error) {
    cny::Log::Info("{0}", error);
    if (const std::string logged = DownloadErrorLogText(error); logged != error) {
        cny::Log::Info("{0}", logged);
    }
    ShowLoadFailure(DownloadErrorMessage(engine(), error));
}

void BVLGameController::ShowLoadFailure(const std::string& message) {
    if (xmlLoadErrorCanvas == nullptr) {
        return;
    }
    xmlLoadErrorCanvas->SetActive(true);
    if (cny::widgets::Label* label = ChildLabel(xmlLoadErrorCanvas, "Text")) {
        label->SetText(label->text() + message);
    }
}

void BVLGameController::BuildProgressTabs() {
    cny::GameObject* strip = engine().Find(kProgressObject);
    if (strip == nullptr) {
        return;
    }
    progressObject = strip;
    cny::GameObject* tab = strip->FindChild(kProgressTab);
    if (tab != nullptr && tab->ActiveInHierarchy()) {
        progressTabObject = tab;
        for (std::int32_t k = 1; k <= questionLimit; ++k) {
            cny::GameObject& copy = engine().Instantiate(*tab, strip);
            copy.transform().localScale = glm::vec3(1.0f);
            copy.transform().localPosition = glm::vec3(1.0f);
            SetChildText(&copy, kText, fmt::format("{}", k));
            progressTabs_.push_back(&copy);
        }
        const auto* grid = strip->GetComponent<cny::widgets::GridLayoutGroup>();
        progressTabSize = grid != nullptr ? grid->cellSize().x : 0.0f;
        // A later start in this scene finds no visible template and adds no further tabs.
        tab->SetActive(false);
    }
    if (cny::GameObject* counter = strip->FindChild(kText)) {
        questionLimitCount = 0;
        progressTextObject = counter;
        SetChildText(strip, kText, fmt::format("{}/{}", questionLimitCount, questionLimit));
    }
}

void BVLGameController::SetQuestions(std::vector<Types::Question> setValue) {
    questions = std::move(setValue);
}

void BVLGameController::SetQuestionList() {
    if (randomizeQuestions) {
        ShuffleQuestions(questions);
    }
    if (sortQuestions) {
        std::sort(
            questions.begin(), questions.end(),
            [](const Types::Question& a, const Types::Question& b) { return a.bonus < b.bonus; });
    } else {
        questionsPerGroup = static_cast<std::int32_t>(questions.size());
    }
}

std::vector<Types::Question>& BVLGameController::ShuffleQuestions(
    std::vector<Types::Question>& list) {
    return Types::ShuffleInPlace(list, engine().random());
}

cny::Result<std::size_t> BVLGameController::LoadXml(std::string_view xmlPath) {
    cny::Result<Types::QuestionFile> file =
        Types::ReadQuestionFile(xmlPath, {.readFollowup = true,
                                          .answerButtonCount = answerObjects.size(),
                                          .leaveOutUnanswerable = true});
    if (!file) {
        return cny::Result<std::size_t>::Fail(file.error());
    }
    questions = std::move(file->questions);
    xmlRecords = std::move(file->xmlRecords);
    if (!xmlWebAddress.empty()) {
        questionsFromWeb = questions;
    }
    return questions.size();
}

void BVLGameController::Restart() {
    engine().LoadScene(engine().CurrentSceneName());
}

void BVLGameController::MainMenu() {
    engine().LoadScene(mainMenuLevelName);
}

// --- the frame step

void BVLGameController::Update() {
    const auto frameTime = static_cast<float>(engine().time().deltaTime);
    StepProgressStrip(frameTime);
    StepCurrentPlayer(frameTime);
    if (isGameOver) {
        return;
    }
    StepInputMode();
    if (timeLeft > 0 && timerRunning) {
        timeLeft -= frameTime;
    }
    UpdateTime();
}

void BVLGameController::StepProgressStrip(float frameTime) {
    if (progressObject == nullptr || progressTabObject == nullptr) {
        return;
    }
    if (auto* rect = progressObject->GetComponent<cny::widgets::RectTransform>()) {
        glm::vec2 position = rect->AnchoredPosition();
        position.x =
            Lerp(position.x, progressTabSize * (0.5f - static_cast<float>(questionLimitCount)),
                 10.0f * frameTime);
        rect->SetAnchoredPosition(position);
    }
}

namespace {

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
    if (player->nameText != nullptr && bonusObject != nullptr && playersObject != nullptr &&
        WorldX(*bonusObject) != WorldX(player->nameText->gameObject())) {
        glm::vec2 position = playersObject->AnchoredPosition();
        const float target = slidePlayersStrip
                                 ? -200.0f * static_cast<float>(currentPlayer) - 100.0f
                                 : -100.0f * static_cast<float>(numberOfPlayers);
        position.x = Lerp(position.x, target, 10.0f * frameTime);
        playersObject->SetAnchoredPosition(position);
    }
    if (player->score < player->scoreCount) {
        player->score = std::ceil(Lerp(player->score, player->scoreCount, 10.0f * frameTime));
        UpdateScore();
    }
    if (player->livesBar != nullptr) {
        cny::widgets::RectTransform& bar = player->livesBar->rectTransform();
        bar.SetSizeWithCurrentAnchors(
            cny::widgets::Axis::Horizontal,
            Lerp(bar.Width(), player->lives * livesBarWidth, 8.0f * frameTime));
    }
}

void BVLGameController::StepInputMode() {
    const cny::Input& input = engine().input();
    if (!keyboardControls && (input.GetAxis("Horizontal") != 0 || input.GetAxis("Vertical") != 0)) {
        keyboardControls = true;
        if (askingQuestion && eventSystem_ != nullptr && eventSystem_->firstSelected == nullptr &&
            !answerObjects.empty()) {
            Focus(answerObjects[0]);
        }
    }
    if (input.GetAxis("Mouse X") != 0 || input.GetAxis("Mouse Y") != 0 ||
        input.GetMouseButtonDown(cny::MouseButton::Primary) || input.TouchCount() > 0) {
        keyboardControls = false;
    }
}

// --- steps the units share

Types::Question* BVLGameController::CurrentQuestion() {
    if (currentQuestion < 0 || currentQuestion >= static_cast<std::int32_t>(questions.size())) {
        return nullptr;
    }
    return &questions[currentQuestion];
}

Types::Player* BVLGameController::CurrentPlayerSlot() {
    if (currentPlayer < 0 || currentPlayer >= static_cast<std::int32_t>(players.size())) {
        return nullptr;
    }
    return &players[currentPlayer];
}

void BVLGameController::PlayClip(cny::GameObject& target,
                                 const std::shared_ptr<const cny::AnimationClip>& clip,
                                 bool queued) {
    if (clip == nullptr) {
        return;
    }
    auto* animation = target.GetComponent<cny::Animation>();
    if (animation == nullptr) {
        animation = &target.AddComponent<cny::Animation>();
        animation->playAutomatically = false;
    }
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
    if (soundSource == nullptr || sound == nullptr) {
        return;
    }
    if (auto* source = soundSource->GetComponent<cny::AudioSource>()) {
        source->PlayOneShot(sound);
    }
}

void BVLGameController::ShowInterstitialOrReload(bool showWhenLoaded) {
    if (interstitial == nullptr) {
        return;
    }
    if (!interstitial->IsLoaded()) {
        interstitial->LoadAd(request);
    } else if (showWhenLoaded) {
        interstitial->Show();
    }
}

void BVLGameController::Focus(cny::GameObject* control) {
    if (eventSystem_ == nullptr) {
        return;
    }
    eventSystem_->SetSelected(control != nullptr ? control->GetComponent<cny::widgets::Selectable>()
                                                 : nullptr);
}

void BVLGameController::SetBonusLabel() {
    SetChildText(bonusObject, kText, NumberText(bonus));
}

void BVLGameController::ColourProgressTab(const cny::Color& colour) {
    if (progressTabObject == nullptr || questionLimitCount < 1 ||
        questionLimitCount > static_cast<std::int32_t>(progressTabs_.size())) {
        return;
    }
    if (auto* image = progressTabs_[questionLimitCount - 1]->GetComponent<cny::widgets::Image>()) {
        image->SetColor(colour);
    }
}

std::string BVLGameController::HighScoreKey() const {
    return PreferenceKeys::HighScore(engine().CurrentSceneName());
}

}  // namespace Brisvale
