#pragma once
namespace cny {
class Engine;
}

namespace cny::app {

// The notice that progress cannot be saved: a banner across the top, over every scene, kept
// across scene loads and hidden until a save fails.
void AddSaveFailureNotice(Engine& engine);

}  // namespace cny::app
