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
#include "quiz/quiz_part_names.h"

namespace Brisvale {

using namespace parts;
using namespace part_names;

namespace {

constexpr float kFocusSecondsPerCorrectAnswer = 0.5f;
constexpr float kTurnBannerSeconds = 1.5f;

cny::widgets::Selectable* ControlOf(cny::GameObject& object) {
    return object.GetComponent<cny::widgets::Selectable>();
}

void SetInteractable(cny::GameObject& object, bool interactable) {
    if (cny::widgets::Selectable* control = ControlOf(object)) {
        control->SetInteractable(interactable);
    }
}

}  // namespace

cny::Sequence BVLGameController::AskQuestion() {
    if (isGameOver) {
        co_return;
    }

    bool newBonusLevel = false;
    if (questionCount < questionsPerGroup) {
        ++currentQuestion;
    } else {
        const auto count = static_cast<std::int32_t>(questions.size());
        if (const Types::Question* done = CurrentQuestion()) {
            const float levelBonus = done->bonus;
            do {
                ++currentQuestion;
            } while (currentQuestion < count && questions[currentQuestion].bonus <= levelBonus);
        } else {
            currentQuestion = count;  // no question to measure the level by: the list is over
        }
        newBonusLevel = true;
    }

    // With several players, whose turn it is shows on the empty panel first, so the phone is in
    // the next player's hands before the question and its timer start.
    const Types::Player* player = CurrentPlayerSlot();
    if (numberOfPlayers > 1 && player != nullptr && CurrentQuestion() != nullptr) {
        const std::string turn = cny::FormatText(engine(), cny::TextKey::PlayersTurn, player->name);
        SetChildText(questionObject, kText, turn);
        SetChildText(questionObject, kTurnText, turn);
        SetChildText(questionObject, kAnswerResult, "");
        co_await cny::WaitForSeconds{kTurnBannerSeconds};
    }
    if (animationQuestion != nullptr && questionObject != nullptr) {
        PlayClip(*questionObject, animationQuestion);
        const auto* panelAnimation = questionObject->GetComponent<cny::Animation>();
        const float clipLength = panelAnimation != nullptr && panelAnimation->clip() != nullptr
                                     ? panelAnimation->clip()->Length()
                                     : 0.0f;
        co_await cny::WaitForSeconds{clipLength * 0.5};
    }
    if (newBonusLevel) {
        questionCount = 0;
    }

    bool gameEnded = false;
    if (Types::Question* question = CurrentQuestion()) {
        // Only now, and only with a question on screen: during the intro the buttons still show
        // the question answered before, and after the last one the game is over.
        askingQuestion = true;
        ShowQuestion(*question);
    } else {
        ShowInterstitialOrReload(true);
        StartSequence(Victory(0.0f));
        gameEnded = true;
    }
    CountQuestionAgainstLimit(gameEnded);
}

void BVLGameController::ShowQuestion(Types::Question& question) {
    SetChildText(questionObject, kText, cny::utf8::CollapseWhiteSpace(question.question));
    SetChildText(questionObject, kFollowup, cny::utf8::CollapseWhiteSpace(question.followup));
    SetChildText(questionObject, kAnswerResult, "");
    const Types::Player* player = CurrentPlayerSlot();
    SetChildText(questionObject, kTurnText,
                 numberOfPlayers > 1 && player != nullptr
                     ? cny::FormatText(engine(), cny::TextKey::PlayersTurn, player->name)
                     : "");
    ShowPicture(question);
    timeLeft = question.time;
    for (cny::GameObject* button : answerObjects) {
        SetChildText(button, kText, "");
    }
    if (randomizeAnswers) {
        ShuffleAnswers(question.answers);
    }
    Types::KeepARightAnswerInView(question.answers, answerObjects.size(), engine().random());
    ShowAnswers(question);

    if (bonus > question.bonus) {
        questionCount = 0;
    }
    bonus = question.bonus;
    PlayBonusAnimation(-1.0f);
    SetBonusLabel();
    timerRunning = true;
    Focus(keyboardControls && !answerObjects.empty() ? answerObjects[0] : nullptr);
    PlaySound(soundQuestion);
}

void BVLGameController::ShowPicture(const Types::Question& question) {
    cny::widgets::Selectable* panelButton =
        questionObject != nullptr ? ControlOf(*questionObject) : nullptr;
    SetShown(videoObject, false);
    if (!question.image) {
        SetShown(imageObject, false);
        if (panelButton != nullptr) {
            panelButton->SetInteractable(false);
        }
        return;
    }
    if (imageObject != nullptr) {
        imageObject->SetActive(true);
        if (auto* image = imageObject->GetComponent<cny::widgets::Image>()) {
            image->picture = *question.image;
        }
        auto* rect = imageObject->GetComponent<cny::widgets::RectTransform>();
        if (imageCloseupZoom > 0 && rect != nullptr) {
            rect->SetOffsetMin(glm::vec2(-imageCloseupZoom));
            rect->SetOffsetMax(glm::vec2(imageCloseupZoom));
        }
    }
    if (panelButton != nullptr) {
        panelButton->SetInteractable(true);
    }
}

void BVLGameController::ShowAnswers(const Types::Question& question) {
    for (std::size_t i = 0; i < answerObjects.size(); ++i) {
        cny::GameObject* button = answerObjects[i];
        if (button == nullptr) {
            continue;
        }
        button->SetActive(true);
        PlayClip(*button, animationShow);
        SetInteractable(*button, true);
        if (i < question.answers.size()) {
            SetChildText(button, kText, cny::utf8::CollapseWhiteSpace(question.answers[i].answer));
        } else {
            button->SetActive(false);
        }
    }
}

void BVLGameController::PlayBonusAnimation(float speed) {
    auto* animation =
        bonusObject != nullptr ? bonusObject->GetComponent<cny::Animation>() : nullptr;
    if (animation == nullptr || animation->clip() == nullptr) {
        return;
    }
    if (cny::AnimationState* state = animation->GetState(animation->clip()->name())) {
        state->speed = speed;
    }
    animation->Play();
}

void BVLGameController::CountQuestionAgainstLimit(bool gameEnded) {
    if (questionLimit < 1) {
        return;
    }
    ++questionLimitCount;
    if (progressTextObject != nullptr) {
        SetChildText(progressObject, kText,
                     fmt::format("{}/{}", questionLimitCount, questionLimit));
    }
    if (questionLimitCount > questionLimit && !gameEnded) {
        if (questionLimit >= 6) {
            ShowInterstitialOrReload(true);
        }
        StartSequence(Victory(0.0f));
    }
}

std::vector<Types::Answer>& BVLGameController::ShuffleAnswers(std::vector<Types::Answer>& answers) {
    return Types::ShuffleInPlace(answers, engine().random());
}

cny::Sequence BVLGameController::ResetQuestion(float delay) {
    if (const Types::Question* question = CurrentQuestion()) {
        const std::size_t shown = std::min(answerObjects.size(), question->answers.size());
        for (std::size_t i = 0; i < shown; ++i) {
            if (!question->answers[i].isCorrect && animationHide != nullptr && answerObjects[i]) {
                PlayClip(*answerObjects[i], animationHide, /*queued=*/true);
            }
        }
        for (std::size_t i = 0; i < shown; ++i) {
            if (question->answers[i].isCorrect && answerObjects[i] != nullptr) {
                // The focus highlight shows the right answer.
                Focus(answerObjects[i]);
                co_await cny::WaitForSeconds{kFocusSecondsPerCorrectAnswer};
                PlayClip(*answerObjects[i], animationHide);
            }
        }
    }
    co_await cny::WaitForSeconds{delay};
    if (numberOfPlayers >= 1 && playInTurns) {
        currentPlayer = currentPlayer >= numberOfPlayers - 1 ? 0 : currentPlayer + 1;
    }
    Focus(nullptr);
    StartSequence(AskQuestion());
}

cny::Sequence BVLGameController::RevealImage(float revealTime) {
    cny::widgets::RectTransform* rect =
        imageObject != nullptr ? imageObject->GetComponent<cny::widgets::RectTransform>() : nullptr;
    if (imageCloseupZoom <= 0 || rect == nullptr) {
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
    rect->SetOffsetMin(glm::vec2(0.0f));
    rect->SetOffsetMax(glm::vec2(0.0f));
}

void BVLGameController::ShowLargerImage() {
    SetShown(largerImageCanvas, true);
    const Types::Question* question = CurrentQuestion();
    if (question == nullptr || !question->image) {
        return;
    }
    SetShown(Child(largerImageCanvas, kVideo), false);
    if (cny::GameObject* picture = Child(largerImageCanvas, kImage)) {
        picture->SetActive(true);
        if (auto* image = picture->GetComponent<cny::widgets::Image>()) {
            image->picture = *question->image;
        }
    }
}

void BVLGameController::SkipQuestion() {
    // The continue button answers once per question; a second press would skip the next one.
    if (!awaitingContinue_) {
        return;
    }
    awaitingContinue_ = false;
    SetShown(Child(questionObject, kFollowup), false);
    SetShown(Child(questionObject, kButtonContinue), false);
    const Types::Player* player = CurrentPlayerSlot();
    // Lives end only a game played alone; players taking turns play on to the final ranking.
    if (numberOfPlayers == 1 && player != nullptr && player->livesBar != nullptr &&
        player->lives <= 0) {
        ShowInterstitialOrReload(questionNumber >= 6);
        StartSequence(GameOver(1.0f));
    }
    StartSequence(ResetQuestion(0.5f));
}

}  // namespace Brisvale
