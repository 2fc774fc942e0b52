#pragma once
// Developer log: debug, information, warning and error messages with positional "{0}"
// placeholders. Players never see it; debug messages (the chatter of libraries below the game)
// are for whoever asks for them. Sinks are process-wide because static helpers log too; the default
// sink writes to stderr, and LogCapture records messages for tests.
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cny {

enum class LogLevel { Debug, Info, Warning, Error };

// "debug", "info", "warning" or "error".
const char* LevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    template <typename... Args>
    static void Debug(std::string_view format, Args&&... args) {
        Write(LogLevel::Debug, Format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(std::string_view format, Args&&... args) {
        Write(LogLevel::Info, Format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(std::string_view format, Args&&... args) {
        Write(LogLevel::Warning, Format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(std::string_view format, Args&&... args) {
        Write(LogLevel::Error, Format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string text);

    // Replaces the stderr sink; returns an id for RemoveSink. Thread-safe.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // The stderr sink can be silenced (tests that expect errors keep the output readable).
    static void SetConsoleEnabled(bool enabled);
    // The least level the stderr sink shows (Info by default: all but debug messages).
    static void SetConsoleThreshold(LogLevel least);

    // A message whose placeholders do not match its arguments is logged verbatim, not thrown.
    template <typename... Args>
    static std::string Format(std::string_view format, Args&&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return std::string(format);
        } else {
            try {
                return fmt::format(fmt::runtime(format), std::forward<Args>(args)...);
            } catch (const fmt::format_error&) {
                return std::string(format);
            }
        }
    }
};

// Records every message logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear();

private:
    struct State;
    std::shared_ptr<State> state_;
    int sinkId_;
};

}  // namespace cny
