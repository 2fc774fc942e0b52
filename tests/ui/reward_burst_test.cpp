/*
 * Tests the burst of pieces on a headless engine, with simulated time and a device that records
 * sounds. Start builds a canvas, a screen and the burst, and has to be called first, because the
 * fixture's pointers are null until then. The tests then call Play, run the clock forward and read
 * the pieces' positions, alpha and active state along with the sound history.
 */
#include "ui/reward_burst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/preference_keys.h"
#include "platform/audio.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/headless/recording_audio_device.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_transform.h"
#include "support/temp_folder.h"

namespace {

class RewardBurstTest : public ::testing::Test {
protected:
    // Passing false leaves the screen switched off, for the case where the burst is first shown
    // just before it plays.
    void Start(bool shown = true) {
        // Half volume, so that a sound played at full volume would fail the check on the recorded
        // one.
        runner.engine().prefs().SetFloat(PreferenceKeys::kSoundVolume, 0.5f);
        auto device = std::make_unique<cny::RecordingAudioDevice>();
        audio = device.get();
        runner.engine().services().Provide<cny::AudioDevice>(std::move(device));
        runner.BuildScene("Burst", [this, shown](cny::Engine& engine) {
            cny::GameObject& canvas = engine.CreateObject("Canvas");
            canvas.AddComponent<cny::widgets::Canvas>();
            screen = &engine.CreateObject("Screen", &canvas);
            cny::widgets::EnsureRectTransform(*screen).SetSizeDelta({1080, 1920});
            screen->SetActive(shown);
            cny::GameObject& pieces = engine.CreateObject("Pieces", screen);
            cny::widgets::EnsureRectTransform(pieces).SetSizeDelta({1080, 1920});
            burst = &pieces.AddComponent<RewardBurst>(RewardBurst::Parts{
                .pieceCount = 12,
                .origin = {0, 300},
                .colours = {cny::Color::FromHex(0xE53935), cny::Color::FromHex(0xFFD54F)},
            });
        });
        runner.Step();
    }

    // Straight-line distance from the burst's origin: with the origin at (0, 300), a piece at (30,
    // 340) is 50 away.
    float Distance(const cny::widgets::Image* piece) const {
        const glm::vec2 at =
            piece->gameObject().GetComponent<cny::widgets::RectTransform>()->AnchoredPosition();
        return glm::length(at - burst->Origin());
    }
    int PiecesShown() const {
        int shown = 0;
        for (const cny::widgets::Image* piece : burst->Pieces()) {
            shown += piece->gameObject().activeSelf() ? 1 : 0;
        }
        return shown;
    }

    // Declared before the runner, so the folder exists when the runner gets its path and is
    // removed only after the runner is gone.
    cny::testing::TempFolder data;
    cny::HeadlessRunner runner{cny::HeadlessOptions{data.path()}};
    cny::RecordingAudioDevice* audio = nullptr;
    cny::GameObject* screen = nullptr;
    RewardBurst* burst = nullptr;
};

TEST_F(RewardBurstTest, PiecesWaitHiddenAndLeaveThePointerToWhatLiesBelow) {
    Start();
    ASSERT_EQ(burst->Pieces().size(), 12u);
    EXPECT_EQ(PiecesShown(), 0);
    for (const cny::widgets::Image* piece : burst->Pieces()) {
        EXPECT_FALSE(piece->raycastTarget);
    }
    // Loading the burst must not make a sound; only Play does.
    EXPECT_TRUE(audio->History().empty());
}

TEST_F(RewardBurstTest, APlayFliesThePiecesOutFadesThemAndEndsWithinItsTime) {
    Start();
    burst->Play();
    // No step has run since Play, so the pieces and the sound must both come from the call itself.
    EXPECT_EQ(PiecesShown(), 12);
    ASSERT_EQ(audio->History().size(), 1u);
    EXPECT_EQ(audio->History()[0].clip, "sounds/burst");
    EXPECT_FLOAT_EQ(audio->History()[0].volume, 0.5f) << "at the stored sound volume";

    runner.RunSeconds(0.2);
    // Starts far above any real distance so the first piece replaces it; the check on the minimum
    // then holds for all the pieces.
    float nearest = 1e9f;
    float spreadX = 0.0f;
    for (const cny::widgets::Image* piece : burst->Pieces()) {
        nearest = std::min(nearest, Distance(piece));
        spreadX = std::max(spreadX, std::abs(piece->gameObject()
                                                 .GetComponent<cny::widgets::RectTransform>()
                                                 ->AnchoredPosition()
                                                 .x));
        EXPECT_FLOAT_EQ(piece->GetColor().a, 1.0f) << "not fading yet";
    }
    EXPECT_GT(nearest, 20.0f) << "every piece has left the origin";
    EXPECT_GT(spreadX, 100.0f) << "to both sides";

    // Now 0.75 s in: still playing, but below half alpha. The next run reaches 0.95 s, by which
    // time it must be over, so the burst has to end between the two.
    runner.RunSeconds(0.55);
    EXPECT_TRUE(burst->Playing());
    for (const cny::widgets::Image* piece : burst->Pieces()) {
        EXPECT_LT(piece->GetColor().a, 0.5f) << "fading near the end";
    }
    runner.RunSeconds(0.2);
    EXPECT_FALSE(burst->Playing());
    EXPECT_EQ(PiecesShown(), 0);
}

TEST_F(RewardBurstTest, PlayedAgainItStartsOverWithItsSound) {
    Start();
    burst->Play();
    runner.RunSeconds(0.6);
    burst->Play();
    // This is 1.2 s after the first Play but 0.6 s after the second. The first burst alone would
    // have ended by now, so Playing() shows that the time was started afresh.
    runner.RunSeconds(0.6);
    EXPECT_TRUE(burst->Playing()) << "the second burst has its own time";
    EXPECT_EQ(audio->History().size(), 2u);
}

// A burst on a screen that starts hidden loads when the screen is first shown, which may be the
// moment it is asked to burst, as the celebrations do.
TEST_F(RewardBurstTest, ABurstOnAScreenShownJustNowPlaysAtOnce) {
    Start(false);
    screen->SetActive(true);
    // Play follows SetActive with no step between, so the burst has to be ready without waiting
    // for a frame.
    burst->Play();
    EXPECT_EQ(PiecesShown(), 12);
    EXPECT_EQ(audio->History().size(), 1u);
    runner.RunSeconds(1.0);
    EXPECT_EQ(PiecesShown(), 0);
    // Twelve, not 24: showing the screen and playing at once must not create the pieces twice.
    EXPECT_EQ(burst->Pieces().size(), 12u) << "no second set of pieces";
}

}  // namespace
