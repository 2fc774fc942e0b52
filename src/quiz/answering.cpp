// Judging answers, ending a question, the question timer and the score label.
#include <algorithm>
#include <string>

#include "common/haptics.h"
#include "common/texts.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/utf8.h"
#include "platform/widgets/image.h"
#include "platform/widgets/selectable.h"
#include "quiz/game_controller.h"
#include "quiz/game_controller_parts.h"
#include "quiz/quiz_part_names.h"

namespace Brisvale {

using namespace parts;
using namespace part_names;

namespace {

constexpr cny::Color kCorrectTab{0.0f, 1.0f, 0.0f, 1.0f};
constexpr cny::Color kWrongTab{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kRevealSeconds = 1.0f;

}  // namespace

void BVLGameController::ChooseAnswer(std::int32_t answerIndex) {
    const Types::Question* question = CurrentQuestion();
    // A question asked on the pass that ends the game lies under the end screen; while the game
    // is paused (time stands still) the question lies under the pause screen, which keys reach.
    const bool paused = engine().time().timeScale == 0;
    if (!askingQuestion || isGameOver || paused || question == nullptr || answerIndex < 0 ||
        answerIndex >= static_cast<std::int32_t>(question->answers.size())) {
        return;
    }
    cny::GameObject* button = static_cast<std::size_t>(answerIndex) < answerObjects.size()
                                  ? answerObjects[answerIndex]
                                  : nullptr;

    if (question->answers[answerIndex].isCorrect) {
        ++questionCount;
        ++questionNumber;
        if (button != nullptr) {
            PlayClip(*button, animationCorrect);
        }
        if (progressObject != nullptr) {
            ColourProgressTab(kCorrectTab);
            ++correctAnswers;
        }
        PlayBonusAnimation(1.0f);
        if (Types::Player* player = CurrentPlayerSlot()) {
            player->scoreCount += bonus;
            ++player->rightAnswers;
        }
        PlaySound(soundCorrect);
        SetChildText(questionObject, kAnswerResult, cny::Text(engine(), cny::TextKey::RightAnswer));
        ShowResult();
        return;
    }

    if (button != nullptr) {
        PlayClip(*button, animationWrong);
        if (auto* control = button->GetComponent<cny::widgets::Selectable>()) {
            control->SetInteractable(false);
        }
    }
    ColourProgressTab(kWrongTab);
    bonus *= bonusLoss;
    SetBonusLabel();
    ++mistakeCount;
    SetChildText(questionObject, kAnswerResult, cny::Text(engine(), cny::TextKey::WrongAnswer));
    if (mistakeCount >= maximumMistakes) {
        bonus = 0.0f;
        SetBonusLabel();
        LoseLife();
        MarkRightAnswers();
        ShowResult();
    } else if (playInTurns && numberOfPlayers >= 2) {
        ShowResult();
    }
    PlaySound(soundWrong);
    Buzz(engine(), HapticCue::WrongAnswer);
}

void BVLGameController::ShowResult() {
    timerRunning = false;
    askingQuestion = false;
    mistakeCount = 0;
    SetShown(largerImageCanvas, false);
    if (auto* panelButton =
            questionObject ? questionObject->GetComponent<cny::widgets::Selectable>() : nullptr) {
        panelButton->SetInteractable(false);
    }
    if (imageCloseupZoom > 0 && imageObject != nullptr) {
        StartSequence(RevealImage(kRevealSeconds));
    }

    // Every game shows the follow-up and waits for Next, so in a game of several players everyone
    // reads it before the phone passes on.
    const Types::Question* question = CurrentQuestion();
    const std::string followupText =
        question != nullptr ? cny::utf8::CollapseWhiteSpace(question->followup) : "";
    // A question without a follow-up shows no empty box.
    if (cny::GameObject* followup = Child(questionObject, kFollowup)) {
        followup->SetActive(!followupText.empty());
        SetChildText(questionObject, kFollowup, followupText);
    }
    SetShown(Child(questionObject, kButtonContinue), true);
    awaitingContinue_ = true;
    if (question == nullptr) {
        return;
    }
    const std::size_t shown = std::min(answerObjects.size(), question->answers.size());
    for (std::size_t i = 0; i < shown; ++i) {
        cny::GameObject* button = answerObjects[i];
        if (button == nullptr) {
            continue;
        }
        if (question->answers[i].isCorrect) {
            Focus(button);  // with several right answers the last keeps the focus
        } else if (auto* control = button->GetComponent<cny::widgets::Selectable>()) {
            control->SetInteractable(false);
        }
    }
}

void BVLGameController::MarkRightAnswers() {
    const Types::Question* question = CurrentQuestion();
    if (question == nullptr) {
        return;
    }
    const std::size_t shown = std::min(answerObjects.size(), question->answers.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (question->answers[i].isCorrect && answerObjects[i] != nullptr) {
            PlayClip(*answerObjects[i], animationCorrect);
        }
    }
}

void BVLGameController::UpdateTime() {
    if (timerIcon == nullptr) {
        return;
    }
    const Types::Question* question = CurrentQuestion();
    if (timerBar != nullptr) {
        if (timerRunning) {
            const float allowed = question != nullptr ? question->time : 0.0f;
            timerBar->fillAmount = allowed > 0 ? timeLeft / allowed : 0.0f;
        } else {
            timerBar->fillAmount = Lerp(timerBar->fillAmount, 1.0f,
                                        10.0f * static_cast<float>(engine().time().deltaTime));
        }
    }
    if (timerText != nullptr) {
        timerText->SetText(
            // Wider than an int: a file's largest Time rounds up past it as a float.
            timerRunning ? fmt::format("{}", static_cast<long long>(RoundHalfEven(timeLeft))) : "");
    }
    if (timeLeft <= 0 && timerRunning) {
        LoseLife();
        SetChildText(questionObject, kAnswerResult, cny::Text(engine(), cny::TextKey::TimeUp));
        MarkRightAnswers();
        auto* animation = timerIcon->GetComponent<cny::Animation>();
        if (animation != nullptr && animation->clip() != nullptr) {
            animation->Play();
        }
        PlaySound(soundTimeUp);
        ShowResult();
    }
}

void BVLGameController::UpdateScore() {
    const Types::Player* player = CurrentPlayerSlot();
    if (player != nullptr && player->scoreText != nullptr) {
        player->scoreText->SetText(NumberText(player->score));
    }
}

}  // namespace Brisvale
