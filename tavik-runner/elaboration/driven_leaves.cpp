// Driven leaves of signals.
#include "elaboration/driven_leaves.h"

#include "elaboration/static_signal_names.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

// The prefix of an indexed, sliced or selected name; none for other names.
EntityRef name_prefix(environment::NodeStore& store, EntityRef name) {
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr) return {};
  if (const auto* indexed = node->get_if<vhdl_ast::IndexedName>())
    return EntityRef{name.unit, indexed->prefix};
  if (const auto* applied = node->get_if<vhdl_ast::ApplyArguments>())
    return EntityRef{name.unit, applied->prefix};
  if (const auto* call = node->get_if<vhdl_ast::FunctionCall>())
    return EntityRef{name.unit, call->function_name};
  if (const auto* slice = node->get_if<vhdl_ast::SliceName>()) return EntityRef{name.unit, slice->prefix};
  if (const auto* slicing = node->get_if<vhdl_ast::Slicing>()) return EntityRef{name.unit, slicing->prefix};
  if (const auto* selected = node->get_if<vhdl_ast::SelectedName>())
    return EntityRef{name.unit, selected->prefix};
  return {};
}

}  // namespace

util::Result<LeafSpan, ElaborationError> driven_leaves(Environment& environment, std::uint32_t scope,
                                                       EntityRef name, std::uint32_t count) {
  EntityRef at = name;
  for (int step = 0; step < 64 && at.is_set(); ++step) {
    auto named = static_signal_leaves(environment, scope, at);
    if (!named) return util::Err{std::move(named).error()};
    if (named->kind == StaticSignalName::Kind::Leaves)
      return LeafSpan{named->leaves.first, named->leaves.count};
    if (named->kind == StaticSignalName::Kind::NoSignal) break;
    at = name_prefix(environment.store, at);
  }
  return LeafSpan{0, count};
}

}  // namespace elaboration
