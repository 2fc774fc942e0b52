/*
 * Checks how quiz XML becomes questions, answers and kept record nodes, and what is reported when
 * the text cannot be read. The fixture points the resource path at a temporary folder with one
 * picture, and its Read and ReadOne store each outcome in shared members that the tests then
 * inspect. Warnings gather in a log capture over a whole test, so tests that read several texts
 * clear it or count across the reads. The category tests run the same texts through a component
 * and compare the outcome with a direct read. The last two tests work on plain answer lists and
 * default values without any XML.
 */
#include "quiz/quiz_types.h"

#include <gtest/gtest.h>

#include <set>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_runner.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "support/temp_folder.h"
#include "support/tiny_png.h"

namespace {

using Brisvale::Types::Answer;
using Brisvale::Types::Category;
using Brisvale::Types::Question;
using Brisvale::Types::QuestionFileOptions;

// The {0} is filled in by cny::Log::Format before the comparison, and the result must match the
// logged warning in full.
const std::string kExtraAnswersWarning =
    "Some of the questions in the Xml file have more answers than the maximum number of Answer "
    "Objects you have in the game. Increase the number of Answer Objects to {0} to accommodate the "
    "extra answers. Read more about it in the documentation file.";
// Just the start is compared, because the end of the warning changes with the question it was
// raised for.
const std::string kVideoWarningStart =
    "You have imported a question that contains a video while using a mobile platform.";

// A missing fixture is recorded with EXPECT, since ASSERT cannot be used in a function that
// returns a value. The caller then goes on with an empty string, which the reader rejects as
// malformed XML.
std::string FixtureText(const std::string& name) {
    const auto text =
        cny::ReadTextFile(std::filesystem::path(CNY_TEST_FIXTURES_DIR) / "quiz" / name);
    EXPECT_TRUE(text.has_value()) << name;
    return text.value_or("");
}

// The children are pasted in as they are, so callers must pass well-formed XML and escape special
// characters themselves.
std::string Record(const std::string& children) {
    return "<quiz><record>" + children + "</record></quiz>";
}

// `count` answers named by their position; the one at `right` (if any) is the correct one.
std::string AnswerElements(int count, int right = -1) {
    // The default of -1 matches no position, so every answer is then wrong. AnswerElements(2, 1)
    // gives answer "0" marked False and answer "1" marked True. Nothing is put between the
    // elements, because stray text there would count as an answer of its own.
    std::string answers = "<Answers>";
    for (int i = 0; i < count; ++i) {
        answers += std::string("<Answer c=\"") + (i == right ? "True" : "False") + "\">" +
                   std::to_string(i) + "</Answer>";
    }
    return answers + "</Answers>";
}

// A recognisable question to place in the list before a read, so a test can tell whether the read
// replaced it.
Question Authored() {
    Question question;
    question.question = "authored";
    return question;
}

// The reader as the game controller uses it, plus the packaged picture "Images/lantern" and a
// record of the log.
class QuestionFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the assertion below: GoogleTest still runs TearDown after a fatal failure
        // in SetUp, and it must then have the real path to put back.
        savedDataPath_ = cny::Resources::ApplicationDataPath();
        std::filesystem::create_directories(resources_ / "Resources" / "Images");
        // On disk the picture has the extension .png and lies below Resources, while questions
        // refer to it as "Images/lantern".
        ASSERT_TRUE(cny::WriteTextFileAtomic(resources_ / "Resources" / "Images" / "lantern.png",
                                             cny::testing::kOnePixelPng));
        cny::Resources::SetApplicationDataPath(resources_.path());
        cny::Log::SetConsoleEnabled(false);
    }
    // The console switch and the data path are set through static functions and would carry over
    // to later tests in the same process. The path is put back while the temporary folder still
    // exists, since members are destroyed after TearDown.
    void TearDown() override {
        cny::Log::SetConsoleEnabled(true);
        cny::Resources::SetApplicationDataPath(savedDataPath_);
    }

    // True when `text` reads: `questions` and `records` then hold what was read. Otherwise they
    // stay as they were and `failure` says why.
    bool Read(const std::string& text, QuestionFileOptions options = {.answerButtonCount = 4}) {
        cny::Result<Brisvale::Types::QuestionFile> file =
            Brisvale::Types::ReadQuestionFile(text, options);
        // Set before the check, so it reflects the latest read whether or not that read succeeded.
        failure = file.error();
        if (!file) {
            return false;
        }
        questions = std::move(file->questions);
        records = std::move(file->xmlRecords);
        return true;
    }
    // For text that makes exactly one question. The size check does not stop the function, so the
    // empty case needs its own branch: calling front() on an empty vector is undefined.
    Question ReadOne(const std::string& children) {
        Read(Record(children));
        EXPECT_EQ(questions.size(), 1u);
        return questions.empty() ? Question{} : questions.front();
    }
    std::vector<std::string> Warnings() const { return log.Texts(cny::LogLevel::Warning); }

    std::vector<Question> questions;
    std::vector<cny::XmlNode> records;
    std::string failure;
    cny::LogCapture log;

