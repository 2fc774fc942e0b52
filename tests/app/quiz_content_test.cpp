// The packaged question files, read by the game's own loader: every category is complete and
// balanced, and every question is one a player can answer fairly.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/scenes/quiz_scenes.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "quiz/quiz_types.h"

namespace cny::app {
namespace {

using Brisvale::Types::Question;

// Used twice: the loader is told this number of buttons, and FaultsOf demands exactly as many
// answers of every question.
constexpr std::size_t kAnswerButtons = 4;
// Floats because they are looked up in a map keyed by question.bonus. Whole numbers this small are
// exact in a float, so equal levels do compare equal.
constexpr float kBonusLevels[] = {100, 200, 300, 400, 500};
// CS_Game1 asks for three right answers per level, and a player may lose two lives on the way.
constexpr std::size_t kFewestPerLevel = 5;
constexpr std::size_t kFewestCategories = 6;
// Stricter than the other floors together: 6 categories with 5 levels of 5 questions would come to
// only 150.
constexpr std::size_t kFewestQuestions = 240;
constexpr std::size_t kFewestPictured = 20;

// The way the game controller reads a question file: follow-ups and answer-button count included.
Brisvale::Types::QuestionFile Load(const QuizCategory& category) {
    // Neither an empty text nor a read error ends the test. After an error an empty QuestionFile
    // is returned, so callers have to cope with no questions at all.
    const std::string text = ReadQuizFile(category.file);
    EXPECT_FALSE(text.empty()) << category.file;
    cny::Result<Brisvale::Types::QuestionFile> file = Brisvale::Types::ReadQuestionFile(
        text, {.readFollowup = true, .answerButtonCount = kAnswerButtons});
    if (!file) {
        ADD_FAILURE() << category.file << ": " << file.error();
        return {};
    }
    return std::move(*file);
}

// Reads the name straight from the XML, so that a question naming a missing picture can be told
// from one that names none, which gives an empty string. Only direct children count, and the last
// <Image> wins if there are several.
std::string ImageNamed(const XmlNode& record) {
    std::string name;
    for (const XmlNode& child : record.ChildNodes()) {
        if (child.IsElement() && child.Name() == "Image") {
            name = child.TextContent();
        }
    }
    return name;
}

// What is wrong with one question, or nothing.
std::vector<std::string> FaultsOf(const Question& question) {
    // Collects every fault instead of stopping at the first, so one run shows an author all there
    // is to mend.
    std::vector<std::string> faults;
    if (question.question.empty()) {
        faults.push_back("no question text");
    }
    if (question.followup.empty()) {
        faults.push_back("no follow-up");
    }
    if (question.time <= 0) {
        faults.push_back("no time to answer");
    }
    if (question.answers.size() != kAnswerButtons) {
        faults.push_back(std::to_string(question.answers.size()) + " answers");
    }
    const auto correct = std::count_if(question.answers.begin(), question.answers.end(),
                                       [](const auto& answer) { return answer.isCorrect; });
    if (correct != 1) {
        faults.push_back(std::to_string(correct) + " correct answers");
    }
    std::set<std::string> seen;
    for (const auto& answer : question.answers) {
        // The order of the two tests matters: find locates an empty text in any string, so an
        // empty answer would otherwise also be reported as given away. Wrong answers are searched
        // for as well as the right one.
        if (answer.answer.empty()) {
            faults.push_back("an empty answer");
        } else if (question.question.find(answer.answer) != std::string::npos) {
            faults.push_back("the question gives away \"" + answer.answer + "\"");
        }
        // insert reports false in second when the text is already in the set, so the repeat is
        // named, not the first use.
        if (!seen.insert(answer.answer).second) {
            faults.push_back("\"" + answer.answer + "\" twice");
        }
    }
    return faults;
}

TEST(QuizContentTest, EveryCategoryFileLoadsCompleteAndBalancedOverTheBonusLevels) {
    // Has to exist before the first Load so that the warnings and errors logged while reading are
    // seen at the end.
    LogCapture log;
    std::size_t total = 0;
    for (const QuizCategory& category : kQuizCategories) {
        const Brisvale::Types::QuestionFile file = Load(category);
        total += file.questions.size();
        std::map<float, std::size_t> perLevel;
        for (const Question& question : file.questions) {
            ++perLevel[question.bonus];
        }
        // Must come before the loop, since operator[] adds a missing level with count 0 and would
        // change the size. Five entries, each of the five levels among them, leave no room for a
        // bonus of any other value.
        ASSERT_EQ(perLevel.size(), std::size(kBonusLevels)) << category.file;
        for (float level : kBonusLevels) {
            EXPECT_GE(perLevel[level], kFewestPerLevel) << category.file << " at " << level;
            EXPECT_EQ(perLevel[level], perLevel[kBonusLevels[0]])
                << category.file << ": the levels are not balanced at " << level;
        }
    }
    EXPECT_GE(std::size(kQuizCategories), kFewestCategories);
    EXPECT_GE(total, kFewestQuestions);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty()) << log.Texts(LogLevel::Warning).front();
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error).front();
}

