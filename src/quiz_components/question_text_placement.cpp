/*
 * Chooses the bottom offset from the picture's own active flag in LateUpdate, and writes it only
 * when it differs from the present one.
 */
#include "quiz_components/question_text_placement.h"

#include "platform/game_object.h"
#include "platform/widgets/rect_transform.h"

namespace Brisvale {

void QuestionTextPlacement::LateUpdate() {
    if (text == nullptr || picture == nullptr) {
        return;
    }
    const float bottom = picture->activeSelf() ? bottomWithPicture : bottomWithoutPicture;
    if (text->OffsetMin().y != bottom) {
        text->SetOffsetMin({text->OffsetMin().x, bottom});
    }
}

}  // namespace Brisvale
