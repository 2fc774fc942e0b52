/*
 * Exercises a pool that hands out copies of a template object, and the per-type instance slot
 * behind SingletonComponent. The fixture builds a headless engine, a parent, a template and a pool
 * of 16, and the tests steer the pool through the active flag of its instances: a hidden one is
 * free, a shown one is in use. The singleton tests use no fixture, but they share one slot per
 * type, so each relies on the slot being empty again when the test before it ends.
 */
#include "puzzle/object_pool.h"

#include <gtest/gtest.h>

#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

using cny::GameObject;

// Empty marker that lets a test tell that a pooled copy carries the template's components.
struct Tile : cny::Component {};

// Members initialise in declaration order, and each needs the ones above it: the engine comes from
// the runner, the objects from the engine, the pool from both objects. Reordering them would use
// references before they are bound.
struct ObjectPoolTest : ::testing::Test {
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    GameObject& board = engine.CreateObject("Board");
    GameObject& tileTemplate =
        engine.CreateFromPrefab("LetterTile", [](GameObject& tile) { tile.AddComponent<Tile>(); });
    ObjectPool pool{tileTemplate, 16, &board.transform()};

    void ShowAll() {
        for (GameObject* instance : pool.instantiatedObjects) {
            instance->SetActive(true);
        }
    }
};

TEST_F(ObjectPoolTest, StartsWithItsInitialSizeOfHiddenCopiesUnderTheParent) {
    ASSERT_EQ(pool.instantiatedObjects.size(), 16u);
    EXPECT_EQ(board.ChildCount(), 16u);
    for (GameObject* instance : pool.instantiatedObjects) {
        EXPECT_FALSE(instance->activeSelf());
        EXPECT_EQ(instance->Parent(), &board);
        EXPECT_NE(instance->GetComponent<Tile>(), nullptr);
        EXPECT_NE(instance, &tileTemplate);
    }
}

TEST_F(ObjectPoolTest, GrowsByOneShownCopyWhenEveryInstanceIsInUse) {
    ShowAll();
    // All 16 instances are shown, so none is free and the pool has to append a 17th.
    GameObject& extra = pool.GetObject();
    EXPECT_TRUE(extra.activeSelf()) << "shown, as the template is";
    EXPECT_EQ(pool.instantiatedObjects.size(), 17u);
    EXPECT_EQ(pool.instantiatedObjects.back(), &extra);
}

TEST_F(ObjectPoolTest, HandsOutTheOldestHiddenInstanceWithoutMarkingIt) {
    GameObject& first = pool.GetObject();
    EXPECT_EQ(&first, pool.instantiatedObjects.front());
    EXPECT_EQ(&pool.GetObject(), &first) << "not shown in between, so the same again";

    ShowAll();
    // Two instances are free here; the lower index, 5, has to win over 9.
    pool.instantiatedObjects[5]->SetActive(false);
    pool.instantiatedObjects[9]->SetActive(false);
    EXPECT_EQ(&pool.GetObject(), pool.instantiatedObjects[5]);

    pool.ReturnAllObjectsToPool();
    for (GameObject* instance : pool.instantiatedObjects) {
        EXPECT_FALSE(instance->activeSelf());
    }
    EXPECT_EQ(&pool.GetObject(), pool.instantiatedObjects.front());
}

class Manager : public SingletonComponent<Manager> {};
namespace nested {
// Sits in a namespace to pin down that the warning names the type without its qualifier:
// "Controller", not "nested::Controller".
class Controller : public SingletonComponent<Controller> {};
}  // namespace nested

TEST(SingletonComponent, WarnsAndReturnsNoneBeforeAnyInstanceExists) {
    cny::LogCapture log;
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(nested::Controller::Instance(), nullptr);
    EXPECT_EQ(log.Texts(cny::LogLevel::Warning),
              (std::vector<std::string>{
                  "[SingletonComponent] Returning null instance for component of type Manager.",
                  "[SingletonComponent] Returning null instance for component of type "
                  "Controller."}));
}

TEST(SingletonComponent, KeepsTheFirstInstanceAndWarnsAboutASecond) {
    cny::HeadlessRunner runner;
    cny::LogCapture log;
    Manager& first = runner.engine().CreateObject("First").AddComponent<Manager>();
    Manager& second = runner.engine().CreateObject("Second").AddComponent<Manager>();
    // The second component is still added to its object; just the slot refuses it.
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_NE(Manager::Instance(), &second);
    EXPECT_EQ(
        log.Texts(cny::LogLevel::Warning),
        std::vector<std::string>{"[SingletonComponent] Instance already set for type Manager"});
}

TEST(SingletonComponent, TheSlotEmptiesWhenItsInstanceIsDestroyed) {
    {
        // The inner scope ends the engine as well, so the check below runs with no live object
        // left that could fill the slot.
        cny::HeadlessRunner runner;
        GameObject& holder = runner.engine().CreateObject("Holder");
        holder.AddComponent<Manager>();
        ASSERT_NE(Manager::Instance(), nullptr);
        runner.engine().Destroy(holder);
        runner.Step();
    }
    cny::LogCapture log;
    EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
