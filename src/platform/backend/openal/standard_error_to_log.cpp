/*
 * Points the standard error descriptor at a temporary file while the object lives, then restores
 * it and logs the captured lines.
 */
#include "platform/backend/openal/standard_error_to_log.h"

#include <unistd.h>

#include <string>

#include "platform/log.h"

namespace cny {

StandardErrorToLog::StandardErrorToLog() {
    // Text buffered earlier still belongs to the console.
    std::fflush(stderr);
    capture_ = std::tmpfile();
    savedStandardError_ = capture_ != nullptr ? dup(STDERR_FILENO) : -1;
    if (savedStandardError_ < 0 || dup2(fileno(capture_), STDERR_FILENO) < 0) {
        // Nothing is redirected: the lines reach the console as before.
        if (savedStandardError_ >= 0) {
            close(savedStandardError_);
            // The value -1 tells the destructor there is nothing to restore.
            savedStandardError_ = -1;
        }
    }
}

StandardErrorToLog::~StandardErrorToLog() {
    if (savedStandardError_ >= 0) {
        // Flushed before the descriptor is switched back, so buffered text lands in the capture.
        std::fflush(stderr);
        dup2(savedStandardError_, STDERR_FILENO);
        close(savedStandardError_);
        std::rewind(capture_);
        char buffer[512];
        // A line over 511 characters is logged in pieces.
        while (std::fgets(buffer, sizeof buffer, capture_) != nullptr) {
            std::string line(buffer);
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
                line.pop_back();
            }
            if (!line.empty()) {
                Log::Debug("Sound library: {0}", line);
            }
        }
    }
    if (capture_ != nullptr) {
        std::fclose(capture_);
    }
}

}  // namespace cny
