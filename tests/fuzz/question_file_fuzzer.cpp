// The question-file reader on any bytes, as the quiz scenes and the category import call it: it
// either refuses the file with its own error or fills one question per record.
#include "fuzz/fuzz_support.h"
#include "quiz/quiz_types.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = cny::fuzz::AsText(data, size);
    const Brisvale::Types::QuestionFileOptions readings[] = {
        {.readFollowup = true, .answerButtonCount = 4},
        {.readFollowup = false, .answerButtonCount = std::nullopt},
    };
    for (const Brisvale::Types::QuestionFileOptions& options : readings) {
        std::vector<Brisvale::Types::Question> questions;
        std::vector<cny::XmlNode> records;
        std::int32_t recordIndex = 0;
        try {
            Brisvale::Types::ReadQuestionFile(text, options, questions, records, recordIndex);
        } catch (const Brisvale::Types::QuestionFileError&) {
            continue;
        }
        FUZZ_REQUIRE(questions.size() == records.size());
    }
    return 0;
}
