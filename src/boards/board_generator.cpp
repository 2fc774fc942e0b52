/*
 * Runs board searches on pool workers and hands the results back from its poll. StartCreatingBoard
 * checks the request, builds an entry with its own board and letters and gives the worker
 * references to both. Update then reads boardState: a finished entry goes to Deliver, one past its
 * limit to Restart, which aborts it and starts again under the same id. Aborted entries wait in
 * retiring_ until their workers have returned, because an entry's board must outlive its worker.
 */
#include "boards/board_generator.h"

#include <algorithm>
#include <optional>

#include "boards/board_filling.h"
#include "boards/board_text.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

// The words as board letters; none when one of them is not text or holds a character outside the
// Basic Multilingual Plane, which no single tile can hold.
std::optional<std::vector<std::u16string>> ToLetters(const std::vector<std::string>& words) {
    std::vector<std::u16string> letters;
    for (const std::string& word : words) {
        std::optional<std::u16string> converted = BoardText::ToUtf16(word);
        // A character outside the plane arrives as two surrogate units, which would otherwise
        // count as two letters; one such word rejects the whole list.
        if (!converted ||
            std::any_of(converted->begin(), converted->end(), BoardText::IsSurrogate)) {
            return std::nullopt;
        }
        letters.push_back(std::move(*converted));
    }
    return letters;
}

std::size_t LetterCount(const std::vector<std::u16string>& letters) {
    std::size_t count = 0;
    for (const std::u16string& word : letters) {
        count += word.size();
    }
    return count;
}

}  // namespace

WordBoardCreator::ActiveThread::~ActiveThread() {
    // The stop comes first, or the wait would last for the rest of the search. An entry whose task
    // never started has nothing to wait for.
    stop.request_stop();
    if (task) {
        pool->Wait(*task);
    }
}

WordBoardCreator::~WordBoardCreator() {
    StopAll();
}

bool WordBoardCreator::StartCreatingBoard(const std::string& id, std::vector<std::string> words,
                                          OnBoardFinished callback) {
    return StartCreatingBoard(id, std::move(words), std::move(callback), DrawSeed(),
                              BoardFilling::kNoTimeLimit);
}

// The position of the number tells the overloads apart: after the callback it is a time limit,
// before it a seed.
bool WordBoardCreator::StartCreatingBoard(const std::string& id, std::vector<std::string> words,
                                          OnBoardFinished callback, std::int64_t restartTimer) {
    return StartCreatingBoard(id, std::move(words), std::move(callback), DrawSeed(), restartTimer);
}

bool WordBoardCreator::StartCreatingBoard(const std::string& id, std::vector<std::string> words,
                                          std::int32_t randomNumberSeed, OnBoardFinished callback) {
    return StartCreatingBoard(id, std::move(words), std::move(callback), randomNumberSeed,
                              BoardFilling::kNoTimeLimit);
}

bool WordBoardCreator::StartCreatingBoard(const std::string& id, std::vector<std::string> words,
                                          OnBoardFinished callback, std::int32_t randomNumberSeed,
                                          std::int64_t restartTime) {
    // Entries are found by id, so ids must be unique among running generations. Aborted ones in
    // retiring_ do not count, which lets Restart reuse an id at once.
    if (IsCreatingBoard(id)) {
        cny::Log::Error("Could not start board creation because the id \"{0}\" already exist.", id);
        return false;
    }
    if (!callback) {
        cny::Log::Error("Could not start board creation because the id \"{0}\" has no callback.",
                        id);
        return false;
    }
    std::optional<std::vector<std::u16string>> letters = ToLetters(words);
    if (!letters) {
        cny::Log::Error(
            "Could not start board creation because a word of the id \"{0}\" holds a character "
            "that is not a board letter.",
            id);
        return false;
    }
    const std::size_t letterCount = LetterCount(*letters);
    // Checked here as well as in ProcessBoard, so the caller gets false at once instead of a
    // failed board through the callback.
    if (letterCount > static_cast<std::size_t>(kMaxBoardTiles)) {
        cny::Log::Error(
            "Could not start board creation because the words of the id \"{0}\" have {1} "
            "letters, more than the {2} that a board can hold.",
            id, letterCount, kMaxBoardTiles);
        return false;
    }
    auto entry = std::make_unique<ActiveThread>();
    entry->id = id;
    entry->callback = std::move(callback);
    entry->letters = std::move(*letters);
    entry->board = std::make_unique<WordBoard>();
    WordBoard& board = *entry->board;
    board.id = id;
    board.words = std::move(words);
    board.randSeed = randomNumberSeed;
    board.rand.emplace(randomNumberSeed);
    // Set before the task starts, since from then on the worker writes this field.
    board.boardState = WordBoard::BoardState::Processing;
    board.restartTime = restartTime;
    entry->pool = &pool_;
    // The worker keeps references into the entry. They stay valid while the entry passes between
    // the lists, because just the unique_ptr moves and the objects stay where they are on the
    // heap.
    entry->task = pool_.Run([&board, &letters = entry->letters, stop = entry->stop.get_token()] {
        BoardFilling::ProcessBoard(board, letters, stop);
    });
    if (!entry->task) {
        cny::Log::Error(
            "Could not start board creation because no worker thread could be started for the "
            "id \"{0}\".",
            id);
        return false;
    }
    activeThreads.push_back(std::move(entry));
    return true;
}

