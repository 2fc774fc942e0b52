#pragma once
// Keeps one music object playing across scene changes: the first one survives scene loads, and
// a music object that arrives with a later scene removes itself.
#include <string>
#include <utility>

#include "platform/component.h"

namespace Brisvale {

class BVLGlobalMusic final : public cny::Component {
public:
    struct Parts {
        std::string musicTag = "Music";
        // A music object with a positive value never makes a newcomer give way.
        float instanceTime = 0;
    };
    BVLGlobalMusic() = default;
    explicit BVLGlobalMusic(Parts parts) : parts_(std::move(parts)) {}

protected:
    void Awake() override;
    void Start() override;

private:
    Parts parts_;
};

}  // namespace Brisvale
