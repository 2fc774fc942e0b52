/*
 * Hands each log message to stderr, if its level reaches the threshold, and to the registered
 * sinks, all under one process-wide mutex. Log::Write holds that mutex while the sinks run, so a
 * sink must not itself log, add or remove sinks: the mutex is not recursive. LogCapture is such a
 * sink, copying entries into a state with a mutex of its own.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace cny {
namespace {

struct Sinks {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool console = true;
    LogLevel consoleThreshold = LogLevel::Info;
};

Sinks& AllSinks() {
    // Built on first use, so code that logs while static objects are still being initialised finds
    // it ready.
    static Sinks sinks;
    return sinks;
}

}  // namespace

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string text) {
    Sinks& all = AllSinks();
    std::lock_guard lock(all.mutex);
    LogEntry entry{level, std::move(text)};
    if (all.console && level >= all.consoleThreshold) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.text.c_str());
    }
    // Sinks run in the order they were added, as ids only grow.
    for (auto& [id, sink] : all.sinks) {
        sink(entry);
    }
}

int Log::AddSink(Sink sink) {
    Sinks& all = AllSinks();
    std::lock_guard lock(all.mutex);
    int id = all.nextId++;
    all.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    Sinks& all = AllSinks();
    std::lock_guard lock(all.mutex);
    // Write calls sinks under this same mutex, so once the erase is done the sink is neither
    // running nor called again.
    all.sinks.erase(id);
}

void Log::SetConsoleEnabled(bool enabled) {
    Sinks& all = AllSinks();
    std::lock_guard lock(all.mutex);
    all.console = enabled;
}

void Log::SetConsoleThreshold(LogLevel least) {
    Sinks& all = AllSinks();
    std::lock_guard lock(all.mutex);
    all.consoleThreshold = least;
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

LogCapture::LogCapture() : state_(std::make_shared<State>()) {
    // The sink shares the state rather than pointing at the LogCapture.
    sinkId_ = Log::AddSink([state = state_](const LogEntry& entry) {
        std::lock_guard lock(state->mutex);
        state->entries.push_back(entry);
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(state_->mutex);
    return state_->entries;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const LogEntry& entry : Entries()) {
        if (entry.level == level) {
            texts.push_back(entry.text);
        }
    }
    return texts;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    auto texts = Texts(level);
    // The whole message must equal the text; a part of it does not match.
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

void LogCapture::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->entries.clear();
}

}  // namespace cny
