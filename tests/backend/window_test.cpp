// Runs inside a virtual X server (see CMakeLists.txt): the real window, renderer and event queue.
#include <gtest/gtest.h>

#include "platform/backend/sdl/frame_loop.h"
#include "platform/backend/sdl/sdl_libraries.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "support/sdl_window_fixture.h"
#include "support/temp_folder.h"

namespace cny::sdl {
namespace {

// Counts primary-button clicks and remembers where the last one was.
class ClickCounter : public Component {
public:
    int clicks = 0;
    // Both coordinates start at -1, outside the view, so a click that was never seen cannot pass
    // for one at the origin.
    glm::vec2 where{-1.0f};

protected:
    void Update() override {
        if (engine().input().GetMouseButtonDown(MouseButton::Primary)) {
            ++clicks;
            where = engine().input().MousePosition();
        }
    }
};

// Each test gets its own window, painter, engine and loop, and drives them by pushing events on
// SDL's queue and then calling RunFrame.
class WindowTest : public testing::SdlWindowFixture {
protected:
    void SetUp() override {
        testing::SdlWindowFixture::SetUp();
        // An ASSERT that fails inside the base SetUp returns from that function only; without this
        // check the setup would carry on after the failure.
        ASSERT_FALSE(HasFatalFailure());
        std::string error;
        window = GameWindow::Open(WindowOptions{}, error);
        ASSERT_TRUE(window) << error;
        painter = std::make_unique<Painter>(
            window->Renderer(), std::make_shared<FontLibrary>(FontLibrary::FromSystem()));
        // The callback runs when the scene loads, and that is where counter gets its value; until
        // LoadSceneNow succeeds it is null.
        engine.RegisterScene("Clicks", [this](Engine& e) {
            counter = &e.CreateObject("Counter").AddComponent<ClickCounter>();
        });
        ASSERT_TRUE(engine.LoadSceneNow("Clicks"));
        // The list depends on the screen size alone, so successive frames describe the same
        // picture. The tests of a still screen count on that.
        loop = std::make_unique<FrameLoop>(
            engine, *window, *painter, [](Engine& e, widgets::DrawList& list) {
                widgets::DrawImage quad;
                quad.placement.rect = {{0, 0}, e.input().ScreenSize() * 0.5f};
                list.commands.push_back(quad);
            });
    }

