/*
 * Shows and hides a menu and checks which button the event system has selected. The fixture builds
 * an event system, a canvas with a play button and a hidden menu with a resume button; a focus
 * component is then added to the menu while it is hidden and acts when the menu is shown. It also
 * remembers the earlier selection so that it can be given back.
 */
#include "quiz_components/select_button.h"

#include "component_fixture.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/image.h"

namespace Brisvale::testing {
namespace {

struct SelectButtonTest : ComponentFixture {
    // The members below are initialised in the order they are declared, and that order matters:
    // the canvas must exist before the play button and the menu, and the menu before the resume
    // button.
    cny::widgets::EventSystem& events =
        engine.CreateObject("EventSystem").AddComponent<cny::widgets::EventSystem>();
    cny::GameObject& canvas = CanvasObject();
    cny::widgets::Button& play = MakeButton("Play", canvas);
    cny::GameObject& menu = Hidden("Menu");
    cny::widgets::Button& resume = MakeButton("Resume", menu);

    cny::GameObject& CanvasObject() {
        cny::GameObject& object = engine.CreateObject("Canvas");
        object.AddComponent<cny::widgets::Canvas>();
        return object;
    }
    cny::widgets::Button& MakeButton(const std::string& name, cny::GameObject& parent) {
        cny::GameObject& object = engine.CreateObject(name, &parent);
        object.AddComponent<cny::widgets::Image>();
        return object.AddComponent<cny::widgets::Button>();
    }
    cny::GameObject& Hidden(const std::string& name) {
        cny::GameObject& object = engine.CreateObject(name, &canvas);
        // Hidden from the start, so that showing it later is what triggers the focus.
        object.SetActive(false);
        return object;
    }
    // The menu's focus goes to its resume button.
    BVLSelectButton& MenuFocus(bool forceSelect) {
        auto& select = menu.AddComponent<BVLSelectButton>(
            BVLSelectButton::Parts{.selectedButton = &resume, .forceSelect = forceSelect});
        return select;
    }
};

TEST_F(SelectButtonTest, ShowingTheObjectFocusesItsControlAndRevertGivesTheFocusBack) {
    events.SetSelected(&play);
    BVLSelectButton& select = MenuFocus(false);
    menu.SetActive(true);
    EXPECT_EQ(events.CurrentSelected(), &resume);
    EXPECT_EQ(select.PreviousButton(), &play);

    menu.SendMessage("RevertSelection");
    EXPECT_EQ(events.CurrentSelected(), &play);
}

TEST_F(SelectButtonTest, ForcedSelectionTakesTheFocusBackWheneverNothingHasIt) {
    for (bool forceSelect : {true, false}) {
        menu.SetActive(false);
        for (auto* existing : menu.GetComponents<BVLSelectButton>()) {
            // A component from the earlier pass that forces the selection would take the focus
            // back and spoil the pass that expects none.
            existing->SetEnabled(false);
        }
        MenuFocus(forceSelect);
        menu.SetActive(true);
        runner.Step();
        // Clearing the selection stands for the focus being lost; one frame later the forced case
        // must have resume selected again.
        events.SetSelected(nullptr);
        runner.Step();
        EXPECT_EQ(events.CurrentSelected(), forceSelect ? &resume : nullptr)
            << "forceSelect " << forceSelect;
    }
}

TEST_F(SelectButtonTest, WithoutAControlTheFocusStaysAndWithoutAnEventSystemItWarns) {
    events.SetSelected(&play);
    auto& select = menu.AddComponent<BVLSelectButton>();
    menu.SetActive(true);
    EXPECT_EQ(events.CurrentSelected(), &play);

    // With the event system's object inactive there is nothing to give the focus back to, and the
    // call must warn instead of failing.
    events.gameObject().SetActive(false);
    select.RevertSelection();
    EXPECT_EQ(log.Warnings(), 1u);
}

}  // namespace
}  // namespace Brisvale::testing
