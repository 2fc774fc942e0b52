// CS_GameVertical downloading its question file from servers of our own on the loopback
// interface, through the game's real HTTP client: the loading indicator, back, and every failure
// ending on the error card at once.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/scene_registry.h"
#include "app/scenes/quiz_scenes.h"
#include "app/scenes/start_menu.h"
#include "common/language.h"
#include "platform/backend/curl/curl_http_client.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/stand_in/ad_placeholders.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "quiz/game_controller.h"
#include "support/loopback_server.h"
#include "support/scene_objects.h"
#include "support/temp_folder.h"

namespace cny::app {
namespace {

using Brisvale::BVLGameController;
using testing::HttpResponse;
using testing::LoopbackServer;

// Two answers are enough here, as the test that plays this file looks only at the question's text.
constexpr const char* kOneQuestion =
    "<quiz><record><Question>從伺服器來的題目</Question><Bonus>100</Bonus><Time>20</Time>"
    "<Answers><Answer c='True'>對</Answer><Answer c='False'>錯</Answer></Answers></record></quiz>";

// Sets up an engine without a scene, since each test first needs its server's address.
// StartDownloading then puts the HTTP client, the address and the scene in place and taps the
// start button.
class QuizDownloadScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The controller keeps state that outlives a scene, so it is cleared before and after each
        // test.
        BVLGameController::ResetAppRunForTesting();
        // Console logging is a switch for the whole process, so TearDown has to turn it on again.
        Log::SetConsoleEnabled(false);
        stand_in::InstallStandInAds(engine());
        engine().input().SetScreenSize({540, 960});
    }
    void TearDown() override {
        Log::SetConsoleEnabled(true);
        BVLGameController::ResetAppRunForTesting();
    }

    Engine& engine() { return runner.engine(); }
    bool Shown(std::string_view name) { return engine().Find(name) != nullptr; }
    // `child` may be a path such as "MenuButton/Text". A missing object or child gives "<not
    // shown>", which makes the caller's comparison fail with a readable value.
    std::string LabelOf(std::string_view object, std::string_view child) {
        GameObject* found = engine().Find(object);
        const GameObject* label = found != nullptr ? found->FindChild(child) : nullptr;
        return label != nullptr ? label->GetComponent<widgets::Label>()->text() : "<not shown>";
    }

    // CS_GameVertical with the address and a client limited to `totalMilliseconds`, past its
    // start screen, in `language`.
    void StartDownloading(const std::string& url, long totalMilliseconds = 5'000,
                          Language language = Language::TraditionalChinese) {
        UseLanguage(engine(), language);
        // The client and the address are provided before the scene is built, so they are there
        // from its first frame.
        engine().services().Provide<HttpClient>(std::make_unique<CurlHttpClient>(
            HttpOptions{.totalTimeoutMilliseconds = totalMilliseconds}));
        engine().services().Provide<QuestionFileAddress>(
            std::make_unique<QuestionFileAddress>(QuestionFileAddress{url}));
        engine().RegisterScene(kStartMenuScene, BuildStartMenu);
        runner.BuildScene(kQuizVerticalScene, BuildQuizVertical);
        runner.RunFrames(2);
        Tap("StartButton");
    }
    void Tap(std::string_view name) { testing::TapShown(runner, name); }

