// Scenes whose loops only decorate: left alone, they come to rest so the window has nothing left
// to paint, and the player's first move brings them back.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/scenes/start_menu.h"
#include "app/scenes/ui_gallery.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/widgets/draw_list.h"
#include "platform/widgets/draw_list_builder.h"
#include "support/temp_folder.h"

namespace cny::app {
namespace {

struct IdleScene {
    const char* label;
    const char* name;
    SceneBuilder build;
    friend void PrintTo(const IdleScene& scene, std::ostream* out) { *out << scene.label; }
};

class IdleSceneTest : public ::testing::TestWithParam<IdleScene> {
protected:
    void SetUp() override {
        engine().input().SetScreenSize({540, 960});
        runner.BuildScene(GetParam().name, GetParam().build);
        runner.RunFrames(2);
    }

    Engine& engine() { return runner.engine(); }
    // What the window would be asked to paint now.
    widgets::DrawList Drawn() {
        widgets::DrawList list;
        widgets::BuildDrawList(engine(), list);
        return list;
    }
    // Whether every one of `frames` frames drew what the one before it drew.
    bool StillFor(int frames) {
        widgets::DrawList last = Drawn();
        for (int frame = 0; frame < frames; ++frame) {
            runner.Step();
            widgets::DrawList now = Drawn();
            if (!(now == last)) {
                return false;
            }
            last = std::move(now);
        }
        return true;
    }

    testing::TempFolder data;
    HeadlessRunner runner{HeadlessOptions{data.path()}};
};

TEST_P(IdleSceneTest, HoldsStillAfterAWhileWithoutInputAndMovesAgainAtThePlayersFirstMove) {
    EXPECT_FALSE(StillFor(10)) << "its loops play while the player is about";
    runner.RunSeconds(GameTime::kRestAfterIdleSeconds - 1);
    EXPECT_FALSE(StillFor(10)) << "nor do they stop early";
    runner.RunSeconds(1 + GameTime::kComingToRestSeconds);
    EXPECT_TRUE(StillFor(180)) << "at rest, frame after frame";

    // Over the title, where nothing reacts to the pointer itself.
    engine().input().MoveMouse({270, 900});
    EXPECT_FALSE(StillFor(1));
    EXPECT_FALSE(StillFor(10));
}

INSTANTIATE_TEST_SUITE_P(Scenes, IdleSceneTest,
                         ::testing::Values(IdleScene{"StartMenu", kStartMenuScene, BuildStartMenu},
                                           IdleScene{"Gallery", kUiGalleryScene, BuildUiGallery}),
                         [](const ::testing::TestParamInfo<IdleScene>& info) {
                             return std::string(info.param.label);
                         });

}  // namespace
}  // namespace cny::app
