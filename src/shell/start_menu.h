#pragma once
// The start menu's shell components. `LevelScript` unlocks the second and third game buttons once
// the stored quiz high scores reach the unlock score; `HighScore` shows one stored high score. The
// back key that quits from the start menu is `HandlingBack` (shell/handling_back.h).
//
// The scores are the floats the quiz scenes keep in the preference store under their scene name
// followed by "HighScore"; an absent key counts as 0. The buttons' locked state is authored in the
// scene: nothing here ever locks a button.
#include "platform/component.h"

namespace cny::widgets {
class Button;
class Label;
}  // namespace cny::widgets

class LevelScript final : public cny::Component {
public:
    // A stored score at or above this unlocks a button.
    static constexpr float kUnlockScore = 3800.0f;

    // The start menu's "Button2" and "Button3", found when the component starts; none when the
    // scene has no such button.
    cny::widgets::Button* Button2() const { return button2_; }
    cny::widgets::Button* Button3() const { return button3_; }

protected:
    void Start() override;

private:
    cny::widgets::Button* FindButton(const char* name) const;
    bool Reached(const char* scoreKey) const;

    cny::widgets::Button* button2_ = nullptr;
    cny::widgets::Button* button3_ = nullptr;
};

class HighScore final : public cny::Component {
public:
    // The label of the scene object "HighScore", found when the component starts.
    cny::widgets::Label* Hs() const { return hs_; }

protected:
    void Start() override;

private:
    cny::widgets::Label* hs_ = nullptr;
};