    // Steps frames while real time passes for the transfer, until the loading indicator has gone
    // (or a few seconds passed); false when it never went.
    bool RunWhileLoading() {
        // 2'000 rounds with a pause of 5 ms wait at least 10 seconds, longer than the default
        // transfer limit of 5 seconds. The pause is needed because the transfer runs in real time,
        // while frames alone would be over in moments.
        for (int frame = 0; frame < 2'000; ++frame) {
            if (!Shown("XmlLoading")) {
                return true;
            }
            runner.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // A download that fails in some way, and what the error card then says.
    struct FailureCase {
        const char* name;
        std::string response;
        // False makes a server that takes the connection and sends nothing; `response` is then
        // left empty.
        bool answers;
        const char* shown;
    };
    // The texts that are the same for every failure in one language, kept apart from the reason,
    // which differs by case.
    struct CardTexts {
        Language language;
        const char* loading;
        const char* menu;
    };
    // Each failure shows the loading line, then, the frame the download ends, the card with its
    // reason and a way to the menu; no game starts.
    template <std::size_t N>
    void ExpectEachOnTheErrorCard(const FailureCase (&cases)[N], const CardTexts& texts) {
        for (const FailureCase& c : cases) {
            SCOPED_TRACE(c.name);
            // Lives for one round of the loop, so the server is up for the whole download and each
            // case gets its own.
            LoopbackServer server(c.response, c.answers);
            // The limit of 300 ms is what ends the case whose server stays silent; the default
            // would hold the test up for 5 seconds.
            StartDownloading(server.Url(), 300, texts.language);
            // Without this check the test could pass by accident: RunWhileLoading returns true at
            // once when the indicator was not there to begin with.
            EXPECT_TRUE(Shown("XmlLoading"));
            EXPECT_EQ(LabelOf("XmlLoading", "Text"), texts.loading);

            ASSERT_TRUE(RunWhileLoading());

            EXPECT_TRUE(Shown("XmlLoadError"));
            EXPECT_EQ(LabelOf("XmlLoadError", "Text"), c.shown);
            const GameObject* menu = engine().Find("XmlLoadError")->FindChild("MenuButton");
            EXPECT_TRUE(menu != nullptr && menu->ActiveInHierarchy());
            EXPECT_EQ(LabelOf("XmlLoadError", "MenuButton/Text"), texts.menu);
            EXPECT_EQ(testing::SpillingLabels(engine()), std::vector<std::string>{});
            // Gives a game that wrongly started time to show an answer button or a victory screen.
            runner.RunSeconds(2);
            EXPECT_FALSE(Shown("VictoryCanvas"));
            EXPECT_FALSE(Shown("Answer1"));
            // SetUp runs once per test, not once per case, so the controller's lasting state is
            // cleared here before the next scene is built.
            BVLGameController::ResetAppRunForTesting();
        }
    }

    // Declared before the runner, which is given its path: members are built in this order and
    // destroyed in reverse, so the folder outlasts the engine.
    testing::TempFolder data;
    HeadlessRunner runner{HeadlessOptions{data.path()}};
};

TEST_F(QuizDownloadScene, EveryFailureEndsOnTheErrorCardTheFrameTheDownloadEnds) {
    // A reply with an error status names the status. A body that is no XML and well-formed XML
    // without records share one message, and a transfer that runs out of time reads as a
    // connection problem.
    const FailureCase cases[] = {
        {"server error", HttpResponse("500 Internal Server Error", "oops"), true,
         "未能載入題目：伺服器錯誤 (500)"},
        {"body that is not XML", HttpResponse("200 OK", "Server busy, try later"), true,
         "未能載入題目：題目檔案無法讀取"},
        {"well-formed without records", HttpResponse("200 OK", "<error/>"), true,
         "未能載入題目：題目檔案無法讀取"},
        {"accepts and never answers", "", false, "未能載入題目：網絡連線問題"},
    };
    ExpectEachOnTheErrorCard(cases, {Language::TraditionalChinese, "下載題目中…", "主選單"});
}

TEST_F(QuizDownloadScene, InEnglishTheCardSaysWhyInEnglish) {
    // The 404 has a wording of its own, while the 503 falls under the general server error; both
    // show their number.
    const FailureCase cases[] = {
        {"missing file", HttpResponse("404 Not Found", "gone"), true,
         "Could not load questions: Question list can't be found (404)"},
        {"server error", HttpResponse("503 Service Unavailable", "busy"), true,
         "Could not load questions: Server error (503)"},
        {"accepts and never answers", "", false,
         "Could not load questions: Internet connection problem"},
    };
    ExpectEachOnTheErrorCard(cases, {Language::English, "Downloading questions…", "Main menu"});
}

TEST_F(QuizDownloadScene, AGoodFileIsPlayed) {
    LoopbackServer server(HttpResponse("200 OK", kOneQuestion));
    StartDownloading(server.Url());

    ASSERT_TRUE(RunWhileLoading());

    EXPECT_FALSE(Shown("XmlLoadError"));
    // The question appears some frames after the indicator has gone, so it is waited for, up to
    // 300 frames.
    ASSERT_TRUE(runner.RunUntil(
        [this] { return LabelOf("QuestionPanel", "Text") == "從伺服器來的題目"; }, 300));
}

TEST_F(QuizDownloadScene, BackDuringTheDownloadLeavesForTheStartMenu) {
    LoopbackServer server("", /*answer=*/false);
    // A limit of 60 seconds keeps a timeout from ending the download during the test, which leaves
    // the back key as the cause of the scene change.
    StartDownloading(server.Url(), 60'000);
    runner.RunFrames(10);
    ASSERT_TRUE(Shown("XmlLoading"));

    // The key is held for one frame and let go after it, so the engine sees both the press and the
    // release.
    engine().input().PressKey(Key::Escape);
    runner.Step();
    engine().input().ReleaseKey(Key::Escape);

    ASSERT_TRUE(runner.RunUntil(
        [this] { return engine().CurrentSceneName() == std::string(kStartMenuScene); }, 300));
    EXPECT_FALSE(Shown("XmlLoading"));
}

}  // namespace
}  // namespace cny::app
