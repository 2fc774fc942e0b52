/*
 * These tests pass argument lists to ParseCommandLine and check which alternative of the returned
 * variant comes back: RunGame with its options, CheckQuestions with a file, PrintAndExit with a
 * text, or UsageError with a message. Where a test asserts the alternative first, a wrong one ends
 * that test there instead of letting std::get throw. The usage messages are compared word for
 * word, so a new wording in the parser needs the same wording here.
 */
#include "app/options.h"
#include "app/scene_registry.h"

#include <gtest/gtest.h>

namespace cny::app {
namespace {

// Takes a vector so that a test can write its arguments as a braced list, the empty one included.
// The list holds no program name: its first element is already an option. The views only point at
// the caller's text, which has to stay alive during the call.
ParsedCommandLine Parse(std::vector<std::string_view> arguments) {
    return ParseCommandLine(arguments);
}

TEST(CommandLine, ReadsEveryOption) {
    const auto parsed =
        Parse({"--scene", "CS_Game1", "--data-dir", "/tmp/x", "--window", "720x1280",
               "--fullscreen", "--headless", "--frames", "30", "--screenshot", "out.png", "--input",
               "clicks.txt", "--questions-url", "http://127.0.0.1:8080/q.xml", "--language", "en"});
    ASSERT_TRUE(std::holds_alternative<RunGame>(parsed));
    const Options& options = std::get<RunGame>(parsed).options;
    EXPECT_EQ(options.scene, "CS_Game1");
    EXPECT_EQ(options.dataDir, "/tmp/x");
    EXPECT_EQ(options.windowSize, glm::ivec2(720, 1280));
    EXPECT_TRUE(options.fullscreen);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 30);
    EXPECT_EQ(options.screenshot, "out.png");
    EXPECT_EQ(options.inputScript, "clicks.txt");
    EXPECT_EQ(options.questionsUrl, "http://127.0.0.1:8080/q.xml");
    EXPECT_EQ(options.language, Language::English);
}

TEST(CommandLine, TakesOptionsWithEqualsAndUniqueBeginnings) {
    // --head is enough for --headless because --help, the other option that starts with --he,
    // differs at the next letter. The closing -- ends the options and, with nothing after it, is
    // no mistake.
    const auto parsed =
        Parse({"--scene=CS_Game1", "--head", "--frames=3", "--window=720x1280", "--"});
    ASSERT_TRUE(std::holds_alternative<RunGame>(parsed));
    const Options& options = std::get<RunGame>(parsed).options;
    EXPECT_EQ(options.scene, "CS_Game1");
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 3);
    EXPECT_EQ(options.windowSize, glm::ivec2(720, 1280));
    const auto check = Parse({"--check-questions=quiz.xml"});
    ASSERT_TRUE(std::holds_alternative<CheckQuestions>(check));
    EXPECT_EQ(std::get<CheckQuestions>(check).file, "quiz.xml");
}

TEST(CommandLine, LeavesTheLanguageToTheGameUnlessOneIsNamed) {
    // A language that is not named stays nullopt instead of becoming a default, so whoever uses
    // the options can tell "not given" from "en".
    EXPECT_EQ(std::get<RunGame>(Parse({})).options.language, std::nullopt);
    EXPECT_EQ(std::get<RunGame>(Parse({"--language", "zh-Hant"})).options.language,
              Language::TraditionalChinese);
}

TEST(CommandLine, TakesAWindowUpToTheLargestSide) {
    // 8192 itself is still accepted. The table of mistakes below refuses 540x8193, so the two
    // tests together hold the limit from both sides.
    const auto parsed = Parse({"--window", "8192x8192"});
    ASSERT_TRUE(std::holds_alternative<RunGame>(parsed));
    EXPECT_EQ(std::get<RunGame>(parsed).options.windowSize, glm::ivec2(8192, 8192));
}

TEST(CommandLine, DefaultsToAPortraitWindowAndTheDefaultScene) {
    const auto parsed = Parse({});
    ASSERT_TRUE(std::holds_alternative<RunGame>(parsed));
    const Options& options = std::get<RunGame>(parsed).options;
    EXPECT_EQ(options.windowSize, glm::ivec2(540, 960));
    // The parser does not fill in a scene name or a frame count by itself: an empty scene and
    // unset frames mean that none was given.
    EXPECT_TRUE(options.scene.empty());
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.frames);
}

