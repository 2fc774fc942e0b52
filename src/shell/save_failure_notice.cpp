/*
 * Shows one notice at a time: while one is up, Update only waits for its hide time; otherwise it
 * shows what NextUntold returns, if anything. Nothing is queued: the conditions are read afresh,
 * and the told flags stop repeats.
 */
#include "shell/save_failure_notice.h"

#include "common/texts.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/widgets/label.h"

void SaveFailureNotice::Update() {
    // Real time: a paused game still shows the notice for its seconds.
    const double now = engine().time().unscaledTime;
    if (parts_.notice.activeSelf()) {
        if (now >= hideAt_) {
            parts_.notice.SetActive(false);
        }
        return;
    }
    if (const std::optional<cny::TextKey> text = NextUntold()) {
        hideAt_ = now + kShownSeconds;
        parts_.noticeText.SetText(cny::Text(engine(), *text));
        parts_.notice.SetActive(true);
    }
}

// The first match returns before the later checks run, so a damaged settings file and a failed
// save found in the same frame are told in turn, the second after the first is hidden.
std::optional<cny::TextKey> SaveFailureNotice::NextUntold() {
    const auto tell = [](bool happened, bool& told) {
        const bool now = happened && !told;
        told = told || happened;
        return now;
    };
    if (tell(engine().DataFolder().empty() || engine().SettingsFolder().empty(), toldNoFolder_)) {
        return cny::TextKey::NoPlayerFolder;
    }
    if (tell(!engine().prefs().DamagedCopy().empty(), toldSetAside_)) {
        return cny::TextKey::SettingsSetAside;
    }
    if (tell(engine().SaveFailures() > 0, toldSaveFailed_)) {
        return cny::TextKey::SaveFailed;
    }
    return std::nullopt;
}
