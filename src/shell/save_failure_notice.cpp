/*
 * Polls the engine's failure count and runs a one-way sequence: hidden, shown with a deadline,
 * hidden for good.
 */
#include "shell/save_failure_notice.h"

#include "common/texts.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/widgets/label.h"

void SaveFailureNotice::Update() {
    if (notice == nullptr) {
        return;
    }
    // Real time: a paused game still shows the notice for its seconds.
    const double now = engine().time().unscaledTime;
    // shown_ is never cleared, so later failures change nothing. A failure noticed at 10.0 s sets
    // the deadline to 14.0 s, and the first update from then on hides the notice.
    if (!shown_ && engine().SaveFailures() > 0) {
        shown_ = true;
        hideAt_ = now + kShownSeconds;
        if (noticeText != nullptr) {
            noticeText->SetText(cny::Text(engine(), cny::TextKey::SaveFailed));
        }
        notice->SetActive(true);
    } else if (shown_ && notice->activeSelf() && now >= hideAt_) {
        notice->SetActive(false);
    }
}
