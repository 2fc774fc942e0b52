/*
 * Picks one of two bottom offsets each frame by the picture's own active flag, and does nothing
 * unless both objects are set.
 */
#include "quiz_components/question_text_placement.h"

#include "platform/game_object.h"
#include "platform/widgets/rect_transform.h"

namespace Brisvale {

void QuestionTextPlacement::LateUpdate() {
    if (parts_.text == nullptr || parts_.picture == nullptr) {
        return;
    }
    const float bottom =
        parts_.picture->activeSelf() ? parts_.bottomWithPicture : parts_.bottomWithoutPicture;
    // Written only when it differs, keeping x as it stands.
    if (parts_.text->OffsetMin().y != bottom) {
        parts_.text->SetOffsetMin({parts_.text->OffsetMin().x, bottom});
    }
}

}  // namespace Brisvale
