#include "app/scene_registry.h"

#include "app/scenes/daily.h"
#include "app/scenes/quiz_scenes.h"
#include "app/scenes/settings.h"
#include "app/scenes/start_menu.h"
#include "app/scenes/ui_gallery.h"
#include "app/scenes/word_puzzle.h"

namespace cny::app {

const std::vector<SceneEntry>& AllScenes() {
    static const std::vector<SceneEntry> scenes = {
        {kStartMenuScene, BuildStartMenu},       {kWordPuzzleScene, BuildWordPuzzle},
        {kQuizGame1Scene, BuildQuizGame1},       {kQuizGame2Scene, BuildQuizGame2},
        {kQuizVerticalScene, BuildQuizVertical}, {kSettingsScene, BuildSettings},
        {kUiGalleryScene, BuildUiGallery},       {kDailyScene, BuildDaily},
    };
    return scenes;
}

std::string_view DefaultScene() {
    return kStartMenuScene;
}

void RegisterScenes(Engine& engine) {
    for (const SceneEntry& scene : AllScenes()) {
        engine.RegisterScene(scene.name, scene.build);
    }
}

}  // namespace cny::app
