/*
 * Checks the visible world size derived from the main camera's orthographic size and the screen's
 * aspect ratio, and the zero result with a warning when there is no camera.
 */
#include <gtest/gtest.h>

#include "common/world_size.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/log.h"
#include "platform/widgets/camera.h"

namespace {

TEST(WorldSize, FollowsTheMainCameraAndTheScreenAspect) {
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    engine.input().SetScreenSize({1080, 1920});
    // This untagged camera is created first and would give a height of 100 if creation order
    // decided.
    cny::GameObject& other = engine.CreateObject("Minimap");
    other.AddComponent<cny::widgets::Camera>().orthographicSize = 50;
    cny::GameObject& main = engine.CreateObject("Main Camera");
    main.SetTag(cny::widgets::Camera::kMainCameraTag);
    main.AddComponent<cny::widgets::Camera>().orthographicSize = 5;

    // The orthographic size is half the visible height, so 5 gives 10. The width follows the
    // aspect ratio, 5.625 in portrait and about 17.78 in landscape, while the height stays the
    // same.
    EXPECT_FLOAT_EQ(Utilities::WorldHeight(engine), 10.0f) << "the tagged camera is the main one";
    EXPECT_FLOAT_EQ(Utilities::WorldWidth(engine), 10.0f * 1080.0f / 1920.0f);

    engine.input().SetScreenSize({1920, 1080});
    EXPECT_FLOAT_EQ(Utilities::WorldWidth(engine), 10.0f * 1920.0f / 1080.0f);
    EXPECT_FLOAT_EQ(Utilities::WorldHeight(engine), 10.0f);
}

TEST(WorldSize, IsZeroAndWarnsWithoutACamera) {
    cny::HeadlessRunner runner;
    cny::Log::SetConsoleEnabled(false);
    cny::LogCapture log;
    EXPECT_EQ(Utilities::WorldWidth(runner.engine()), 0.0f);
    EXPECT_EQ(Utilities::WorldHeight(runner.engine()), 0.0f);
    // Each of the two calls logs its own warning.
    EXPECT_EQ(log.Texts(cny::LogLevel::Warning).size(), 2u);
    cny::Log::SetConsoleEnabled(true);
}

}  // namespace
