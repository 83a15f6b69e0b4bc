// Questions about aggregate syntax nodes that static evaluation and the checks ask.
#pragma once

#include "vhdl/ast/design_unit.h"

namespace vhdl_analyzer {

// True when the node is an Aggregate one of whose element associations has an `others` choice.
bool aggregate_has_others(const vhdl_ast::DesignUnit& unit, vhdl_ast::NodeId node);
// True when some element association of the Aggregate has a choice (the named form).
bool aggregate_is_named(const vhdl_ast::DesignUnit& unit, vhdl_ast::NodeId node);

}  // namespace vhdl_analyzer
