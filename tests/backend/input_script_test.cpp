/*
 * Parses small text scripts of timed input and plays them into an Input, checking what each frame
 * then reports. FeedDue hands over the events whose time has come, and EndFrame must follow before
 * the next frame's changes are read, because presses and releases show for one frame. Faulty
 * scripts come back from Parse or Load as a ScriptError in place of the script.
 */
#include "platform/backend/headless/input_script.h"

#include <gtest/gtest.h>

namespace cny::headless {
namespace {

InputScript Parsed(std::string_view text) {
    auto parsed = InputScript::Parse(text);
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
        // This records a failure without leaving the function, so a value is still needed. The
        // script parsed from an empty text lets the caller run on instead of throwing from
        // std::get.
        ADD_FAILURE() << error->message;
        return std::get<InputScript>(InputScript::Parse(""));
    }
    return std::get<InputScript>(std::move(parsed));
}

TEST(InputScript, FeedsEachEventOnceWhenItsTimeComesInTimeOrder) {
    InputScript script = Parsed(
        "# a drag, then a touch that the system cancels\n"
        "0.5 release 30 40\n"
        "0.2 press 10 20   # out of order on purpose\n"
        "0.3 move 20.5 20\n"
        "\n"
        "1.0 touch begin 3 100 200\n"
        "1.0 touch cancel 3 110 200\n");
    Input input;
    script.FeedDue(0.1, input);
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Primary));

    script.FeedDue(0.2, input);
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Primary));
    EXPECT_EQ(input.MousePosition(), glm::vec2(10, 20));
    input.EndFrame();

    script.FeedDue(0.3, input);
    EXPECT_EQ(input.MousePosition(), glm::vec2(20.5f, 20));
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Primary));
    input.EndFrame();
    script.FeedDue(0.35, input);  // nothing new: the move is not fed twice
    // The pointer moved at 0.3. Feeding that event again would not change the position, but a
    // movement in this new frame would show up here.
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 0.0f);

    // The jump from 0.35 to 1.0 passes the release at 0.5, which must be delivered late and not
    // dropped. The two touch lines share the time 1.0 and must keep their order in the script, or
    // the cancel would come before its begin.
    script.FeedDue(1.0, input);
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Primary));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Began);
    EXPECT_TRUE(script.Finished());
    input.EndFrame();  // a touch that ends in its first frame shows its end in the next
    EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Canceled);
    EXPECT_EQ(input.GetTouch(0)->position, glm::vec2(110, 200));
}

TEST(InputScript, ATappedKeyIsHeldForOneFrame) {
    // "key" stands for a press and a release one frame later, while "keydown" holds the key until
    // its own "keyup".
    InputScript script = Parsed("0 key Enter\n0 keydown Left\n2 keyup Left\n");
    Input input;
    script.FeedDue(0, input);
    EXPECT_TRUE(input.GetKeyDown(Key::Enter));
    EXPECT_TRUE(input.GetKey(Key::Left));
    // Two releases are still to come: the one implied for Enter and the one written for Left.
    EXPECT_FALSE(script.Finished());
    input.EndFrame();
    // No line of the script is due at 0.02. Enter is released because a new frame is being fed,
    // and Left stays down.
    script.FeedDue(0.02, input);
    EXPECT_TRUE(input.GetKeyUp(Key::Enter));
    EXPECT_TRUE(input.GetKey(Key::Left));
    input.EndFrame();
    script.FeedDue(2, input);
    EXPECT_TRUE(input.GetKeyUp(Key::Left));
    EXPECT_TRUE(script.Finished());
}

TEST(InputScript, AFaultyLineIsNamedWithWhatIsWrong) {
    struct Case {
        std::string_view text;
        std::string message;
    };
    const Case cases[] = {
        {"soon press 1 2", "line 1: starts with \"soon\", not a time in seconds"},
        {"-1 press 1 2", "line 1: starts with \"-1\", not a time in seconds"},
        {"\n0.5", "line 2: a time needs an action after it"},
        {"0 press 1", "line 1: \"press\" takes a position: x y"},
        {"0 move a b", "line 1: \"move\" takes a position: x y"},
        {"0 touch lift 0 1 2",
         "line 1: \"touch\" takes a phase (begin, move, end, cancel), a finger and a position: "
         "touch begin 0 x y"},
        {"0 key Return", "line 1: \"key\" takes one key name such as Enter, Escape or Left"},
        {"0 jump", "line 1: unknown action \"jump\""},
        // Times and positions are finite numbers: a NaN time would never come due.
        {"0 press 1 2\nnan press 1 2", "line 2: starts with \"nan\", not a time in seconds"},
        {"inf key Enter", "line 1: starts with \"inf\", not a time in seconds"},
        {"0 move nan 2", "line 1: \"move\" takes a position: x y"},
        {"0 touch begin 0 1 -inf",
         "line 1: \"touch\" takes a phase (begin, move, end, cancel), a finger and a position: "
         "touch begin 0 x y"},
    };
    for (const Case& c : cases) {
        const auto parsed = InputScript::Parse(c.text);
        // Has to be fatal, because std::get on the next line throws when the variant holds a
        // script.
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << c.text;
        EXPECT_EQ(std::get<ScriptError>(parsed).message, c.message);
    }
}

TEST(InputScript, AFolderIsNoScript) {
    // A folder exists but has no text to read. It must give an error and not pass for an empty
    // script, which would be valid.
    const auto loaded = InputScript::Load(std::filesystem::temp_directory_path());
    ASSERT_TRUE(std::holds_alternative<ScriptError>(loaded));
    EXPECT_NE(std::get<ScriptError>(loaded).message.find("cannot read the input script"),
              std::string::npos);
}

}  // namespace
}  // namespace cny::headless