TEST(CommandLine, HelpAndVersionPrintAndStop) {
    for (std::string_view flag : {"--help", "-h"}) {
        // The flag comes after a valid option to show that help still wins over running the game.
        const auto parsed = Parse({"--frames", "3", flag});
        ASSERT_TRUE(std::holds_alternative<PrintAndExit>(parsed));
        EXPECT_NE(std::get<PrintAndExit>(parsed).text.find("--screenshot FILE"), std::string::npos);
    }
    const auto version = Parse({"--version"});
    ASSERT_TRUE(std::holds_alternative<PrintAndExit>(version));
    // As GNU programs tell it: the name and version, then the copyright and the licence.
    const std::string& text = std::get<PrintAndExit>(version).text;
    // rfind with start position 0 can match only at index 0, so this is a test for "starts with";
    // a text that has the name further on gives npos and fails.
    EXPECT_EQ(text.rfind("cnyplay (CNY Play) ", 0), 0u) << text;
    // The leading newline makes sure that the notice begins a line of its own.
    EXPECT_NE(text.find("\nCopyright (C) "), std::string::npos) << text;
    EXPECT_NE(text.find("\nLicense "), std::string::npos) << text;
}

TEST(CommandLine, ASceneNoSceneHasIsRefusedWithTheScenesThereAre) {
    // Scene names are compared exactly: the second name differs from a real one only in case and
    // the third only by a trailing space, and both are refused.
    for (std::string_view scene : {"CS_Nowhere", "cs_startmenu", "CS_StartMenu "}) {
        // Kept in a named string because Parse receives only a view of it.
        const std::string option = "--scene=" + std::string(scene);
        const auto parsed = Parse({"--headless", option});
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << scene;
        const std::string& message = std::get<UsageError>(parsed).message;
        EXPECT_EQ(
            message.rfind("There is no scene \"" + std::string(scene) + "\"; the scenes are: ", 0),
            0u)
            << message;
        // The expected names come from the registry, so a scene added there must also turn up in
        // the message without a change to this test.
        for (const SceneEntry& known : AllScenes()) {
            EXPECT_NE(message.find(known.name), std::string::npos) << known.name;
        }
    }
    EXPECT_TRUE(std::holds_alternative<RunGame>(Parse({"--scene", "CS_Settings"})));
}

TEST(CommandLine, ChecksAQuestionFile) {
    const auto parsed = Parse({"--check-questions", "quiz.xml"});
    ASSERT_TRUE(std::holds_alternative<CheckQuestions>(parsed));
    EXPECT_EQ(std::get<CheckQuestions>(parsed).file, "quiz.xml");
}

TEST(CommandLine, MistakesAreExplainedInASentence) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string message;
    };
    // Pairs worth knowing: "--scene=" counts as a missing value just like a bare --scene; --frames
    // 3 and --frames=4 are the same option given twice, whatever the spelling; after -- even
    // --headless is a plain argument and so refused; and --check-questions tolerates no other
    // option, whether it stands before or after.
    const Case cases[] = {
        {{"--bogus"}, "Unknown option --bogus: run cnyplay --help to see the options."},
        {{"--scene"}, "Option --scene needs a value: run cnyplay --help."},
        {{"--frames", "0"}, "--frames takes a whole number above 0, not \"0\"."},
        {{"--frames", "ten"}, "--frames takes a whole number above 0, not \"ten\"."},
        {{"--window", "540"}, "--window takes a size such as 540x960, not \"540\"."},
        {{"--window", "540x-2"}, "--window takes a size such as 540x960, not \"540x-2\"."},
        // A window or screenshot this large would take gigabytes before anything is shown.
        {{"--window", "32768x32768"},
         "--window takes sides of at most 8192 points, not \"32768x32768\"."},
        {{"--window", "540x8193"},
         "--window takes sides of at most 8192 points, not \"540x8193\"."},
        {{"--screenshot", "a.png"}, "--screenshot works with --headless: add --headless."},
        {{"--input", "clicks.txt"}, "--input works with --headless: add --headless."},
        {{"--language", "fr"}, "--language takes en or zh-Hant, not \"fr\"."},
        {{"--scene="}, "Option --scene needs a value: run cnyplay --help."},
        {{"--frames", "3", "--frames=4"}, "--frames is given twice: run cnyplay --help."},
        {{"--fullscreen=yes"}, "--fullscreen takes no value: run cnyplay --help."},
        {{"--s", "x"},
         "Option --s is ambiguous (it could be --scene, --screenshot): run cnyplay --help."},
        {{"stray"}, "cnyplay takes no argument \"stray\": run cnyplay --help."},
        {{"--", "--headless"}, "cnyplay takes no argument \"--headless\": run cnyplay --help."},
        {{"--check-questions"}, "--check-questions takes one question file and no other option."},
        {{"--check-questions", "a.xml", "--headless"},
         "--check-questions takes one question file and no other option."},
        {{"--headless", "--check-questions", "a.xml"},
         "--check-questions takes one question file and no other option."},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.arguments);
        // Fatal on purpose: std::get on the next line would throw for any other alternative. The
        // expected message is printed to tell which case failed.
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.message;
        EXPECT_EQ(std::get<UsageError>(parsed).message, c.message);
    }
}

}  // namespace
}  // namespace cny::app
