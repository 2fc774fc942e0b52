/*
 * Derives the caption's visibility from the button late in the frame, and calls SetActive only
 * when the two disagree.
 */
#include "shell/lock_caption.h"

#include "platform/game_object.h"
#include "platform/widgets/button.h"

void LockCaption::LateUpdate() {
    if (button == nullptr || caption == nullptr) {
        return;
    }
    const bool locked = !button->interactable();
    if (caption->activeSelf() != locked) {
        caption->SetActive(locked);
    }
}
