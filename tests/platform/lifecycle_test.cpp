/*
 * Records the order in which the engine calls its components' lifecycle methods and compares it
 * with the expected sequence. A Recorder appends each call to a journal owned by the test, and a
 * Spawner adds a Recorder in the middle of a frame. The tests build a scene, step the headless
 * runner frame by frame, and read the journal or an update count in between. The journal is
 * declared before the runner, so it is still there when the runner's end destroys the components
 * that write to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/headless_runner.h"
#include "platform/component.h"
#include "platform/engine.h"

namespace {

using cny::GameObject;
using Journal = std::vector<std::string>;

// Writes each lifecycle call as "<label>.<call>".
class Recorder : public cny::Component {
public:
    // The journal is kept by reference and the label by value. Whoever passes the journal must
    // keep it alive until the component has been destroyed, as OnDestroy still writes to it.
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The component "a" writes "a.Start", so several recorders can share one journal and the order
    // between them shows.
    void Note(const char* call) { journal_.push_back(label_ + "." + call); }
    Journal& journal_;
    std::string label_;
};

// Adds a Recorder to another object during its first Update.
class Spawner : public cny::Component {
public:
    Spawner(Journal& journal, GameObject& target) : journal_(journal), target_(target) {}

protected:
    void Update() override {
        if (!spawned_) {
            // Without the flag, each later frame would add one more recorder and the journal would
            // hold further Awake calls.
            spawned_ = true;
            target_.AddComponent<Recorder>(journal_, "late");
        }
    }

private:
    Journal& journal_;
    GameObject& target_;
    bool spawned_ = false;
};

TEST(Lifecycle, SceneStartWakesEverythingBeforeAnyStartAndStartsBeforeTheFirstUpdate) {
    Journal journal;
    cny::HeadlessRunner runner;
    runner.BuildScene("S", [&](cny::Engine& engine) {
        engine.CreateObject("A").AddComponent<Recorder>(journal, "a");
        engine.CreateObject("B").AddComponent<Recorder>(journal, "b");
    });
    // Both objects are awake once BuildScene returns, before any frame has run. Each one's
    // OnEnable follows its own Awake, so the calls go object by object.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    runner.RunFrames(2);
    // The first frame runs both Start calls and then both updates; the second adds only the
    // updates.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                "b.Start", "a.Update", "b.Update", "a.Update", "b.Update"}));
}

TEST(Lifecycle, AwakeOfASceneComponentSeesSettingsMadeAfterAddComponent) {
    struct Configured : cny::Component {
        int setting = 0;
        // Starts at -1 to tell the cases apart: -1 means Awake did not run, 0 that it ran before
        // the setting was made, and 7 that it ran after.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = setting; }
    };
    cny::HeadlessRunner runner;
    Configured* configured = nullptr;
    runner.BuildScene("S", [&](cny::Engine& engine) {
        configured = &engine.CreateObject("A").AddComponent<Configured>();
        configured->setting = 7;
    });
    EXPECT_EQ(configured->seenInAwake, 7);
}

TEST(Lifecycle, AComponentAddedDuringAFrameStartsOnTheNextFrame) {
    Journal journal;
    cny::HeadlessRunner runner;
    runner.BuildScene("S", [&](cny::Engine& engine) {
        GameObject& target = engine.CreateObject("Target");
        engine.CreateObject("Spawner").AddComponent<Spawner>(journal, target);
    });
    runner.Step();
    // Awake and OnEnable run within the frame that adds the component, unlike Start and Update,
    // which wait for the next step.
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable"}));
    runner.Step();
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

TEST(Lifecycle, InactiveObjectsSkipUpdateAndWakeWhenFirstShown) {
    Journal journal;
    cny::HeadlessRunner runner;
    GameObject* parent = nullptr;
    Recorder* child = nullptr;
    runner.BuildScene("S", [&](cny::Engine& engine) {
        parent = &engine.CreateObject("Parent");
        child = &engine.CreateObject("Child", parent).AddComponent<Recorder>(journal, "c");
        // The parent is hidden before the builder returns, so the child has not woken yet and no
        // OnDisable is written either.
        parent->SetActive(false);
    });
    runner.RunFrames(3);
    EXPECT_TRUE(journal.empty());
    // The child's own flag was not touched; it is inactive through its parent.
    EXPECT_FALSE(child->gameObject().ActiveInHierarchy());

    parent->SetActive(true);
    runner.RunFrames(2);
    // Showing the parent makes up for the calls held back so far, and the two frames then give one
    // Start and two updates.
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.Update"}));

    parent->SetActive(false);
    runner.RunFrames(2);
    // Two more frames have run since the parent was hidden, and OnDisable is still the last entry.
    EXPECT_EQ(journal.back(), "c.OnDisable");
    EXPECT_EQ(child->updates, 2);
}

TEST(Lifecycle, DisabledComponentSkipsUpdateButKeepsItsObject) {
    Journal journal;
    cny::HeadlessRunner runner;
    Recorder* recorder = nullptr;
    runner.BuildScene("S", [&](cny::Engine& engine) {
        recorder = &engine.CreateObject("A").AddComponent<Recorder>(journal, "a");
    });
    runner.Step();
    recorder->SetEnabled(false);
    runner.RunFrames(3);
    // Only the step before SetEnabled(false) counted; the three frames after it add nothing. The
    // step after enabling makes it 2.
    EXPECT_EQ(recorder->updates, 1);
    EXPECT_EQ(journal.back(), "a.OnDisable");
    recorder->SetEnabled(true);
    runner.Step();
    EXPECT_EQ(recorder->updates, 2);
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndTakesTheChildren) {
    Journal journal;
    cny::HeadlessRunner runner;
    GameObject* parent = nullptr;
    runner.BuildScene("S", [&](cny::Engine& engine) {
        parent = &engine.CreateObject("Parent");
        parent->AddComponent<Recorder>(journal, "p");
        engine.CreateObject("Child", parent).AddComponent<Recorder>(journal, "c");
    });
    runner.Step();
    // Drops the calls of waking and of the first frame, so the list below holds only what happens
    // from Destroy on.
    journal.clear();

    cny::Engine& engine = runner.engine();
    engine.Destroy(*parent);
    EXPECT_TRUE(parent->IsDestroyed());
    EXPECT_NE(engine.Find("Parent/Child"), nullptr) << "still there until the frame ends";
    runner.Step();
    // The objects marked for destruction still get this frame's Update. Then the parent is taken
    // down before the child, each with OnDisable ahead of OnDestroy.
    EXPECT_EQ(journal, (Journal{"p.Update", "c.Update", "p.OnDisable", "p.OnDestroy", "c.OnDisable",
                                "c.OnDestroy"}));
    EXPECT_EQ(engine.Find("Parent"), nullptr);
    EXPECT_EQ(engine.Find("Child"), nullptr);
    EXPECT_TRUE(engine.RootObjects().empty());
}

TEST(Lifecycle, ShuttingTheEngineDownDestroysEveryComponent) {
    // Stands outside the block below, so it can be read after the runner has gone and shut its
    // engine down.
    Journal journal;
    {
        cny::HeadlessRunner runner;
        runner.BuildScene("S", [&](cny::Engine& engine) {
            engine.CreateObject("A").AddComponent<Recorder>(journal, "a");
        });
        runner.Step();
    }
    EXPECT_EQ(journal.back(), "a.OnDestroy");
}

}  // namespace