private:
    cny::testing::TempFolder resources_;
    std::filesystem::path savedDataPath_;
};

// The size assertion leaves this function before the loop could index past the shorter list. It
// does not end the calling test, which carries on with its remaining checks.
void ExpectAnswers(const std::vector<Answer>& actual, const std::vector<Answer>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].answer, expected[i].answer) << "answer " << i;
        EXPECT_EQ(actual[i].isCorrect, expected[i].isCorrect) << "answer " << i;
    }
}

TEST_F(QuestionFile, ReadsEveryRecordAtAnyDepthInDocumentOrder) {
    ASSERT_TRUE(Read(FixtureText("questions.xml"))) << failure;
    // These sizes are asserted rather than expected because the code below indexes both lists.
    ASSERT_EQ(questions.size(), 3u);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_TRUE(Warnings().empty());

    const Question& first = questions[0];
    // The blanks at both ends belong to the question text and are not trimmed, unlike those around
    // numbers and True or False.
    EXPECT_EQ(first.question, " Which animal follows the rabbit? ");
    EXPECT_EQ(first.image, "Images/lantern");
    EXPECT_EQ(first.bonus, 100.0f);
    EXPECT_EQ(first.time, 15.0f);
    EXPECT_EQ(first.followup, "The dragon is fifth of the twelve.");
    ExpectAnswers(first.answers,
                  {{"Dragon", true}, {"Ox", false}, {"Tiger", false}, {"Snake", false}});

    const Question& nested = questions[1];
    EXPECT_EQ(nested.question, "哪首歌以「每條大街小巷」開頭？");
    EXPECT_EQ(nested.image, std::nullopt);  // no such packaged picture
    EXPECT_EQ(nested.bonus, 250.0f);
    EXPECT_EQ(nested.time, 20.0f);
    EXPECT_EQ(nested.followup, "Sung at every reunion dinner.");
    ExpectAnswers(nested.answers, {{"恭喜恭喜", true}, {"新年好", false}});

    const Question& empty = questions[2];
    EXPECT_EQ(empty.question, "");
    EXPECT_EQ(empty.image, std::nullopt);
    EXPECT_TRUE(empty.answers.empty());
    EXPECT_EQ(empty.followup, "");
    EXPECT_EQ(empty.bonus, 0.0f);
    EXPECT_EQ(empty.time, 0.0f);

    // The kept records are the elements the questions came from.
    EXPECT_EQ(records[1].Name(), "record");
    EXPECT_NE(records[1].TextContent().find("新年好"), std::string::npos);
}

