/*
 * Polls for the back key's release each frame, then acts or quits.
 */
#include "shell/handling_back.h"

#include "platform/engine.h"
#include "platform/input.h"

void HandlingBack::Update() {
    if (!engine().input().BackReleased()) {
        return;
    }
    if (parts_.onBack) {
        parts_.onBack();
    } else {
        engine().Quit();
    }
}
