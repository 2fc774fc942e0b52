/*
 * Lays out an object tree, widths first and then heights, so wrapped labels and flexible grids
 * find their height at the width just given. On each axis a SizeCache works out what objects ask,
 * recursing from a group into its children. Fitters then resize their own objects from the deepest
 * up, and groups place their children from the root down. Once both axes are done the groups
 * remember their state, and LayoutGroupsChanged later compares against it. Inactive children are
 * skipped with everything below them; the root's own flag is not tested.
 */
#include "platform/widgets/layout_pass.h"

#include <algorithm>
#include <unordered_map>

#include "platform/game_object.h"
#include "platform/widgets/content_size_fitter.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_element.h"

namespace cny::widgets {
namespace {

// Sizes asked per object within one axis of one pass; a parent's measure reads its children's.
class SizeCache {
public:
    explicit SizeCache(Axis axis) : axis_(axis) {}

    const LayoutSizes& Of(const GameObject& object) {
        auto found = sizes_.find(&object);
        if (found == sizes_.end()) {
            // Compute may add the children's entries before this one is stored. References
            // returned earlier stay valid, since unordered_map does not move its elements when it
            // grows.
            found = sizes_.emplace(&object, Compute(object)).first;
        }
        return found->second;
    }

    std::vector<LayoutChild> ChildrenOf(const GameObject& object) {
        std::vector<LayoutChild> children;
        for (GameObject* child : object.Children()) {
            RectTransform* rect = child->GetComponent<RectTransform>();
            const LayoutElement* element = child->GetEnabledComponent<LayoutElement>();
            // An ignored child drops out of its parent's measuring and placing only; fitters and
            // groups on it or below it still run.
            if (!child->activeSelf() || rect == nullptr || (element && element->ignoreLayout())) {
                continue;
            }
            children.push_back({rect, Of(*child)});
        }
        return children;
    }

private:
    LayoutSizes Compute(const GameObject& object) {
        LayoutSizes sizes;
        // A label and a group on the same object do not add up: on each field the larger request
        // wins.
        const auto takeLarger = [&sizes](const LayoutSizes& other) {
            sizes.min = std::max(sizes.min, other.min);
            sizes.preferred = std::max(sizes.preferred, other.preferred);
            sizes.flexible = std::max(sizes.flexible, other.flexible);
        };
        if (const Label* label = object.GetEnabledComponent<Label>()) {
            const bool horizontal = axis_ == Axis::Horizontal;
            // Height depends on where the text wraps, so it uses the current width, which the
            // horizontal round has already set during a pass. Width is measured unwrapped.
            const float wrapWidth =
                !horizontal && label->wrap() ? label->rectTransform().Width() : 0.0f;
            const glm::vec2 measured = label->MeasureText(wrapWidth);
            // The minimum is 0, so a group short of room may shrink a label below its text.
            takeLarger({0.0f, horizontal ? measured.x : measured.y, 0.0f});
        }
        if (const LayoutGroup* group = object.GetEnabledComponent<LayoutGroup>()) {
            takeLarger(group->Measure(axis_, ChildrenOf(object)));
        }
        if (const LayoutElement* element = object.GetEnabledComponent<LayoutElement>()) {
            const bool horizontal = axis_ == Axis::Horizontal;
            // Replaces the content's request, even with a smaller one: a preferred width of 40
            // beats a measured 120. This must therefore follow the label and group; negative
            // values leave the field alone.
            const auto use = [](float& field, float value) {
                if (value >= 0.0f) {
                    field = value;
                }
            };
            use(sizes.min, horizontal ? element->minWidth() : element->minHeight());
            use(sizes.preferred,
                horizontal ? element->preferredWidth() : element->preferredHeight());
            use(sizes.flexible, horizontal ? element->flexibleWidth() : element->flexibleHeight());
        }
        // Groups interpolate and clamp between the two, so a minimum of 100 lifts a preferred 40
        // to 100.
        sizes.preferred = std::max(sizes.preferred, sizes.min);
        return sizes;
    }

    Axis axis_;
    std::unordered_map<const GameObject*, LayoutSizes> sizes_;
};

void ApplyFitters(GameObject& object, Axis axis, SizeCache& cache) {
    // Children go first, because a group that does not control their size measures their current
    // rectangles, and the cache keeps the first answer for the whole axis.
    for (GameObject* child : object.Children()) {
        if (child->activeSelf()) {
            ApplyFitters(*child, axis, cache);
        }
    }
    const ContentSizeFitter* fitter = object.GetEnabledComponent<ContentSizeFitter>();
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (fitter == nullptr || rect == nullptr ||
        fitter->Fit(axis) == ContentSizeFitter::FitMode::Unconstrained) {
        return;
    }
    const LayoutSizes& sizes = cache.Of(object);
    rect->SetSizeWithCurrentAnchors(axis, fitter->Fit(axis) == ContentSizeFitter::FitMode::MinSize
                                              ? sizes.min
                                              : sizes.preferred);
}

void ArrangeGroups(GameObject& object, Axis axis, SizeCache& cache) {
    if (const LayoutGroup* group = object.GetEnabledComponent<LayoutGroup>()) {
        // Comes before the descent: a nested group can divide its length only after its parent has
        // set it.
        group->Arrange(axis, cache.ChildrenOf(object));
    }
    for (GameObject* child : object.Children()) {
        if (child->activeSelf()) {
            ArrangeGroups(*child, axis, cache);
        }
    }
}

// Object may be const or not, so the pass and the read-only check share one walk, parents before
// children.
template <typename Object, typename Visit>
void ForEachActive(Object& object, const Visit& visit) {
    visit(object);
    for (GameObject* child : object.Children()) {
        if (child->activeSelf()) {
            ForEachActive(*child, visit);
        }
    }
}

}  // namespace

LayoutSizes LayoutSizesOf(const GameObject& object, Axis axis) {
    // Nothing is moved here, so a wrapped label's height is taken at its present width.
    SizeCache cache(axis);
    return cache.Of(object);
}

void RunLayoutPass(GameObject& root) {
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // A new cache for each axis: the vertical sizes must be computed after the widths have
        // changed.
        SizeCache cache(axis);
        ApplyFitters(root, axis, cache);
        ArrangeGroups(root, axis, cache);
    }
    ForEachActive(root, [](GameObject& object) {
        if (LayoutGroup* group = object.GetComponent<LayoutGroup>()) {
            group->RememberPass();
        }
    });
}

bool LayoutGroupsChanged(const GameObject& root) {
    bool changed = false;
    ForEachActive(root, [&changed](const GameObject& object) {
        const LayoutGroup* group = object.GetComponent<LayoutGroup>();
        // Once one group has changed, the walk continues but the remaining comparisons are
        // skipped.
        changed = changed || (group && group->enabled() && group->ChangedSinceLastPass());
    });
    return changed;
}

}  // namespace cny::widgets
