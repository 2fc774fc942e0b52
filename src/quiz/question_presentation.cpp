// Putting a question on screen and taking it off again: bonus levels, pictures, answers, the
// question limit, turns, the close-up reveal, the full-size picture and continue.
#include "common/texts.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_time.h"
#include "platform/utf8.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/selectable.h"
#include "quiz/game_controller.h"
#include "quiz/game_controller_parts.h"

namespace Brisvale {

using namespace parts;

namespace {

constexpr float kFocusSecondsPerCorrectAnswer = 0.5f;
constexpr float kTurnBannerSeconds = 1.5f;

}  // namespace

// Moves on to the next question, or to the victory screen when none is left. ResetQuestion starts
// this sequence again once the old question is cleared away, which keeps the game going round. The
// question is looked up afresh with CurrentQuestion after the waits instead of being held across
// them.
cny::Sequence BVLGameController::AskQuestion() {
    if (isGameOver_) {
        co_return;
    }

    bool newBonusLevel = false;
    // Within a group the list is taken one by one. Once questionsPerGroup is reached, the rest of
    // the level is skipped up to the next question with a higher bonus: from index 0 of the
    // bonuses 100, 100, 200 the jump goes to index 2. When no higher bonus follows,
    // currentQuestion_ ends at count, one past the last question.
    if (questionCount_ < parts_.questionsPerGroup) {
        ++currentQuestion_;
    } else {
        const auto count = static_cast<std::int32_t>(parts_.questions.size());
        if (const Types::Question* done = CurrentQuestion()) {
            const float levelBonus = done->bonus;
            do {
                ++currentQuestion_;
            } while (currentQuestion_ < count &&
                     parts_.questions[currentQuestion_].bonus <= levelBonus);
        } else {
            currentQuestion_ = count;  // no question to measure the level by: the list is over
        }
        newBonusLevel = true;
    }

    // With several players, whose turn it is shows on the empty panel first, so the phone is in
    // the next player's hands before the question and its timer start.
    const Types::Player* player = CurrentPlayerSlot();
    // CurrentQuestion is tested too, so that no turn is announced when the list is over and only
    // the victory screen follows.
    if (parts_.numberOfPlayers > 1 && player != nullptr && CurrentQuestion() != nullptr) {
        const std::string turn = cny::FormatText(engine(), cny::TextKey::PlayersTurn, player->name);
        SetText(parts_.questionObject.text, turn);
        SetText(parts_.questionObject.turnText, turn);
        SetText(parts_.questionObject.answerResult, "");
        co_await cny::WaitForSeconds{kTurnBannerSeconds};
    }
    if (cny::GameObject* panel = parts_.questionObject.panel;
        parts_.animationQuestion != nullptr && panel != nullptr) {
        PlayClip(*panel, parts_.animationQuestion);
        const auto* panelAnimation = panel->GetComponent<cny::Animation>();
        // Half the clip is waited out, so the texts change midway through the animation: a clip of
        // 1 s gives 0.5 s. A panel without a clip waits 0 s.
        const float clipLength = panelAnimation != nullptr && panelAnimation->clip() != nullptr
                                     ? panelAnimation->clip()->Length()
                                     : 0.0f;
        co_await cny::WaitForSeconds{clipLength * 0.5};
    }
    if (newBonusLevel) {
        questionCount_ = 0;
    }

    bool gameEnded = false;
    if (Types::Question* question = CurrentQuestion()) {
        // Only now, and only with a question on screen: during the intro the buttons still show
        // the question answered before, and after the last one the game is over.
        askingQuestion_ = true;
        ShowQuestion(*question);
    } else {
        ShowInterstitialOrReload(true);
        StartSequence(Victory(0.0f));
        // Tells CountQuestionAgainstLimit that Victory has been started, or passing the limit on
        // the same call would start it a second time.
        gameEnded = true;
    }
    CountQuestionAgainstLimit(gameEnded);
}

// Fills the panel and the buttons, then starts the clock. The answers are shuffled, then a right
// one is brought into view, and only then are they written on the buttons, so that button i shows
// answers[i]. The question's own list is reordered, and ResetQuestion relies on the same pairing
// later.
void BVLGameController::ShowQuestion(Types::Question& question) {
    SetText(parts_.questionObject.text, cny::utf8::CollapseWhiteSpace(question.question));
    SetText(parts_.questionObject.followupText, cny::utf8::CollapseWhiteSpace(question.followup));
    SetText(parts_.questionObject.answerResult, "");
    const Types::Player* player = CurrentPlayerSlot();
    SetText(parts_.questionObject.turnText,
            parts_.numberOfPlayers > 1 && player != nullptr
                ? cny::FormatText(engine(), cny::TextKey::PlayersTurn, player->name)
                : "");
    ShowPicture(question);
    timeLeft_ = question.time;
    // ShowAnswers writes only on buttons that have an answer, so old captions are cleared from all
    // of them here.
    for (const AnswerButton& answer : parts_.answerObjects) {
        SetText(answer.text, "");
    }
    if (parts_.randomizeAnswers) {
        ShuffleAnswers(question.answers);
    }
    Types::KeepARightAnswerInView(question.answers, parts_.answerObjects.size(), engine().random());
    ShowAnswers(question);

    // bonus_ still holds the value left from before, so this comparison has to come before the
    // assignment below. A drop, say from 300 to 100, starts the group count afresh.
    if (bonus_ > question.bonus) {
        questionCount_ = 0;
    }
    bonus_ = question.bonus;
    PlayBonusAnimation(-1.0f);
    SetBonusLabel();
    timerRunning_ = true;
    Focus(keyboardControls_ && !parts_.answerObjects.empty() ? &parts_.answerObjects[0].button.get()
                                                             : nullptr);
    PlaySound(parts_.soundQuestion);
}

void BVLGameController::ShowPicture(const Types::Question& question) {
    const QuestionPanel& panel = parts_.questionObject;
    SetShown(panel.videoObject, false);
    if (!question.image) {
        SetShown(panel.imageObject, false);
        SetInteractable(panel.panel, false);
        return;
    }
    if (panel.imageObject != nullptr) {
        panel.imageObject->SetActive(true);
        if (auto* image = panel.imageObject->GetComponent<cny::widgets::Image>()) {
            image->picture = *question.image;
        }
        auto* rect = panel.imageObject->GetComponent<cny::widgets::RectTransform>();
        // Starts the picture in close-up, for RevealImage to undo: a zoom of 50 sets the offsets
        // to -50 and 50. It is set for each picture, because the last reveal left the offsets at
        // 0.
        if (parts_.imageCloseupZoom > 0 && rect != nullptr) {
            rect->SetOffsetMin(glm::vec2(-parts_.imageCloseupZoom));
            rect->SetOffsetMax(glm::vec2(parts_.imageCloseupZoom));
        }
    }
    SetInteractable(panel.panel, true);
}

void BVLGameController::ShowAnswers(const Types::Question& question) {
    for (std::size_t i = 0; i < parts_.answerObjects.size(); ++i) {
        const AnswerButton& answer = parts_.answerObjects[i];
        answer.button.get().SetActive(true);
        PlayClip(answer.button.get(), parts_.animationShow);
        SetInteractable(&answer.button.get(), true);
        // Buttons beyond the last answer are switched off: with four buttons and three answers the
        // fourth disappears. Each button is switched on first, as an earlier question may have
        // hidden it.
        if (i < question.answers.size()) {
            SetText(answer.text, cny::utf8::CollapseWhiteSpace(question.answers[i].answer));
        } else {
            answer.button.get().SetActive(false);
        }
    }
}

// The sign of speed gives the direction; ShowQuestion passes -1 to play the clip backwards. The
// speed belongs to the clip's state, so it is set before Play.
void BVLGameController::PlayBonusAnimation(float speed) {
    cny::GameObject* bonus = parts_.bonusObject.bonus;
    auto* animation = bonus != nullptr ? bonus->GetComponent<cny::Animation>() : nullptr;
    if (animation == nullptr || animation->clip() == nullptr) {
        return;
    }
    if (cny::AnimationState* state = animation->GetState(animation->clip()->name())) {
        state->speed = speed;
    }
    animation->Play();
}

// Counts the calls of AskQuestion that got past its game-over test and ends the game on the first
// one beyond the limit: with a limit of 10, on the eleventh. A limit below 1 means there is none,
// and the progress text is then left alone.
void BVLGameController::CountQuestionAgainstLimit(bool gameEnded) {
    if (parts_.questionLimit < 1) {
        return;
    }
    ++questionLimitCount_;
    SetText(parts_.progressObject.progressTextObject,
            fmt::format("{}/{}", questionLimitCount_, parts_.questionLimit));
    if (questionLimitCount_ > parts_.questionLimit && !gameEnded) {
        if (parts_.questionLimit >= 6) {
            ShowInterstitialOrReload(true);
        }
        StartSequence(Victory(0.0f));
    }
}

std::vector<Types::Answer>& BVLGameController::ShuffleAnswers(std::vector<Types::Answer>& answers) {
    return Types::ShuffleInPlace(answers, engine().random());
}

// Clears the old question away and starts the next. Wrong answers are sent their hide clip first,
// then each right one is focused for half a second and hidden, and delay is waited out last: two
// right answers and a delay of 0.5 take 1.5 s. The question pointer is held across these waits, so
// the question must stay in place meanwhile.
cny::Sequence BVLGameController::ResetQuestion(float delay) {
    if (const Types::Question* question = CurrentQuestion()) {
        const std::size_t shown = std::min(parts_.answerObjects.size(), question->answers.size());
        for (std::size_t i = 0; i < shown; ++i) {
            if (!question->answers[i].isCorrect && parts_.animationHide != nullptr) {
                PlayClip(parts_.answerObjects[i].button.get(), parts_.animationHide,
                         /*queued=*/true);
            }
        }
        for (std::size_t i = 0; i < shown; ++i) {
            if (question->answers[i].isCorrect) {
                cny::GameObject& button = parts_.answerObjects[i].button;
                // The focus highlight shows the right answer.
                Focus(&button);
                co_await cny::WaitForSeconds{kFocusSecondsPerCorrectAnswer};
                PlayClip(button, parts_.animationHide);
            }
        }
    }
    co_await cny::WaitForSeconds{delay};
    // The turn has to pass before AskQuestion starts, as that names the current player. Three
    // players go 0, 1, 2, 0; a lone player stays at 0.
    if (parts_.numberOfPlayers >= 1 && parts_.playInTurns) {
        currentPlayer_ = currentPlayer_ >= parts_.numberOfPlayers - 1 ? 0 : currentPlayer_ + 1;
    }
    Focus(nullptr);
    StartSequence(AskQuestion());
}

// Eases the close-up set by ShowPicture back to the whole picture. Each fixed tick takes away the
// same fraction of what is left: a step of 0.02 s would give 0.2, so an offset of 50 goes to 40,
// then 32.
cny::Sequence BVLGameController::RevealImage(float revealTime) {
    cny::GameObject* picture = parts_.questionObject.imageObject;
    cny::widgets::RectTransform* rect =
        picture != nullptr ? picture->GetComponent<cny::widgets::RectTransform>() : nullptr;
    if (parts_.imageCloseupZoom <= 0 || rect == nullptr) {
        co_return;
    }
    constexpr auto timeStep = static_cast<float>(cny::GameTime::kFixedDeltaTime);
    while (revealTime > 0) {
        revealTime -= timeStep;
        co_await cny::NextFixedTick{};
        const float fraction = std::clamp(10.0f * timeStep, 0.0f, 1.0f);
        rect->SetOffsetMin(rect->OffsetMin() * (1.0f - fraction));
        rect->SetOffsetMax(rect->OffsetMax() * (1.0f - fraction));
    }
    // Shrinking by a fraction below 1 does not reach zero, so the remainder is removed outright. A
    // revealTime of zero or less comes straight here.
    rect->SetOffsetMin(glm::vec2(0.0f));
    rect->SetOffsetMax(glm::vec2(0.0f));
}

void BVLGameController::ShowLargerImage() {
    const LargerImage& larger = parts_.largerImageCanvas;
    SetShown(larger.screen, true);
    const Types::Question* question = CurrentQuestion();
    if (question == nullptr || !question->image) {
        return;
    }
    SetShown(larger.video, false);
    if (cny::GameObject* picture = larger.image) {
        picture->SetActive(true);
        if (auto* image = picture->GetComponent<cny::widgets::Image>()) {
            // The picture is taken from the current question on each opening, so ShowPicture need
            // not keep the large view up to date.
            image->picture = *question->image;
        }
    }
}

void BVLGameController::SkipQuestion() {
    // The continue button answers once per question; a second press would skip the next one.
    if (!awaitingContinue_) {
        return;
    }
    // Cleared before any sequence starts, so that further presses are turned away until the flag
    // is set again.
    awaitingContinue_ = false;
    SetShown(parts_.questionObject.followup, false);
    SetShown(parts_.questionObject.buttonContinue, false);
    const Types::Player* player = CurrentPlayerSlot();
    // Lives end only a game played alone; players taking turns play on to the final ranking.
    if (parts_.numberOfPlayers == 1 && player != nullptr && player->livesBar != nullptr &&
        player->lives <= 0) {
        ShowInterstitialOrReload(questionNumber_ >= 6);
        StartSequence(GameOver(1.0f));
    }
    // This also runs when GameOver has been started; the AskQuestion it leads to returns at once
    // if isGameOver_ is set by then.
    StartSequence(ResetQuestion(0.5f));
}

}  // namespace Brisvale
