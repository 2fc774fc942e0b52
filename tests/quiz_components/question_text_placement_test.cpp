/*
 * Moves the bottom edge of a question text according to whether the picture beside it is active.
 * The scene is built before each test without running a frame, so the test steps once after each
 * change and then reads the text's lower offset.
 */
#include "quiz_components/question_text_placement.h"

#include "component_fixture.h"
#include "platform/widgets/rect_transform.h"

namespace Brisvale::testing {
namespace {

struct QuestionTextPlacementTest : ComponentFixture {
    cny::widgets::RectTransform* text = nullptr;
    cny::GameObject* picture = nullptr;

    void SetUp() override {
        Scene("Quiz", [this](cny::Engine& scene) {
            cny::GameObject& panel = scene.CreateObject("QuestionPanel");
            cny::GameObject& textObject = scene.CreateObject("Text", &panel);
            text = &cny::widgets::EnsureRectTransform(textObject);
            // The starting bottom of 50 matches neither 290 nor 40, so either result proves that
            // the component has written it. The x of 50 must come through unchanged.
            text->SetOffsetMin({50, 50});
            picture = &scene.CreateObject("Image", &panel);
            // Added last because it takes pointers to the text and the picture created above.
            panel.AddComponent<QuestionTextPlacement>(
                QuestionTextPlacement::Parts{.text = text,
                                             .picture = picture,
                                             .bottomWithPicture = 290,
                                             .bottomWithoutPicture = 40});
        });
    }
};

TEST_F(QuestionTextPlacementTest, TheTextsBottomFollowsWhetherThePictureIsShown) {
    runner.Step();
    EXPECT_EQ(text->OffsetMin(), (glm::vec2{50, 290})) << "shown picture: text above it";
    picture->SetActive(false);
    runner.Step();
    EXPECT_EQ(text->OffsetMin(), (glm::vec2{50, 40})) << "no picture: the whole panel";
    picture->SetActive(true);
    runner.Step();
    EXPECT_EQ(text->OffsetMin().y, 290);
}

}  // namespace
}  // namespace Brisvale::testing
