#pragma once
// SDL, SDL_ttf and SDL_image without a display, and the system's fonts, shared by the tests of a
// suite (finding fonts through fontconfig takes a while).
#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/sdl/font_library.h"
#include "platform/backend/sdl/sdl_libraries.h"

namespace cny::sdl {

class SdlFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        libraries_ = std::make_unique<SdlLibraries>(0);
        fonts_ = std::make_shared<FontLibrary>(FontLibrary::FromSystem());
    }
    static void TearDownTestSuite() {
        fonts_.reset();
        libraries_.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(libraries_->Ok()) << libraries_->Error();
        ASSERT_FALSE(fonts_->Empty()) << "the tests need the fonts scripts/install-deps installs";
    }

    static std::shared_ptr<FontLibrary> Fonts() { return fonts_; }

private:
    static inline std::unique_ptr<SdlLibraries> libraries_;
    static inline std::shared_ptr<FontLibrary> fonts_;
};

}  // namespace cny::sdl
