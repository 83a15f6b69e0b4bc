#include "vhdl/analyzer/specifications/disconnection.h"

#include <algorithm>
#include <optional>
#include <span>

#include "vhdl/analyzer/choices/check_choices.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"

namespace vhdl_analyzer::specifications {

namespace {

void report(Context& context, NodeId node, VhdlDiagnosticKind kind) {
  context.push_diagnostic(context.make_diagnostic(context.node_span(node), kind));
}

bool is_guarded(const Context& context, EntityRef signal) {
  const Node& node = context.node(signal);
  if (const auto* declaration = node.get_if<vhdl_ast::SignalDeclaration>())
    return declaration->signal_kind != vhdl_ast::SignalKind::None;
  if (const auto* port = node.get_if<vhdl_ast::InterfaceObjectDeclaration>()) return port->bus;
  return false;
}

// A signal of the innermost region: declared there, or a port or declaration of the primary unit whose
// declarations the region of a secondary unit holds.
bool declared_here(Context& context, EntityRef signal) {
  std::optional<Designator> name = context.node(signal).declared_name();
  if (!name) return false;
  std::span<const EntityRef> entries = name_table_lookup(context.regions().innermost(), *name);
  return std::find(entries.begin(), entries.end(), signal) != entries.end();
}

void report_repetition(Context& context, NodeId specification, EntityRef earlier) {
  RelatedDeclaration note{earlier, NoteLabel::PreviousDeclaration};
  context.push_diagnostic(context.make_diagnostic(
      context.node_span(specification), VhdlDiagnosticKind::DuplicateDeclaration, std::span(&note, 1)));
}

// A signal disconnected twice in one region: the same signal where either name is a simple name.
void record_signal(Context& context, NodeId specification, NodeId name, EntityRef signal) {
  std::vector<DisconnectedSignal>& known = context.regions().innermost().disconnected_signals;
  bool whole = context.current().node(name).kind() == NodeKind::SimpleName;
  for (const DisconnectedSignal& entry : known)
    if (entry.signal == signal && (whole || entry.whole)) {
      report_repetition(context, specification, entry.specification);
      break;
    }
  known.push_back(DisconnectedSignal{signal, context.here(specification), whole});
}

// The name at the root of an element, slice or field name (`v(1)`, `r.b(3 downto 2)`); unset for other
// names.
NodeId subelement_root(const Context& context, NodeId name) {
  NodeId root = name;
  for (int step = 0; step < 64; ++step) {
    NodeId prefix = part_prefix(context, root);
    if (!prefix.is_some())
      return root != name && context.node(root).kind() == NodeKind::SimpleName ? root : NodeId{};
    root = prefix;
  }
  return {};
}

void check_signal(Context& context, NodeId specification, NodeId name, EntityRef type) {
  EntityRef target = name_target(context, context.here(name));
  // A subelement of a signal is resolved as an expression of the type mark, which binds its prefixes.
  EntityRef name_type;
  NodeKind kind_of_name = context.current().node(name).kind();
  if (kind_of_name != NodeKind::SimpleName &&
      (!target.is_set() || context.kind(target) == NodeKind::ElementDeclaration)) {
    Expectation expectation =
        type.is_set() ? Expectation::value(type) : Expectation::of_class(TypeClass::AnyValue);
    InterpretationResult resolved = resolve::resolve_expression(context, name, std::span(&expectation, 1));
    if (resolved.tag == InterpretationResult::Tag::Error) return;
    NodeId root = subelement_root(context, name);
    if (!root.is_some()) {
      report(context, name, VhdlDiagnosticKind::InvalidDisconnection);
      return;
    }
    target = name_target(context, context.here(root));
    if (resolved.tag == InterpretationResult::Tag::Value) name_type = resolved.entity;
    if (!target.is_set()) return;
  }
  if (!target.is_set()) target = bind_name_by_lookup(context, name);
  if (!target.is_set()) {
    if (const auto* simple = context.current().node(name).get_if<vhdl_ast::SimpleName>())
      report_if_undeclared(context, name, Designator::of(simple->identifier));
    return;
  }
  if (context.error_node(target)) return;
  NodeKind kind = context.kind(target);
  if (kind == NodeKind::AliasDeclaration) return;
  bool object = kind == NodeKind::SignalDeclaration || kind == NodeKind::InterfaceObjectDeclaration ||
                kind == NodeKind::VariableDeclaration || kind == NodeKind::ConstantDeclaration ||
                kind == NodeKind::FileDeclaration;
  bool valid = object && is_guarded(context, target) && declared_here(context, target);
  if (valid && type.is_set()) {
    EntityRef signal_base =
        base_type(context, name_type.is_set() ? name_type : object_subtype(context, target));
    valid = !signal_base.is_set() || signal_base == base_type(context, type);
  }
  if (!valid) {
    report(context, name, VhdlDiagnosticKind::InvalidDisconnection);
    return;
  }
  record_signal(context, specification, name, target);
}

}  // namespace

void analyze_disconnection_specification(Context& context, NodeId node) {
  const auto* specification = context.current().node(node).get_if<vhdl_ast::DisconnectionSpecification>();
  if (specification == nullptr) return;
  vhdl_ast::NameListOrAll signals = specification->signals;
  NodeId type_mark = specification->type_mark;
  NodeId time = specification->time;

  EntityRef type = type_mark.is_some() ? bind_name_by_lookup(context, type_mark) : EntityRef{};
  if (!type.is_set() && type_mark.is_some())
    if (const auto* simple = context.current().node(type_mark).get_if<vhdl_ast::SimpleName>())
      report_if_undeclared(context, type_mark, Designator::of(simple->identifier));
  if (type.is_set() && context.error_node(type)) type = EntityRef{};
  if (type.is_set()) {
    std::vector<EntityRef>& late = context.regions().innermost().disconnections;
    if (std::find(late.begin(), late.end(), type) != late.end())
      report(context, node, VhdlDiagnosticKind::LateSpecification);
    else if (signals.kind != vhdl_ast::NameListOrAll::Kind::List)
      late.push_back(type);
    // `all` after a specification that named a signal of the type declared here repeats that one; `all`
    // does not reach the ports of the entity.
    if (signals.kind == vhdl_ast::NameListOrAll::Kind::All)
      for (const DisconnectedSignal& entry : context.regions().innermost().disconnected_signals)
        if (context.kind(entry.signal) == NodeKind::SignalDeclaration &&
            base_type(context, object_subtype(context, entry.signal)) == base_type(context, type)) {
          report_repetition(context, node, entry.specification);
          break;
        }
  }
  if (signals.kind == vhdl_ast::NameListOrAll::Kind::List)
    for (NodeId name : signals.names) check_signal(context, node, name, type);

  if (!time.is_some()) return;
  EntityRef time_type = context.standard(StandardSlot::Time);
  Expectation expectation =
      time_type.unit.is_some() ? Expectation::value(time_type) : Expectation::of_class(TypeClass::AnyValue);
  InterpretationResult resolved = resolve::resolve_expression(context, time, std::span(&expectation, 1));
  if (resolved.tag == InterpretationResult::Tag::Error) return;
  Evaluator evaluator(context);
  if (choices::expression_level(evaluator, context.here(time)) == 0) {
    report(context, time, VhdlDiagnosticKind::NotStatic);
    return;
  }
  StaticResult value = evaluate_static(evaluator, context.here(time), 0);
  if (!value.ok() || !value.value().is_scalar(ScalarKind::Physical) || value.value().scalar().number() >= 0)
    return;
  std::shared_ptr<const unevaluated::ParentMap> kept_parents = context.shared_parent_map(context.unit_id());
  const unevaluated::ParentMap& parents = *kept_parents;
  if (unevaluated::in_unevaluated_code(evaluator, parents, time)) return;
  report(context, time, VhdlDiagnosticKind::StaticCheckFailed);
}

}  // namespace vhdl_analyzer::specifications
