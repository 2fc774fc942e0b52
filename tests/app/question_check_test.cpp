/*
 * These tests write small question files into a temporary folder, run CheckQuestionFile on them
 * and read back its exit code, error text, problem lines and JSON report. The fixture points the
 * process-wide application data path at a made-up game folder, so which pictures exist is decided
 * here, and puts the old path back afterwards. Check writes the text and hands the file over
 * together with Room, which lets the checker measure whether texts fit. The report keeps two lists
 * apart: "warnings" and "problems", the latter with question number and line.
 */
#include "app/question_check.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/quiz_text_room.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "support/temp_folder.h"
#include "support/tiny_png.h"

namespace cny::app {
namespace {

// Builds texts of a known length. The count is in repeats, not bytes: 400 times "恭" is 400
// characters but 1200 bytes of UTF-8, and the checker's messages are expected to say 400.
std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// A question file in a folder of its own, checked against a game whose only picture is
// "Images/lantern".
class CheckQuestions : public ::testing::Test {
protected:
    // The old path is read before anything can fail. GoogleTest runs TearDown even after a fatal
    // failure in SetUp, and TearDown would otherwise set an empty path for the tests that follow.
    void SetUp() override {
        savedDataPath_ = Resources::ApplicationDataPath();
        std::filesystem::create_directories(game_ / "Resources" / "Images");
        ASSERT_TRUE(WriteTextFileAtomic(game_ / "Resources" / "Images" / "lantern.png",
                                        testing::kOnePixelPng));
        // Set last, once the folder and its picture are in place.
        Resources::SetApplicationDataPath(game_.path());
    }
    // Runs before the fixture's members are destroyed, so the global path no longer names the
    // temporary folder when game_ goes away.
    void TearDown() override { Resources::SetApplicationDataPath(savedDataPath_); }

    // Every call within a test overwrites the same questions.xml, so only the latest text is on
    // disk. The write is checked with EXPECT because GoogleTest's ASSERT macros cannot be used in
    // a function that returns a value.
    QuestionCheck Check(const std::string& text) {
        const std::filesystem::path file = files_ / "questions.xml";
        EXPECT_TRUE(WriteTextFileAtomic(file, text));
        return CheckQuestionFile(file, Room());
    }

    // The quiz's room for texts, measured once for every test.
    static Brisvale::Types::ShownTextRoom* Room() {
        // A function-local static is initialised on the first call only and then lives until the
        // program ends; callers get a plain pointer and must not delete it. If opening failed,
        // every call records a failure and returns null, which the checker takes to mean that
        // nothing is measured.
        static const Result<std::unique_ptr<Brisvale::Types::ShownTextRoom>> room =
            OpenQuizTextRoom();
        EXPECT_TRUE(room) << room.error();
        return room ? room->get() : nullptr;
    }

