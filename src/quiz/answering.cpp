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

namespace Brisvale {

using namespace parts;

namespace {

// Judges a picked answer or an expired timer, settles bonus, score count and lives, and closes the
// question. ChooseAnswer and UpdateTime are the two ways in, and both end a question through
// ShowResult, which clears askingQuestion_ and timerRunning_ so that neither can end it a second
// time. A miss that leaves the question open skips ShowResult, so mistakeCount_ and the reduced
// bonus_ carry over to the next pick. UpdateScore stands apart and writes the current player's
// score to its label.
constexpr cny::Color kCorrectTab{0.0f, 1.0f, 0.0f, 1.0f};
constexpr cny::Color kWrongTab{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kRevealSeconds = 1.0f;

}  // namespace

void BVLGameController::ChooseAnswer(std::int32_t answerIndex) {
    const Types::Question* question = CurrentQuestion();
    // A question asked on the pass that ends the game lies under the end screen; while the game
    // is paused (time stands still) the question lies under the pause screen, which keys reach.
    const bool paused = engine().time().timeScale == 0;
    // The null test must come before the size test, which reads the question. A press after
    // ShowResult has cleared askingQuestion_ also stops here, so it neither scores nor costs a
    // life.
    if (!askingQuestion_ || isGameOver_ || paused || question == nullptr || answerIndex < 0 ||
        answerIndex >= static_cast<std::int32_t>(question->answers.size())) {
        return;
    }
    // There may be fewer buttons than answers: with 3 buttons, index 3 is still judged but has
    // nothing to animate or disable.
    cny::GameObject* button = static_cast<std::size_t>(answerIndex) < parts_.answerObjects.size()
                                  ? &parts_.answerObjects[answerIndex].button.get()
                                  : nullptr;

    if (question->answers[answerIndex].isCorrect) {
        ++questionCount_;
        ++questionNumber_;
        if (button != nullptr) {
            PlayClip(*button, parts_.animationCorrect);
        }
        if (parts_.progressObject.strip != nullptr) {
            ColourProgressTab(kCorrectTab);
            ++correctAnswers_;
        }
        PlayBonusAnimation(1.0f);
        if (Types::Player* player = CurrentPlayerSlot()) {
            // The bonus goes to scoreCount, while UpdateScore prints score, so this line alone
            // does not change the label.
            player->scoreCount += bonus_;
            ++player->rightAnswers;
        }
        PlaySound(parts_.soundCorrect);
        SetText(parts_.questionObject.answerResult, cny::Text(engine(), cny::TextKey::RightAnswer));
        ShowResult();
        return;
    }

    if (button != nullptr) {
        PlayClip(*button, parts_.animationWrong);
        // While the question stays open, the same wrong answer must not be picked again and
        // counted as another mistake.
        SetInteractable(button, false);
    }
    ColourProgressTab(kWrongTab);
    // Each miss scales what is left: with the default 0.5, a bonus of 100 drops to 50, then to 25
    // before the mistake limit sets it to 0.
    bonus_ *= parts_.bonusLoss;
    SetBonusLabel();
    ++mistakeCount_;
    SetText(parts_.questionObject.answerResult, cny::Text(engine(), cny::TextKey::WrongAnswer));
    // The count includes this miss and ShowResult resets it, so the test comes first. With the
    // default limit of 2, a lone player's first miss leaves the question open and the second costs
    // a life.
    if (mistakeCount_ >= parts_.maximumMistakes) {
        bonus_ = 0.0f;
        SetBonusLabel();
        LoseLife();
        MarkRightAnswers();
        ShowResult();
    } else if (parts_.playInTurns && parts_.numberOfPlayers >= 2) {
        // With turns and at least two players, a miss below the limit already ends the question;
        // it lowers the bonus but takes no life.
        ShowResult();
    }
    PlaySound(parts_.soundWrong);
    Buzz(engine(), HapticCue::WrongAnswer);
}

void BVLGameController::ShowResult() {
    timerRunning_ = false;
    askingQuestion_ = false;
    mistakeCount_ = 0;
    SetShown(parts_.largerImageCanvas.screen, false);
    SetInteractable(parts_.questionObject.panel, false);
    if (parts_.imageCloseupZoom > 0 && parts_.questionObject.imageObject != nullptr) {
        StartSequence(RevealImage(kRevealSeconds));
    }

    // Every game shows the follow-up and waits for Next, so in a game of several players everyone
    // reads it before the phone passes on.
    const Types::Question* question = CurrentQuestion();
    const std::string followupText =
        question != nullptr ? cny::utf8::CollapseWhiteSpace(question->followup) : "";
    // A question without a follow-up shows no empty box.
    if (cny::GameObject* followup = parts_.questionObject.followup) {
        followup->SetActive(!followupText.empty());
        SetText(parts_.questionObject.followupText, followupText);
    }
    // Set before the null check below, so the game can be continued even when there is no current
    // question.
    SetShown(parts_.questionObject.buttonContinue, true);
    awaitingContinue_ = true;
    if (question == nullptr) {
        return;
    }
    // The shorter list sets the bound, so 4 answers on 3 buttons touch only indices 0 to 2.
    const std::size_t shown = std::min(parts_.answerObjects.size(), question->answers.size());
    for (std::size_t i = 0; i < shown; ++i) {
        cny::GameObject& button = parts_.answerObjects[i].button;
        if (question->answers[i].isCorrect) {
            Focus(&button);  // with several right answers the last keeps the focus
        } else {
            SetInteractable(&button, false);
        }
    }
}

void BVLGameController::MarkRightAnswers() {
    const Types::Question* question = CurrentQuestion();
    if (question == nullptr) {
        return;
    }
    const std::size_t shown = std::min(parts_.answerObjects.size(), question->answers.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (question->answers[i].isCorrect) {
            PlayClip(parts_.answerObjects[i].button.get(), parts_.animationCorrect);
        }
    }
}

// Only reads timeLeft_; the countdown happens elsewhere. Without an icon it returns at once, so a
// question then never times out here, even if a bar or text is set.
void BVLGameController::UpdateTime() {
    const QuestionTimer& timer = parts_.timerIcon;
    if (timer.icon == nullptr) {
        return;
    }
    const Types::Question* question = CurrentQuestion();
    if (cny::widgets::Image* timerBar = timer.timerBar) {
        if (timerRunning_) {
            const float allowed = question != nullptr ? question->time : 0.0f;
            // With 7.5 of 10 seconds left the ring is 0.75 full; a question without a time gives 0
            // instead of a division by zero.
            timerBar->fillAmount = allowed > 0 ? timeLeft_ / allowed : 0.0f;
        } else {
            // Between questions the ring eases back to full: a frame of 0.02 s covers a fifth of
            // the remaining gap, so 0.5 becomes 0.6.
            timerBar->fillAmount = Lerp(timerBar->fillAmount, 1.0f,
                                        10.0f * static_cast<float>(engine().time().deltaTime));
        }
    }
    if (timer.timerText != nullptr) {
        timer.timerText->SetText(
            // Wider than an int: a file's largest Time rounds up past it as a float.
            timerRunning_ ? fmt::format("{}", static_cast<long long>(RoundHalfEven(timeLeft_)))
                          : "");
    }
    // ShowResult clears timerRunning_, so this runs once per question; otherwise a life would go
    // every frame while timeLeft_ stays at 0.
    if (timeLeft_ <= 0 && timerRunning_) {
        LoseLife();
        SetText(parts_.questionObject.answerResult, cny::Text(engine(), cny::TextKey::TimeUp));
        MarkRightAnswers();
        auto* animation = timer.icon->GetComponent<cny::Animation>();
        if (animation != nullptr && animation->clip() != nullptr) {
            animation->Play();
        }
        PlaySound(parts_.soundTimeUp);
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
