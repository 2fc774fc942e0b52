#include "platform/backend/openal/standard_error_to_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>

#include "platform/log.h"

namespace {

// Both the C library's stream and raw writes to the descriptor, as sound libraries use either.
TEST(StandardErrorToLog, LinesWrittenMeanwhileGoToTheLogNotTheConsole) {
    cny::LogCapture log;
    cny::Log::SetConsoleEnabled(false);
    ::testing::internal::CaptureStderr();
    {
        const cny::StandardErrorToLog quiet;
        std::fprintf(stderr, "ALSA lib pcm.c:2666: Unknown PCM default\n");
        const char* raw = "AL lib: (EE) Could not open playback device\n";
        ASSERT_EQ(write(STDERR_FILENO, raw, std::strlen(raw)),
                  static_cast<ssize_t>(std::strlen(raw)));
    }
    std::fprintf(stderr, "after\n");
    const std::string console = ::testing::internal::GetCapturedStderr();
    cny::Log::SetConsoleEnabled(true);
    EXPECT_EQ(console, "after\n");
    // Libraries' chatter, for whoever asks for debug messages.
    EXPECT_TRUE(log.Contains(cny::LogLevel::Debug,
                             "Sound library: ALSA lib pcm.c:2666: Unknown PCM default"));
    EXPECT_TRUE(log.Contains(cny::LogLevel::Debug,
                             "Sound library: AL lib: (EE) Could not open playback device"));
}

}  // namespace
