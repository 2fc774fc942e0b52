/*
 * Keeps the table that ties scene names to the functions that build them, and answers questions
 * about it. Lookup, the refusal sentence and registration walk the same table, so a scene added
 * there is known to all of them at once.
 */
#include "app/scene_registry.h"

#include "app/scenes/daily.h"
#include "app/scenes/quiz_scenes.h"
#include "app/scenes/settings.h"
#include "app/scenes/start_menu.h"
#include "app/scenes/ui_gallery.h"
#include "app/scenes/word_puzzle.h"

namespace cny::app {

// Built on the first call and kept for the program's life, so callers may hold the reference. The
// order here is the order in which the refusal sentence names the scenes.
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

bool IsScene(std::string_view name) {
    for (const SceneEntry& scene : AllScenes()) {
        // Compares characters, not pointers, because `name` is a string_view; the match is exact,
        // including case.
        if (name == scene.name) {
            return true;
        }
    }
    return false;
}

std::string UnknownSceneSentence(std::string_view name) {
    std::string known;
    for (const SceneEntry& scene : AllScenes()) {
        // The separator goes before each name but the first: "a" and "b" give "a, b", with no
        // trailing comma to strip.
        known += known.empty() ? scene.name : std::string(", ") + scene.name;
    }
    return "There is no scene \"" + std::string(name) + "\"; the scenes are: " + known + ".";
}

void RegisterScenes(Engine& engine) {
    for (const SceneEntry& scene : AllScenes()) {
        engine.RegisterScene(scene.name, scene.build);
    }
}

}  // namespace cny::app
