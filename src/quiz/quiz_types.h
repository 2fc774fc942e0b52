#pragma once
// The trivia quiz's records (questions with their answers, players, wheel categories) and the
// reader of question files: XML documents whose "record" elements, wherever they stand, each hold
// one question.
//
//   <quiz><record>
//     <Question>Which animal follows the rabbit?</Question>
//     <Image>dragon</Image>  <!-- the packaged picture "Images/dragon" -->
//     <Bonus>100</Bonus><Time>15</Time>
//     <Answers><Answer correct="True">Dragon</Answer><Answer correct="False">Ox</Answer></Answers>
//     <Followup>The dragon is fifth of the twelve.</Followup>
//   </record></quiz>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/random.h"
#include "platform/result.h"
#include "platform/xml.h"

namespace cny {
class GameObject;
namespace widgets {
class Image;
class Label;
}  // namespace widgets
}  // namespace cny

namespace Brisvale::Types {

struct Answer {
    std::string answer;
    bool isCorrect = false;
};

struct Question {
    std::string question;
    // The packaged picture's resource path ("Images/dragon"); none without a picture.
    std::optional<std::string> image;
    std::vector<Answer> answers;  // display order
    std::string followup;
    float bonus = 0.0f;  // points, and the key of the bonus levels
    float time = 0.0f;   // seconds allowed
};

struct Player {
    std::string name = "Player 1";
    cny::widgets::Label* nameText = nullptr;
    float score =
        0.0f;  // as displayed, counting up towards scoreCount; -1 marks a slot not playing
    float scoreCount = 0.0f;
    std::int32_t rightAnswers = 0;  // in this game
    cny::widgets::Label* scoreText = nullptr;
    float lives = 3.0f;
    // Without a bar, running out of lives never ends the game.
    cny::widgets::Image* livesBar = nullptr;
    // A track the bar stands in, hidden with it.
    cny::GameObject* livesTrack = nullptr;
    cny::Color color = cny::Color::Clear();
};

// The shuffle of questions, answers and categories: each position in turn swaps with one drawn
// uniformly from itself to the end. Returns the same list.
template <typename T>
std::vector<T>& ShuffleInPlace(std::vector<T>& items, cny::Random& random) {
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        std::swap(items[i], items[random.Range(i, count)]);
    }
    return items;
}

// Why the packaged picture "Images/NAME" is not shown with its question (none there, not a PNG or
// JPEG, cut short, or beyond the largest size); none when it is shown.
std::optional<std::string> WhyPictureIsLeftOut(const std::string& name);

// With more answers than buttons only the first `shown` find a button: when no right answer is
// among them, one (the first) takes a place among them drawn at random, the answer there taking
// its place, so the question can always be answered.
void KeepARightAnswerInView(std::vector<Answer>& answers, std::size_t shown, cny::Random& random);

// Why a question file that reads but holds no "record" element cannot start a game.
inline constexpr std::string_view kNoQuestionsError = "the question file holds no questions";

struct QuestionFileOptions {
    // The category import leaves follow-up texts out.
    bool readFollowup = true;
    // With a count, answers that would find no answer button are reported in the log.
    std::optional<std::size_t> answerButtonCount;
    // The game's loads leave out a question a player could not answer (see question_checks.h),
    // with a warning that says which and why; the checker keeps them to report them.
    bool leaveOutUnanswerable = false;
};

// A question file as read: one question per "record" element (at any depth, in document order)
// and the records themselves, side by side.
struct QuestionFile {
    std::vector<Question> questions;
    std::vector<cny::XmlNode> xmlRecords;
};

// Reads the questions of `xmlText`, then leaves out the unanswerable ones when the options say so
// (records and questions alike). Fails, saying why, when the text is not well-formed XML, or when
// a "Bonus" or "Time" is not a whole number or an "Answer"'s first attribute is missing or not a
// boolean; a caller then keeps what it had.
cny::Result<QuestionFile> ReadQuestionFile(std::string_view xmlText,
                                           const QuestionFileOptions& options);

// One category of the category wheel: what the scene authors for it, the questions it imports,
// and what the wheel does with it as the game goes on.
class Category : public cny::Component {
public:
    struct Parts {
        std::string categoryName;
        std::string categoryIcon;  // packaged picture's resource path
        cny::Color categoryColor;
    };
    Category() : Category(Parts{}) {}
    explicit Category(Parts parts) : parts_(std::move(parts)) {}

    const std::string& CategoryName() const { return parts_.categoryName; }
    const std::string& CategoryIcon() const { return parts_.categoryIcon; }
    const cny::Color& CategoryColor() const { return parts_.categoryColor; }
    const std::vector<Question>& Questions() const { return questions_; }
    // The records the questions were read from, side by side with them.
    const std::vector<cny::XmlNode>& XmlRecords() const { return xmlRecords_; }
    // The number of questions imported last.
    std::int32_t Index() const { return index_; }
    // Played already, once the wheel has started its game.
    bool AlreadyUsed() const { return alreadyUsed_; }
    // The wheel slice built for this category; none before the wheel builds its slices.
    cny::GameObject* CategoryObject() const { return categoryObject_; }

    // Imports the questions of a question file's text (the document, not a path), without their
    // follow-up texts and without those no player could answer, and gives their number; fails as
    // ReadQuestionFile does, leaving the category as it was.
    cny::Result<std::size_t> LoadXml(std::string_view xmlPath);
    // The wheel has built `slice` for this category.
    void BindSlice(cny::GameObject& slice) { categoryObject_ = &slice; }
    void MarkUsed() { alreadyUsed_ = true; }

private:
    Parts parts_;
    std::vector<Question> questions_;
    std::vector<cny::XmlNode> xmlRecords_;
    std::int32_t index_ = 0;
    bool alreadyUsed_ = false;
    cny::GameObject* categoryObject_ = nullptr;
};

}  // namespace Brisvale::Types
