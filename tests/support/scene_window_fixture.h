// Base for tests that play a scene in a real window: the window, its painter, text measured with
// the fonts it is drawn with, a recording sound device, and clicks through SDL's event queue.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/backend/headless/recording_audio_device.h"
#include "platform/backend/sdl/font_text_metrics.h"
#include "platform/backend/sdl/frame_loop.h"
#include "platform/engine.h"
#include "platform/widgets/draw_list_builder.h"
#include "platform/widgets/rect_transform.h"
#include "support/sdl_window_fixture.h"
#include "support/temp_folder.h"

namespace cny::testing {

class SceneWindowFixture : public SdlWindowFixture {
protected:
    void SetUp() override {
        SdlWindowFixture::SetUp();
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
    }

    // Shows the scene in the window, two frames in.
    void Show(const std::string& scene, SceneBuilder build) {
        engine.RegisterScene(scene, std::move(build));
        ASSERT_TRUE(engine.LoadSceneNow(scene));
        loop = std::make_unique<sdl::FrameLoop>(
            engine, *window, *painter,
            [](Engine& e, widgets::DrawList& list) { widgets::BuildDrawList(e, list); });
        ASSERT_TRUE(loop->RunFrame());
        ASSERT_TRUE(loop->RunFrame());
    }

    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // Presses and releases the primary button over an object, a frame each, and runs one more.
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
            Push(event);
            ASSERT_TRUE(loop->RunFrame());
        }
        ASSERT_TRUE(loop->RunFrame());
    }

    TempFolder data;
    Engine engine{EngineOptions{data.path(), nullptr, 1u}};
    // Shared, as the window service that hands it to the game holds it.
    std::shared_ptr<sdl::GameWindow> window;
    std::unique_ptr<sdl::Painter> painter;
    std::unique_ptr<sdl::FrameLoop> loop;
    RecordingAudioDevice* audio = nullptr;
};

}  // namespace cny::testing
