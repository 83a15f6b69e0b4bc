// The names that the subprograms called by a process with the sensitivity list `all` read.
#pragma once

#include <span>
#include <vector>

#include "lowering/context/function_lowering.h"

namespace lowering::sensitivity {

using ast_core::EntityRef;

struct CalledReads {
  std::vector<EntityRef> names;  // read by the called bodies of the process's design unit
  // The first called subprogram whose body lies in another design unit and reads a signal other than its
  // signal parameters, and that signal's name; both none when no body does.
  EntityRef foreign_callee;
  EntityRef foreign_read;
};

// Whether the unit belongs to the library STD or IEEE, whose bodies neither wait nor read signals other
// than their signal parameters.
bool in_standard_library(environment::NodeStore& store, ast_core::UnitId unit);

// The names read by the bodies of the subprograms that the nodes call, followed through the calls those
// bodies make, signal parameters dropped. Only bodies in `unit` (the design unit of the process) wake the
// process; the search stops at the first body elsewhere that reads a signal. Bodies in the libraries STD
// and IEEE read only their signal parameters and are not followed. A body of the unit that
// `subprogram_summary` cannot read gives its error.
util::Result<CalledReads, environment::NodeError> called_reads(LoweringContext& context,
                                                               ast_core::UnitId unit,
                                                               std::span<const EntityRef> nodes);

}  // namespace lowering::sensitivity
