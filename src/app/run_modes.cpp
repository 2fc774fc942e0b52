#include "app/run_modes.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

#include "app/game_start.h"
#include "platform/audio.h"
#include "platform/backend/curl/curl_http_client.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/headless/input_script.h"
#include "platform/backend/headless/recording_audio_device.h"
#include "platform/backend/openal/openal_audio_device.h"
#include "platform/backend/sdl/clipboard_sharing.h"
#include "platform/backend/sdl/frame_loop.h"
#include "platform/backend/sdl/installed_game_data.h"
#include "platform/backend/sdl/offscreen_target.h"
#include "platform/backend/sdl/sdl_libraries.h"
#include "platform/backend/sdl/window_placement_prefs.h"
#include "platform/backend/sdl/x11_desktop.h"
#include "platform/backend/sdl/xdg_player_folders.h"
#include "platform/log.h"
#include "platform/log_file.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/simulated_frames.h"
#include "platform/text_sharing.h"
#include "platform/window_service.h"

namespace cny::app {
namespace {

constexpr int kDefaultHeadlessFrames = 600;

// The player's files go where the desktop keeps this app's: settings in ~/.config/cnyplay/,
// progress and the log in ~/.local/share/cnyplay/. Earlier versions kept both in
// ~/.local/share/Brisvale/CNYPlay/; what is still there moves over on the first run.
sdl::XdgPlayerFolders PlayersFolders() {
    sdl::XdgPlayerFolders folders = sdl::XdgPlayerFolders::FromEnvironment("cnyplay");
    folders.AdoptFilesFrom(folders.DataHome() / "Brisvale" / "CNYPlay");
    return folders;
}

// The least level logged: debug messages too (the sound libraries' own) when CNY_LOG_LEVEL says
// debug, else from information up.
LogLevel LeastLevelLogged() {
    const char* asked = std::getenv("CNY_LOG_LEVEL");
    return asked != nullptr && std::string_view(asked) == "debug" ? LogLevel::Debug
                                                                  : LogLevel::Info;
}

// This run's log file, in the data folder the run uses, beside the progress it describes.
std::unique_ptr<LogFile> OpenLogFile(const Options& options, const DataFolderService& folders) {
    LogFileOptions fileOptions;
    fileOptions.program = std::string("CNY Play ") + CNY_VERSION;
    fileOptions.least = LeastLevelLogged();
    auto file =
        LogFile::Open(options.dataDir.empty() ? folders.Locate() : options.dataDir, fileOptions);
    Log::Info("Game data: {0}", Resources::ApplicationDataPath().string());
    return file;
}

// The run's input script, or an empty one; none, with the fault printed, when it is unusable.
std::optional<headless::InputScript> LoadInputScript(const Options& options) {
    auto loaded = options.inputScript.empty() ? headless::InputScript::Parse("")
                                              : headless::InputScript::Load(options.inputScript);
    if (auto* error = std::get_if<headless::ScriptError>(&loaded)) {
        PrintError("Input script: " + error->message + ".");
        return std::nullopt;
    }
    return std::get<headless::InputScript>(std::move(loaded));
}

// The picture the desktop shows for the game's window.
constexpr const char* kWindowIcon = "Images/icons/cnyplay_128";

// The size --window names, as asked; else the place the last run left the window in, or for a
// first window the default size at the scale the desktop asks for. Those shrink where the
// display is too small for them.
sdl::WindowOptions ChooseWindowOptions(const Prefs& prefs, const Options& options) {
    sdl::WindowOptions window;
    window.size = options.windowSize;
    window.fullscreen = options.fullscreen;
    window.fitDisplay = !options.windowSizeGiven;
    if (options.windowSizeGiven) {
        return window;
    }
    const glm::dvec2 scaled = glm::dvec2(options.windowSize) * sdl::SystemDesktopScale();
    const sdl::WindowPlacement placement = sdl::LoadWindowPlacement(
        prefs,
        sdl::WindowPlacement{glm::ivec2(glm::round(scaled)), std::nullopt, options.fullscreen});
    window.size = placement.size;
    window.position = placement.position;
    window.fullscreen = placement.fullscreen;
    return window;
}

}  // namespace

void LocateGameData() {
    if (auto installed = sdl::InstalledGameData(CNY_INSTALLED_DATA_FROM_EXECUTABLE)) {
        Resources::SetInstalledDataPath(*installed);
    }
}

int RunWindowed(const Options& options) {
    // The player's console shows what went wrong; the whole story is in the log file.
    Log::SetConsoleThreshold(LogLevel::Warning);
    const sdl::XdgPlayerFolders folders = PlayersFolders();
    const auto logFile = OpenLogFile(options, folders);
    if (!sdl::DisplayNamed()) {
        PrintError(kNoDisplayMessage);
        return 1;
    }
    sdl::SetApplicationId(CNY_APP_ID);
    sdl::SdlLibraries libraries(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    if (!libraries.Ok()) {
        PrintError(SDL_WasInit(SDL_INIT_VIDEO) != 0 ? libraries.Error() : kNoDisplayMessage);
        return 1;
    }
    if (!sdl::VideoReachesADisplay()) {
        PrintError(kNoDisplayMessage);
        return 1;
    }
    // The engine holds no SDL resources, and its preference store knows the window's last place.
    Engine engine(EngineOptions{options.dataDir, nullptr, std::nullopt, &folders});
    RemoveInterruptedSaves(engine);
    std::string error;
    // Shared with the engine's window service, which may be asked until the engine is gone.
    std::shared_ptr<sdl::GameWindow> window =
        sdl::GameWindow::Open(ChooseWindowOptions(engine.prefs(), options), error);
    if (!window) {
        PrintError(error);
        return 1;
    }
    engine.services().Provide<WindowService>(std::make_unique<sdl::GameWindowService>(window));
    engine.services().Provide<TextSharing>(std::make_unique<sdl::ClipboardSharing>());
    if (const auto icon = Resources::FindPicture(kWindowIcon)) {
        window->SetIcon(*icon);
    }
    auto fonts = std::make_shared<sdl::FontLibrary>(sdl::FontLibrary::FromSystem());
    sdl::Painter painter(window->Renderer(), fonts);

    ProvideTextMetrics(engine, fonts);
    if (auto device = OpenALAudioDevice::Open()) {
        engine.services().Provide<AudioDevice>(std::move(device));
    }
    engine.input().SetScreenSize(window->View().viewSize);
    if (!OpenFirstScene(engine, options, std::make_unique<CurlHttpClient>())) {
        return 1;
    }
    sdl::FrameLoop loop(engine, *window, painter, DrawScene);
    loop.Run(options.frames.value_or(0));
    sdl::StoreWindowPlacement(engine.prefs(), window->Placement());
    Log::Info("The game quits in {0} after {1} frames", engine.CurrentSceneName(),
              loop.FramesRun());
    return 0;
}

int RunHeadless(const Options& options) {
    Log::SetConsoleThreshold(LeastLevelLogged());
    // Off-screen painting needs no display, only the font and picture libraries.
    sdl::SdlLibraries libraries(0);
    if (!libraries.Ok()) {
        PrintError(libraries.Error());
        return 1;
    }
    const sdl::XdgPlayerFolders folders = PlayersFolders();
    const auto logFile = OpenLogFile(options, folders);
    auto fonts = std::make_shared<sdl::FontLibrary>(sdl::FontLibrary::FromSystem());
    HeadlessRunner runner(
        HeadlessOptions{.dataFolder = options.dataDir, .defaultDataFolder = &folders});
    Engine& engine = runner.engine();
    RemoveInterruptedSaves(engine);
    ProvideTextMetrics(engine, fonts);
    engine.services().Provide<AudioDevice>(std::make_unique<RecordingAudioDevice>());
    engine.services().Provide<TextSharing>(std::make_unique<KeptTextSharing>());
    engine.services().Provide<SimulatedFrames>(std::make_unique<SimulatedFrames>());

    sdl::OffscreenTarget target(options.windowSize);
    if (!target.Ok()) {
        return 1;
    }
    const sdl::ViewMapping view = target.View();
    engine.input().SetScreenSize(view.viewSize);
    if (!OpenFirstScene(engine, options, std::make_unique<CurlHttpClient>())) {
        return 1;
    }
    const int frames = options.frames.value_or(kDefaultHeadlessFrames);
    auto script = LoadInputScript(options);
    if (!script) {
        return 1;
    }
    for (int frame = 0; frame < frames && !engine.QuitRequested(); ++frame) {
        script->FeedDue(frame * HeadlessRunner::kDefaultFrameSeconds, engine.input());
        runner.Step();
    }
    Log::Info("Headless run of {0} ended after {1} frames", engine.CurrentSceneName(),
              engine.time().frameCount);
    if (options.screenshot.empty()) {
        return 0;
    }
    widgets::DrawList list;
    DrawScene(engine, list);
    sdl::Painter painter(target.Renderer(), fonts);
    painter.Paint(list, view);
    return target.SavePng(options.screenshot) ? 0 : 1;
}

}  // namespace cny::app
