/*
 * Feeds mouse, touch and key input to an engine and checks which widget reacts: clicks, tints,
 * focus moves and slider values. Input calls record what happened, and runner.Step() runs the
 * frame that handles it, so what input causes is checked after a step. PointerFixture holds the
 * event system and the helpers that click, tap and type; the fixtures built on it add a square of
 * buttons for focus moves and a slider that can be dragged. Results come back through listeners
 * that write to counters or lists owned by the test or its fixture.
 */
#include "platform/widgets/event_system.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/slider.h"
#include "ui_fixture.h"

namespace cny::widgets::testing {
namespace {

// Middle of a 1080 x 1920 screen; y grows upwards.
constexpr glm::vec2 kCentre{540, 960};

struct PointerFixture : UiFixture {
    EventSystem& events = engine.CreateObject("EventSystem").AddComponent<EventSystem>();

    struct Counted {
        Button* button;
        int clicks = 0;
    };

    // A 200 x 100 button whose centre is `offset` from the screen's centre.
    Button& MakeButton(const std::string& name, glm::vec2 offset, int& clicks,
                       GameObject* parent = nullptr) {
        // At the centre the button covers x 440 to 640 and y 910 to 1010; the tests pick their
        // points by these edges.
        GameObject& object = Element(name, parent ? *parent : canvasObject, {200, 100});
        RectOf(object).SetAnchoredPosition(offset);
        // The image is what the pointer hits, and it also carries the tint for the button's state.
        object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        // The listener keeps a reference to the caller's counter, so the counter has to live as
        // long as clicks can arrive.
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // Press and release fall in separate frames, and giving them different points makes a press
    // that ends elsewhere.
    void Click(glm::vec2 press, glm::vec2 release) {
        engine.input().PressMouse(MouseButton::Primary, press);
        runner.Step();
        engine.input().ReleaseMouse(MouseButton::Primary, release);
        runner.Step();
    }

    void Tap(int finger, glm::vec2 at) {
        engine.input().BeginTouch(finger, at);
        runner.Step();
        engine.input().EndTouch(finger, at);
        runner.Step();
    }

    // The release gets a frame of its own, so that the next PressKey counts as a new press and not
    // as a key still held.
    void PressKey(Key key) {
        engine.input().PressKey(key);
        runner.Step();
        engine.input().ReleaseKey(key);
        runner.Step();
    }
};

TEST_F(PointerFixture, AClickIsAPressAndAReleaseOnTheSameInteractableButton) {
    int clicks = 0;
    Button& button = MakeButton("Play", {0, 0}, clicks);
    runner.Step();

    // (630, 1000) is still inside, 10 short of the right and upper edges.
    Click(kCentre, kCentre + glm::vec2(90, 40));
    EXPECT_EQ(clicks, 1) << "anywhere inside the button";

    Click(kCentre, kCentre + glm::vec2(0, 300));
    EXPECT_EQ(clicks, 1) << "released elsewhere";

    Click(kCentre + glm::vec2(0, 300), kCentre);
    EXPECT_EQ(clicks, 1) << "pressed elsewhere";

    button.SetInteractable(false);
    Click(kCentre, kCentre);
    EXPECT_EQ(clicks, 1) << "not interactable";

    button.SetInteractable(true);
    // Both events arrive before a single step, so looking only at whether the mouse is down in
    // that frame would miss the click.
    engine.input().PressMouse(MouseButton::Primary, kCentre);
    engine.input().ReleaseMouse(MouseButton::Primary, kCentre);
    runner.Step();
    EXPECT_EQ(clicks, 2) << "a press and release within one frame still clicks";
}

TEST_F(PointerFixture, ABrieflyDisabledButtonDoesNotClickOnRelease) {
    int clicks = 0;
    Button& button = MakeButton("Answer", {0, 0}, clicks);
    runner.Step();
    engine.input().PressMouse(MouseButton::Primary, kCentre);
    runner.Step();
    // The press was made while the button could still be used; its state at the release decides.
    button.SetInteractable(false);
    engine.input().ReleaseMouse(MouseButton::Primary, kCentre);
    runner.Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerFixture, TheTopMostGraphicUnderThePointerDecides) {
    int below = 0;
    int above = 0;
    MakeButton("Below", {0, 0}, below);
    MakeButton("Above", {50, 0}, above);
    runner.Step();

    // Above covers x 490 to 690 and Below 440 to 640, so 540 lies in both, while 460 in the next
    // click lies only in Below.
    Click(kCentre, kCentre);
    EXPECT_EQ(above, 1) << "the later sibling is drawn on top";
    EXPECT_EQ(below, 0);
    Click(kCentre - glm::vec2(80, 0), kCentre - glm::vec2(80, 0));
    EXPECT_EQ(below, 1) << "where only the lower one is";

    // An overlay on a canvas of higher sorting order blocks both, though it comes first.
    GameObject& overlayRoot = engine.CreateObject("Overlay");
    overlayRoot.SetAsFirstSibling();
    overlayRoot.AddComponent<Canvas>().sortingOrder = 5;
    // The shade has no button, yet its image alone keeps the click from the buttons behind it.
    Element("Shade", overlayRoot, {1080, 1920}).AddComponent<Image>();
    runner.Step();
    Click(kCentre, kCentre);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);

