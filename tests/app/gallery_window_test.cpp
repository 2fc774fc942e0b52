// Runs inside a virtual X server (see CMakeLists.txt): the gallery in the real window, clicked
// through SDL's event queue.
#include <gtest/gtest.h>

#include "app/scenes/ui_gallery.h"
#include "common/language.h"
#include "platform/widgets/label.h"
#include "support/scene_window_fixture.h"

namespace cny::app {
namespace {

class GalleryWindowTest : public testing::SceneWindowFixture {
protected:
    void SetUp() override {
        testing::SceneWindowFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so its failure is
        // looked up here before the engine is used to show the gallery.
        ASSERT_FALSE(HasFatalFailure());
        UseLanguage(engine, Language::English);
        Show(kUiGalleryScene, BuildUiGallery);
    }

    std::string Clicks() {
        return engine.Find("ClickCount")->GetComponent<widgets::Label>()->text();
    }
};

TEST_F(GalleryWindowTest, AClickOnTheButtonReactsAndTheDisabledOneDoesNot) {
    ClickOn("PlaySoundButton");
    EXPECT_EQ(Clicks(), "Clicks: 1");
    EXPECT_EQ(audio->History().size(), 1u);
    // The count has to stay at 1 here and reach 2 with the next click, so the disabled button
    // neither counts nor keeps the enabled one from reacting afterwards.
    ClickOn("DisabledButton");
    EXPECT_EQ(Clicks(), "Clicks: 1");
    ClickOn("PlaySoundButton");
    EXPECT_EQ(Clicks(), "Clicks: 2");
}

TEST_F(GalleryWindowTest, ClosingTheWindowEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL copies the event into its queue and returns 1 only when it was really added.
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(loop->RunFrame());
}

}  // namespace
}  // namespace cny::app
