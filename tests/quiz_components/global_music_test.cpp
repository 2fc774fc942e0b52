/*
 * Loads scenes that each bring their own tagged music objects and checks which of them remain. A
 * scene is registered with a builder, loaded by name and run for two frames, after which the names
 * of the objects still carrying the tag are compared. With default settings one object is left,
 * even across scenes; with a positive instance time on both objects, both stay.
 */
#include "quiz_components/global_music.h"

#include "component_fixture.h"

namespace Brisvale::testing {
namespace {

// A scene with `count` music objects of its own, named after the scene.
cny::SceneBuilder SceneWithMusic(const std::string& scene, int count = 1) {
    return [scene, count](cny::Engine& engine) {
        for (int i = 0; i < count; ++i) {
            // The name carries the scene and the index, as in MusicQuiz2, so a survivor can be
            // traced to the scene that made it.
            cny::GameObject& music = engine.CreateObject("Music" + scene + std::to_string(i));
            music.SetTag("Music");
            music.AddComponent<BVLGlobalMusic>();
        }
    };
}

struct GlobalMusicTest : ComponentFixture {
    std::vector<std::string> MusicNames() const {
        std::vector<std::string> names;
        for (const cny::GameObject* music : engine.FindAllWithTag("Music")) {
            names.push_back(music->name());
        }
        return names;
    }
    void Load(const std::string& scene) {
        engine.LoadScene(scene);
        // Frames run after the load so that surplus objects are gone before the names are read.
        runner.RunFrames(2);
    }
};

TEST_F(GlobalMusicTest, TheFirstMusicObjectOutlivesLaterScenesWithTheirOwn) {
    engine.RegisterScene("Menu", SceneWithMusic("Menu"));
    engine.RegisterScene("Quiz", SceneWithMusic("Quiz"));
    engine.RegisterScene("Silent", [](cny::Engine&) {});
    Load("Menu");
    EXPECT_EQ(MusicNames(), std::vector<std::string>{"MusicMenu0"});
    // Silent brings no music of its own, so the kept object must last without a newcomer to
    // compare with.
    for (const char* next : {"Quiz", "Silent", "Menu", "Quiz"}) {
        Load(next);
        EXPECT_EQ(MusicNames(), std::vector<std::string>{"MusicMenu0"}) << next;
    }
}

TEST_F(GlobalMusicTest, OfMusicObjectsThatArriveTogetherExactlyOneStays) {
    engine.RegisterScene("Quiz", SceneWithMusic("Quiz", 3));
    Load("Quiz");
    // Of indices 0, 1 and 2 the last one created is the one that stays.
    EXPECT_EQ(MusicNames(), std::vector<std::string>{"MusicQuiz2"});
    // The second load builds three more objects with the same names, and again a single one may be
    // left.
    Load("Quiz");
    EXPECT_EQ(MusicNames(), std::vector<std::string>{"MusicQuiz2"});
}

TEST_F(GlobalMusicTest, AMusicObjectWithAPositiveInstanceTimeDoesNotMakeANewcomerGiveWay) {
    engine.RegisterScene("Menu", [](cny::Engine& engine) {
        cny::GameObject& music = engine.CreateObject("MusicMenu");
        music.SetTag("Music");
        music.AddComponent<BVLGlobalMusic>(BVLGlobalMusic::Parts{.instanceTime = 1});
    });
    engine.RegisterScene("Quiz", [](cny::Engine& engine) {
        cny::GameObject& music = engine.CreateObject("MusicQuiz");
        music.SetTag("Music");
        music.AddComponent<BVLGlobalMusic>(BVLGlobalMusic::Parts{.instanceTime = 1});
    });
    Load("Menu");
    Load("Quiz");
    EXPECT_EQ(MusicNames().size(), 2u);
}

}  // namespace
}  // namespace Brisvale::testing