TEST_F(QuestionFile, ADocumentWithoutRecordsEmptiesTheListAndNamesMatchCaseAndAll) {
    // Two questions are put in first to show that a well-formed document without records is a
    // success that clears the list, not a failure that keeps it.
    questions.assign(2, Authored());
    Read("<quiz><Record><Question>a</Question></Record><RECORD/><item/></quiz>");
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(records.empty());

    // The lower-case elements are passed over, so the question stays empty and the bonus 0. Inside
    // the real Answers list, however, the lower-case answer still uses up a position: it becomes
    // an empty wrong answer ahead of "kept".
    const Question wrongCase = ReadOne(
        "<question>q</question><bonus>5</bonus><answers><Answer c='True'>x</Answer></answers>"
        "<Answers><answer c='True'>lower</answer><Answer c='True'>kept</Answer></Answers>");
    EXPECT_EQ(wrongCase.question, "");
    EXPECT_EQ(wrongCase.bonus, 0.0f);
    ExpectAnswers(wrongCase.answers, {{"", false}, {"kept", true}});
}

TEST_F(QuestionFile, EveryChildNodeOfAnswersTakesAPosition) {
    // The line breaks and indentation between the elements take no position, but the comment does.
    // The children that count are one, two, the comment and three, which puts "three" fourth with
    // an empty wrong answer before it.
    const Question question = ReadOne(
        "<Answers>\n  <Answer a='True'>one</Answer>\n  <Answer a='False'>two</Answer>\n"
        "  <!-- between -->\n  <Answer a='True'>three</Answer>\n</Answers>");
    ExpectAnswers(question.answers, {{"one", true}, {"two", false}, {"", false}, {"three", true}});

    // Text that is more than blanks counts, and so does an element of another name. Neither
    // contributes its text or its True, so two empty wrong answers come before "last".
    const Question mixed = ReadOne(
        "<Answers>loose text<Other a='True'>x</Other><Answer a='True'>last</Answer></Answers>");
    ExpectAnswers(mixed.answers, {{"", false}, {"", false}, {"last", true}});
}

TEST_F(QuestionFile, AnswerTextIsTheFullTextAndOnlyTheFirstAttributeCounts) {
    // The name of the first attribute plays no part: any-name='true' makes the answer right, and
    // the later isCorrect='False' is not consulted. The text of nested elements is joined in, and
    // entities such as &lt; arrive decoded.
    const Question question = ReadOne(
        "<Answers><Answer any-name='true' isCorrect='False'> Red <b>envelope</b> </Answer>"
        "<Answer x='FALSE' y='True'>&lt;none&gt;</Answer></Answers>");
    // The blank after </b> is the answer's own text, kept like the one before <b>.
    ExpectAnswers(question.answers, {{" Red envelope ", true}, {"<none>", false}});
}

TEST_F(QuestionFile, LaterElementsWinAndASecondAnswersListReplacesTheFirst) {
    // Each repeated element overwrites the earlier value, even when the new one gives nothing: the
    // unknown picture "missing" clears the lantern instead of leaving it. The second list holds
    // just "c", so answers are not appended to "a" and "b".
    const Question question = ReadOne(
        "<Question>first</Question><Image>lantern</Image><Bonus>10</Bonus>"
        "<Answers><Answer c='True'>a</Answer><Answer c='True'>b</Answer></Answers>"
        "<Question>second</Question><Image>missing</Image><Bonus>20</Bonus>"
        "<Answers><Answer c='False'>c</Answer></Answers>");
    EXPECT_EQ(question.question, "second");
    EXPECT_EQ(question.image, std::nullopt);
    EXPECT_EQ(question.bonus, 20.0f);
    ExpectAnswers(question.answers, {{"c", false}});
}

TEST_F(QuestionFile, PicturesComeOnlyFromInsideThePackagedImages) {
    // An unusable name gives no picture but does not fail the load. "../Images/lantern" gives none
    // although, followed from the Images folder, it leads back to the existing picture, and
    // "lantern.png" fails because names are given without the extension.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"lantern", "Images/lantern"}, {"", std::nullopt},
        {"lantern.png", std::nullopt}, {"../Images/lantern", std::nullopt},
        {"/etc/passwd", std::nullopt},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(ReadOne("<Image>" + name + "</Image>").image, expected) << name;
    }
}

