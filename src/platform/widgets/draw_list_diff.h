#pragma once
// Which commands of one frame's draw list differ from the last frame's. The commands kept are a
// common subsequence of both lists, so they paint in the same order in both; a painter that
// repaints where the others lie (the dropped ones where they were, the new ones where they are)
// gets the same picture as painting the new list whole.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/widgets/draw_list.h"

namespace cny::widgets {

struct DrawListChanges {
    // Indices into the last frame's commands that are gone, and into the new frame's that are
    // new, both ascending.
    std::vector<std::size_t> dropped;
    std::vector<std::size_t> added;
    // For each command of the new frame, the index of the same command in the last one, or none
    // when it is new.
    std::vector<std::optional<std::size_t>> sameAsBefore;
};

// When the stretches between the lists' common start and end are long, lists of the same length
// are compared place by place, and lists of different lengths not at all (none: the caller
// should treat everything as changed).
std::optional<DrawListChanges> CompareCommands(const std::vector<DrawCommand>& before,
                                               const std::vector<DrawCommand>& after);

}  // namespace cny::widgets
