// The end of a game: the game-over and victory screens, the winner ranking and the high score.
#include <algorithm>
#include <vector>

#include "common/texts.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/widgets/label.h"
#include "quiz/game_controller.h"
#include "quiz/game_controller_parts.h"

namespace Brisvale {

using namespace parts;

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
    // Needs a list sorted by falling score with at least one entry; ShowRanking returns early when
    // nobody is playing.
    const std::string points = NumberText(ranked[0].score);
    if (winners == 1) {
        return cny::FormatTextIn(language, cny::TextKey::OneWinner, ranked[0].name, points);
    }
    const std::string_view separator = cny::TextIn(language, cny::TextKey::NameSeparator);
    std::string others;
    // With A, B and C tied in that order, this builds "C, B, " including the last separator. The
    // first player is passed on its own, so the translated sentence can place its own word for
    // "and" before that name.
    for (std::int32_t i = winners - 1; i >= 1; --i) {
        others += ranked[i].name;
        others += separator;
    }
    return cny::FormatTextIn(language, cny::TextKey::DrawBetween, others, ranked[0].name, points);
}

}  // namespace

float BVLGameController::BestScore() const {
    float best = 0.0f;
    // A negative count is raised to 0 before the cast, since as an unsigned size it would turn
    // into a huge number.
    const auto playing = std::min(static_cast<std::size_t>(std::max(parts_.numberOfPlayers, 0)),
                                  parts_.players.size());
    for (std::size_t i = 0; i < playing; ++i) {
        // Starting from 0 means that no players, or only negative scores, give a best score of 0.
        best = std::max(best, parts_.players[i].score);
    }
    return best;
}

// Only a strictly higher score is stored, so equalling the record writes nothing.
void BVLGameController::UpdateHighScore() {
    if (const float best = BestScore(); best > highScore_) {
        highScore_ = best;
        engine().prefs().SetFloat(HighScoreKey(), highScore_);
    }
}

cny::Sequence BVLGameController::GameOver(float delay) {
    // Set before the wait, so Update stops reading input and counting down time during the delay
    // and not only once the screen appears.
    isGameOver_ = true;
    co_await cny::WaitForSeconds{delay};
    const EndScreen& screen = parts_.gameOverCanvas;
    if (screen.screen == nullptr) {
        co_return;
    }
    SetText(screen.title, cny::Text(engine(), cny::TextKey::GameOverTitle));
    screen.screen->SetActive(true);
    SetText(screen.score, ScoreLine(engine(), BestScore()));
    // Runs before the line below is written, so a new record already appears on this screen.
    UpdateHighScore();
    SetText(screen.highScore, HighScoreLine(engine(), highScore_));
    PlaySound(parts_.soundGameOver);
}

cny::Sequence BVLGameController::Victory(float delay) {
    // As in GameOver, the flag comes before the wait so the clock cannot run on behind the delay.
    isGameOver_ = true;
    co_await cny::WaitForSeconds{delay};
    const EndScreen& screen = parts_.victoryCanvas;
    if (screen.screen == nullptr) {
        co_return;
    }
    SetText(screen.title, cny::Text(engine(), cny::TextKey::VictoryTitle));
    screen.screen->SetActive(true);
    if (screen.score != nullptr && screen.highScore != nullptr) {
        screen.score->SetText(ScoreLine(engine(), BestScore()));
        UpdateHighScore();
        screen.highScore->SetText(HighScoreLine(engine(), highScore_));
    }
    // Comes after the title was set above, because ShowRanking replaces it with the results title.
    // A screen without ranking rows keeps the victory title.
    if (!screen.ranking.empty()) {
        ShowRanking(screen);
    }
    SetText(screen.progress, fmt::format("{}/{}", correctAnswers_, parts_.questionLimit));
    PlaySound(parts_.soundVictory);
}

void BVLGameController::ShowRanking(const EndScreen& screen) {
    SetText(screen.title, cny::Text(engine(), cny::TextKey::ResultsTitle));
    // Ranked apart from `players`: the turn and the players strip go by slot, and a wheel scene
    // plays on after this screen. Slots out of the game carry -1 and sort after the players.
    std::vector<Types::Player> ranked = parts_.players;
    // The stable sort keeps tied players in slot order, which fixes both the rows they get and the
    // order of names in a draw.
    std::stable_sort(
        ranked.begin(), ranked.end(),
        [](const Types::Player& a, const Types::Player& b) { return a.score > b.score; });
    const std::int32_t playing =
        std::min(parts_.numberOfPlayers, static_cast<std::int32_t>(ranked.size()));
    if (playing < 1) {
        return;
    }
    std::int32_t winners = 1;
    for (std::int32_t i = 1; i < playing; ++i) {
        // The list is sorted, so players equal to the top score stand together at the front: 500,
        // 500, 300 gives 2 winners, at indexes 0 and 1.
        if (ranked[i].score == ranked[0].score) {
            ++winners;
        }
    }
    const auto rows = static_cast<std::int32_t>(screen.ranking.size());
    for (std::int32_t i = 0; i < playing && i < rows; ++i) {
        const RankingRow& row = screen.ranking[i];
        const Types::Player& player = ranked[i];
        // Icons are only hidden here, never switched on, so the scene has to supply them visible.
        // A top score of 0 earns no icon even though it counts as winning in the sentence below.
        if (player.score <= 0 || i >= winners) {
            SetShown(row.winnerIcon, false);
        }
        if (row.name != nullptr) {
            row.name->SetText(player.name);
            row.name->SetColor(player.color);
        }
        SetText(row.score, NumberText(player.score));
        SetText(row.rightAnswers,
                cny::FormatText(engine(), cny::TextKey::RightAnswerCount, player.rightAnswers));
    }
    // Hides the rows of slots that are not playing: with 4 slots, 2 players and 8 rows, these are
    // rows 2 and 3.
    const std::int32_t slots = std::min(rows, static_cast<std::int32_t>(ranked.size()));
    for (std::int32_t i = playing; i < slots; ++i) {
        screen.ranking[i].row.get().SetActive(false);
    }
    SetText(screen.result, ResultSentence(cny::CurrentLanguage(engine()), ranked, winners));
}

}  // namespace Brisvale
