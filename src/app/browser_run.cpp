#include "app/browser_run.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "app/game_start.h"
#include "common/language.h"
#include "platform/audio.h"
#include "platform/backend/openal/openal_audio_device.h"
#include "platform/backend/sdl/frame_loop.h"
#include "platform/backend/sdl/game_window.h"
#include "platform/backend/sdl/painter.h"
#include "platform/backend/sdl/sdl_libraries.h"
#include "platform/backend/web/browser_frame_loop.h"
#include "platform/backend/web/browser_sharing.h"
#include "platform/backend/web/bundled_fonts.h"
#include "platform/backend/web/fetch_http_client.h"
#include "platform/backend/web/indexed_db_data_folder.h"
#include "platform/backend/web/page_fullscreen.h"
#include "platform/backend/web/page_history.h"
#include "platform/backend/web/page_status.h"
#include "platform/backend/web/page_vibration.h"
#include "platform/engine.h"
#include "platform/leave_service.h"
#include "platform/resources.h"
#include "platform/text_sharing.h"
#include "platform/vibration_service.h"
#include "platform/window_service.h"

namespace cny::app {
namespace {

// Where the page's packaged files appear in its file system (the link step puts them there).
constexpr const char* kPageAssets = "/assets";
constexpr const char* kPageFonts = "/fonts";

// Everything the running game uses, held by the page's frame callback once the game runs. In
// order of destruction, last first: the loop and the engine before the window and SDL.
struct BrowserGame {
    sdl::SdlLibraries libraries{SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS};
    std::unique_ptr<sdl::GameWindow> window;
    std::unique_ptr<sdl::Painter> painter;
    web::IndexedDbDataFolder dataFolder;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<sdl::FrameLoop> loop;
};

// What the page is told, each when it changes (Module.cnyStatus): the scene showing, the
// language it is shown in, the game's time scale (0 while paused) and how many frames were
// painted.
class ShownOnPage {
public:
    void Update(const Engine& engine, const sdl::FrameLoop& loop) {
        Show("scene", engine.CurrentSceneName(), scene_);
        Show("language", std::string(LanguageCode(CurrentLanguage(engine))), language_);
        Show("timeScale", fmt::format("{}", engine.time().timeScale), timeScale_);
        Show("framesPainted", std::to_string(loop.FramesDrawn()), framesPainted_);
    }

private:
    static void Show(const char* name, std::string value, std::string& shown) {
        if (value != shown) {
            shown = std::move(value);
            web::ShowOnPage(name, shown);
        }
    }

    std::string scene_;
    std::string language_;
    std::string timeScale_;
    std::string framesPainted_;
};

}  // namespace

int RunInBrowser(const Options& options) {
    auto game = std::make_shared<BrowserGame>();
    if (!game->libraries.Ok()) {
        PrintError(game->libraries.Error());
        return 1;
    }
    std::string error;
    // The page's style sizes the canvas; SDL follows it, so the size asked for here is a fallback
    // and nothing is fitted or placed. The title is the page's, whole.
    sdl::WindowOptions window;
    window.title = "CNY Play 新春遊樂園";
    window.size = options.windowSize;
    window.fitDisplay = false;
    game->window = sdl::GameWindow::Open(window, error);
    if (!game->window) {
        PrintError(error);
        return 1;
    }
    Resources::SetApplicationDataPath(kPageAssets);
    auto fonts = std::make_shared<sdl::FontLibrary>(web::BundledFonts(kPageFonts));
    game->painter = std::make_unique<sdl::Painter>(game->window->Renderer(), fonts);
    // Bars in the game's deep red, as the page around the canvas.
    game->painter->SetBarColour(Color::FromHex(0x5A0E0E));

    game->engine = std::make_unique<Engine>(
        EngineOptions{options.dataDir, nullptr, std::nullopt, &game->dataFolder});
    Engine& engine = *game->engine;
    ProvideTextMetrics(engine, fonts);
    engine.services().Provide<TextSharing>(std::make_unique<web::BrowserSharing>());
    // Back is the browser's history; leaving the page is the start menu's question.
    engine.services().Provide<LeaveService>(std::make_unique<web::PageHistory>());
    if (web::PageFullscreen::Available()) {
        engine.services().Provide<WindowService>(std::make_unique<web::PageFullscreen>());
    }
    if (web::PageVibration::Available()) {
        engine.services().Provide<VibrationService>(std::make_unique<web::PageVibration>());
    }
    // The browser keeps the sound still until the player's first tap (page/sound_unlock.js).
    if (auto device = OpenALAudioDevice::Open()) {
        engine.services().Provide<AudioDevice>(std::move(device));
    }
    engine.input().SetScreenSize(game->window->View().viewSize);
    if (!OpenFirstScene(engine, options, std::make_unique<web::FetchHttpClient>())) {
        return 1;
    }
    // A hidden page (the player switched apps or tabs) is the game's background.
    game->loop = std::make_unique<sdl::FrameLoop>(engine, *game->window, *game->painter, DrawScene,
                                                  sdl::HiddenWindow::IsBackground);
    web::RunInBrowserFrames([game, shown = ShownOnPage()]() mutable {
        const bool running = game->loop->RunFrame(sdl::FrameLoop::Pacing::ByCaller);
        shown.Update(*game->engine, *game->loop);
        return running;
    });
    return 0;
}

}  // namespace cny::app
