// The runs of a signal's elements that a process drives, from the leaves that its targets name.
#pragma once

#include <span>
#include <vector>

#include "design/design.h"
#include "elaboration/resolved_leaves.h"

namespace elaboration {

// The elements of a signal of `count` elements that the spans cover (each a target's leaves, delayed when
// the target is assigned with a delay): in element order, apart, an element delayed when a delayed span
// covers it. Spans past the signal's end are cut there.
std::vector<design::DrivenRun> driven_runs(std::span<const design::DrivenRun> spans, std::uint32_t count);

// The first of the parts resolved as a whole (in element order and apart) that the runs cover in part but
// not all of, or null when there is none.
const WholeResolution* partly_driven(std::span<const design::DrivenRun> runs,
                                     std::span<const WholeResolution> wholes);

}  // namespace elaboration
