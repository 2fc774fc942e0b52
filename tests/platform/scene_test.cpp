/*
 * Checks messages between components, scene changes and requests to the application, all on the
 * engine of a headless runner. Components note the calls they receive, and the tests compare those
 * notes, the objects that can be found and the captured log with what was asked for. A scene
 * requested through the engine opens only when a frame ends, so a Step has to come between the
 * request and the checks, while the runner's own LoadScene has opened it by the time it returns.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/headless_runner.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

using cny::GameObject;

struct Controller : cny::Component {
    std::vector<std::string> received;
    Controller() {
        // Messages find a method by this text, so a method that is not exposed can't be reached by
        // SendMessage, whatever it is called in C++.
        Expose("StartGame", &Controller::StartGame);
        Expose("SetQuestions", &Controller::SetQuestions);
    }
    void StartGame() { received.push_back("StartGame"); }
    void SetQuestions(std::vector<std::string> questions) {
        received.push_back("SetQuestions:" + std::to_string(questions.size()));
    }
};

struct Timer : cny::Component {
    std::vector<std::string> received;
    Timer() { Expose("StartGame", &Timer::StartGame); }
    void StartGame() { received.push_back("StartGame"); }
};

// Exposes nothing, so it shows that a component without the operation is passed over and not
// counted.
struct Bystander : cny::Component {};

TEST(Messages, ReachEveryComponentWithTheOperationAndNothingElse) {
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    GameObject& target = engine.CreateObject("Controller");
    auto& controller = target.AddComponent<Controller>();
    auto& timer = target.AddComponent<Timer>();
    target.AddComponent<Bystander>();
    GameObject& elsewhere = engine.CreateObject("Elsewhere");
    auto& otherTimer = elsewhere.AddComponent<Timer>();

    // The result is the number of components that ran the operation: both for StartGame, the
    // controller alone for SetQuestions, and none for an unknown name.
    EXPECT_EQ(target.SendMessage("StartGame"), 2);
    EXPECT_EQ(target.SendMessage("SetQuestions", std::vector<std::string>{"a", "b"}), 1);
    EXPECT_EQ(target.SendMessage("Unknown"), 0);

    EXPECT_EQ(controller.received, (std::vector<std::string>{"StartGame", "SetQuestions:2"}));
    EXPECT_EQ(timer.received, std::vector<std::string>{"StartGame"});
    EXPECT_TRUE(otherTimer.received.empty());
}

TEST(Messages, AnArgumentOfTheWrongTypeIsReportedNotCalled) {
    cny::HeadlessRunner runner;
    GameObject& target = runner.engine().CreateObject("Controller");
    auto& controller = target.AddComponent<Controller>();
    cny::LogCapture log;
    // The name matches but an int is no list of strings, so the call is dropped with a warning.
    target.SendMessage("SetQuestions", 42);
    EXPECT_TRUE(controller.received.empty());
    EXPECT_EQ(log.Texts(cny::LogLevel::Warning).size(), 1u);
}

TEST(Scenes, LoadingReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    engine.RegisterScene("Menu", [](cny::Engine& e) {
        GameObject& music = e.CreateObject("Music");
        music.SetTag("Music");
        e.DontDestroyOnLoad(music);
        e.CreateObject("MenuCanvas");
    });
    engine.RegisterScene("Game", [](cny::Engine& e) { e.CreateObject("Board"); });
    ASSERT_TRUE(runner.LoadScene("Menu"));
    EXPECT_EQ(engine.CurrentSceneName(), "Menu");

    // Only notes the wish. The menu stays in place until Step finishes the frame, so code running
    // in that frame can still use its objects.
    engine.LoadScene("Game");
    EXPECT_NE(engine.Find("MenuCanvas"), nullptr) << "not before the frame ends";
    runner.Step();
    EXPECT_EQ(engine.CurrentSceneName(), "Game");
    EXPECT_EQ(engine.Find("MenuCanvas"), nullptr);
    EXPECT_NE(engine.Find("Board"), nullptr);
    EXPECT_NE(engine.FindWithTag("Music"), nullptr);

    cny::LogCapture log;
    // An unknown name gives an error and leaves the current scene open.
    engine.LoadScene("Nowhere");
    runner.Step();
    EXPECT_EQ(engine.CurrentSceneName(), "Game");
    EXPECT_EQ(log.Texts(cny::LogLevel::Error).size(), 1u);
}

TEST(Scenes, EachSceneThatOpensSaysSoInTheLogOnce) {
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    engine.RegisterScene("Menu", [](cny::Engine& e) { e.CreateObject("MenuCanvas"); });
    engine.RegisterScene("Game", [](cny::Engine& e) { e.CreateObject("Board"); });
    cny::LogCapture log;
    ASSERT_TRUE(runner.LoadScene("Menu"));
    engine.LoadScene("Game");
    runner.Step();
    engine.LoadScene("Nowhere");
    runner.Step();
    // Three scenes were asked for but only two opened, so the failed request adds no line here.
    EXPECT_EQ(log.Texts(cny::LogLevel::Info),
              (std::vector<std::string>{"Scene Menu opens", "Scene Game opens"}));
}

TEST(AppRequests, QuitAndOpenWebAddressAreRecorded) {
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    EXPECT_FALSE(engine.QuitRequested());
    engine.OpenURL("https://example.org/more-games");
    // Raises a flag that can be read afterwards and does not end the process, so the test can go
    // on.
    engine.Quit();
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_EQ(engine.OpenedUrls(), std::vector<std::string>{"https://example.org/more-games"});
}

}  // namespace
