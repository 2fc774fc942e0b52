#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>

#include "app/run_modes.h"
#include "platform/backend/sdl/sdl_handles.h"
#include "support/temp_folder.h"

namespace cny::app {
namespace {

class HeadlessScreenshotTest : public ::testing::Test {
protected:
    Options ScreenshotOptions(glm::ivec2 size = {540, 960}) {
        Options options;
        options.headless = true;
        options.frames = 5;
        options.dataDir = folder / "data";
        options.windowSize = size;
        options.screenshot = folder / "shot.png";
        return options;
    }
    // The picture as 0xRRGGBB per pixel, top row first.
    sdl::SurfaceHandle Load() const {
        sdl::SurfaceHandle loaded(IMG_Load((folder / "shot.png").c_str()));
        if (!loaded) {
            return nullptr;
        }
        return sdl::SurfaceHandle(
            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    static Uint32 Pixel(const SDL_Surface& surface, int x, int y) {
        return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] & 0xFFFFFFu;
    }

    testing::TempFolder folder;
};

TEST_F(HeadlessScreenshotTest, WritesTheGalleryAsAPlayerWouldSeeIt) {
    ASSERT_EQ(RunHeadless(ScreenshotOptions()), 0);
    sdl::SurfaceHandle shot = Load();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    std::set<Uint32> colours;
    for (int y = 0; y < shot->h; y += 3) {
        for (int x = 0; x < shot->w; x += 3) {
            colours.insert(Pixel(*shot, x, y));
        }
    }
    // Flat panels give a handful of colours; anti-aliased glyphs give many more.
    EXPECT_GT(colours.size(), 100u);
    EXPECT_EQ(Pixel(*shot, 2, 2), 0x7A1212u) << "the camera's background at the corner";
}

TEST_F(HeadlessScreenshotTest, AnotherAspectIsLetterboxedWithBars) {
    ASSERT_EQ(RunHeadless(ScreenshotOptions({300, 400})), 0);
    sdl::SurfaceHandle shot = Load();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 300);
    EXPECT_EQ(Pixel(*shot, 5, 200), 0x000000u) << "bar at the left";
    EXPECT_EQ(Pixel(*shot, 294, 200), 0x000000u) << "bar at the right";
    EXPECT_EQ(Pixel(*shot, 40, 2), 0x7A1212u) << "the view starts after the bar";
}

TEST_F(HeadlessScreenshotTest, AnUnknownSceneFailsWithoutWritingAFile) {
    Options options = ScreenshotOptions();
    options.scene = "NoSuchScene";
    EXPECT_EQ(RunHeadless(options), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));
}

}  // namespace
}  // namespace cny::app
