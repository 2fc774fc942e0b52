/*
 * Checks how local placement, parent chain and world placement of objects relate, and how Euler
 * angles convert to quaternions and back. The fixture sets up a parent that is moved, scaled and
 * turned with a child one unit along its x axis, so a mistake in the order of those steps shows up
 * in the world position.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"

namespace {

using cny::GameObject;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// Members are initialised in the order they are declared: the engine comes from the runner, and
// the child needs the parent. Keep that order.
struct TransformTest : ::testing::Test {
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    GameObject& parent = engine.CreateObject("Parent");
    GameObject& child = engine.CreateObject("Child", &parent);

    void SetUp() override {
        parent.transform().localPosition = {10, 0, 0};
        parent.transform().localScale = {2, 2, 2};
        parent.transform().SetLocalEulerAngles({0, 0, 90});
        child.transform().localPosition = {1, 0, 0};
    }
};

TEST_F(TransformTest, WorldPlacementFollowsTheParentChain) {
    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0), then moved
    // by the parent's position to (10, 2, 0).
    ExpectNear(child.transform().Position(), {10, 2, 0});
    ExpectNear(child.transform().EulerAngles(), {0, 0, 90});
    ExpectNear(child.transform().LossyScale(), {2, 2, 2});
    ExpectNear(parent.transform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});
}

TEST_F(TransformTest, SettingTheWorldPositionSolvesForTheLocalOne) {
    // Backwards through the parent: (10, 4, 0) less (10, 0, 0) is (0, 4, 0), turned back (4, 0,
    // 0), and halved (2, 0, 0).
    child.transform().SetPosition({10, 4, 0});
    ExpectNear(child.transform().localPosition, {2, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalPlacement) {
    GameObject& other = engine.CreateObject("Other");
    other.transform().localPosition = {0, -5, 0};

    child.SetParent(&other, true);
    ExpectNear(child.transform().Position(), {10, 2, 0});
    ExpectNear(child.transform().EulerAngles(), {0, 0, 90});
    ExpectNear(child.transform().LossyScale(), {2, 2, 2});

    // With `false` the local values stay as they are. Keeping the world position under `other` had
    // made them (10, 2 + 5, 0), which is what is expected here.
    child.SetParent(&parent, false);
    ExpectNear(child.transform().localPosition, {10, 7, 0});
}

TEST_F(TransformTest, RotateAroundAWorldPointMovesAndTurns) {
    GameObject& wheel = engine.CreateObject("Slice");
    wheel.transform().localPosition = {1, 0, 0};
    wheel.transform().RotateAround({0, 0, 0}, {0, 0, 1}, 90);
    ExpectNear(wheel.transform().Position(), {0, 1, 0});
    ExpectNear(wheel.transform().EulerAngles(), {0, 0, 90});
    // From 90 degrees this leads to -90, which is read back as 270.
    wheel.transform().RotateAround({0, 0, 0}, {0, 0, 1}, -180);
    ExpectNear(wheel.transform().Position(), {0, -1, 0});
    ExpectNear(wheel.transform().EulerAngles(), {0, 0, 270});
}

TEST(EulerAngles, RoundTripThroughQuaternions) {
    for (glm::vec3 angles : {glm::vec3(0, 0, 0), glm::vec3(30, 40, 50), glm::vec3(0, 180, 0),
                             glm::vec3(10, 350, 200)}) {
        const glm::quat q = cny::QuaternionFromEuler(angles);
        const glm::quat back = cny::QuaternionFromEuler(cny::EulerFromQuaternion(q));
        // Different angles can describe one rotation, so quaternions are compared instead. As `q`
        // and `-q` are the same rotation too, the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f);
    }
}

}  // namespace