TEST_F(QuestionFile, BonusAndTimeAreWholeNumbersWithOptionalSignAndSpaces) {
    // The last two values are the limits of a signed 32-bit integer. The fields are floats, so
    // 2147483647 is held as the nearest float, 2147483648, and the expected literal rounds the
    // same way. Leading zeros do not switch to octal: "0042" is 42.
    const std::vector<std::pair<std::string, float>> valid = {
        {"100", 100.0f},
        {" 100 ", 100.0f},
        {"\t42\n", 42.0f},
        {"+7", 7.0f},
        {"-3", -3.0f},
        {"0042", 42.0f},
        {"0", 0.0f},
        {"2147483647", 2147483647.0f},
        {"-2147483648", -2147483648.0f},
    };
    for (const auto& [text, expected] : valid) {
        const Question question = ReadOne("<Bonus>" + text + "</Bonus><Time>" + text + "</Time>");
        EXPECT_EQ(question.bonus, expected) << text;
        EXPECT_EQ(question.time, expected) << text;
    }
}

TEST_F(QuestionFile, BonusOrTimeThatIsNotAWholeNumberFailsTheLoad) {
    // "2147483648" and "-2147483649" each lie one step outside the accepted range. A sign needs a
    // digit directly after it, which rules out "+" and "- 1", and blanks are accepted around a
    // number but not within it, as in "1 2".
    const std::vector<std::string> invalid = {
        "",    "   ",          "1.5",         "1,000",
        "10a", "--1",          "+-1",         "+",
        "- 1", "2147483648",   "-2147483649", "0x10",
        "1e3", "\xEF\xBC\x91", "1 2",         "99999999999999999999",
    };
    for (const char* element : {"Bonus", "Time"}) {
        for (const std::string& text : invalid) {
            const std::string tag = element;
            EXPECT_FALSE(Read(Record("<" + tag + ">" + text + "</" + tag + ">")))
                << tag << " " << text;
            // The message quotes the text untrimmed, so an element with three blanks is reported
            // with those three blanks between the quotes.
            EXPECT_EQ(failure, "<" + tag + "> holds \"" + text + "\", which is not a whole number");
        }
    }
}

TEST_F(QuestionFile, CorrectnessIsTrueOrFalseInAnyCase) {
    // Blanks around the word are ignored, as they are for numbers.
    const std::vector<std::pair<std::string, bool>> valid = {
        {"True", true},   {"true", true},   {" TRUE ", true},     {"tRuE", true},
        {"False", false}, {"false", false}, {"\tFALSE\n", false},
    };
    for (const auto& [text, expected] : valid) {
        const Question question = ReadOne("<Answers><Answer c='" + text + "'>a</Answer></Answers>");
        ASSERT_EQ(question.answers.size(), 1u) << text;
        EXPECT_EQ(question.answers[0].isCorrect, expected) << text;
    }
}

TEST_F(QuestionFile, AnAnswerWithoutABooleanFirstAttributeFailsTheLoad) {
    // Number and yes forms are refused, and so are a shortened "t" and a lengthened "truee". In
    // the last case the valid second attribute does not rescue the invalid first one.
    const std::vector<std::string> invalid = {
        "<Answer>no attribute</Answer>",     "<Answer c=''>a</Answer>",
        "<Answer c='yes'>a</Answer>",        "<Answer c='1'>a</Answer>",
        "<Answer c='truee'>a</Answer>",      "<Answer c='t'>a</Answer>",
        "<Answer c='x' d='True'>a</Answer>",
    };
    for (const std::string& answer : invalid) {
        EXPECT_FALSE(Read(Record("<Answers>" + answer + "</Answers>"))) << answer;
        // Only the start is compared, since the rest of the message depends on the answer at hand.
        EXPECT_TRUE(failure.starts_with("the answer \"")) << failure;
    }
}

