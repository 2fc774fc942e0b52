#include "quiz_components/global_music.h"

#include <algorithm>
#include <vector>

#include "platform/engine.h"

namespace Brisvale {

void BVLGlobalMusic::Awake() {
    // Music objects already on their way out do not count: of two that arrive together, the
    // first gives way and the second then stands alone.
    std::vector<cny::GameObject*> music = engine().FindAllWithTag(parts_.musicTag);
    std::erase_if(music, [](const cny::GameObject* object) { return object->IsDestroyed(); });
    if (music.size() < 2) {
        return;
    }
    const bool givesWay =
        std::any_of(music.begin(), music.end(), [](const cny::GameObject* object) {
            const auto* other = object->GetComponent<BVLGlobalMusic>();
            return other != nullptr && other->parts_.instanceTime <= 0;
        });
    if (givesWay) {
        engine().Destroy(gameObject());
    }
}

void BVLGlobalMusic::Start() {
    if (!gameObject().IsDestroyed()) {
        engine().DontDestroyOnLoad(gameObject());
    }
}

}  // namespace Brisvale
