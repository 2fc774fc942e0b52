/*
 * Builds small object trees in a headless engine and checks how they are searched, reordered,
 * moved and copied. Each test makes its own runner, so no objects carry over from one test to the
 * next. The hierarchy tests work on plain objects, and the template tests first build a source
 * object, then pass it to Instantiate and compare the copy with it. RowPrefab and Label supply a
 * component holding a pointer to its own child, which shows whether a copy refers to itself or
 * still to its source.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/headless_runner.h"
#include "platform/component.h"
#include "platform/engine.h"

namespace {

using cny::GameObject;

// Reads the names in child order, so that one comparison checks both which children there are and
// how they are arranged.
std::vector<std::string> ChildNames(const GameObject& parent) {
    std::vector<std::string> names;
    for (GameObject* child : parent.Children()) {
        names.push_back(child->name());
    }
    return names;
}

TEST(Hierarchy, FindsByNamePathAndTagAmongActiveObjects) {
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    GameObject& a = engine.CreateObject("A");
    GameObject& b = engine.CreateObject("B", &a);
    GameObject& c = engine.CreateObject("C", &b);
    GameObject& hidden = engine.CreateObject("Hidden", &a);
    c.SetTag("GameController");
    hidden.SetTag("GameController");
    // Hiding comes after tagging, so the tag is still on the object and the searches below have to
    // leave it out for being inactive.
    hidden.SetActive(false);

    EXPECT_EQ(engine.Find("C"), &c);
    EXPECT_EQ(engine.Find("A/B/C"), &c);
    EXPECT_EQ(engine.Find("/A/B"), &b);
    EXPECT_EQ(engine.Find("B/C"), nullptr) << "a path starts at a root";
    EXPECT_EQ(engine.Find("Hidden"), nullptr);
    EXPECT_EQ(a.FindChild("B/C"), &c);
    EXPECT_EQ(a.FindChild("Hidden"), &hidden) << "below an object, hidden ones are found too";
    EXPECT_EQ(a.FindChild("B/Missing"), nullptr);
    EXPECT_EQ(engine.FindWithTag("GameController"), &c);
    EXPECT_EQ(engine.FindAllWithTag("GameController"), std::vector<GameObject*>{&c});
    hidden.SetActive(true);
    // Showing the object again is enough to bring it back into the tag search, which goes from one
    // hit to two.
    EXPECT_EQ(engine.FindAllWithTag("GameController").size(), 2u);
}

TEST(Hierarchy, ChildrenKeepTheirOrderAndCanBeMoved) {
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    GameObject& parent = engine.CreateObject("P");
    for (const char* name : {"0", "1", "2", "3"}) {
        engine.CreateObject(name, &parent);
    }
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"0", "1", "2", "3"}));

    // The child is taken out and put in at the new index, so "3" lands at 1 and pushes "1" and "2"
    // one place back.
    parent.Child(3).SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"0", "3", "1", "2"}));
    parent.Child(0).SetAsLastSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"3", "1", "2", "0"}));
    EXPECT_EQ(parent.Child(2).SiblingIndex(), 2);

    GameObject& other = engine.CreateObject("Q");
    // Moving a child away closes the gap it leaves: "1" goes from index 1 to 0, and the others
    // keep their order.
    parent.Child(0).SetParent(&other);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"1", "2", "0"}));
    EXPECT_EQ(ChildNames(other), (std::vector<std::string>{"3"}));
    // The move is refused and leaves the tree as it was. Carried out, it would make a ring of two
    // objects with no root above them.
    other.SetParent(&other.Child(0));
    EXPECT_EQ(other.Parent(), nullptr) << "an object cannot move below its own child";
}

// A label that refers to another object of the same template.
struct Label : cny::Component {
    // RowPrefab points this at a child of the same row. In a copy it has to name the copy's own
    // child, or a change made through it would show on the source.
    GameObject* icon = nullptr;
    std::string text;
};

// The child is created before the component, because the label needs its address. The lambda
// captures nothing and reaches the engine through the row it is given, so the prefab can be run
// again on another object.
cny::Prefab RowPrefab() {
    return [](GameObject& row) {
        GameObject& icon = row.engine().CreateObject("Icon", &row);
        row.AddComponent<Label>().icon = &icon;
    };
}

TEST(Templates, ACopyIsIndependentAndItsReferencesPointIntoTheCopy) {
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    GameObject& list = engine.CreateObject("List");
    GameObject& row = engine.CreateFromPrefab("Row", RowPrefab(), &list);
    // These are set after the prefab has run, so a copy that only ran the prefab again would lack
    // the position and the tag.
    row.transform().localPosition = {1, 2, 0};
    row.SetTag("Row");

    GameObject& copy = engine.Instantiate(row, &list);
    Label* copyLabel = copy.GetComponent<Label>();
    ASSERT_NE(copyLabel, nullptr);
    EXPECT_NE(&copy, &row);
    EXPECT_EQ(copy.name(), "Row");
    EXPECT_EQ(copy.tag(), "Row");
    EXPECT_EQ(copy.transform().localPosition, glm::vec3(1, 2, 0));
    EXPECT_EQ(copyLabel->icon, copy.FindChild("Icon"));
    EXPECT_NE(copyLabel->icon, row.FindChild("Icon"));

    // The copy's text and icon are changed to show that the source's stay as they were.
    copyLabel->text = "changed";
    copy.FindChild("Icon")->SetActive(false);
    EXPECT_EQ(row.GetComponent<Label>()->text, "");
    EXPECT_TRUE(row.FindChild("Icon")->activeSelf());
}

TEST(Templates, ACopyOfAPlainObjectCopiesItsTemplatedChildren) {
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    // The panel comes from CreateObject and has no prefab of its own; its row does, and the row's
    // inner reference must still be redirected within the copy.
    GameObject& panel = engine.CreateObject("Panel");
    engine.CreateFromPrefab("Row", RowPrefab(), &panel);
    GameObject& copy = engine.Instantiate(panel, nullptr);
    GameObject* copiedRow = copy.FindChild("Row");
    ASSERT_NE(copiedRow, nullptr);
    EXPECT_EQ(copiedRow->GetComponent<Label>()->icon, copiedRow->FindChild("Icon"));
}

TEST(Templates, ACopyKeepsTheWorldOrTheLocalPlacement) {
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    GameObject& from = engine.CreateObject("From");
    from.transform().localPosition = {10, 0, 0};
    GameObject& to = engine.CreateObject("To");
    to.transform().localPosition = {0, 5, 0};
    GameObject& item = engine.CreateFromPrefab(
        "Item", [](GameObject&) {}, &from);
    item.transform().localPosition = {1, 1, 0};

    // World placement is the parent's plus the item's: (10, 0, 0) + (1, 1, 0) = (11, 1, 0). To
    // stay there below an object at (0, 5, 0), the copy needs the local position (11, -4, 0).
    GameObject& keptWorld = engine.Instantiate(item, &to, true);
    EXPECT_EQ(keptWorld.transform().Position(), glm::vec3(11, 1, 0));
    // Here the local (1, 1, 0) is kept, so the new parent moves the copy to (0, 5, 0) + (1, 1, 0)
    // = (1, 6, 0).
    GameObject& keptLocal = engine.Instantiate(item, &to, false);
    EXPECT_EQ(keptLocal.transform().localPosition, glm::vec3(1, 1, 0));
    EXPECT_EQ(keptLocal.transform().Position(), glm::vec3(1, 6, 0));
}

TEST(Templates, ComponentsOfACopyWakeWithTheirCopiedState) {
    struct Waker : cny::Component {
        int wakes = 0;
        void Awake() override { ++wakes; }
    };
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    GameObject& hiddenTemplate =
        engine.CreateFromPrefab("T", [](GameObject& o) { o.AddComponent<Waker>(); });
    // The copy takes over the inactive flag, so its count stays at 0 until SetActive(true) brings
    // the one Awake.
    hiddenTemplate.SetActive(false);
    GameObject& copy = engine.Instantiate(hiddenTemplate, nullptr);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(copy.GetComponent<Waker>()->wakes, 0) << "a hidden copy wakes when shown";
    copy.SetActive(true);
    EXPECT_EQ(copy.GetComponent<Waker>()->wakes, 1);
}

}  // namespace