TEST_F(QuestionFile, AFailedLoadLeavesWhatWasThereAndNamesTheFault) {
    // The first record is valid, yet none of it may reach the list: a load replaces everything or
    // nothing. With the bad bonus in the second record, the list must still hold the one authored
    // question.
    questions.assign(1, Authored());
    const std::string text =
        "<quiz><record><Question>good</Question><Bonus>5</Bonus></record>"
        "<record><Question>bad</Question><Bonus>five</Bonus><Time>9</Time></record>"
        "<record><Question>never read</Question></record></quiz>";
    EXPECT_FALSE(Read(text));
    EXPECT_EQ(failure, "<Bonus> holds \"five\", which is not a whole number");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].question, "authored");
    EXPECT_TRUE(records.empty());
}

TEST_F(QuestionFile, MalformedXmlFailsBeforeAnythingIsReplaced) {
    questions.assign(1, Authored());
    for (const std::string& text :
         {std::string(""), std::string("not xml"), std::string("<quiz><record></quiz>"),
          std::string("<quiz/><quiz/>"), std::string("<record><Question>q</Question>")}) {
        EXPECT_FALSE(Read(text)) << text;
        EXPECT_TRUE(failure.starts_with("XML error at line 1, column ")) << failure;
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].question, "authored");
        EXPECT_TRUE(records.empty());
    }
}

struct ExtraAnswersCase {
    // No value turns the count check off altogether, whereas 0 is a real number of buttons and
    // keeps it on.
    std::optional<std::size_t> answerButtons;
    std::vector<int> answersPerQuestion;
    std::optional<int> warnedCount;  // the number in the warning; none when there is none
};

TEST_F(QuestionFile, AnswersBeyondTheButtonsAreReportedWithTheNumberNeeded) {
    // The warning names the largest answer count in the file and appears once, not once per
    // question: with two buttons and 3, 7 and 4 answers it asks for 7. With no buttons, questions
    // of one answer raise nothing, but two answers do.
    const std::vector<ExtraAnswersCase> cases = {
        {4, {6, 2}, 6},
        {4, {4, 4, 3}, std::nullopt},
        {4, {5}, 5},
        {0, {1, 1}, std::nullopt},
        {0, {2}, 2},
        {2, {3, 7, 4}, 7},
        {std::nullopt, {9}, std::nullopt},
    };
    for (const ExtraAnswersCase& c : cases) {
        // The capture keeps warnings from earlier cases, which would otherwise be compared with
        // this case's expectation.
        log.Clear();
        std::string text = "<quiz>";
        for (int count : c.answersPerQuestion) {
            // None of these answers is right, but the questions stay because this read does not
            // ask for unanswerable ones to be left out.
            text += "<record>" + AnswerElements(count) + "</record>";
        }
        Read(text + "</quiz>", {.answerButtonCount = c.answerButtons});
        std::vector<std::string> expected;
        if (c.warnedCount) {
            expected.push_back(cny::Log::Format(kExtraAnswersWarning, *c.warnedCount));
        }
        // The 99 is merely a label in the failure message for the case without a button count.
        EXPECT_EQ(Warnings(), expected) << c.answerButtons.value_or(99);
        // The surplus answers are reported but not cut off.
        EXPECT_EQ(questions.back().answers.size(), c.answersPerQuestion.back());
    }
}

TEST_F(QuestionFile, AVideoIsOnlyWarnedAboutWithTheQuestionReadSoFar) {
    // The empty second Video element raises no warning, so this record accounts for one of the two
    // expected below.
    ReadOne("<Question>Who sings?</Question><Video>clip.mp4</Video><Video></Video>");
    // Elements are handled in document order. Here the video comes before the question text, so
    // the warning quotes an empty question.
    ReadOne("<Video>clip.mp4</Video><Question>later</Question>");
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 2u);
    for (const std::string& warning : warnings) {
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the warning begins with this text.
        EXPECT_EQ(warning.rfind(kVideoWarningStart, 0), 0u) << warning;
    }
    EXPECT_NE(warnings[0].find("The question is 'Who sings?'"), std::string::npos);
    EXPECT_TRUE(warnings[1].ends_with("The question is ''")) << warnings[1];
}

