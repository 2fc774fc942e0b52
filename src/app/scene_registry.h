#pragma once
// Every scene cnyplay can open, by name.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace cny::app {

struct SceneEntry {
    const char* name;
    SceneBuilder build;
};

const std::vector<SceneEntry>& AllScenes();
bool IsScene(std::string_view name);
// The sentence that refuses a scene name no scene has, naming the scenes there are.
std::string UnknownSceneSentence(std::string_view name);
// The scene cnyplay starts in without --scene.
std::string_view DefaultScene();
void RegisterScenes(Engine& engine);

}  // namespace cny::app
