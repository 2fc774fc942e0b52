#pragma once
// Scripted player input for headless runs: the same events a window would feed, each at a moment
// of the run. One event per line, '#' starts a comment:
//
//   0.5  press 270 480      # primary mouse button down at (x, y)
//   0.6  move 300 480       # pointer (or held button) moves
//   0.7  release 300 480
//   1.0  touch begin 0 100 100   # finger 0; also "move", "end" and "cancel"
//   1.5  keydown Enter      # also "keyup"; "key Enter" presses and releases on the next frame
//
// Times are seconds since the run started; positions are pixels of the game view with the origin
// at its bottom-left corner (as the engine's input reports them).
#include <glm/glm.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/input.h"

namespace cny::headless {

struct ScriptedEvent {
    enum class Kind {
        Press,
        Move,
        Release,
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        KeyDown,
        KeyUp,
        KeyTap
    };
    double seconds = 0;
    Kind kind = Kind::Move;
    glm::vec2 position{0.0f};
    int fingerId = 0;
    Key key = Key::Escape;
};

struct ScriptError {
    std::string message;  // names the line and what is wrong with it
};

class InputScript {
public:
    // The events in time order (events at the same time keep their order in the text).
    static std::variant<InputScript, ScriptError> Parse(std::string_view text);
    static std::variant<InputScript, ScriptError> Load(const std::filesystem::path& path);

    // Feeds every event due by `secondsSinceStart` that has not been fed yet. A tapped key is
    // released on the call after the one that pressed it, so the game sees one frame of it held.
    void FeedDue(double secondsSinceStart, Input& input);
    bool Finished() const { return next_ == events_.size() && pendingTaps_.empty(); }
    const std::vector<ScriptedEvent>& Events() const { return events_; }

private:
    explicit InputScript(std::vector<ScriptedEvent> events) : events_(std::move(events)) {}

    std::vector<ScriptedEvent> events_;
    std::size_t next_ = 0;
    std::vector<Key> pendingTaps_;
};

}  // namespace cny::headless
