// The layouts that a process takes from its instance's signals for the subtypes they share with its
// objects.
#pragma once

#include <cstdint>
#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::processes {

// Records, for the process being lowered, the value layout of each composite signal it names by the
// signal's declared subtype, where that subtype is constrained and its layout lies on the read-only heap.
// The instance elaborates the subtype once, so an object of it in the process has the same layout: a
// variable of a record type sized by generics, copied from and to a signal of that type, then needs no
// layout built at run time nor checks against the signal's. Nothing is recorded while a generic
// substitution applies or when the process names the hierarchy (its names are not listed then).
void collect_signal_subtype_layouts(FunctionLowering& lowering, EntityRef process);

// The layout recorded for the subtype, or for the one it names without a constraint of its own.
std::optional<std::uint64_t> signal_subtype_layout(FunctionLowering& lowering, EntityRef subtype);

}  // namespace lowering::processes
