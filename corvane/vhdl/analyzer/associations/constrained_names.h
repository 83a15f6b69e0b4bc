// Names written like calls or indexed names that stand for constrained subtypes (`t(7 downto 0)`,
// `mem_t(open)(0 to 15)`): split into their root and steps, and rebuilt as subtype indications.
#pragma once

#include <optional>
#include <vector>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::associations {

struct ConstraintStep {
  enum class Kind : std::uint8_t { Indexes, Slice, Open };
  Kind kind = Kind::Indexes;
  std::vector<NodeId> items;  // Indexes: ranges, type marks or nested constrained names; Slice: the range
  source::file::Span span;    // from the end of the step's prefix to the end of the whole name
};

struct Decomposition {
  NodeId root;
  std::vector<ConstraintStep> steps;  // outermost first
};

// The root and the steps of a constrained name; none when some part has no shape of a constraint.
std::optional<Decomposition> decompose_name(const Context& context, NodeId node);

// A new subtype indication of the current unit over the span, with the root as type mark and one array
// constraint per step, the textually first step outermost.
NodeId build_subtype_indication(Context& context, const Decomposition& decomposition,
                                source::file::Span span);

}  // namespace vhdl_analyzer::associations
