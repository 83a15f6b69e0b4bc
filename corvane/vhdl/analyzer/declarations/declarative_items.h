// The declarative-item walk: each item of a declarative part is analysed and its name declared in order.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::declarations {

enum class RegionClass : std::uint8_t { Concurrent = 0, PackageBody = 1, Sequential = 2, Other = 3 };

// Analyses one declarative item of the current unit; the caller opened the region of the part.
void analyze_declarative_item(Context& context, NodeId node);
// The class of the innermost region.
RegionClass region_class(Context& context);
// Resolves the initial value (or default) of an object as a value of its subtype's type, any value while
// that type is not known.
void resolve_initial_value(Context& context, NodeId subtype, NodeId value);

}  // namespace vhdl_analyzer::declarations