    overlayRoot.SetActive(false);
    runner.Step();
    Click(kCentre, kCentre);
    EXPECT_EQ(above, 2) << "a hidden overlay blocks nothing";
}

TEST_F(PointerFixture, ALabelOnAButtonPassesThePressToTheButton) {
    int clicks = 0;
    Button& button = MakeButton("Start", {0, 0}, clicks);
    GameObject& caption = Element("Text", button.gameObject(), {200, 100});
    caption.AddComponent<Image>();  // a graphic that catches rays, inside the button
    runner.Step();
    // The caption covers the whole button and is drawn over it, so the click counts only because
    // it is handed up to the parent.
    Click(kCentre, kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerFixture, TouchesClickButACancelledTouchDoesNot) {
    int clicks = 0;
    MakeButton("Play", {0, 0}, clicks);
    runner.Step();
    Tap(0, kCentre);
    EXPECT_EQ(clicks, 1);

    // The finger goes down just as in a tap; only the way it ends differs, so the count stays at
    // 1.
    engine.input().BeginTouch(1, kCentre);
    runner.Step();
    engine.input().CancelTouch(1, kCentre);
    runner.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerFixture, ButtonsShowTheirStateThroughTheirImage) {
    int clicks = 0;
    Button& button = MakeButton("Play", {0, 0}, clicks);
    const Image& image = *button.gameObject().GetComponent<Image>();
    runner.Step();
    EXPECT_EQ(image.Tint(), button.colors.normal);

    engine.input().MoveMouse(kCentre);
    runner.Step();
    EXPECT_EQ(button.CurrentState(), Selectable::State::Highlighted);
    engine.input().PressMouse(MouseButton::Primary, kCentre);
    runner.Step();
    EXPECT_EQ(image.Tint(), button.colors.pressed);
    // The pointer still rests on the button, so the selected colour wins over the highlighted one.
    engine.input().ReleaseMouse(MouseButton::Primary, kCentre);
    runner.Step();
    EXPECT_EQ(image.Tint(), button.colors.selected) << "a pressed button keeps the focus";

    button.SetInteractable(false);
    // No step is needed here, as SetInteractable changes the tint at once; a colour written
    // straight into colors, as below, is looked for only after a step.
    EXPECT_EQ(image.Tint(), button.colors.disabled);
    const auto frame = Frame();
    ASSERT_EQ(frame.commands.size(), 1u);
    EXPECT_LT(std::get<DrawImage>(frame.commands[0]).color.a, 1.0f) << "dimmed";

    button.colors.disabled = Color::Clear();
    runner.Step();
    EXPECT_EQ(image.Tint(), Color::Clear()) << "new colours show from the next frame";
}

// Four buttons in a square: a b / c d.
struct NavigationFixture : PointerFixture {
    // The counters come before the buttons because members are initialised in the order they are
    // declared. That order also makes a the first control in the scene, which the tests without a
    // focus rely on.
    int clicksA = 0, clicksB = 0, clicksC = 0, clicksD = 0;
    Button& a = MakeButton("A", {-150, 100}, clicksA);
    Button& b = MakeButton("B", {150, 100}, clicksB);
    Button& c = MakeButton("C", {-150, -100}, clicksC);
    Button& d = MakeButton("D", {150, -100}, clicksD);
};

TEST_F(NavigationFixture, ArrowsMoveTheFocusToTheNearestControlThatWay) {
    events.firstSelected = &a;
    runner.Step();
    EXPECT_EQ(events.CurrentSelected(), &a) << "the first control is focused at start";
    EXPECT_EQ(a.gameObject().GetComponent<Image>()->Tint(), a.colors.selected);

    PressKey(Key::Right);
    EXPECT_EQ(events.CurrentSelected(), &b);
    EXPECT_EQ(a.gameObject().GetComponent<Image>()->Tint(), a.colors.normal);
    PressKey(Key::GamepadDown);
    EXPECT_EQ(events.CurrentSelected(), &d);
    // The letter key A means left here; the gamepad's A button is Key::GamepadA, which submits.
    PressKey(Key::A);
    EXPECT_EQ(events.CurrentSelected(), &c);
    PressKey(Key::Up);
    EXPECT_EQ(events.CurrentSelected(), &a);
    PressKey(Key::Left);
    EXPECT_EQ(events.CurrentSelected(), &a) << "nothing further left";

    b.SetInteractable(false);
    // With b out, d is taken although it lies 200 lower than a, so a target need not be in the
    // same row.
    PressKey(Key::Right);
    EXPECT_EQ(events.CurrentSelected(), &d) << "a control that is not interactable is skipped";
}

TEST_F(NavigationFixture, SubmitClicksTheFocusedButton) {
    runner.Step();
    // No firstSelected was set, so the step before left the focus empty.
    PressKey(Key::Enter);
    EXPECT_EQ(clicksA, 0) << "nothing is focused yet";

    events.SetSelected(&c);
    PressKey(Key::Enter);
    PressKey(Key::Space);
    PressKey(Key::GamepadA);
    EXPECT_EQ(clicksC, 3);

    c.SetInteractable(false);
    PressKey(Key::Enter);
    EXPECT_EQ(clicksC, 3);

    events.SetSelected(nullptr);
    EXPECT_FALSE(c.IsSelected());
}

TEST_F(NavigationFixture, WithoutFocusTheFirstStepFocusesTheFirstControl) {
    events.firstSelected = &d;
    runner.Step();
    events.SetSelected(nullptr);
    // The key is spent on getting a focus back: d itself is focused, not c on its left.
    PressKey(Key::Left);
    EXPECT_EQ(events.CurrentSelected(), &d);

    events.firstSelected = nullptr;
    events.SetSelected(nullptr);
    PressKey(Key::Left);
    EXPECT_EQ(events.CurrentSelected(), &a) << "the first control in the scene";
}

TEST_F(NavigationFixture, KeysDoNotReachControlsUnderAScreenDrawnOverThem) {
    // A screen over the lower row, with a button of its own, as a pause screen lies over a game.
    GameObject& screen = Element("PauseScreen", canvasObject, {1080, 400});
    // Covers y from -350 to 50 around the centre, and so all of c and d (-150 to -50), while a and
    // b only begin at 50. Resume sits in the middle of it.
    RectOf(screen).SetAnchoredPosition({0, -150});
    screen.AddComponent<Image>();
    int clicksResume = 0;
    Button& resume = MakeButton("Resume", {0, 0}, clicksResume, &screen);
    events.SetSelected(&a);
    runner.Step();

    PressKey(Key::Down);
    EXPECT_EQ(events.CurrentSelected(), &resume) << "not c, which the screen covers";
    PressKey(Key::Left);
    EXPECT_NE(events.CurrentSelected(), &c) << "nor to c on its left";

    events.SetSelected(&d);  // focus left on a control before the screen came
    PressKey(Key::Enter);
    EXPECT_EQ(clicksD, 0) << "a covered control is not submitted";
    // b is straight above d, yet a gets the focus: the step is not measured from d but falls back
    // to the first control, as if nothing were focused.
    PressKey(Key::Up);
    EXPECT_EQ(events.CurrentSelected(), &a) << "a step from a covered control starts afresh";

    screen.SetActive(false);
    runner.Step();
    PressKey(Key::Down);
    EXPECT_EQ(events.CurrentSelected(), &c);
}

TEST_F(NavigationFixture, AHeldDirectionRepeatsAfterADelay) {
    // A row of five controls to walk along.
    int clicks = 0;
    std::vector<Button*> row;
    for (int i = 0; i < 5; ++i) {
        // The buttons stand edge to edge, their centres at x -400 to 400 and 500 above the
        // square's upper row, so Right stays within this row.
        row.push_back(&MakeButton("Row", {-400.0f + 200.0f * i, 600}, clicks));
    }
    events.firstSelected = row[0];
    runner.Step();
    engine.input().PressKey(Key::Right);
    runner.Step();
    EXPECT_EQ(events.CurrentSelected(), row[1]);
    // Counted from the first move, there is no repeat by 0.4 s, one by 0.55 s and a second by 0.65
    // s, so the first wait is longer than the next.
    runner.RunSeconds(0.4);
    EXPECT_EQ(events.CurrentSelected(), row[1]) << "before the repeat delay";
    runner.RunSeconds(0.15);
    EXPECT_EQ(events.CurrentSelected(), row[2]);
    runner.RunSeconds(0.1);
    EXPECT_EQ(events.CurrentSelected(), row[3]);
    engine.input().ReleaseKey(Key::Right);
    // row[4] is still free on the right, so a repeat that went on after the release would show.
    runner.RunSeconds(1.0);
    EXPECT_EQ(events.CurrentSelected(), row[3]);
}

TEST_F(NavigationFixture, AHiddenOrDestroyedControlLosesTheFocus) {
    events.firstSelected = &b;
    runner.Step();
    // Hiding drops the focus at once, without a step, but leaves firstSelected; destroying clears
    // both, so that neither points to a dead button.
    b.gameObject().SetActive(false);
    EXPECT_EQ(events.CurrentSelected(), nullptr);
    EXPECT_EQ(events.firstSelected, &b) << "it comes back when shown";
    b.gameObject().SetActive(true);
    b.Select();
    engine.Destroy(b.gameObject());
    runner.Step();
    EXPECT_EQ(events.CurrentSelected(), nullptr);
    EXPECT_EQ(events.firstSelected, nullptr);
    PressKey(Key::Right);
    EXPECT_NE(events.CurrentSelected(), nullptr);
}

// A slider 1000 wide across the screen's centre (x from 40 to 1040), with a fill area and a
// handle 40 wide in a slide area covering the slider.
struct SliderFixture : PointerFixture {
    GameObject& object = Element("NumberOfPlayers", canvasObject, {1000, 60});
    Slider& slider = object.AddComponent<Slider>();
    std::vector<float> reported;

    SliderFixture() {
        object.AddComponent<Image>();
        GameObject& fill = Element("Fill", Stretched(Element("Fill Area", object, {0, 0})), {0, 0});
        GameObject& area = Stretched(Element("HandleSlideArea", object, {0, 0}));
        GameObject& handle = Element("Handle", area, {40, 0});
        // Pinned to the area's left edge and stretched over its height, so the size {40, 0} means
        // 40 wide and as tall as the area.
        RectOf(handle).SetAnchors({0, 0}, {0, 1});
        handle.AddComponent<Image>();
        slider.fillRect = &RectOf(fill);
        slider.handleRect = &RectOf(handle);
        // Set before the listener is added, so that this change leaves nothing in reported.
        slider.SetRange(1, 4);
        slider.onValueChanged.AddListener([this](float value) { reported.push_back(value); });
    }

    // Makes the part cover its parent exactly, since a size delta of zero adds nothing to the
    // anchors' span, and returns it so that calls can be nested.
    GameObject& Stretched(GameObject& part) {
        RectOf(part).SetAnchors({0, 0}, {1, 1});
        RectOf(part).SetSizeDelta({0, 0});
        return part;
    }

    // Presses at the first x, moves to the others one frame each, and lets go where the pointer
    // last was, so the release adds no movement.
    void Drag(std::initializer_list<float> xs) {
        bool first = true;
        for (float x : xs) {
            if (first) {
                engine.input().PressMouse(MouseButton::Primary, {x, 960});
            } else {
                engine.input().MoveMouse({x, 960});
            }
            first = false;
            runner.Step();
        }
        engine.input().ReleaseMouse(MouseButton::Primary, engine.input().MousePosition());
        runner.Step();
    }
};

TEST_F(SliderFixture, DraggingSetsWholeNumberValues) {
    slider.SetWholeNumbers(true);
    runner.Step();
    // 0.5 of the way is 2.5, which rounds to the even neighbour.
    Drag({540, 1100, 740});
    // 1100 is past the right end and gives the maximum of 4; 740 is 0.7 of the way, 1 + 0.7 * 3 =
    // 3.1, which rounds to 3.
    EXPECT_EQ(reported, (std::vector<float>{2, 4, 3}));
    EXPECT_EQ(slider.value(), 3.0f);
    // The value 3 lies (3 - 1) / (4 - 1) = 2/3 along the range. The handle's centre is there, so
    // its left edge is 20 less.
    ExpectRect(slider.fillRect->ScreenBounds(), {40, 930}, {1000.0f * 2 / 3, 60});
    EXPECT_NEAR(slider.handleRect->ScreenBounds().min.x, 40 + 1000.0f * 2 / 3 - 20, 1e-3f);
}

TEST_F(SliderFixture, DraggingSetsFractionalValuesAndClampsAtTheEnds) {
    runner.Step();
    reported.clear();
    // 290 is a quarter of the way, 1 + 0.25 * 3 = 1.75; -100 is left of the slider and gives the
    // minimum.
    Drag({290, -100});
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_FLOAT_EQ(reported[0], 1.75f);
    EXPECT_FLOAT_EQ(reported[1], 1.0f);
}

TEST_F(SliderFixture, PressingOnTheHandleKeepsTheValueUntilItMoves) {
    slider.SetValue(2.5f);
    runner.Step();
    reported.clear();
    // The handle is centred at x = 540; press 15 to its right, then move 100 further.
    Drag({555, 655});
    ASSERT_EQ(reported.size(), 1u);
    // The 15 between pointer and handle centre is kept while dragging, so the value ends at 2.8;
    // taking 655 as the new centre would give 2.845.
    EXPECT_NEAR(reported[0], 2.5f + 3.0f * 100 / 1000, 1e-4f);
}

TEST_F(SliderFixture, ArrowKeysStepTheFocusedSlider) {
    slider.SetWholeNumbers(true);
    slider.Select();
    runner.Step();
    // With whole numbers each key press moves the value by 1: from 1 to 2 to 3, then back to 2.
    PressKey(Key::Right);
    PressKey(Key::Right);
    EXPECT_EQ(slider.value(), 3.0f);
    PressKey(Key::Left);
    EXPECT_EQ(slider.value(), 2.0f);
    EXPECT_EQ(events.CurrentSelected(), &slider) << "the slider keeps the focus";
}

}  // namespace
}  // namespace cny::widgets::testing
