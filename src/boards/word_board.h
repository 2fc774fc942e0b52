#pragma once
// One word board: a square grid of letter tiles and the words that lie in it, each word along a
// chain of touching tiles. Read from board files when a level starts; built by the board generator
// at authoring time, whose working fields live in the same record.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boards/stopwatch.h"
#include "platform/random.h"
#include "platform/result.h"

class WordBoard {
public:
    struct WordTile {
        bool used = false;        // belongs to the playable area and must end up holding a letter
        bool hasLetter = false;   // a letter has been placed
        char16_t letter = u'\0';  // meaningful only while hasLetter is set
        std::int32_t region = 0;  // generator scratch: region number, 0 = none
        bool regionLocked = false;

        bool operator==(const WordTile&) const = default;
    };

    enum class BoardState : std::int32_t {
        Processing = 0,
        DoneSuccess = 1,
        DoneFailed = 2,
        Restart = 3,
    };

    // The hand-over between a generator worker and the main thread: the worker stores the final
    // state after every tile, so a reader that sees a final state sees the whole board.
    class AtomicBoardState {
    public:
        AtomicBoardState(BoardState state = BoardState::Processing) : value_(state) {}
        AtomicBoardState(const AtomicBoardState& other) : value_(other.Load()) {}
        AtomicBoardState& operator=(const AtomicBoardState& other) {
            Store(other.Load());
            return *this;
        }
        AtomicBoardState& operator=(BoardState state) {
            Store(state);
            return *this;
        }
        operator BoardState() const { return Load(); }

        BoardState Load() const { return value_.load(std::memory_order_acquire); }
        void Store(BoardState state) { value_.store(state, std::memory_order_release); }

    private:
        std::atomic<BoardState> value_;
    };

    std::string id;
    std::int32_t size = 0;
    std::vector<std::string> words;   // board order: word 0 is placed first by the generator
    std::vector<WordTile> wordTiles;  // size × size, index = row × size + column

    // Generator only.
    AtomicBoardState boardState;
    std::int32_t randSeed = 0;
    // The only source of random choices of a generation; a delivered board has none.
    std::optional<cny::SeededRandom> rand;
    Stopwatch stopwatch;
    std::int64_t restartTime = 0;  // milliseconds of generation after which a fresh attempt starts

    // A scratch board: same id, size and tiles (deeply copied), every other field empty.
    WordBoard Copy() const;
};

namespace Utilities {

// Reads the packaged board file at the normalised directory followed by the id (resource path,
// no extension). None when there is no such resource; a failure, saying why, when its text is not
// a board file.
cny::Result<std::optional<WordBoard>> LoadWordBoard(std::string_view directoryInResources,
                                                    std::string_view boardId);

// Parses board-file text: "id,size,word_word_...,tiles" with three characters per tile (used flag,
// letter flag, letter), and at most one line break after them. Fails, saying why, for other than
// four fields, a size that is not a positive decimal integer, a tile count other than
// size × size, text after the last tile, no tile in play, no words or an empty one, an id that
// begins with a byte-order mark (after the one the file may start with), a letter that is half of
// a character outside the Basic Multilingual Plane, or text that is not UTF-8.
cny::Result<WordBoard> ParseBoardFile(std::string_view text);

// The file text of a board, exactly what ParseBoardFile reads back. Fails, saying why, for a
// board that no board file can hold: a comma in the id, a comma or underscore in a word, a
// comma or a half character as a letter, a tile count other than size × size, or a board that
// the reader refuses (no tiles in play, no words or an empty one, an id beginning with a
// byte-order mark).
cny::Result<std::string> FormatBoardFile(const WordBoard& wordBoard);

// The id of the board of level `index` (from 0) of `category`: "{0}_{1}", spaces turned into "_".
std::string FormatBoardId(std::string_view category, std::int32_t index);

// Board files are written only by the authoring tool; the game logs an error and writes nothing.
void SaveWordBoard(const WordBoard& wordBoard, std::string_view directoryInResources);

// <application data>/Resources/<directory>/<boardId>.csv
std::string GetBoardFileFullPath(std::string_view directoryInResources, std::string_view boardId);
// <application data>/Resources/<directory>/
std::string GetBoardFileDirectoryFullPath(std::string_view directoryInResources);
// The directory with exactly one leading and one trailing "/": "" → "/", "a/b" → "/a/b/".
std::string FormatResourceDirectory(std::string_view directoryInResources);

}  // namespace Utilities
