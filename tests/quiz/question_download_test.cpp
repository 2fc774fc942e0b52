// The question file fetched from the web address: once per app run, its errors, and what a bad
// file does to the start sequence.
#include <string>
#include <vector>

#include "quiz_scene.h"

namespace {

using namespace quiz_testing;

constexpr const char* kAddress = "https://quiz.example/questions.xml";

// Bonuses rise by 100 with each record, so three records are worth 100, 200 and 300, and sorting
// by bonus leaves them in file order. The first answer is the right one.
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
    // The reply has to be in place before the scene runs, since the download starts with it. A
    // reply is the body, the error text (empty for success) and whether it is done; one that is
    // not done stays pending until Finish().
    void BuildWithAddress(const FakeHttpClient::Reply& reply, const QuizSceneParts& parts = {}) {
        http->reply = reply;
        settings.xmlWebAddress = kAddress;
        Build(parts);
    }
};

TEST_F(QuestionDownload, ADownloadedListIsPlayedAndKeptForTheRestOfTheRun) {
    // The authored question is there to be replaced: the list must hold 3 questions afterwards,
    // not 4.
    settings.questions = {MakeQuestion("authored", 100)};
    BuildWithAddress({QuestionFile(3), ""});

    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(http->urls, std::vector<std::string>{kAddress});
    EXPECT_EQ(controller->Questions().size(), 3u);
    EXPECT_EQ(Asked().question, "Web 0");
    EXPECT_EQ(Asked().followup, "why");
    EXPECT_EQ(BVLGameController::QuestionsFromWeb().size(), 3u);

    // Another quiz scene of the same run takes the kept list without asking the server.
    BuildWithAddress({"", "must not be fetched"});
    ASSERT_TRUE(RunUntilAsking());
    // Had a request been made, its error reply would have ended on the error card. The count of
    // one address and the hidden card both show that the kept list was used.
    EXPECT_EQ(http->urls.size(), 1u);
    EXPECT_EQ(controller->Questions().size(), 3u);
    EXPECT_FALSE(Shown(errorCanvas));

    // A new app run downloads again.
    BVLGameController::ResetAppRunForTesting();
    NewAppRun();
    BuildWithAddress({QuestionFile(1), ""});
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(http->urls, std::vector<std::string>{kAddress});
    EXPECT_EQ(controller->Questions().size(), 1u);
}

TEST_F(QuestionDownload, AFileWithoutRecordsStartsNoGameAndIsFetchedAgainNextTime) {
    settings.questions = {MakeQuestion("authored", 100)};
    // This file is valid XML and arrives without an error, but has no records. The game does not
    // fall back on the authored question: the list ends up empty and the error card is shown.
    BuildWithAddress({"<quiz/>", ""});

    runner->RunFrames(2);
    EXPECT_TRUE(Shown(errorCanvas));
    EXPECT_EQ(TextOf(errorCanvas, "Text"), "Error: 題目檔案無法讀取");
    // An empty list could also pass for a finished game, so the extra frames make sure that no
    // victory screen, question or ad follows.
    runner->RunFrames(60);
    EXPECT_FALSE(Shown(victoryCanvas));
    EXPECT_FALSE(controller->AskingQuestion());
    EXPECT_EQ(Interstitial().TimesShown(), 0);
    EXPECT_TRUE(controller->Questions().empty());
    EXPECT_TRUE(BVLGameController::QuestionsFromWeb().empty());

    // An empty result is not kept, so the next scene asks the server again and the count of
    // addresses rises to two.
    BuildWithAddress({QuestionFile(2), ""});
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(http->urls.size(), 2u);
    EXPECT_EQ(controller->Questions().size(), 2u);
}

TEST_F(QuestionDownload, TheRequestIsWaitedForOverFrames) {
    BuildWithAddress({QuestionFile(2), "", /*done=*/false});

    runner->RunFrames(60);
    EXPECT_FALSE(controller->AskingQuestion());
    EXPECT_TRUE(Shown(loadingCanvas));
    // Nothing but the reply was holding the game back, so the first question follows without
    // another call.
    http->Finish();

    EXPECT_TRUE(RunUntilAsking(5));
    EXPECT_FALSE(Shown(loadingCanvas));
}

TEST_F(QuestionDownload, TheLoadingIndicatorShowsOnlyWhileTheFileDownloads) {
    BuildWithAddress({QuestionFile(2), "", /*done=*/false});
    runner->Step();
    EXPECT_TRUE(Shown(loadingCanvas));
    http->Finish();
    runner->Step();
    EXPECT_FALSE(Shown(loadingCanvas));

    // The kept list needs no download and shows no indicator.
    BuildWithAddress({"", "must not be fetched"});
    // The list kept from the download above is used at once, so the indicator must be hidden from
    // the first frame.
    runner->Step();
    EXPECT_FALSE(Shown(loadingCanvas));
    EXPECT_TRUE(RunUntilAsking());
}

