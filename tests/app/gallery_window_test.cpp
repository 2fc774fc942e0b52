// Runs inside a virtual X server (see CMakeLists.txt): the gallery in the real window, clicked
// through SDL's event queue.
#include <gtest/gtest.h>

#include "app/scenes/ui_gallery.h"
#include "common/language.h"
#include "platform/audio.h"
#include "platform/backend/headless/recording_audio_device.h"
#include "platform/backend/sdl/font_text_metrics.h"
#include "platform/backend/sdl/frame_loop.h"
#include "platform/backend/sdl/sdl_libraries.h"
#include "platform/widgets/draw_list_builder.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "support/sdl_window_fixture.h"
#include "support/temp_folder.h"

namespace cny::app {
namespace {

class GalleryWindowTest : public testing::SdlWindowFixture {
protected:
    void SetUp() override {
        testing::SdlWindowFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        std::string error;
        window = sdl::GameWindow::Open(sdl::WindowOptions{}, error);
        ASSERT_TRUE(window) << error;
        auto fonts = std::make_shared<sdl::FontLibrary>(sdl::FontLibrary::FromSystem());
        painter = std::make_unique<sdl::Painter>(window->Renderer(), fonts);
        engine.services().Provide<widgets::TextMetrics>(
            std::make_unique<sdl::FontTextMetrics>(fonts));
        auto device = std::make_unique<RecordingAudioDevice>();
        audio = device.get();
        engine.services().Provide<AudioDevice>(std::move(device));
        UseLanguage(engine, Language::English);
        engine.RegisterScene(kUiGalleryScene, BuildUiGallery);
        ASSERT_TRUE(engine.LoadSceneNow(kUiGalleryScene));
        loop = std::make_unique<sdl::FrameLoop>(
            engine, *window, *painter,
            [](Engine& e, widgets::DrawList& list) { widgets::BuildDrawList(e, list); });
        ASSERT_TRUE(loop->RunFrame());
        ASSERT_TRUE(loop->RunFrame());
    }

    // Presses and releases the primary button over an object, through SDL's event queue.
    void ClickOn(std::string_view name) {
        const widgets::ScreenRect bounds =
            engine.Find(name)->GetComponent<widgets::RectTransform>()->ScreenBounds();
        const glm::vec2 point = window->View().ViewToWindow(bounds.min + bounds.size * 0.5f);
        for (Uint32 type : {Uint32{SDL_MOUSEBUTTONDOWN}, Uint32{SDL_MOUSEBUTTONUP}}) {
            SDL_Event event{};
            event.type = type;
            event.button.windowID = window->Id();
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<int>(point.x);
            event.button.y = static_cast<int>(point.y);
            ASSERT_EQ(SDL_PushEvent(&event), 1);
            ASSERT_TRUE(loop->RunFrame());
        }
        ASSERT_TRUE(loop->RunFrame());
    }
    std::string Clicks() {
        return engine.Find("ClickCount")->GetComponent<widgets::Label>()->text();
    }

    testing::TempFolder data;
    Engine engine{EngineOptions{data.path(), nullptr, 1u}};
    std::unique_ptr<sdl::GameWindow> window;
    std::unique_ptr<sdl::Painter> painter;
    std::unique_ptr<sdl::FrameLoop> loop;
    RecordingAudioDevice* audio = nullptr;
};

TEST_F(GalleryWindowTest, AClickOnTheButtonReactsAndTheDisabledOneDoesNot) {
    ClickOn("PlaySoundButton");
    EXPECT_EQ(Clicks(), "Clicks: 1");
    EXPECT_EQ(audio->History().size(), 1u);
    ClickOn("DisabledButton");
    EXPECT_EQ(Clicks(), "Clicks: 1");
    ClickOn("PlaySoundButton");
    EXPECT_EQ(Clicks(), "Clicks: 2");
}

TEST_F(GalleryWindowTest, ClosingTheWindowEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(loop->RunFrame());
}

}  // namespace
}  // namespace cny::app
