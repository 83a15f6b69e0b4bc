#include "vhdl/analyzer/calls/pure_references.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "vhdl/analyzer/attribute_codes.h"
#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/analyzer/objects/objects.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::calls {

namespace {

constexpr int MAX_PARENT_STEPS = 1024;

const unevaluated::ParentMap* parents_of(const Context& context, RunCache& cache, ast_core::UnitId unit_id) {
  const vhdl_ast::DesignUnit* unit = context.unit(unit_id);
  if (unit == nullptr) return nullptr;
  auto& parents = cache.parents[unit_id.value];
  if (!parents) parents = context.shared_parent_map(unit_id);
  return parents.get();
}

NodeId parent_in(const vhdl_ast::DesignUnit& unit, const unevaluated::ParentMap& parents, NodeId node) {
  NodeId stored = unit.parent(node);
  return stored.is_some() ? stored : parents.parent(node);
}

}  // namespace

bool within_node(const Context& context, RunCache& cache, EntityRef node, EntityRef ancestor) {
  if (node.unit != ancestor.unit) return false;
  const unevaluated::ParentMap* parents = parents_of(context, cache, node.unit);
  if (parents == nullptr) return false;
  const vhdl_ast::DesignUnit& unit = *context.unit(node.unit);
  NodeId at = node.node;
  for (int step = 0; at.is_some() && step < MAX_PARENT_STEPS; ++step) {
    if (at == ancestor.node) return true;
    at = parent_in(unit, *parents, at);
  }
  return false;
}

namespace {

EntityRef enclosing_body(const Context& context, RunCache& cache, EntityRef node) {
  const unevaluated::ParentMap* parents = parents_of(context, cache, node.unit);
  if (parents == nullptr) return {};
  const vhdl_ast::DesignUnit& unit = *context.unit(node.unit);
  NodeId at = parent_in(unit, *parents, node.node);
  for (int step = 0; at.is_some() && step < MAX_PARENT_STEPS; ++step) {
    NodeKind kind = unit.node(at).kind();
    if (kind == NodeKind::SubprogramBody || kind == NodeKind::ProtectedTypeBody)
      return EntityRef{node.unit, at};
    at = parent_in(unit, *parents, at);
  }
  return {};
}

bool is_tracked(Context& context, EntityRef object) {
  switch (context.kind(object)) {
    case NodeKind::FileDeclaration:
    case NodeKind::ImplicitSignal:
    case NodeKind::SignalDeclaration:
    case NodeKind::VariableDeclaration:
      return true;
    case NodeKind::InterfaceObjectDeclaration: {
      objects::ObjectClass object_class = objects::AccessChecker(context).interface_class(object);
      return object_class == objects::ObjectClass::Signal || object_class == objects::ObjectClass::Variable;
    }
    default:
      return false;
  }
}

bool pure_function(const Node& node) {
  const auto* body = node.get_if<vhdl_ast::SubprogramBody>();
  return body != nullptr && body->is_function && body->purity != vhdl_ast::Purity::Impure;
}

}  // namespace

bool is_outside_scopes(Context& context, RunCache& cache, EntityRef object, EntityRef function) {
  object = unalias(context, object);
  if (!object.is_set() || !is_tracked(context, object)) return false;
  if (context.kind(object) == NodeKind::FileDeclaration) return true;
  if (within_node(context, cache, object, function)) return false;
  EntityRef body = enclosing_body(context, cache, object);
  // Global to every subprogram: a signal or shared variable of a design unit, a process variable.
  if (!body.is_set()) return true;
  // An object of a subprogram that encloses F.
  return within_node(context, cache, function, body);
}

void check_pure_references(Context& context, RunCache& cache) {
  const vhdl_ast::DesignUnit& unit = context.current();
  std::span<const Node> nodes = unit.nodes();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (!pure_function(nodes[i])) continue;
    NodeId function = NodeId::from_index(i);
    const auto& body = nodes[i].get<vhdl_ast::SubprogramBody>();
    std::vector<NodeId> work(body.declarations.begin(), body.declarations.end());
    work.insert(work.end(), body.statements.begin(), body.statements.end());
    std::reverse(work.begin(), work.end());
    while (!work.empty()) {
      NodeId node = work.back();
      work.pop_back();
      if (!node.is_some()) continue;
      const Node& record = unit.node(node);
      NodeKind kind = record.kind();
      // Nested subprograms are checked as bodies of their own; formal parts name no object.
      if (kind == NodeKind::SubprogramBody || kind == NodeKind::SubprogramDeclaration ||
          kind == NodeKind::ProtectedTypeBody || kind == NodeKind::UseClause)
        continue;
      if (kind == NodeKind::SimpleName || kind == NodeKind::SelectedName) {
        EntityRef target = name_target(context, context.here(node));
        if (target.is_set() && context.kind(target) != NodeKind::Error &&
            (is_outside_scopes(context, cache, target, context.here(function)) ||
             is_impure_function(context, target))) {
          // A file is a side effect wherever it is declared: the note points at its declaration.
          EntityRef object = unalias(context, target);
          RelatedDeclaration note{object, NoteLabel::BecauseOfThis};
          std::span<const RelatedDeclaration> related;
          if (object.is_set() && context.kind(object) == NodeKind::FileDeclaration)
            related = std::span(&note, 1);
          context.push_relaxable_diagnostic(
              context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::SideEffect, related));
          continue;
        }
      }
      // A call of an impure function, reported once for the call and its arguments.
      if (is_impure_function(context, callee_of(context, context.here(node)))) {
        context.push_relaxable_diagnostic(
            context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::SideEffect));
        continue;
      }
      // The children go on the work list last first, so that the first is taken next.
      const std::size_t from = work.size();
      if (const auto* association = record.get_if<vhdl_ast::AssociationElement>()) {
        work.push_back(association->actual);
      } else if (const auto* attribute = record.get_if<vhdl_ast::AttributeName>()) {
        // The prefix of an attribute reads no value of the object, except for an attribute of a signal.
        if (is_signal_attribute_code(attribute->attribute.predefined)) work.push_back(attribute->prefix);
        work.push_back(attribute->expression);
      } else {
        vhdl_ast::visit_children(record, [&](NodeId child) { work.push_back(child); });
      }
      std::reverse(work.begin() + static_cast<std::ptrdiff_t>(from), work.end());
    }
  }
}

}  // namespace vhdl_analyzer::calls
