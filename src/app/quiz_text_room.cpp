/*
 * Builds the quiz scene without a window and uses its own labels as measuring tools.
 * OpenQuizTextRoom starts the libraries, then finds the fonts, then builds a QuizTextRoom, and
 * hands it out only when Ready says its labels were found. Each later question sets a text on one
 * of those labels and asks whether it was shortened, so the room changes with every call.
 */
#include "app/quiz_text_room.h"

#include <string>
#include <vector>

#include "app/scenes/quiz_scenes.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/sdl/font_text_metrics.h"
#include "platform/backend/sdl/sdl_libraries.h"
#include "platform/game_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "quiz/quiz_part_names.h"
#include "quiz_components/question_text_placement.h"

namespace cny::app {
namespace {

// The view the README's screenshots and the phone are drawn in.
constexpr glm::vec2 kPhoneView{540, 960};

// The first object named `name` in the scene, shown or not.
GameObject* FindAnywhere(const std::vector<GameObject*>& objects, std::string_view name) {
    // Searches depth first: an object, then everything below it, then its next sibling. With equal
    // names, the one met first in that order wins.
    for (GameObject* object : objects) {
        if (object->name() == name) {
            return object;
        }
        if (GameObject* found = FindAnywhere(object->Children(), name)) {
            return found;
        }
    }
    return nullptr;
}

// The label pointers belong to the scene inside runner_ and hold only while that scene stays
// loaded. Ready must be true before a text is measured, since the measuring methods do not test
// for null.
class QuizTextRoom final : public Brisvale::Types::ShownTextRoom {
public:
    QuizTextRoom(std::unique_ptr<sdl::SdlLibraries> libraries,
                 std::shared_ptr<sdl::FontLibrary> fonts)
        : libraries_(std::move(libraries)), fonts_(std::move(fonts)) {
        Engine& engine = runner_.engine();
        // Text metrics and view size are set before the scene is built, so that its first layout
        // already uses them. The member fonts_ is passed because the parameter has been moved
        // from.
        engine.services().Provide<widgets::TextMetrics>(
            std::make_unique<sdl::FontTextMetrics>(fonts_));
        engine.input().SetScreenSize(kPhoneView);
        runner_.BuildScene(kQuizGame1Scene, BuildQuizGame1);
        runner_.Step();
        placement_ = engine.FindObjectOfType<Brisvale::QuestionTextPlacement>(true);
        // A question label can be found only through a placement that has a text box, so Ready, by
        // testing question_, also vouches for the pointers QuestionFits follows.
        question_ = placement_ != nullptr && placement_->parts().text != nullptr
                        ? placement_->parts().text->gameObject().GetComponent<widgets::Label>()
                        : nullptr;
        // Every answer button is alike.
        GameObject* answer = FindAnywhere(engine.RootObjects(), "Answer1");
        GameObject* answerText =
            answer != nullptr ? answer->FindChild(Brisvale::part_names::kText) : nullptr;
        answer_ = answerText != nullptr ? answerText->GetComponent<widgets::Label>() : nullptr;
        GameObject* followup = FindAnywhere(engine.RootObjects(), Brisvale::part_names::kFollowup);
        followup_ = followup != nullptr ? followup->GetComponent<widgets::Label>() : nullptr;
    }

    bool Ready() const {
        return question_ != nullptr && answer_ != nullptr && followup_ != nullptr;
    }

    bool QuestionFits(std::string_view text, bool withPicture) override {
        // As the panel places its text beside a picture or without one.
        const Brisvale::QuestionTextPlacement::Parts& placement = placement_->parts();
        widgets::RectTransform& box = *placement.text;
        // Only the bottom edge moves; the left one is kept. It is set on each call, before
        // measuring, so a question with a picture does not leave its smaller or larger box to the
        // next one without.
        box.SetOffsetMin({box.OffsetMin().x, withPicture ? placement.bottomWithPicture
                                                         : placement.bottomWithoutPicture});
        return Fits(*question_, text);
    }

    bool AnswerFits(std::string_view text) override { return Fits(*answer_, text); }
    bool FollowupFits(std::string_view text) override { return Fits(*followup_, text); }

private:
    // The new text replaces the one measured before, so the order of calls does not matter.
    static bool Fits(widgets::Label& label, std::string_view text) {
        label.SetText(std::string(text));
        return !label.Shortened();
    }

    // Members are destroyed from the last to the first: the scene, then the fonts, and the
    // libraries they depend on at the end. Keep this order when adding members.
    std::unique_ptr<sdl::SdlLibraries> libraries_;
    std::shared_ptr<sdl::FontLibrary> fonts_;
    HeadlessRunner runner_;
    Brisvale::QuestionTextPlacement* placement_ = nullptr;
    widgets::Label* question_ = nullptr;
    widgets::Label* answer_ = nullptr;
    widgets::Label* followup_ = nullptr;
};

}  // namespace

Result<std::unique_ptr<Brisvale::Types::ShownTextRoom>> OpenQuizTextRoom() {
    using Opened = Result<std::unique_ptr<Brisvale::Types::ShownTextRoom>>;
    // The 0 asks for no SDL subsystem, so the check also runs where there is no display.
    auto libraries = std::make_unique<sdl::SdlLibraries>(0);
    if (!libraries->Ok()) {
        return Opened::Fail(libraries->Error());
    }
    // Fonts are opened only after the libraries are up. On an early return they also go first,
    // being declared later.
    auto fonts = std::make_shared<sdl::FontLibrary>(sdl::FontLibrary::FromSystem());
    if (fonts->Empty()) {
        return Opened::Fail("no font to draw text with is installed");
    }
    auto room = std::make_unique<QuizTextRoom>(std::move(libraries), std::move(fonts));
    // Reached when a part of the scene was renamed or lost its label; the room is then discarded
    // rather than returned half usable.
    if (!room->Ready()) {
        return Opened::Fail("the quiz scene has no question, answer or follow-up label");
    }
    return Opened(std::move(room));
}

}  // namespace cny::app
