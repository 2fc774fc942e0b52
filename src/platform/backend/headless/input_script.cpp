/*
 * Turns a text script into a time-ordered list of input events and replays them into the game's
 * input as the run's clock advances. Each line is cut into words, its time is checked, and the
 * remaining words become either an event or an error text; the first bad line ends the whole
 * parse. The finished script keeps a cursor into its sorted events and the keys tapped on the
 * previous call, so each event is fed once and there is no rewinding.
 */
#include "platform/backend/headless/input_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "platform/files.h"
#include "platform/std_compat.h"

namespace cny::headless {
namespace {

using Kind = ScriptedEvent::Kind;

// Names match exactly, including case. The array's length is written out, so a new key needs the
// count raised with it.
constexpr std::array<std::pair<std::string_view, Key>, 21> kKeyNames{{
    {"Escape", Key::Escape},
    {"Enter", Key::Enter},
    {"Space", Key::Space},
    {"Tab", Key::Tab},
    {"Shift", Key::Shift},
    {"Backspace", Key::Backspace},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"W", Key::W},
    {"A", Key::A},
    {"S", Key::S},
    {"D", Key::D},
    {"GamepadA", Key::GamepadA},
    {"GamepadB", Key::GamepadB},
    {"GamepadUp", Key::GamepadUp},
    {"GamepadDown", Key::GamepadDown},
    {"GamepadLeft", Key::GamepadLeft},
    {"GamepadRight", Key::GamepadRight},
    {"GamepadStart", Key::GamepadStart},
}};

// The words are views into the caller's text and stay valid only as long as it does. Counting '\r'
// as a blank lets files with Windows line ends parse the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) {
            break;
        }
        // The last word has no blank after it, so the search gives npos, which is clamped to the
        // line's length: in "0.5 press" the second word runs from 4 to 9.
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// A finite number: "nan" and "inf" read as numbers but are no moment or place.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = compat::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be used up: "0.5s" stops before the s and is refused, as is "1.5" when a
    // whole number is wanted.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<Key> KeyNamed(std::string_view name) {
    const auto found = std::find_if(kKeyNames.begin(), kKeyNames.end(),
                                    [name](const auto& entry) { return entry.first == name; });
    return found == kKeyNames.end() ? std::nullopt : std::optional<Key>(found->second);
}

std::optional<glm::vec2> Position(std::string_view x, std::string_view y) {
    const auto px = ParseNumber<float>(x);
    const auto py = ParseNumber<float>(y);
    return px && py ? std::optional<glm::vec2>(glm::vec2(*px, *py)) : std::nullopt;
}

// Reads the words after the time; the error text says what the line should hold.
std::variant<ScriptedEvent, std::string> ParseEvent(const std::vector<std::string_view>& words) {
    ScriptedEvent event;
    // The caller must pass at least two words; with fewer, this index is out of range and the
    // subtraction below wraps round.
    const std::string_view action = words[1];
    const std::size_t arguments = words.size() - 2;
    if (action == "press" || action == "move" || action == "release") {
        // The count is checked before the words are indexed, and it must be exact: "press 270 480
        // 1" has three arguments and is refused.
        const auto position = arguments == 2 ? Position(words[2], words[3]) : std::nullopt;
        if (!position) {
            return fmt::format("\"{}\" takes a position: x y", action);
        }
        event.kind = action == "press"  ? Kind::Press
                     : action == "move" ? Kind::Move
                                        : Kind::Release;
        event.position = *position;
        return event;
    }
    if (action == "touch") {
        constexpr std::array<std::pair<std::string_view, Kind>, 4> phases{{
            {"begin", Kind::TouchBegin},
            {"move", Kind::TouchMove},
            {"end", Kind::TouchEnd},
            {"cancel", Kind::TouchCancel},
        }};
        // The end iterator stands for both a wrong number of words and an unknown phase, so one
        // check below covers every way the line can be wrong.
        const auto phase =
            arguments == 4
                ? std::find_if(phases.begin(), phases.end(),
                               [&](const auto& entry) { return entry.first == words[2]; })
                : phases.end();
        const auto finger = arguments == 4 ? ParseNumber<int>(words[3]) : std::nullopt;
        const auto position = arguments == 4 ? Position(words[4], words[5]) : std::nullopt;
        if (phase == phases.end() || !finger || !position) {
            return std::string(
                "\"touch\" takes a phase (begin, move, end, cancel), a finger and "
                "a position: touch begin 0 x y");
        }
        event.kind = phase->second;
        event.fingerId = *finger;
        event.position = *position;
        return event;
    }
    if (action == "key" || action == "keydown" || action == "keyup") {
        const auto key = arguments == 1 ? KeyNamed(words[2]) : std::nullopt;
        if (!key) {
            return fmt::format("\"{}\" takes one key name such as Enter, Escape or Left", action);
        }
        // A tap stays a single event here; its release is made when the script is fed.
        event.kind = action == "key"       ? Kind::KeyTap
                     : action == "keydown" ? Kind::KeyDown
                                           : Kind::KeyUp;
        event.key = *key;
        return event;
    }
    return fmt::format("unknown action \"{}\"", action);
}

}  // namespace