TEST_F(QuestionFile, ACategoryImportLeavesFollowupsOutAndNeverCountsAnswers) {
    cny::HeadlessRunner runner;
    Category& category = runner.engine().CreateObject("Songs").AddComponent<Category>();
    category.LoadXml(FixtureText("questions.xml"));
    // Its third, empty record is left out, as the game's other loads leave it out.
    Read(FixtureText("questions.xml"),
         {.readFollowup = true, .answerButtonCount = std::nullopt, .leaveOutUnanswerable = true});

    // Asserted, because the loop below uses one index for both lists.
    ASSERT_EQ(category.Questions().size(), questions.size());
    EXPECT_EQ(category.XmlRecords().size(), 2u);
    // After an import the index equals the number of questions kept, here 2.
    EXPECT_EQ(category.Index(), 2);
    for (std::size_t i = 0; i < questions.size(); ++i) {
        // The fixture gives both of these questions a followup, so an empty one shows that the
        // category import skipped it.
        EXPECT_EQ(category.Questions()[i].followup, "") << i;
        EXPECT_EQ(category.Questions()[i].question, questions[i].question) << i;
        EXPECT_EQ(category.Questions()[i].image, questions[i].image) << i;
        EXPECT_EQ(category.Questions()[i].bonus, questions[i].bonus) << i;
        ExpectAnswers(category.Questions()[i].answers, questions[i].answers);
    }

    // Drops what the two loads above may have logged, so the later check for no warnings covers
    // just the next import.
    log.Clear();
    EXPECT_EQ(
        category.LoadXml(Record("<Question>q</Question><Time>9</Time>" + AnswerElements(12, 11)))
            .error(),
        "");
    EXPECT_EQ(category.Questions().at(0).answers.size(), 12u);
    EXPECT_TRUE(Warnings().empty());
    // A file that does not read leaves the category as it was.
    EXPECT_TRUE(category.LoadXml("<quiz>").error().starts_with("XML error at line 1"));
    EXPECT_EQ(category.Questions().size(), 1u);
    EXPECT_EQ(category.XmlRecords().size(), 1u);
}

// Three questions, the second of which no player could answer.
const std::string kOneOfThreeUnanswerable =
    "<quiz>\n"
    "<record><Question>Kept</Question><Time>9</Time>"
    "<Answers><Answer c='True'>A</Answer></Answers></record>\n"
    "<record><Question>No right one</Question><Time>9</Time>"
    "<Answers><Answer c='False'>A</Answer></Answers></record>\n"
    "<record><Question>Also kept</Question><Time>9</Time>"
    "<Answers><Answer c='True'>B</Answer><Answer c='True'>B</Answer></Answers></record>\n"
    "</quiz>";
const std::string kSecondLeftOut =
    "Question 2 (line 3) is left out: no answer is marked correct=\"True\".";

TEST_F(QuestionFile, ACategoryImportLeavesOutWhatNoPlayerCouldAnswer) {
    cny::HeadlessRunner runner;
    Category& category = runner.engine().CreateObject("Songs").AddComponent<Category>();
    const cny::Result<std::size_t> imported = category.LoadXml(kOneOfThreeUnanswerable);
    ASSERT_TRUE(imported) << imported.error();
    // The import returns how many questions were kept, not how many records the file has.
    EXPECT_EQ(*imported, 2u);
    ASSERT_EQ(category.Questions().size(), 2u);
    EXPECT_EQ(category.Questions()[0].question, "Kept");
    EXPECT_EQ(category.Questions()[1].question, "Also kept");
    ASSERT_EQ(category.XmlRecords().size(), 2u);
    EXPECT_EQ(category.XmlRecords()[1].Line(), 4u);
    EXPECT_EQ(category.Index(), 2);
    EXPECT_EQ(Warnings(), std::vector<std::string>{kSecondLeftOut});
}

