/*
 * Runs the headless mode from options to exit code and reads back the picture it writes. A test
 * adjusts ScreenshotOptions, calls RunHeadless, and, where a picture is expected, opens it with
 * Load and samples it with Pixel. Both ends use the same file in the test's temporary folder, so a
 * second run in one test replaces the first picture, which has to be loaded before that.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "app/run_modes.h"
#include "app/scenes/ui_gallery.h"
#include "app/scenes/word_puzzle.h"
#include "platform/backend/sdl/sdl_handles.h"
#include "support/temp_folder.h"

namespace cny::app {
namespace {

class HeadlessScreenshotTest : public ::testing::Test {
protected:
    Options ScreenshotOptions(glm::ivec2 size = {540, 960}) {
        Options options;
        options.scene = kUiGalleryScene;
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
        // Pixel relies on this format: one 32-bit value per pixel, however the PNG was stored. The
        // conversion makes a new surface, so the loaded one can be freed on return.
        return sdl::SurfaceHandle(
            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    static Uint32 Pixel(const SDL_Surface& surface, int x, int y) {
        // The pitch is a row's length in bytes, so a quarter of it is the step between rows in
        // pixels: with a pitch of 2160, pixel (2, 2) is at index 1080 + 2. The mask drops alpha.
        // Nothing checks x and y against the surface's size.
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
    // A 540:960 view that is 400 high is 225 wide, which leaves 37.5 at each side: x = 5 and x =
    // 294 fall in the bars, x = 40 just inside the view.
    ASSERT_EQ(RunHeadless(ScreenshotOptions({300, 400})), 0);
    sdl::SurfaceHandle shot = Load();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 300);
    EXPECT_EQ(Pixel(*shot, 5, 200), 0x000000u) << "bar at the left";
    EXPECT_EQ(Pixel(*shot, 294, 200), 0x000000u) << "bar at the right";
    EXPECT_EQ(Pixel(*shot, 40, 2), 0x7A1212u) << "the view starts after the bar";
}

TEST_F(HeadlessScreenshotTest, TheWordPuzzleBoardIsPaintedWithItsLetterTiles) {
    Options options = ScreenshotOptions();
    options.scene = kWordPuzzleScene;
    options.frames = 60;
    // Where the first letter tile's face lies on the board screen, beside its letter.
    const int x = 100;
    const int y = 391;
    ASSERT_EQ(RunHeadless(options), 0);
    sdl::SurfaceHandle list = Load();
    ASSERT_TRUE(list);
    // Green tells the two screens apart at this one point: low in the list's red, high in the
    // tile's cream.
    EXPECT_LT((Pixel(*list, x, y) >> 8) & 0xFF, 0x80u) << "the category list's red there";

    options.inputScript = folder / "open_category.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the run reads it.
    std::ofstream(options.inputScript) << "0.3 press 270 662\n0.4 release 270 662\n";
    ASSERT_EQ(RunHeadless(options), 0);
    sdl::SurfaceHandle board = Load();
    ASSERT_TRUE(board);
    const Uint32 face = Pixel(*board, x, y);
    EXPECT_GT(face >> 16, 0xF0u) << std::hex << face;
    EXPECT_GT((face >> 8) & 0xFF, 0xD0u) << std::hex << face << ": the tile's cream face";
}

TEST_F(HeadlessScreenshotTest, AnUnknownSceneFailsWithoutWritingAFile) {
    Options options = ScreenshotOptions();
    options.scene = "NoSuchScene";
    EXPECT_EQ(RunHeadless(options), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));
}

}  // namespace
}  // namespace cny::app
