// The question file fetched from the web address: once per app run, its errors, and what a bad
// file does to the start sequence.
#include <string>
#include <vector>

#include "quiz_scene.h"

namespace {

using namespace quiz_testing;

constexpr const char* kAddress = "https://quiz.example/questions.xml";

std::string QuestionFile(int records) {
    std::string text = "<quiz>";
    for (int i = 0; i < records; ++i) {
        text += "<record><Question>Web " + std::to_string(i) + "</Question><Bonus>" +
                std::to_string(100 * (i + 1)) +
                "</Bonus><Time>10</Time><Followup>why</Followup><Answers>"
                "<Answer c=\"True\">yes</Answer><Answer c=\"False\">no</Answer></Answers>"
                "</record>";
    }
    return text + "</quiz>";
}

struct QuestionDownload : QuizScene {
    void BuildWithAddress(const FakeHttpClient::Reply& reply) {
        Build();
        http->reply = reply;
        controller->xmlWebAddress = kAddress;
    }
};

TEST_F(QuestionDownload, ADownloadedListIsPlayedAndKeptForTheRestOfTheRun) {
    BuildWithAddress({QuestionFile(3), ""});
    controller->questions = {MakeQuestion("authored", 100)};

    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(http->urls, std::vector<std::string>{kAddress});
    EXPECT_EQ(controller->questions.size(), 3u);
    EXPECT_EQ(Asked().question, "Web 0");
    EXPECT_EQ(Asked().followup, "why");
    EXPECT_EQ(BVLGameController::questionsFromWeb.size(), 3u);

    // Another quiz scene of the same run takes the kept list without asking the server.
    BuildWithAddress({"", "must not be fetched"});
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(http->urls.size(), 1u);
    EXPECT_EQ(controller->questions.size(), 3u);
    EXPECT_FALSE(Shown(errorCanvas));

    // A new app run downloads again.
    BVLGameController::ResetAppRunForTesting();
    NewAppRun();
    BuildWithAddress({QuestionFile(1), ""});
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(http->urls, std::vector<std::string>{kAddress});
    EXPECT_EQ(controller->questions.size(), 1u);
}

TEST_F(QuestionDownload, AFileWithoutRecordsEndsTheGameAndIsFetchedAgainNextTime) {
    BuildWithAddress({"<quiz/>", ""});
    controller->questions = {MakeQuestion("authored", 100)};

    ASSERT_TRUE(
        runner->RunUntil([this] { return controller->isGameOver && Shown(victoryCanvas); }, 120));
    EXPECT_TRUE(controller->questions.empty());
    EXPECT_TRUE(BVLGameController::questionsFromWeb.empty());

    BuildWithAddress({QuestionFile(2), ""});
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(http->urls.size(), 2u);
    EXPECT_EQ(controller->questions.size(), 2u);
}

TEST_F(QuestionDownload, TheRequestIsWaitedForOverFrames) {
    BuildWithAddress({QuestionFile(2), "", /*done=*/false});

    runner->RunFrames(60);
    EXPECT_FALSE(controller->askingQuestion);
    http->Finish();

    EXPECT_TRUE(RunUntilAsking(5));
}

TEST_F(QuestionDownload, ErrorsAreShownOnTheErrorScreenAndAskNothing) {
    struct Case {
        const char* error;
        const char* shown;
    };
    const Case cases[] = {
        {"HTTP 404 error", "Question list can't be found (404)"},
        {"Host Not Found: 404.example", "Question list can't be found (404)"},
        {"Host Not Found: quiz.example", "Internet connection problem"},
        {"Failed: Timeout was reached", "Question list can't be found"},
        {"HTTP 500 error", "HTTP 500 error"},
    };
    for (const Case& c : cases) {
        cny::LogCapture log;
        // An error page's body is never read as questions.
        BuildWithAddress({QuestionFile(2), c.error});

        runner->RunFrames(30);

        EXPECT_TRUE(Shown(errorCanvas)) << c.error;
        EXPECT_EQ(TextOf(errorCanvas, "Text"), std::string("Error: ") + c.shown);
        EXPECT_TRUE(log.Contains(cny::LogLevel::Info, c.error)) << c.error;
        EXPECT_FALSE(controller->askingQuestion) << c.error;
        EXPECT_FALSE(Shown(victoryCanvas)) << c.error;
        EXPECT_TRUE(BVLGameController::questionsFromWeb.empty()) << c.error;
    }
}

TEST_F(QuestionDownload, WithoutAnHttpClientTheDownloadFails) {
    engine->services().Remove<cny::HttpClient>();
    Build();
    controller->xmlWebAddress = kAddress;

    runner->RunFrames(30);

    EXPECT_EQ(TextOf(errorCanvas, "Text"), "Error: Question list can't be found");
    EXPECT_FALSE(controller->askingQuestion);
}

TEST_F(QuestionDownload, AnUnreadableFileEndsTheStartAndKeepsTheSharedList) {
    cny::LogCapture log;
    BuildWithAddress({"<quiz><record><Bonus>1.5</Bonus></record>", ""});

    runner->RunFrames(30);

    EXPECT_FALSE(controller->askingQuestion);
    EXPECT_FALSE(Shown(victoryCanvas));
    EXPECT_FALSE(log.Texts(cny::LogLevel::Error).empty());
    EXPECT_TRUE(BVLGameController::questionsFromWeb.empty());
}

TEST_F(QuestionDownload, TheLimitIsClampedToTheListHeldBeforeTheDownload) {
    BuildWithAddress({QuestionFile(4), ""});
    controller->questionLimit = 3;  // the authored list is empty

    ASSERT_TRUE(RunUntilAsking());

    EXPECT_EQ(controller->questionLimit, 0);
    EXPECT_EQ(controller->questions.size(), 4u);
}

TEST_F(QuestionDownload, TooManyAnswersForTheButtonsAreReported) {
    cny::LogCapture log;
    BuildWithAddress(
        {"<quiz><record><Answers><Answer c='True'>0</Answer><Answer c='False'>1"
         "</Answer><Answer c='False'>2</Answer></Answers></record></quiz>",
         ""});
    controller->answerObjects.resize(2);

    runner->RunFrames(10);

    const auto warnings = log.Texts(cny::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Increase the number of Answer Objects to 3 "), std::string::npos);
}

}  // namespace
