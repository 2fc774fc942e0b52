/*
 * Steps a colour cycler through quarter-second frames and checks which list entry it heads for and
 * what colour its targets show. Lantern builds a new scene with a text, a sprite and an image next
 * to the cycler, and has to run before a test uses Targets or the two pointers. Most tests then
 * step the runner and read the colours back. Pausing, random picks and an empty list each get a
 * test of their own.
 */
#include "quiz_components/animate_colors.h"

#include <vector>

#include "component_fixture.h"
#include "platform/widgets/image.h"
#include "platform/widgets/sprite_renderer.h"
#include "platform/widgets/world_text.h"

namespace Brisvale::testing {
namespace {

// Pure channels make a blend easy to read: a quarter of the way from red to green is 0.75 red and
// 0.25 green.
const cny::Color kRed{1, 0, 0, 1};
const cny::Color kGreen{0, 1, 0, 1};
const cny::Color kBlue{0, 0, 1, 1};

// Blended colours come from float arithmetic, so they are compared with a small tolerance instead
// of exactly.
void ExpectColor(const cny::Color& actual, const cny::Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

// Frames of a quarter second: the countdown reaches exactly 0 after four of them.
constexpr double kFrame = 0.25;

struct AnimateColorsTest : ComponentFixture {
    // Both pointers are null until Lantern runs and are replaced by each further call, so do not
    // keep an old value across calls.
    cny::GameObject* lantern = nullptr;
    BVLAnimateColors* cycler = nullptr;

    // A lantern with every kind of colour target, cycling red, green, blue.
    void Lantern(bool isLooping, float changeSpeed = 1,
                 std::vector<cny::Color> colors = {kRed, kGreen, kBlue}, bool randomColor = false) {
        Scene("Quiz", [&](cny::Engine& scene) {
            lantern = &scene.CreateObject("Lantern");
            lantern->AddComponent<cny::widgets::WorldText>();
            lantern->AddComponent<cny::widgets::SpriteRenderer>();
            lantern->AddComponent<cny::widgets::Image>();
            cycler = &lantern->AddComponent<BVLAnimateColors>(
                BVLAnimateColors::Parts{.colorList = colors,
                                        .changeSpeed = changeSpeed,
                                        .isLooping = isLooping,
                                        .randomColor = randomColor});
        });
    }
    // The order matters to the tests: front() is the world text and back() is the image.
    std::vector<cny::Colored*> Targets() const {
        return {lantern->GetComponent<cny::widgets::WorldText>(),
                lantern->GetComponent<cny::widgets::SpriteRenderer>(),
                lantern->GetComponent<cny::widgets::Image>()};
    }
};

TEST_F(AnimateColorsTest, TheTargetMovesOnEveryChangeTimeAndWrapsOnlyWhenLooping) {
    struct Case {
        bool isLooping;
        // The target after each frame: five frames per colour (the change time and the frame
        // that finds the countdown run out).
        std::vector<int> targets;
    };
    // The cycler starts on colour 0 and heads for 1 at once, so the list begins with 1. The change
    // to 2 shows after the sixth frame and the wrap to 0 after the eleventh; 21 frames cover one
    // full round and the start of the next.
    const std::vector<int> looping{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2};
    const std::vector<int> once{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    for (const Case& c : {Case{true, looping}, Case{false, once}}) {
        // Builds a new cycler for each case, so the second does not continue from where the first
        // stopped.
        Lantern(c.isLooping);
        std::vector<int> targets;
        for (std::size_t frame = 0; frame < c.targets.size(); ++frame) {
            runner.Step(kFrame);
            targets.push_back(cycler->ColorIndex());
        }
        EXPECT_EQ(targets, c.targets) << "looping " << c.isLooping;
    }
}

TEST_F(AnimateColorsTest, EachFrameCoversSpeedTimesFrameTimeOfTheDifferenceAtMostAllOfIt) {
    struct Case {
        float changeSpeed;
        cny::Color afterFirstFrame;  // from red, the first colour, towards green
    };
    // The share covered is speed times 0.25. Speed 1 gives 0.25 and speed 2 gives 0.5; speed 8
    // would give 2 but is capped at 1, landing exactly on green, and speed 0 stays on red.
    for (const Case& c : {Case{1, {0.75f, 0.25f, 0, 1}}, Case{2, {0.5f, 0.5f, 0, 1}},
                          Case{8, kGreen}, Case{0, kRed}}) {
        Lantern(true, c.changeSpeed);
        // The first colour is shown as the cycler starts, and approached from in the same frame.
        runner.Step(kFrame);
        for (cny::Colored* target : Targets()) {
            ExpectColor(target->GetColor(), c.afterFirstFrame,
                        "speed " + std::to_string(c.changeSpeed));
        }
    }
}

TEST_F(AnimateColorsTest, APausedCyclerShowsTheFirstColourAndHoldsItsTarget) {
    Lantern(true);
    // The target moves to 2 on the sixth frame, so after seven it has just changed.
    runner.RunFrames(7, kFrame);
    ASSERT_EQ(cycler->ColorIndex(), 2);

    lantern->SendMessage("Pause", true);
    // Ten frames are twice the five a colour lasts, so a countdown that kept running would have
    // moved the target.
    runner.RunFrames(10, kFrame);
    EXPECT_EQ(cycler->ColorIndex(), 2);
    for (cny::Colored* target : Targets()) {
        ExpectColor(target->GetColor(), kRed, "paused");
    }

    lantern->SendMessage("Pause", false);
    runner.Step(kFrame);
    // The blend restarts from the red shown during the pause: one frame covers a quarter of the
    // way to blue, the target held since before it.
    ExpectColor(Targets().front()->GetColor(), {0.75f, 0, 0.25f, 1}, "resumed towards blue");
}

TEST_F(AnimateColorsTest, ARandomColourComesFromTheList) {
    Lantern(true, 1, {kRed, kGreen, kBlue}, /*randomColor=*/true);
    // A paused cycler shows a list colour unblended, which is why the exact comparisons below can
    // hold. A blend would equal none of the three.
    cycler->Pause(true);
    bool sawOtherThanFirst = false;
    for (int frame = 0; frame < 40; ++frame) {
        runner.Step(kFrame);
        const cny::Color shown = Targets().back()->GetColor();
        EXPECT_TRUE(shown == kRed || shown == kGreen || shown == kBlue);
        sawOtherThanFirst = sawOtherThanFirst || !(shown == kRed);
    }
    EXPECT_TRUE(sawOtherThanFirst);
}

TEST_F(AnimateColorsTest, AnEmptyListLeavesTheColoursAndWarnsOnce) {
    Lantern(true, 1, {});
    const cny::Color before = Targets().back()->GetColor();
    runner.RunFrames(10, kFrame);
    // Called directly as well as through frames, because each of these paths would otherwise read
    // a colour from an empty list.
    cycler->SetColor();
    cycler->Pause(true);
    runner.RunFrames(3, kFrame);
    EXPECT_EQ(Targets().back()->GetColor(), before);
    // One warning covers all thirteen frames and both direct calls.
    EXPECT_EQ(log.Warnings(), 1u);
}

}  // namespace
}  // namespace Brisvale::testing
