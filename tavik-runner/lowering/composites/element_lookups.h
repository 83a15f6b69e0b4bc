// One lookup of an array element per straight run of code: repeats of the same lookup reuse the first.
#pragma once

#include <cstdint>

#include "mir/builder.h"

namespace lowering::composites {

// Turns each `IndexLookup` that repeats an earlier one of its block (same array, same layout on the
// read-only heap, same index, none of them or the earlier element address written in between, no call in
// between) into a copy of that address, when the repeat's element layout is read nowhere. Lowering emits
// such repeats for `t(i).a` and `t(i).b` in one loop body. The locals below `exposed_locals` hold the
// frame's declared objects, which nested subprograms read through the frame link: a repeat writing one of
// them stays.
void merge_element_lookups(mir::FunctionBuilder& builder, std::uint32_t exposed_locals);

}  // namespace lowering::composites