TEST_F(QuestionFile, TheGamesLoadLeavesOutWhatNoPlayerCouldAnswerAndSaysWhich) {
    const std::string& file = kOneOfThreeUnanswerable;
    Read(file, {.readFollowup = true, .answerButtonCount = 4, .leaveOutUnanswerable = true});
    ASSERT_EQ(questions.size(), 2u);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(questions[0].question, "Kept");
    // This question has two right answers with the same text "B". The duplicate does not make it
    // unanswerable.
    EXPECT_EQ(questions[1].question, "Also kept") << "a warning alone keeps a question";
    EXPECT_EQ(records[1].Line(), 4u) << "the records left out go with their questions";
    EXPECT_EQ(Warnings(), std::vector<std::string>{kSecondLeftOut});
    // Read as the checker reads it, every question stays to be reported.
    Read(file);
    // The default options keep the question without a right answer, so all three records come
    // through.
    EXPECT_EQ(questions.size(), 3u);
}

TEST(KeepARightAnswerInView, MovesARightAnswerOntoAShownButtonOnlyWhenNoneIsThere) {
    // Each answer is named by its original position, so a later move can be seen in the texts.
    const auto answers = [](std::initializer_list<bool> correct) {
        std::vector<Answer> list;
        for (const bool isCorrect : correct) {
            list.push_back({std::to_string(list.size()), isCorrect});
        }
        return list;
    };
    // The outcome may depend on the random generator, so one seed could pass by luck. A new
    // generator per seed lets a failure be repeated from the seed it prints.
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        cny::Random random(seed);
        // Six answers, four buttons, the right one last: it must end on a button.
        std::vector<Answer> six = answers({false, false, false, false, false, true});
        KeepARightAnswerInView(six, 4, random);
        EXPECT_TRUE(std::any_of(six.begin(), six.begin() + 4, [](const Answer& a) {
            return a.isCorrect;
        })) << seed;
        // Compared without regard to order: answers may change places, but none may be lost or
        // doubled.
        std::multiset<std::string> texts;
        for (const Answer& a : six) {
            texts.insert(a.answer);
        }
        EXPECT_EQ(texts, (std::multiset<std::string>{"0", "1", "2", "3", "4", "5"})) << seed;
    }
    cny::Random random(1);
    // Three reasons to change nothing: a right answer is already among the first four even though
    // another lies beyond them, the list is shorter than the number of buttons, or there is no
    // right answer to move.
    for (const std::vector<Answer>& untouched :
         {answers({false, true, false, false, false, true}), answers({false, true}),
          answers({false, false, false, false, false})}) {
        // The function works on the list in place, so the original is kept for the comparison.
        std::vector<Answer> copy = untouched;
        KeepARightAnswerInView(copy, 4, random);
        ExpectAnswers(copy, untouched);
    }
}

TEST(QuizRecords, StartEmptyAndPlayersStartWithThreeLives) {
    const Question question;
    EXPECT_TRUE(question.question.empty() && question.answers.empty() && !question.image);
    EXPECT_EQ(question.bonus, 0.0f);
    const Answer answer;
    EXPECT_FALSE(answer.isCorrect);
    const Brisvale::Types::Player player;
    EXPECT_EQ(player.name, "Player 1");
    EXPECT_EQ(player.lives, 3.0f);
    EXPECT_EQ(player.score, 0.0f);
    EXPECT_EQ(player.color, (cny::Color{0, 0, 0, 0}));
    // A new player has no lives bar, so code that uses the pointer must allow for null.
    EXPECT_EQ(player.livesBar, nullptr);
}

}  // namespace
