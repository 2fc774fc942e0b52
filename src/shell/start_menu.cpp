/*
 * Two components that each do their work once at start: one compares stored scores with the unlock
 * score and enables menu buttons, the other writes a stored score to a label. Both find their
 * widgets by object name, and a missing one is logged and skipped.
 */
#include "shell/start_menu.h"

#include <fmt/format.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"

namespace {

// Scores are read under these exact strings, so changing one leaves scores already stored under it
// unread. The shown score has its own key and plays no part in unlocking.
constexpr const char* kGame1ScoreKey = "CS_Game1HighScore";
constexpr const char* kGame2ScoreKey = "CS_Game2HighScore";
constexpr const char* kShownScoreKey = "CS_GameVerticalHighScore";
constexpr const char* kHighScoreObject = "HighScore";

void Unlock(cny::widgets::Button* button) {
    if (button != nullptr) {
        button->SetInteractable(true);
    }
}

}  // namespace

void LevelScript::Start() {
    button2_ = FindButton("Button2");
    button3_ = FindButton("Button3");
    // The second game's score alone opens both buttons: 0 in the first and 3800 in the second
    // unlocks Button2 and Button3, while 3800 in the first only unlocks just Button2.
    if (Reached(kGame2ScoreKey)) {
        Unlock(button2_);
        Unlock(button3_);
    } else if (Reached(kGame1ScoreKey)) {
        Unlock(button2_);
    }
}

cny::widgets::Button* LevelScript::FindButton(const char* name) const {
    const cny::GameObject* object = engine().Find(name);
    cny::widgets::Button* button =
        object != nullptr ? object->GetComponent<cny::widgets::Button>() : nullptr;
    if (button == nullptr) {
        cny::Log::Warning("LevelScript: the scene has no button named \"{0}\" to unlock.", name);
    }
    return button;
}

bool LevelScript::Reached(const char* scoreKey) const {
    return engine().prefs().GetFloat(scoreKey, 0.0f) >= kUnlockScore;
}

void HighScore::Start() {
    const cny::GameObject* object = engine().Find(kHighScoreObject);
    hs_ = object != nullptr ? object->GetComponent<cny::widgets::Label>() : nullptr;
    if (hs_ == nullptr) {
        cny::Log::Warning("HighScore: the scene has no label named \"{0}\" to show the score on.",
                          kHighScoreObject);
        return;
    }
    hs_->SetText(fmt::format("{}", engine().prefs().GetFloat(kShownScoreKey, 0.0f)));
}