    // Stamps the window's id through the button member, so it suits mouse button events; tests
    // that push other window events fill in the id themselves. SDL_PushEvent returns 1 when
    // queued, 0 when filtered out and a negative number on error.
    void Push(SDL_Event event) {
        event.button.windowID = window->Id();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // Queues the press and the release together, so both wait for the next RunFrame. Coordinates
    // are window points with y counted down from the top, as SDL reports them.
    void PushClick(int x, int y) {
        for (Uint32 type : {Uint32{SDL_MOUSEBUTTONDOWN}, Uint32{SDL_MOUSEBUTTONUP}}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
            Push(event);
        }
    }

    // Members are destroyed in reverse order: the loop goes before the painter, window and engine
    // it was built on, and the temporary folder goes last. Keep that order when adding members.
    testing::TempFolder data;
    Engine engine{EngineOptions{data.path(), nullptr, 1u}};
    std::shared_ptr<GameWindow> window;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<FrameLoop> loop;
    ClickCounter* counter = nullptr;
};

TEST_F(WindowTest, OpensPortraitAndTellsInputTheViewSize) {
    ASSERT_TRUE(loop->RunFrame());
    const ViewMapping view = window->View();
    EXPECT_EQ(view.windowSize, glm::vec2(540, 960));
    // Cross-multiplied to check the 9:16 shape without a division: a view of 540 by 960 gives 540
    // * 1920 = 960 * 1080 = 1036800.
    EXPECT_EQ(view.viewSize.x * 1920, view.viewSize.y * 1080);
    EXPECT_EQ(engine.input().ScreenSize(), view.viewSize);
    EXPECT_EQ(loop->FramesDrawn(), 1);
}

// A virtual display's OpenGL (Mesa's llvmpipe or swrast, when it has one at all) draws on the
// CPU: the window paints with SDL's software renderer, which keeps its pixels between frames.
TEST_F(WindowTest, WithoutAGpuTheSoftwareRendererPaints) {
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(window->Renderer(), &info), 0);
    EXPECT_STREQ(info.name, "software");
    EXPECT_TRUE(painter->Software());
}

TEST_F(WindowTest, AClickReachesTheGameInViewPixels) {
    ASSERT_TRUE(loop->RunFrame());
    PushClick(135, 720);
    ASSERT_TRUE(loop->RunFrame());
    EXPECT_EQ(counter->clicks, 1);
    // The game counts y up from the bottom: 720 down a window 960 high is 960 - 720 = 240 up. x
    // stays 135, and both are scaled from window points to view pixels.
    EXPECT_EQ(counter->where, glm::vec2(135, 240) * window->View().PixelsPerPoint());
}

TEST_F(WindowTest, ClosingTheWindowEndsTheLoop) {
    ASSERT_TRUE(loop->RunFrame());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(loop->RunFrame());
}

TEST_F(WindowTest, TheGameAskingToQuitEndsTheLoop) {
    // Quit comes before the first frame, so the loop must stop without having painted anything.
    engine.Quit();
    EXPECT_FALSE(loop->RunFrame());
    EXPECT_EQ(loop->FramesDrawn(), 0);
}

TEST_F(WindowTest, InTheBackgroundNoFramesAreDrawnUntilTheAppIsBack) {
    ASSERT_TRUE(loop->RunFrame());
    SDL_Event event{};
    event.type = SDL_APP_WILLENTERBACKGROUND;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    const auto frameCount = engine.time().frameCount;
    // A paused loop still returns true, since false means the loop has ended; the unchanged
    // frameCount shows that the game did not advance.
    ASSERT_TRUE(loop->RunFrame());
    EXPECT_TRUE(loop->Paused());
    EXPECT_EQ(engine.time().frameCount, frameCount);
    event.type = SDL_APP_DIDENTERFOREGROUND;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    ASSERT_TRUE(loop->RunFrame());
    EXPECT_FALSE(loop->Paused());
    EXPECT_EQ(engine.time().frameCount, frameCount + 1);
    EXPECT_EQ(loop->FramesDrawn(), 2) << "the first frame back is painted again";
}

TEST_F(WindowTest, AStillScreenIsPaintedOnce) {
    for (int frame = 0; frame < 5; ++frame) {
        ASSERT_TRUE(loop->RunFrame());
    }
    EXPECT_EQ(loop->FramesRun(), 5);
    EXPECT_EQ(loop->FramesDrawn(), 1);
}

// What the window shows may have been lost or scaled while the draw list stayed the same, so
// these events paint the next frame again; other events leave a still screen alone.
TEST_F(WindowTest, AWindowEventPaintsTheNextFrameOfAStillScreenAgain) {
    struct Case {
        const char* name;
        Uint32 type;
        Uint8 windowEvent;
        bool repaints;
    };
    const Case cases[] = {
        {"uncovered", SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED, true},
        {"shown again", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, true},
        {"restored from the taskbar", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, true},
        {"resized", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED, true},
        {"the pointer moved", SDL_MOUSEMOTION, 0, false},
        {"a key went up", SDL_KEYUP, 0, false},
    };
    ASSERT_TRUE(loop->RunFrame());
    // The second frame shows that the screen has settled at one paint before the cases start
    // counting.
    ASSERT_TRUE(loop->RunFrame());
    ASSERT_EQ(loop->FramesDrawn(), 1);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SDL_Event event{};
        event.type = test.type;
        if (test.type == SDL_WINDOWEVENT) {
            event.window.windowID = window->Id();
            event.window.event = test.windowEvent;
            // This is the size the window already has, so the draw list stays equal and a repaint
            // can come only from the event.
            event.window.data1 = 540;
            event.window.data2 = 960;
        } else if (test.type == SDL_MOUSEMOTION) {
            event.motion.windowID = window->Id();
            event.motion.x = 20;
            event.motion.y = 30;
        } else {
            event.key.windowID = window->Id();
            event.key.keysym.scancode = SDL_SCANCODE_A;
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        const std::int64_t before = loop->FramesDrawn();
        ASSERT_TRUE(loop->RunFrame());
        EXPECT_EQ(loop->FramesDrawn(), before + (test.repaints ? 1 : 0));
        ASSERT_TRUE(loop->RunFrame());
        EXPECT_EQ(loop->FramesDrawn(), before + (test.repaints ? 1 : 0))
            << "only the frame after the event";
    }
}

TEST_F(WindowTest, EveryFrameWhoseDrawListChangedIsPainted) {
    FrameLoop moving(engine, *window, *painter, [](Engine& e, widgets::DrawList& list) {
        widgets::DrawImage quad;
        // The quad is one unit wider each frame, 10 + frameCount, so no two successive lists are
        // equal.
        quad.placement.rect = {{0, 0}, {10.0f + static_cast<float>(e.time().frameCount), 10}};
        list.commands.push_back(quad);
    });
    for (int frame = 0; frame < 5; ++frame) {
        ASSERT_TRUE(moving.RunFrame());
    }
    EXPECT_EQ(moving.FramesDrawn(), 5);
}

TEST_F(WindowTest, F11AndTheGamesWindowServiceSteerTheSameWindow) {
    // The service shares the fixture's window, so what the F11 key does through the loop must show
    // here too.
    GameWindowService service(window);
    ASSERT_TRUE(loop->RunFrame());
    ASSERT_FALSE(service.Fullscreen());
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.windowID = window->Id();
    f11.key.keysym.sym = SDLK_F11;
    f11.key.keysym.scancode = SDL_SCANCODE_F11;
    ASSERT_EQ(SDL_PushEvent(&f11), 1) << SDL_GetError();
    ASSERT_TRUE(loop->RunFrame());
    EXPECT_TRUE(service.Fullscreen()) << "the game sees what F11 did";
    EXPECT_EQ(window->Placement().size, glm::ivec2(540, 960)) << "the windowed size is kept";
    service.SetFullscreen(true);
    EXPECT_TRUE(window->Fullscreen()) << "asking for the state it is in changes nothing";
    service.SetFullscreen(false);
    EXPECT_FALSE(window->Fullscreen());
}

}  // namespace
}  // namespace cny::sdl