    // GoogleTest builds a new fixture object for each test, so no test sees the files of another.
    testing::TempFolder game_;
    testing::TempFolder files_;
    std::filesystem::path savedDataPath_;
};

TEST_F(CheckQuestions, ReportsWhatTheGameLoadsWithItsWarningsWordForWord) {
    // The first record shows what the reader forgives: tags inside the question are dropped and
    // their text kept, spaces around 200 are ignored, the answer's attribute may be called "ok",
    // and TRUE counts in capitals.
    const QuestionCheck check = Check(
        "<quiz><record><Question>Who <b>sang</b> <i>恭喜恭喜</i>?</Question>"
        "<Bonus> 200 </Bonus><Time>15</Time><Image>lantern</Image><Followup>Yes.</Followup>"
        "<Answers><Answer ok='false'>A</Answer><Answer ok='TRUE'>B</Answer><Answer ok='False'>C"
        "</Answer><Answer ok='False'>D</Answer><Answer ok='False'>E</Answer></Answers></record>"
        "<record><Question>Q2</Question><Image>dragon</Image></record></quiz>");
    // The second question has no answers: it reads, but no player could answer it.
    EXPECT_EQ(check.exitCode, 1) << check.error;
    EXPECT_NE(check.error.find("has questions a player could not answer"), std::string::npos);
    const nlohmann::json report = nlohmann::json::parse(check.report);
    EXPECT_EQ(report["loads"], true);
    // Stops the test before the indexing below: on a const JSON array, operator[] does not check
    // the index, so reading a missing question would be undefined behaviour.
    ASSERT_EQ(report["questions"].size(), 2u);
    const nlohmann::json& first = report["questions"][0];
    EXPECT_EQ(first["question"], "Who sang 恭喜恭喜?");
    EXPECT_EQ(first["bonus"], 200);
    EXPECT_EQ(first["time"], 15);
    EXPECT_EQ(first["followup"], "Yes.");
    EXPECT_EQ(first["picture"], "lantern");
    EXPECT_EQ(first["pictureExists"], true);
    // All five answers are reported, although the game's own warning, checked at the end, says
    // they are more than it has places for.
    ASSERT_EQ(first["answers"].size(), 5u);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ(first["answers"][1], (nlohmann::json{{"answer", "B"}, {"correct", true}}));
    EXPECT_EQ(first["answers"][2], (nlohmann::json{{"answer", "C"}, {"correct", false}}));
    const nlohmann::json& second = report["questions"][1];
    EXPECT_EQ(second["picture"], "dragon");
    EXPECT_EQ(second["pictureExists"], false);
    EXPECT_EQ(second["answers"], nlohmann::json::array());
    // The braces make an array of one string, so this also proves that there is no second entry:
    // neither the missing picture "dragon" nor the missing answers show up in this list.
    EXPECT_EQ(report["warnings"],
              (nlohmann::json{"Some of the questions in the Xml file have more answers than the "
                              "maximum number of Answer Objects you have in the game. Increase "
                              "the number of Answer Objects to 5 to accommodate the extra "
                              "answers. Read more about it in the documentation file."}));
}

// Each broken question a player would meet, in a file of its own: the error or warning the
// author reads, by question number and line.
TEST_F(CheckQuestions, EveryBrokenQuestionIsNamedByNumberAndLine) {
    struct Case {
        const char* name;
        std::string record;  // the second record of the file, which starts on line 3
        const char* level;
        std::string text;  // the first problem
        // How many problems the record causes in all. It is 2 where one slip has a consequence:
        // <question> is reported as unknown, and then the question is empty as well.
        std::size_t problems = 1;
    };
    // A faultless first record. It has to stay free of problems, because the loop expects the
    // first one reported to belong to question 2.
    const std::string good =
        "<Question>Q</Question><Time>15</Time><Bonus>100</Bonus>"
        "<Answers><Answer correct='True'>Yes</Answer><Answer correct='False'>No</Answer>"
        "</Answers>";
    const std::string time = "<Time>15</Time>";
    // Blank covers more than ASCII spaces: U+200B and the wide space U+3000 count too, and " A"
    // equals "A" once trimmed. The two huge numbers are expected as 2147483600 because a float
    // holds 2147483647 as 2147483648, and the shortest digits that still name that float are
    // 21474836, filled up with zeros.
    const std::vector<Case> cases = {
        {"no right answer",
         "<Question>Q</Question>" + time +
             "<Answers><Answer correct='False'>A</Answer><Answer correct='False'>B</Answer>"
             "</Answers>",
         "error", "no answer is marked correct=\"True\""},
        {"no answers", "<Question>Q</Question>" + time + "<Answers></Answers>", "error",
         "it has no answers"},
        {"blank right answer",
         "<Question>Q</Question>" + time +
             "<Answers><Answer correct='True'> \u200b </Answer><Answer correct='False'>B</Answer>"
             "</Answers>",
         "error", "the right answer is blank, so no button can show it"},
        {"empty question",
         "<Question>\u3000 </Question>" + time +
             "<Answers><Answer correct='True'>A</Answer></Answers>",
         "error", "the question is empty"},
        // The question then reads as empty too.
        {"lower-case name",
         "<question>Q</question>" + time + "<Answers><Answer correct='True'>A</Answer></Answers>",
         "error", "<question> is no element the game reads: did you mean <Question>?", 2},
        // It still takes a place among the answers, a blank one.
        {"misspelt answer",
         "<Question>Q</Question>" + time +
             "<Answers><Answr correct='True'>A</Answr><Answer correct='True'>B</Answer></Answers>",
         "error", "<Answr> is no element the game reads: did you mean <Answer>?", 2},
        {"duplicate answers",
         "<Question>Q</Question>" + time +
             "<Answers><Answer correct='True'>A</Answer><Answer correct='False'> A</Answer>"
             "</Answers>",
         "warning", "answers 1 and 2 are the same (\"A\")"},
        {"time missing",
         "<Question>Q</Question><Answers><Answer correct='True'>A</Answer></Answers>", "warning",
         "it has no <Time>, so the time runs out at once"},
        {"time zero",
         "<Question>Q</Question><Time>0</Time><Answers><Answer correct='True'>A</Answer>"
         "</Answers>",
         "warning", "<Time> is 0 seconds, so the time runs out at once"},
        {"time negative",
         "<Question>Q</Question><Time>-5</Time><Answers><Answer correct='True'>A</Answer>"
         "</Answers>",
         "warning", "<Time> is -5 seconds, so the time runs out at once"},
        {"time absurd",
         "<Question>Q</Question><Time>2147483647</Time><Answers><Answer correct='True'>A"
         "</Answer></Answers>",
         "warning", "<Time> is 2147483600 seconds, more than 10 minutes"},
        {"bonus absurd",
         "<Question>Q</Question>" + time +
             "<Bonus>2147483647</Bonus><Answers><Answer correct='True'>A</Answer></Answers>",
         "warning", "<Bonus> is 2147483600, outside 0 to 100000"},
        {"question too long",
         "<Question>" + Repeated("恭", 400) + "</Question>" + time +
             "<Answers><Answer correct='True'>A</Answer></Answers>",
         "warning", "the question (400 characters) does not fit the screen: it is shown cut short"},
        {"answer too long",
         "<Question>Q</Question>" + time + "<Answers><Answer correct='True'>" + Repeated("恭", 80) +
             "</Answer></Answers>",
         "warning", "answer 1 (80 characters) does not fit its button: it is shown cut short"},
    };
    for (const Case& c : cases) {
        const QuestionCheck check = Check("<quiz><record>" + good + "</record>\n\n<record>" +
                                          c.record + "</record></quiz>");
        const nlohmann::json report = nlohmann::json::parse(check.report);
        ASSERT_EQ(report["loads"], true) << c.name;
        // Checked before problems[0] is read, and it prints the whole list, since a wrong count is
        // best understood by seeing the extra or missing problem.
        ASSERT_EQ(report["problems"].size(), c.problems)
            << c.name << ": " << report["problems"].dump();
        const nlohmann::json& problem = report["problems"][0];
        EXPECT_EQ(problem["question"], 2) << c.name;
        EXPECT_EQ(problem["line"], 3) << c.name;
        EXPECT_EQ(problem["level"], c.level) << c.name;
        EXPECT_EQ(problem["text"], c.text) << c.name;
        // Only errors make the check fail: a file with nothing but warnings still exits with 0.
        EXPECT_EQ(check.exitCode, std::string(c.level) == "error" ? 1 : 0) << c.name;
        ASSERT_EQ(check.problemLines.size(), c.problems) << c.name;
        EXPECT_EQ(check.problemLines[0],
                  "question 2 (line 3): " + std::string(c.level) + ": " + c.text)
            << c.name;
    }
}

// A text is too long when the game, at the phone's view and with its fonts, would draw it cut
// short: narrow letters take less room than wide ones, and a picture takes part of the panel.
TEST_F(CheckQuestions, TextsAreMeasuredWhereTheGameShowsThem) {
    struct Case {
        std::string question;
        std::string picture;
        std::string answer;
        // The complete list of expected problem texts, in order; empty means that everything fits.
        std::vector<std::string> warnings;
        // Placed last and with a default, so that rows without a follow-up can leave it out.
        std::string followup = "";
    };
    // The rows work in pairs around each limit. 300 wide characters fit as a question alone but
    // not above a picture, where 80 do; 400 narrow "i" fit, while the test above has 400 wide ones
    // cut short. On a button 24 wide characters or 60 narrow ones fit and 80 wide ones do not; as
    // a follow-up 100 fit and 200 do not. The picture is the fixture's lantern, so no row gets a
    // warning about a missing one.
    const std::vector<Case> cases = {
        {Repeated("恭", 300), "", "A", {}},
        {Repeated("i", 400), "", "A", {}},
        {Repeated("恭", 300),
         "lantern",
         "A",
         {"the question (300 characters) does not fit the screen above its picture: it is shown "
          "cut short"}},
        {Repeated("恭", 80), "lantern", "A", {}},
        {"Q", "", Repeated("i", 60), {}},
        {"Q", "", Repeated("恭", 24), {}},
        {"Q",
         "",
         Repeated("恭", 80),
         {"answer 1 (80 characters) does not fit its button: it is shown cut short"}},
        {"Q", "", "A", {}, Repeated("恭", 100)},
        {"Q",
         "",
         "A",
         {"the follow-up (200 characters) does not fit the screen: it is shown cut short"},
         Repeated("恭", 200)},
    };
    for (const Case& c : cases) {
        // Without a picture the element is left out altogether, not written empty.
        const std::string picture = c.picture.empty() ? "" : "<Image>" + c.picture + "</Image>";
        const QuestionCheck check = Check("<record><Question>" + c.question + "</Question>" +
                                          picture + "<Time>9</Time><Followup>" + c.followup +
                                          "</Followup><Answers><Answer correct='True'>" + c.answer +
                                          "</Answer></Answers></record>");
        const nlohmann::json report = nlohmann::json::parse(check.report);
        // Rows that expect no warning would pass just as well if nothing had been measured, so
        // this must hold for them to mean anything.
        EXPECT_EQ(report["textsMeasured"], true);
        std::vector<std::string> warnings;
        for (const nlohmann::json& problem : report["problems"]) {
            warnings.push_back(problem["text"]);
        }
        // The sizes printed on failure are bytes: a question of 300 "恭" shows as 900.
        EXPECT_EQ(warnings, c.warnings)
            << c.question.size() << " " << c.answer.size() << " " << c.followup.size();
    }
    // Without a room to measure in, the report says so and warns of no length.
    const std::filesystem::path file = files_ / "long.xml";
    // 900 wide characters are far more than the 400 that are cut short when measured, so an empty
    // problem list can only come from the missing room.
    ASSERT_TRUE(WriteTextFileAtomic(file, "<record><Question>" + Repeated("恭", 900) +
                                              "</Question><Time>9</Time><Answers><Answer c='True'>"
                                              "A</Answer></Answers></record>"));
    const nlohmann::json unmeasured =
        nlohmann::json::parse(CheckQuestionFile(file, nullptr).report);
    EXPECT_EQ(unmeasured["textsMeasured"], false);
    EXPECT_EQ(unmeasured["problems"], nlohmann::json::array());
}

TEST_F(CheckQuestions, APictureThatIsNoPictureIsLeftOutAndSaidSo) {
    // A 0-byte file, text named .png and a 30000 × 30000 PNG (109 KB that would take 4.4 GB).
    std::string huge(testing::kOnePixelPng);
    // In a PNG the width and height follow the 8-byte signature and the 4-byte length and 4-byte
    // type of the first chunk, so they start at byte 16, four bytes each, high byte first: 0x7530
    // is 30000. The explicit length 8 is needed because the text begins with a zero byte, where a
    // plain C string would end.
    huge.replace(16, 8, std::string("\x00\x00\x75\x30\x00\x00\x75\x30", 8));
    const std::vector<std::pair<std::string, std::string>> pictures = {
        {"empty", ""}, {"text", "png"}, {"huge", huge}};
    for (const auto& [name, bytes] : pictures) {
        ASSERT_TRUE(WriteTextFileAtomic(game_ / "Resources" / "Images" / (name + ".png"), bytes));
    }
    const QuestionCheck check = Check(
        "<quiz><record><Question>Q</Question><Time>9</Time>\n<Image>empty</Image>"
        "<Answers><Answer c='True'>A</Answer></Answers></record>\n"
        "<record><Question>Q</Question><Time>9</Time>\n<Image>text</Image>"
        "<Answers><Answer c='True'>A</Answer></Answers></record>\n"
        "<record><Question>Q</Question><Time>9</Time>\n<Image>huge</Image>"
        "<Answers><Answer c='True'>A</Answer></Answers></record></quiz>");
    EXPECT_EQ(check.exitCode, 0) << "a question without its picture can still be answered";
    const nlohmann::json report = nlohmann::json::parse(check.report);
    for (std::size_t i = 0; i < 3; ++i) {
        // The files are all on disk; false here means that there is no picture the game could use.
        EXPECT_EQ(report["questions"][i]["pictureExists"], false) << i;
    }
    // The whole vector is compared, so the order counts and no further line may appear. That is
    // why each record has a time and a right answer.
    EXPECT_EQ(check.problemLines,
              (std::vector<std::string>{
                  "question 1 (line 2): warning: its picture is left out: the file is empty",
                  "question 2 (line 4): warning: its picture is left out: it is neither a PNG "
                  "nor a JPEG",
                  "question 3 (line 6): warning: its picture is left out: it is 30000 × 30000 "
                  "pixels, more than 4096 × 4096"}));
}

TEST_F(CheckQuestions, AQuestionWithoutAPictureHasNone) {
    const QuestionCheck check = Check("<record><Question>Q</Question></record>");
    const nlohmann::json report = nlohmann::json::parse(check.report);
    // No picture is reported as JSON null, not as an empty string. The "warnings" list stays empty
    // even though the record has neither time nor answers, as those belong to "problems".
    EXPECT_EQ(report["questions"][0]["picture"], nullptr);
    EXPECT_EQ(report["questions"][0]["pictureExists"], false);
    EXPECT_EQ(report["warnings"], nlohmann::json::array());
}

TEST_F(CheckQuestions, AFileThatDoesNotLoadGivesItsFirstErrorAndExitCodeOne) {
    struct Case {
        std::string name;
        std::string text;
        std::string error;
    };
    // The expected errors are fragments looked up with find, so a message may go on after them, as
    // with the column number in the first. In the last case the bytes cannot be UTF-8, because
    // 0xAE is a continuation byte and cannot begin a character.
    const Case cases[] = {
        {"not well-formed", "<record>R&B</record>", "XML error at line 1, column"},
        {"a bonus that is no whole number", "<r><record><Bonus>1.5</Bonus></record></r>",
         "<Bonus> holds \"1.5\""},
        {"no records", "<error>login first</error>", "the question file holds no questions"},
        // Encodings the reader does not take say which and what to do.
        {"Big5 declared", "<?xml version=\"1.0\" encoding=\"Big5\"?><quiz><record></record></quiz>",
         "the file says it is in the encoding \"Big5\", which cannot be read: save the file as "
         "UTF-8 or UTF-16"},
        {"GB18030 declared",
         "<?xml version='1.0' encoding='GB18030'?><quiz><record></record></quiz>",
         "the file says it is in the encoding \"GB18030\", which cannot be read"},
        {"Big5 bytes undeclared",
         "<quiz><record><Question>\xae\xa5\xb3\xdf</Question></record></quiz>",
         "the file is not UTF-8 text (Big5 or GB18030, perhaps): save the file as UTF-8 or "
         "UTF-16"},
    };
    for (const Case& c : cases) {
        const QuestionCheck check = Check(c.text);
        EXPECT_EQ(check.exitCode, 1) << c.name;
        EXPECT_NE(check.error.find(c.error), std::string::npos) << c.name << ": " << check.error;
        const nlohmann::json report = nlohmann::json::parse(check.report);
        EXPECT_EQ(report["loads"], false) << c.name;
        // The same error has to reach both readers: whoever prints the error text and whoever
        // parses the report.
        EXPECT_NE(report["error"].get<std::string>().find(c.error), std::string::npos) << c.name;
        // The key is absent, not an empty list, so a file that failed to load cannot be taken for
        // one without questions.
        EXPECT_FALSE(report.contains("questions")) << c.name;
    }
}

TEST_F(CheckQuestions, AFileThatCannotBeOpenedDoesNotLoad) {
    // The file is never written. The error must name it, so that the author sees which path was
    // tried.
    const QuestionCheck check = CheckQuestionFile(files_ / "missing.xml", Room());
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.error.find("missing.xml"), std::string::npos) << check.error;
}

}  // namespace
}  // namespace cny::app