TEST(QuizContentTest, EveryQuestionHasOneRightAnswerAFollowupAndNoGiveaway) {
    for (const QuizCategory& category : kQuizCategories) {
        const Brisvale::Types::QuestionFile file = Load(category);
        for (const Question& question : file.questions) {
            for (const std::string& fault : FaultsOf(question)) {
                ADD_FAILURE() << category.file << ": " << question.question << ": " << fault;
            }
        }
    }
}

TEST(QuizContentTest, EveryNamedPictureExists) {
    std::size_t pictured = 0;
    for (const QuizCategory& category : kQuizCategories) {
        const Brisvale::Types::QuestionFile file = Load(category);
        // Records and questions are paired by index below, so their counts must agree. After a
        // failed load both are empty and the loop is skipped.
        ASSERT_EQ(file.xmlRecords.size(), file.questions.size());
        for (std::size_t i = 0; i < file.xmlRecords.size(); ++i) {
            const std::string name = ImageNamed(file.xmlRecords[i]);
            if (name.empty()) {
                continue;
            }
            ++pictured;
            EXPECT_TRUE(file.questions[i].image.has_value())
                << category.file << ": no picture " << name << " for "
                << file.questions[i].question;
        }
        EXPECT_TRUE(Resources::FindPicture(category.icon).has_value()) << category.icon;
    }
    // Keeps the test from passing merely because hardly any question names a picture.
    EXPECT_GE(pictured, kFewestPictured);
}

// A question file dropped into the folder but not listed would never be played.
TEST(QuizContentTest, EveryShippedQuestionFileIsACategory) {
    std::set<std::string> listed;
    for (const QuizCategory& category : kQuizCategories) {
        listed.insert(category.file);
    }
    const std::filesystem::path folder = Resources::ApplicationDataPath() / "quiz";
    std::size_t shipped = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".xml") {
            ++shipped;
            EXPECT_TRUE(listed.contains(entry.path().filename().string())) << entry.path();
        }
    }
    // Every shipped file was found in the list, so equal counts mean that the two sets are the
    // same: a listed category whose file is missing fails here. The set counts a file listed twice
    // only once.
    EXPECT_EQ(shipped, listed.size());
}

// The checks above catch what they are meant to: each fault on its own question.
TEST(QuizContentTest, TheQuestionChecksFindEachFault) {
    // Makes a fresh question for each case, so that one spoiling cannot leak into the next. Its
    // follow-up may contain the answer 鼠, because only the question text is searched for
    // give-aways.
    const auto sound = [] {
        Question question;
        question.question = "哪個生肖排第一？";
        question.followup = "子鼠排第一。";
        question.time = 20;
        question.answers = {{"鼠", true}, {"牛", false}, {"虎", false}, {"兔", false}};
        return question;
    };
    // Without this, a fault reported for every question would make all the cases below pass.
    EXPECT_TRUE(FaultsOf(sound()).empty());

    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*spoil)(Question&);
        const char* fault;
    };
    const Case cases[] = {
        {"no follow-up", [](Question& q) { q.followup.clear(); }, "no follow-up"},
        {"two right", [](Question& q) { q.answers[1].isCorrect = true; }, "2 correct answers"},
        {"none right", [](Question& q) { q.answers[0].isCorrect = false; }, "0 correct answers"},
        {"a give-away", [](Question& q) { q.question = "鼠排第幾？"; },
         "the question gives away \"鼠\""},
        {"a repeat", [](Question& q) { q.answers[3].answer = "牛"; }, "\"牛\" twice"},
        {"three answers", [](Question& q) { q.answers.pop_back(); }, "3 answers"},
        {"no time", [](Question& q) { q.time = 0; }, "no time to answer"},
    };
    for (const Case& c : cases) {
        Question question = sound();
        c.spoil(question);
        const std::vector<std::string> faults = FaultsOf(question);
        // Looks for the exact fault among all those found: marking 牛 as right too, for instance,
        // makes the count 2 and gives "2 correct answers".
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end()) << c.name;
    }
}

}  // namespace
}  // namespace cny::app
