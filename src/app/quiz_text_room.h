#pragma once
// The room the quiz gives a question's texts, measured as the game lays them out: the quiz scene
// built off-screen in the phone's portrait view, its question, answer and follow-up labels measured
// with the fonts the game draws with. `cnyplay --check-questions` asks it which texts are drawn cut
// short.
#include <memory>

#include "platform/result.h"
#include "quiz/question_checks.h"

namespace cny::app {

// Fails, saying why, when nothing can be measured (the game's fonts cannot be opened).
Result<std::unique_ptr<Brisvale::Types::ShownTextRoom>> OpenQuizTextRoom();

}  // namespace cny::app
