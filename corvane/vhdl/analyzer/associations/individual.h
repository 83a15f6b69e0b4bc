// Individual association: the partial associations of a composite formal (`v(0) => a, v(1) => b`,
// `r.x => c`) stand together, do not use `open`, do not overlap and cover the whole formal.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::associations {

// One association element that reached a formal.
struct AssociationRecord {
  std::size_t position = 0;  // in the list, Error elements counted
  std::size_t formal = 0;    // index of the formal entry
  NodeId formal_part;        // none for a positional association
  bool open = false;
  bool partial = false;  // associates a part of the formal
};

// A formal as individual association sees it: an object formal's designator and subtype (generic types
// replaced); other formals have no designator.
struct FormalSummary {
  std::optional<Designator> designator;
  EntityRef subtype;
  // Array parts are checked only against index bounds known here (a call's formal whose bounds come
  // from its actuals is checked when the call runs).
  bool static_bounds_only = false;
};

// Reports `not-static` at an index expression or discrete range of a formal part that is not locally
// static; whether it reported.
bool report_not_locally_static(Context& context, NodeId expression);

// Checks the partial associations of every formal; the completeness check is skipped when
// `skip_completeness` is set (errors were already reported for the list).
void check_individual_associations(Context& context, std::span<const AssociationRecord> records,
                                   std::span<const FormalSummary> formals, bool skip_completeness);

}  // namespace vhdl_analyzer::associations
