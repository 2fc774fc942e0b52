#include "app/scene_registry.h"

#include "app/scenes/ui_gallery.h"

namespace cny::app {

const std::vector<SceneEntry>& AllScenes() {
    static const std::vector<SceneEntry> scenes = {
        {kUiGalleryScene, BuildUiGallery},
    };
    return scenes;
}

// Until the game's own scenes exist the gallery is where the game starts.
std::string_view DefaultScene() {
    return kUiGalleryScene;
}

void RegisterScenes(Engine& engine) {
    for (const SceneEntry& scene : AllScenes()) {
        engine.RegisterScene(scene.name, scene.build);
    }
}

}  // namespace cny::app