std::variant<InputScript, ScriptError> InputScript::Parse(std::string_view text) {
    std::vector<ScriptedEvent> events;
    int lineNumber = 0;
    std::size_t at = 0;
    // The last line sets the position one past the text's size, which ends the loop: "0 key W" has
    // 7 characters, so it goes from 0 to 8. Empty text counts as one blank line and gives a script
    // without events.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Counted before blank lines are skipped, so the numbers in errors match those in an
        // editor.
        ++lineNumber;
        // Without a '#' the search gives npos and the whole line is kept. A line that is only a
        // comment ends up with no words.
        line = line.substr(0, line.find('#'));
        const auto words = Words(line);
        if (words.empty()) {
            continue;
        }
        const auto seconds = ParseNumber<double>(words[0]);
        if (!seconds || *seconds < 0) {
            return ScriptError{fmt::format("line {}: starts with \"{}\", not a time in seconds",
                                           lineNumber, words[0])};
        }
        if (words.size() < 2) {
            return ScriptError{fmt::format("line {}: a time needs an action after it", lineNumber)};
        }
        auto parsed = ParseEvent(words);
        if (auto* error = std::get_if<std::string>(&parsed)) {
            return ScriptError{fmt::format("line {}: {}", lineNumber, *error)};
        }
        auto& event = std::get<ScriptedEvent>(parsed);
        // The event parser does not set the time, so it is filled in here.
        event.seconds = *seconds;
        events.push_back(event);
    }
    // Lines may be written in any order. Feeding stops at the first event that is not due, so it
    // depends on this sort; a stable one keeps a press before a release written after it for the
    // same time.
    std::stable_sort(
        events.begin(), events.end(),
        [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.seconds < b.seconds; });
    return InputScript(std::move(events));
}

std::variant<InputScript, ScriptError> InputScript::Load(const std::filesystem::path& path) {
    const auto text = ReadTextFile(path);
    if (!text) {
        return ScriptError{fmt::format("cannot read the input script {}", path.string())};
    }
    // The text may go away after this, since events hold only numbers and enum values and errors
    // are formatted copies.
    return Parse(*text);
}

void InputScript::FeedDue(double secondsSinceStart, Input& input) {
    // Earlier taps are released before new events are fed, so a key tapped again now goes up and
    // then down; the other way round, this release would undo the new press. With "1.5 key Enter"
    // and calls at 1.49, 1.51 and 1.52, Enter goes down on the second and up on the third.
    for (Key key : pendingTaps_) {
        input.ReleaseKey(key);
    }
    pendingTaps_.clear();
    // One call may feed several events: after a long frame, a call at 0.7 feeds those of 0.5 and
    // 0.6 in order.
    for (; next_ < events_.size() && events_[next_].seconds <= secondsSinceStart; ++next_) {
        const ScriptedEvent& event = events_[next_];
        switch (event.kind) {
            case Kind::Press:
                input.PressMouse(MouseButton::Primary, event.position);
                break;
            case Kind::Move:
                input.MoveMouse(event.position);
                break;
            case Kind::Release:
                input.ReleaseMouse(MouseButton::Primary, event.position);
                break;
            case Kind::TouchBegin:
                input.BeginTouch(event.fingerId, event.position);
                break;
            case Kind::TouchMove:
                input.MoveTouch(event.fingerId, event.position);
                break;
            case Kind::TouchEnd:
                input.EndTouch(event.fingerId, event.position);
                break;
            case Kind::TouchCancel:
                input.CancelTouch(event.fingerId, event.position);
                break;
            case Kind::KeyDown:
                input.PressKey(event.key);
                break;
            case Kind::KeyUp:
                input.ReleaseKey(event.key);
                break;
            case Kind::KeyTap:
                input.PressKey(event.key);
                pendingTaps_.push_back(event.key);
                break;
        }
    }
}

}  // namespace cny::headless
