// The end of a game: the game-over and victory screens, the winner ranking and the high score.
#include <algorithm>
#include <vector>

#include "common/texts.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/widgets/label.h"
#include "quiz/game_controller.h"
#include "quiz/game_controller_parts.h"
#include "quiz/quiz_part_names.h"

namespace Brisvale {

using namespace parts;
using namespace part_names;

namespace {

std::string ScoreLine(const cny::Engine& engine, float score) {
    return cny::FormatText(engine, cny::TextKey::ScoreLine, NumberText(score));
}
std::string HighScoreLine(const cny::Engine& engine, float highScore) {
    return cny::FormatText(engine, cny::TextKey::HighScoreLine, NumberText(highScore));
}

// "A wins with 500 points!", or "It's a draw between C, B, and A, each with 500 points!" with the
// tied players named from the last down to the first.
std::string ResultSentence(cny::Language language, const std::vector<Types::Player>& ranked,
                           std::int32_t winners) {
    const std::string points = NumberText(ranked[0].score);
    if (winners == 1) {
        return cny::FormatTextIn(language, cny::TextKey::OneWinner, ranked[0].name, points);
    }
    const std::string_view separator = cny::TextIn(language, cny::TextKey::NameSeparator);
    std::string others;
    for (std::int32_t i = winners - 1; i >= 1; --i) {
        others += ranked[i].name;
        others += separator;
    }
    return cny::FormatTextIn(language, cny::TextKey::DrawBetween, others, ranked[0].name, points);
}

}  // namespace

float BVLGameController::BestScore() const {
    float best = 0.0f;
    const auto playing =
        std::min(static_cast<std::size_t>(std::max(numberOfPlayers, 0)), players.size());
    for (std::size_t i = 0; i < playing; ++i) {
        best = std::max(best, players[i].score);
    }
    return best;
}

void BVLGameController::UpdateHighScore() {
    if (const float best = BestScore(); best > highScore) {
        highScore = best;
        engine().prefs().SetFloat(HighScoreKey(), highScore);
    }
}

cny::Sequence BVLGameController::GameOver(float delay) {
    isGameOver = true;
    co_await cny::WaitForSeconds{delay};
    if (gameOverCanvas == nullptr) {
        co_return;
    }
    SetChildText(gameOverCanvas, kTextTitle, cny::Text(engine(), cny::TextKey::GameOverTitle));
    gameOverCanvas->SetActive(true);
    SetChildText(gameOverCanvas, PartPath({kScoreTexts, kTextScore}),
                 ScoreLine(engine(), BestScore()));
    UpdateHighScore();
    SetChildText(gameOverCanvas, PartPath({kScoreTexts, kTextHighScore}),
                 HighScoreLine(engine(), highScore));
    PlaySound(soundGameOver);
}

cny::Sequence BVLGameController::Victory(float delay) {
    isGameOver = true;
    co_await cny::WaitForSeconds{delay};
    if (victoryCanvas == nullptr) {
        co_return;
    }
    SetChildText(victoryCanvas, kTextTitle, cny::Text(engine(), cny::TextKey::VictoryTitle));
    victoryCanvas->SetActive(true);
    cny::widgets::Label* scoreLabel =
        ChildLabel(victoryCanvas, PartPath({kScoreTexts, kTextScore}));
    cny::widgets::Label* highScoreLabel =
        ChildLabel(victoryCanvas, PartPath({kScoreTexts, kTextHighScore}));
    if (scoreLabel != nullptr && highScoreLabel != nullptr) {
        scoreLabel->SetText(ScoreLine(engine(), BestScore()));
        UpdateHighScore();
        highScoreLabel->SetText(HighScoreLine(engine(), highScore));
    }
    if (cny::GameObject* table = Child(victoryCanvas, PartPath({kScoreTexts, kRankingTable}))) {
        ShowRanking(*table, *victoryCanvas);
    }
    SetChildText(victoryCanvas, PartPath({kScoreTexts, kTextProgress}),
                 fmt::format("{}/{}", correctAnswers, questionLimit));
    PlaySound(soundVictory);
}

void BVLGameController::ShowRanking(cny::GameObject& table, cny::GameObject& screen) {
    SetChildText(&screen, kTextTitle, cny::Text(engine(), cny::TextKey::ResultsTitle));
    // Ranked apart from `players`: the turn and the players strip go by slot, and a wheel scene
    // plays on after this screen. Slots out of the game carry -1 and sort after the players.
    std::vector<Types::Player> ranked = players;
    std::stable_sort(
        ranked.begin(), ranked.end(),
        [](const Types::Player& a, const Types::Player& b) { return a.score > b.score; });
    const std::int32_t playing =
        std::min(numberOfPlayers, static_cast<std::int32_t>(ranked.size()));
    if (playing < 1) {
        return;
    }
    std::int32_t winners = 1;
    for (std::int32_t i = 1; i < playing; ++i) {
        if (ranked[i].score == ranked[0].score) {
            ++winners;
        }
    }
    const auto rows = static_cast<std::int32_t>(table.ChildCount());
    for (std::int32_t i = 0; i < playing && i < rows; ++i) {
        cny::GameObject& row = table.Child(i);
        const Types::Player& player = ranked[i];
        if (player.score <= 0 || i >= winners) {
            SetShown(row.FindChild(kWinnerIcon), false);
        }
        if (auto* name = row.GetComponent<cny::widgets::Label>()) {
            name->SetText(player.name);
            name->SetColor(player.color);
        }
        auto* scoreLabel =
            row.ChildCount() > 0 ? row.Child(0).GetComponent<cny::widgets::Label>() : nullptr;
        if (scoreLabel != nullptr) {
            scoreLabel->SetText(NumberText(player.score));
        }
        SetChildText(
            &row, kRightAnswers,
            cny::FormatText(engine(), cny::TextKey::RightAnswerCount, player.rightAnswers));
    }
    const std::int32_t slots = std::min(rows, static_cast<std::int32_t>(ranked.size()));
    for (std::int32_t i = playing; i < slots; ++i) {
        table.Child(i).SetActive(false);
    }
    SetChildText(&screen, kTextResult,
                 ResultSentence(cny::CurrentLanguage(engine()), ranked, winners));
}

}  // namespace Brisvale