TEST_F(QuestionDownload, ErrorsEndOnTheErrorCardInThePlayersLanguageAndAskNothing) {
    struct Case {
        const char* error;
        const char* logged;  // besides the error itself
        const char* shown;
    };
    // The log text and the card text are chosen separately. A timeout is logged as a list that
    // can't be found but shown as a connection problem, while an oversized response has the same
    // log text and is shown as an unreadable file.
    const Case cases[] = {
        {"HTTP 404 error", "Question list can't be found (404)", "找不到題目檔案 (404)"},
        {"Host Not Found: 404.example", "Question list can't be found (404)",
         "找不到題目檔案 (404)"},
        {"Host Not Found: quiz.example", "Internet connection problem", "網絡連線問題"},
        {"Failed: Timeout was reached", "Question list can't be found", "網絡連線問題"},
        {"HTTP 500 error", "HTTP 500 error", "伺服器錯誤 (500)"},
        // Over the size limit (or a gzip bomb): the connection worked, the file is at fault.
        {"Failed: the response is larger than 16777216 bytes", "Question list can't be found",
         "題目檔案無法讀取"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps a message logged by an earlier one from satisfying the
        // checks.
        cny::LogCapture log;
        // An error page's body is never read as questions.
        BuildWithAddress({QuestionFile(2), c.error, /*done=*/false});
        // The request stays pending for a few frames first, so the error arrives while the loading
        // indicator is up and must take it down.
        runner->RunFrames(5);
        http->Finish();

        runner->Step();

        EXPECT_TRUE(Shown(errorCanvas)) << c.error;
        EXPECT_FALSE(Shown(loadingCanvas)) << c.error;
        EXPECT_EQ(TextOf(errorCanvas, "Text"), std::string("Error: ") + c.shown);
        EXPECT_TRUE(log.Contains(cny::LogLevel::Info, c.error)) << c.error;
        EXPECT_TRUE(log.Contains(cny::LogLevel::Info, c.logged)) << c.error;
        runner->RunFrames(30);
        EXPECT_FALSE(controller->AskingQuestion()) << c.error;
        EXPECT_FALSE(Shown(victoryCanvas)) << c.error;
        EXPECT_TRUE(BVLGameController::QuestionsFromWeb().empty()) << c.error;
    }
}

TEST_F(QuestionDownload, WithoutAnHttpClientTheDownloadFails) {
    // The client is removed before the scene is built, so the controller finds none when it starts
    // the download. The player sees the same text as for a lost connection.
    engine->services().Remove<cny::HttpClient>();
    settings.xmlWebAddress = kAddress;
    Build();

    runner->RunFrames(30);

    EXPECT_EQ(TextOf(errorCanvas, "Text"), "Error: 網絡連線問題");
    EXPECT_FALSE(controller->AskingQuestion());
}

TEST_F(QuestionDownload, AnUnreadableFileEndsOnTheErrorCardAndKeepsTheSharedList) {
    // Each body fails in its own way: the first lacks the closing quiz tag, the second is not XML
    // at all, and the third has a bare ampersand, which XML does not allow in text.
    const std::string unreadable[] = {
        "<quiz><record><Bonus>1.5</Bonus></record>",
        "Server busy, try again later",
        "<quiz><record><Question>R&B</Question></record></quiz>",
    };
    for (const std::string& body : unreadable) {
        cny::LogCapture log;
        // The error text is empty, so the transfer itself succeeds and the failure comes from
        // reading the body.
        BuildWithAddress({body, ""});

        runner->RunFrames(2);

        EXPECT_TRUE(Shown(errorCanvas)) << body;
        EXPECT_EQ(TextOf(errorCanvas, "Text"), "Error: 題目檔案無法讀取") << body;
        runner->RunFrames(30);
        EXPECT_FALSE(controller->AskingQuestion()) << body;
        EXPECT_FALSE(Shown(victoryCanvas)) << body;
        // An unreadable file is logged as an error, whereas the failed requests above are logged
        // as information.
        EXPECT_FALSE(log.Texts(cny::LogLevel::Error).empty()) << body;
        // The shared list must stay empty, or the next body would not be fetched at all.
        EXPECT_TRUE(BVLGameController::QuestionsFromWeb().empty()) << body;
    }
}

TEST_F(QuestionDownload, TheLimitIsClampedToTheListHeldBeforeTheDownload) {
    settings.questionLimit = 3;  // the authored list is empty
    BuildWithAddress({QuestionFile(4), ""});

    ASSERT_TRUE(RunUntilAsking());

    // The clamp runs while the list is still empty, so 3 becomes 0 before the four questions
    // arrive. All four are kept even so.
    EXPECT_EQ(controller->Settings().questionLimit, 0);
    EXPECT_EQ(controller->Questions().size(), 4u);
}

TEST_F(QuestionDownload, TooManyAnswersForTheButtonsAreReported) {
    cny::LogCapture log;
    // The question has three answers and the scene two buttons, so the warning has to name 3 as
    // the number needed.
    BuildWithAddress(
        {"<quiz><record><Question>Q</Question><Time>10</Time><Answers><Answer c='True'>0</Answer>"
         "<Answer c='False'>1</Answer><Answer c='False'>2</Answer></Answers></record></quiz>",
         ""},
        {.answerButtons = 2});

    runner->RunFrames(10);

    const auto warnings = log.Texts(cny::LogLevel::Warning);
    // This is an ASSERT because the next line reads the first warning.
    ASSERT_EQ(warnings.size(), 1u);
    // The space after the 3 is part of the search, so a larger number such as 30 would not match.
    EXPECT_NE(warnings[0].find("Increase the number of Answer Objects to 3 "), std::string::npos);
}

}  // namespace
