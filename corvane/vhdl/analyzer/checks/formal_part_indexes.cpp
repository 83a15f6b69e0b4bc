#include "vhdl/analyzer/checks/formal_part_indexes.h"

#include <unordered_set>

#include "vhdl/analyzer/associations/individual.h"
#include "vhdl/analyzer/checks/check_targets.h"

namespace vhdl_analyzer::checks {

namespace {

constexpr int MAX_NAME_STEPS = 64;

// The indexes and ranges of each step of a name of a part of a parameter, from the outside in.
void check_steps(Context& context, NodeId name) {
  for (int step = 0; step < MAX_NAME_STEPS && name.is_some(); ++step) {
    const Node& node = context.current().node(name);
    if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) {
      for (NodeId argument : apply->arguments) {
        NodeId index = argument;
        if (const auto* element = context.current().node(argument).get_if<vhdl_ast::AssociationElement>())
          index = element->formal.is_some() ? NodeId{} : element->actual;
        if (index.is_some()) associations::report_not_locally_static(context, index);
      }
      name = apply->prefix;
    } else if (const auto* indexed = node.get_if<vhdl_ast::IndexedName>()) {
      for (NodeId index : indexed->indexes) associations::report_not_locally_static(context, index);
      name = indexed->prefix;
    } else if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) {
      if (slicing->range.is_some()) associations::report_not_locally_static(context, slicing->range);
      name = slicing->prefix;
    } else if (const auto* slice = node.get_if<vhdl_ast::SliceName>()) {
      if (slice->range.is_some()) associations::report_not_locally_static(context, slice->range);
      name = slice->prefix;
    } else if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) {
      name = selected->prefix;
    } else {
      return;
    }
  }
}

}  // namespace

void check_formal_part_indexes(Context& context, const unevaluated::ParentMap& parents) {
  // A call statement and its call give the same parts.
  std::unordered_set<std::uint32_t> checked;
  for (NodeId node : parents.nodes())
    for (NodeId part : partial_formal_parts(context, node))
      if (checked.insert(part.index()).second) check_steps(context, part);
}

}  // namespace vhdl_analyzer::checks