bool WordBoardCreator::IsCreatingBoard(std::string_view id) const {
    return std::any_of(activeThreads.begin(), activeThreads.end(),
                       [id](const auto& entry) { return entry->id == id; });
}

void WordBoardCreator::AbortBoardCreation(std::string_view id) {
    auto found = std::find_if(activeThreads.begin(), activeThreads.end(),
                              [id](const auto& entry) { return entry->id == id; });
    if (found == activeThreads.end()) {
        cny::Log::Warning("Could not abort board creation because the id \"{0}\" does not exist.",
                          id);
        return;
    }
    (*found)->stop.request_stop();
    // The frame does not wait for the worker to notice; it is joined once it has returned.
    retiring_.push_back(std::move(*found));
    // The move left a null pointer in this slot, and lookups dereference each slot.
    activeThreads.erase(found);
}

std::vector<std::string> WordBoardCreator::CurrentlyCreatingBoards() const {
    std::vector<std::string> ids;
    for (const auto& entry : activeThreads) {
        ids.push_back(entry->id);
    }
    return ids;
}

void WordBoardCreator::Update() {
    ReleaseStoppedWorkers();
    // Callbacks may start or abort generations, so the poll visits the entries present when it
    // began, from the last to the first, skipping any that went meanwhile. Entries handed over
    // stay allocated until the poll ends, so no entry started meanwhile can take the address of
    // one still to be visited.
    std::vector<const ActiveThread*> visiting;
    for (const auto& entry : activeThreads) {
        visiting.push_back(entry.get());
    }
    Entries delivered;
    for (auto it = visiting.rbegin(); it != visiting.rend(); ++it) {
        // Looked up by address, not by id, because a callback may have replaced a generation with
        // a new one of the same id. The remembered pointer is compared and not followed.
        auto entry = std::find_if(activeThreads.begin(), activeThreads.end(),
                                  [it](const auto& e) { return e.get() == *it; });
        if (entry == activeThreads.end()) {
            continue;
        }
        switch ((*entry)->board->boardState.Load()) {
            case WordBoard::BoardState::DoneSuccess:
            case WordBoard::BoardState::DoneFailed:
                // Taken out of the list before the callback runs, so the callback can start a new
                // generation under the same id and sees this one as no longer running.
                delivered.push_back(std::move(*entry));
                activeThreads.erase(entry);
                Deliver(*delivered.back());
                break;
            case WordBoard::BoardState::Restart:
                Restart(**entry);
                break;
            case WordBoard::BoardState::Processing:
                break;
        }
    }
}

void WordBoardCreator::OnDestroy() {
    StopAll();
}

void WordBoardCreator::Deliver(ActiveThread& finished) {
    // The final state is the worker's last write; once its task is over the board is wholly ours.
    pool_.Wait(*finished.task);
    // A finished board draws no more; without its source a batch of them keeps only the boards.
    finished.board->rand.reset();
    finished.callback(std::move(*finished.board));
}

void WordBoardCreator::Restart(const ActiveThread& entry) {
    const std::string id = entry.id;
    OnBoardFinished callback = entry.callback;
    std::vector<std::string> words = entry.board->words;
    const std::int64_t restartTime = entry.board->restartTime;
    // The abort must come first, because StartCreatingBoard refuses an id that is still running.
    // The new seed matters too: the old one would repeat the same search.
    AbortBoardCreation(id);
    StartCreatingBoard(id, std::move(words), std::move(callback), DrawSeed(), restartTime);
    if (OnBoardRestarted) {
        OnBoardRestarted(id);
    }
}

void WordBoardCreator::ReleaseStoppedWorkers() {
    // Erasing an entry runs its destructor, which waits for the task; picking just the finished
    // ones keeps the frame from blocking.
    std::erase_if(retiring_, [](const auto& entry) { return entry->task->HasFinished(); });
}

void WordBoardCreator::WaitForFinishedWorker(std::chrono::microseconds timeout) {
    pool_.WaitUntil(
        [this] {
            // Aborted generations are not looked at, and with none running the condition stays
            // false until the timeout.
            return std::any_of(activeThreads.begin(), activeThreads.end(),
                               [](const auto& entry) { return entry->task->HasFinished(); });
        },
        timeout);
}

void WordBoardCreator::StopAll() {
    // Every worker is asked to stop before any is waited for, so they wind down side by side while
    // the clear below waits for them.
    while (!activeThreads.empty()) {
        AbortBoardCreation(activeThreads.back()->id);
    }
    retiring_.clear();
}

std::int32_t WordBoardCreator::DrawSeed() {
    return engine().random().Range(0, 2147483647);
}
