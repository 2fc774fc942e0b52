// Every fuzz target starts here: the developer log would print a line for nearly every input and
// slow the run down many times over.
#include "platform/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cny::Log::SetConsoleEnabled(false);
    return 0;
}
