// Base for tests that open a real window: SDL starts once per test program, so the display is
// connected to once instead of once per test, and each test begins with an empty event queue.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/sdl/sdl_libraries.h"

namespace cny::testing {

class SdlWindowFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        libraries_ = std::make_unique<sdl::SdlLibraries>(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }
    static void TearDownTestSuite() { libraries_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(libraries_->Ok()) << libraries_->Error();
        const char* driver = SDL_GetCurrentVideoDriver();
        ASSERT_TRUE(sdl::VideoReachesADisplay()) << "video driver: " << (driver ? driver : "none");
        // The software renderer: the same pixels on every machine, and no GPU driver needed.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

private:
    static inline std::unique_ptr<sdl::SdlLibraries> libraries_;
};

}  // namespace cny::testing
