/*
 * Checks the log file that takes in what the program logs while it is open. Each test opens a
 * LogFile in a temporary folder, logs through the global Log, and lets the object go out of scope
 * before reading the text back. Covered are the layout of the lines, the lowest level kept, the
 * number of old runs, the size limit and a folder that cannot be used. A last test outside the
 * fixture looks at the console's own threshold.
 */
#include "platform/log_file.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/files.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace {

using cny::testing::TempFolder;

// A file that cannot be read gives a marker instead of an empty text, so a failed check prints the
// reason.
std::string FileText(const std::filesystem::path& file) {
    return cny::ReadTextFile(file).value_or("<missing>");
}

// The console (the test's stderr) stays quiet while a test logs on purpose.
class LogFileTest : public ::testing::Test {
protected:
    // The console switch belongs to the whole process, so the destructor has to turn it on again
    // for the tests that follow.
    LogFileTest() { cny::Log::SetConsoleEnabled(false); }
    ~LogFileTest() override { cny::Log::SetConsoleEnabled(true); }
    // GoogleTest makes a new fixture object for each test, so log files of one test are not
    // counted as old runs by another.
    TempFolder folder_;
};

TEST_F(LogFileTest, EveryLevelReachesTheFileWithItsName) {
    {
        auto file = cny::LogFile::Open(folder_.path());
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->Path(), folder_ / "cnyplay.log");
        cny::Log::Info("Text font: {0}", "Noto");
        cny::Log::Warning("No sound device");
        cny::Log::Error("Cannot read {0}", "save.dat");
    }
    // The inner block has ended and closed the file, so this message must not reach it.
    cny::Log::Info("after the file closed");
    const std::string text = FileText(folder_ / "cnyplay.log");
    EXPECT_NE(text.find("[info] Text font: Noto\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[warning] No sound device\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[error] Cannot read save.dat\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("after the file closed"), std::string::npos) << text;
}

TEST_F(LogFileTest, TheFirstLineNamesTheProgramTheDateAndTheSystemAndEveryLineHasItsDate) {
    {
        auto file = cny::LogFile::Open(folder_.path(), {.program = "CNY Play 9.8.7"});
        ASSERT_NE(file, nullptr);
        cny::Log::Info("Scene {0} opens", "CS_StartMenu");
        cny::Log::Warning("No sound output could be opened");
    }
    const std::string text = FileText(folder_ / "cnyplay.log");
    // The heading has the date, the time with its offset from UTC such as +0100, and then three
    // words about the system.
    const std::regex heading(
        "CNY Play 9\\.8\\.7: log of (\\d{4}-\\d\\d-\\d\\d) \\d\\d:\\d\\d:\\d\\d [+-]\\d{4} on "
        "\\S+ \\S+ \\S+\n");
    const std::regex line(
        "(\\d{4}-\\d\\d-\\d\\d) \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\[(info|warning)\\] [^\n]+\n");
    std::smatch first;
    // match_continuous ties the match to the start of the text, so nothing may stand before the
    // heading. The same flag in the loop allows no gap between lines.
    ASSERT_TRUE(std::regex_search(text, first, heading, std::regex_constants::match_continuous))
        << text;
    std::string rest = first.suffix();
    for (int message = 0; message < 2; ++message) {
        std::smatch found;
        ASSERT_TRUE(std::regex_search(rest, found, line, std::regex_constants::match_continuous))
            << "message " << message << " in\n"
            << text;
        // Written within the same run: the heading's day or, past midnight, a later one.
        EXPECT_GE(found[1].str(), first[1].str());
        // Each round goes on behind the line just matched. What is left after two rounds must be
        // empty, which rules out further lines.
        rest = found.suffix();
    }
    EXPECT_EQ(rest, "");
}

TEST_F(LogFileTest, DebugMessagesStayOutOfTheFileUnlessAskedFor) {
    // Both rounds use the same folder. The second Open starts a new cnyplay.log, so the text read
    // is that of its own round.
    for (const cny::LogLevel least : {cny::LogLevel::Info, cny::LogLevel::Debug}) {
        {
            auto file = cny::LogFile::Open(folder_.path(), {.least = least});
            ASSERT_NE(file, nullptr);
            cny::Log::Debug("Sound library: ALSA lib pcm.c:2666: Unknown PCM default");
            cny::Log::Info("Renderer: software");
        }
        const std::string text = FileText(folder_ / "cnyplay.log");
        // Compares two yes-or-no answers: the debug line has to be there when Debug was asked for,
        // and must be missing when the least level is Info.
        EXPECT_EQ(text.find("[debug] Sound library: ALSA lib") != std::string::npos,
                  least == cny::LogLevel::Debug)
            << text;
        EXPECT_NE(text.find("[info] Renderer: software"), std::string::npos) << text;
    }
}

TEST_F(LogFileTest, KeepsOnlyTheLastRuns) {
    for (int run = 1; run <= 4; ++run) {
        auto file = cny::LogFile::Open(folder_.path(), {.keptRuns = 3});
        ASSERT_NE(file, nullptr);
        cny::Log::Info("run {0}", run);
    }
    EXPECT_NE(FileText(folder_ / "cnyplay.log").find("run 4"), std::string::npos);
    EXPECT_NE(FileText(folder_ / "cnyplay.1.log").find("run 3"), std::string::npos);
    EXPECT_NE(FileText(folder_ / "cnyplay.2.log").find("run 2"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "cnyplay.3.log"));
    EXPECT_EQ(FileText(folder_ / "cnyplay.log").find("run 3"), std::string::npos);
}

TEST_F(LogFileTest, ARunawayRunStopsAtTheSizeLimitAndSaysSo) {
    {
        auto file = cny::LogFile::Open(folder_.path(), {.maximumBytes = 400});
        ASSERT_NE(file, nullptr);
        // A hundred messages of at least 42 characters make more than 4200 bytes, over ten times
        // the limit.
        for (int line = 0; line < 100; ++line) {
            cny::Log::Info("line {0} of a run that does not stop logging", line);
        }
    }
    const std::string text = FileText(folder_ / "cnyplay.log");
    // The file may pass its 400 bytes by up to 80, which leaves room for the notice checked below.
    EXPECT_LE(text.size(), 400u + 80u);
    EXPECT_NE(text.find("line 0 "), std::string::npos);
    EXPECT_EQ(text.find("line 99 "), std::string::npos);
    EXPECT_NE(text.find("reached its size limit"), std::string::npos) << text;
}

TEST_F(LogFileTest, AFolderThatCannotTakeTheFileIsToldAndGivesNone) {
    // A plain file stands where the folder should be, so no log can be created inside it. The
    // caller gets null and one warning, not an exception.
    ASSERT_TRUE(cny::WriteTextFileAtomic(folder_ / "plain-file", "not a folder"));
    cny::LogCapture log;
    EXPECT_EQ(cny::LogFile::Open(folder_ / "plain-file"), nullptr);
    EXPECT_EQ(log.Texts(cny::LogLevel::Warning).size(), 1u);
}

}  // namespace

namespace {

TEST(LogConsole, ShowsOnlyTheLevelsFromItsThresholdUp) {
    cny::Log::SetConsoleThreshold(cny::LogLevel::Warning);
    ::testing::internal::CaptureStderr();
    cny::Log::Info("the renderer is software");
    cny::Log::Warning("no sound device");
    cny::Log::Error("cannot save");
    const std::string console = ::testing::internal::GetCapturedStderr();
    // The threshold is shared by the whole process and must go back to Info before other tests
    // log. The capture has ended by now, so a failed check below can print as usual.
    cny::Log::SetConsoleThreshold(cny::LogLevel::Info);
    EXPECT_EQ(console, "[warning] no sound device\n[error] cannot save\n");
}

}  // namespace
