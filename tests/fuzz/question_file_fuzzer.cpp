// The question-file reader on any bytes, as the quiz scenes and the category import call it: it
// either refuses the file, saying why, or fills one question per record.
#include "fuzz/fuzz_support.h"
#include "quiz/quiz_types.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = cny::fuzz::AsText(data, size);
    const Brisvale::Types::QuestionFileOptions readings[] = {
        {.readFollowup = true, .answerButtonCount = 4},
        {.readFollowup = false, .answerButtonCount = std::nullopt},
    };
    for (const Brisvale::Types::QuestionFileOptions& options : readings) {
        const cny::Result<Brisvale::Types::QuestionFile> file =
            Brisvale::Types::ReadQuestionFile(text, options);
        if (!file) {
            FUZZ_REQUIRE(!file.error().empty());
            continue;
        }
        FUZZ_REQUIRE(file->questions.size() == file->xmlRecords.size());
    }
    return 0;
}
