#pragma once
// Hands a text to the player's system to pass on: a share sheet where the platform has one, else
// its clipboard. A backend provides it; where none is provided nothing can be shared.
#include <string>

namespace cny {

class TextSharing {
public:
    enum class Outcome { Shared, Copied, Failed };

    virtual ~TextSharing() = default;
    virtual Outcome Share(const std::string& text) = 0;
};

// Keeps what it was handed, for runs without a desktop or browser (headless runs and tests).
class KeptTextSharing final : public TextSharing {
public:
    Outcome Share(const std::string& text) override {
        last_ = text;
        return Outcome::Copied;
    }
    const std::string& Last() const { return last_; }

private:
    std::string last_;
};

}  // namespace cny
