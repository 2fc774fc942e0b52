#pragma once
// While it lives, whatever the process writes to its standard error (the sound libraries' own
// complaints about missing sound cards) goes to the developer log at the debug level instead of
// the player's console.
#include <cstdio>

namespace cny {

class StandardErrorToLog {
public:
    StandardErrorToLog();
    ~StandardErrorToLog();
    StandardErrorToLog(const StandardErrorToLog&) = delete;
    StandardErrorToLog& operator=(const StandardErrorToLog&) = delete;

private:
    std::FILE* capture_ = nullptr;
    int savedStandardError_ = -1;
};

}  // namespace cny
