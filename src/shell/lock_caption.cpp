/*
 * Each late update, shows the caption exactly while the button is not interactable, touching it
 * only on a change.
 */
#include "shell/lock_caption.h"

#include "platform/game_object.h"
#include "platform/widgets/button.h"

void LockCaption::LateUpdate() {
    const bool locked = !parts_.button.interactable();
    if (parts_.caption.activeSelf() != locked) {
        parts_.caption.SetActive(locked);
    }
}
