#pragma once
// Lets the question's text use the whole question panel when the question has no picture, and
// only the part above the picture when it has one: the text's bottom edge follows whether the
// picture is shown, checked after every frame's changes.
#include "platform/component.h"

namespace cny::widgets {
class RectTransform;
}  // namespace cny::widgets

namespace Brisvale {

class QuestionTextPlacement final : public cny::Component {
public:
    struct Parts {
        cny::widgets::RectTransform* text = nullptr;
        const cny::GameObject* picture = nullptr;
        // The text's bottom offset in its parent, in canvas units, with and without the picture.
        float bottomWithPicture = 0.0f;
        float bottomWithoutPicture = 0.0f;
    };
    QuestionTextPlacement() = default;
    explicit QuestionTextPlacement(Parts parts) : parts_(parts) {}

    const Parts& parts() const { return parts_; }

protected:
    void LateUpdate() override;

private:
    Parts parts_;
};

}  // namespace Brisvale
