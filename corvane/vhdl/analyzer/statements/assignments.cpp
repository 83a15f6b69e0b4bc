#include "vhdl/analyzer/statements/assignments.h"

#include <type_traits>
#include <vector>

#include "vhdl/analyzer/checks/check_targets.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/objects/objects.h"
#include "vhdl/analyzer/resolve/aggregates.h"
#include "vhdl/analyzer/statements.h"
#include "vhdl/analyzer/statements/expressions.h"
#include "vhdl/analyzer/statements/signal_checks.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::statements {

namespace {

// The parts of an assignment statement, copied out of the node before anything is resolved.
struct AssignmentParts {
  NodeId target;
  NodeId selector;
  NodeId value;  // simple variable and force assignments
  vhdl_ast::DelayMechanism delay;
  vhdl_ast::ForceMode force_mode = vhdl_ast::ForceMode::Unspecified;
  std::vector<NodeId> waveform;  // simple signal assignments
  std::vector<NodeId> items;     // conditional waveforms or expressions, selected alternatives
};

template <class T, class F>
constexpr bool is_field = std::is_same_v<std::decay_t<F>, T>;

AssignmentParts parts_of(const Node& node) {
  AssignmentParts parts;
  node.visit([&](const auto& p) {
    if constexpr (requires { p.target; })
      if constexpr (is_field<NodeId, decltype(p.target)>) parts.target = p.target;
    if constexpr (requires { p.selector; })
      if constexpr (is_field<NodeId, decltype(p.selector)>) parts.selector = p.selector;
    if constexpr (requires { p.expression; })
      if constexpr (is_field<NodeId, decltype(p.expression)>) parts.value = p.expression;
    if constexpr (requires { p.delay; })
      if constexpr (is_field<vhdl_ast::DelayMechanism, decltype(p.delay)>) parts.delay = p.delay;
    if constexpr (requires { p.force_mode; })
      if constexpr (is_field<vhdl_ast::ForceMode, decltype(p.force_mode)>) parts.force_mode = p.force_mode;
    if constexpr (requires { p.waveform; })
      if constexpr (is_field<vhdl_ast::NodeList, decltype(p.waveform)>)
        parts.waveform.assign(p.waveform.begin(), p.waveform.end());
    if constexpr (requires { p.waveforms; })
      if constexpr (is_field<vhdl_ast::NodeList, decltype(p.waveforms)>)
        parts.items.assign(p.waveforms.begin(), p.waveforms.end());
    if constexpr (requires { p.alternatives; })
      if constexpr (is_field<vhdl_ast::NodeList, decltype(p.alternatives)>)
        parts.items.assign(p.alternatives.begin(), p.alternatives.end());
    if constexpr (requires { p.expressions; })
      if constexpr (is_field<vhdl_ast::NodeList, decltype(p.expressions)>)
        parts.items.assign(p.expressions.begin(), p.expressions.end());
  });
  return parts;
}

bool is_aggregate(const Context& context, NodeId node) {
  return node.is_some() && context.current().node(node).kind() == NodeKind::Aggregate;
}

// A value assigned to the target: of the target's type, or composite for an aggregate target. The type
// the value was given, or none.
EntityRef resolve_assigned_value(Context& context, NodeId value, const TargetExpectation& target) {
  if (!value.is_some()) return {};
  if (!target.aggregate) {
    resolve_value(context, value, target.type);
    return target.type;
  }
  Expectation composite = Expectation::of_class(TypeClass::Composite);
  return value_type(resolve_expression(context, value, std::span(&composite, 1)));
}

// An aggregate target takes the base type of the first value that has one.
void type_aggregate_target(Context& context, NodeId target, const TargetExpectation& expectation,
                           EntityRef value) {
  if (!expectation.aggregate) return;
  resolve_value(context, target, value.is_set() ? base_type(context, value) : EntityRef{});
}

void write_slot(Context& context, NodeId node, EntityRef ref) {
  context.current().node_mut(node).visit([&](auto& payload) {
    if constexpr (requires { payload.resolution.ref; }) {
      payload.resolution.state = 1;
      payload.resolution.ref = ref;
    }
  });
}

// A literal or aggregate assigned to an aggregate target without a type of its own, resolved again with
// the type another value gives the target.
void retype_value(Context& context, NodeId value, EntityRef type) {
  if (!value.is_some()) return;
  NodeKind kind = context.current().node(value).kind();
  if (kind == NodeKind::Aggregate || kind == NodeKind::StringLiteral || kind == NodeKind::BitStringLiteral)
    resolve_value(context, value, base_type(context, type));
}

// The values and times of a waveform; the type of its first value that has one. `null` is not resolved:
// it takes the target's type when that is known.
EntityRef resolve_waveform(Context& context, std::span<const NodeId> waveform,
                           const TargetExpectation& target) {
  EntityRef first;
  std::vector<NodeId> untyped;
  for (NodeId element_id : waveform) {
    const auto* element = context.current().node(element_id).get_if<vhdl_ast::WaveformElement>();
    if (element == nullptr) continue;
    NodeId value = element->value;
    NodeId after = element->after;
    if (value.is_some() && context.current().node(value).kind() == NodeKind::NullLiteral) {
      if (!target.aggregate && target.type.is_set() && context.type_entity(target.type))
        write_slot(context, value, target.type);
    } else {
      EntityRef type = resolve_assigned_value(context, value, target);
      if (!first.is_set()) first = type;
      if (!type.is_set()) untyped.push_back(value);
    }
    resolve_standard_value(context, after, StandardSlot::Time);
  }
  if (target.aggregate && first.is_set())
    for (NodeId value : untyped) retype_value(context, value, first);
  return first;
}

void resolve_reject_time(Context& context, const vhdl_ast::DelayMechanism& delay) {
  if (delay.kind == vhdl_ast::DelayMechanism::Kind::Inertial)
    resolve_standard_value(context, delay.reject, StandardSlot::Time);
}

// The value of a conditional or selected expression alternative and the rest of it.
EntityRef resolve_alternative(Context& context, NodeId item, const TargetExpectation& target,
                              EntityRef selector_type) {
  const Node& node = context.current().node(item);
  if (const auto* conditional = node.get_if<vhdl_ast::ConditionalWaveform>()) {
    std::vector<NodeId> waveform(conditional->waveform.begin(), conditional->waveform.end());
    NodeId condition = conditional->condition;
    EntityRef type = resolve_waveform(context, waveform, target);
    resolve_condition(context, condition);
    return type;
  }
  if (const auto* conditional = node.get_if<vhdl_ast::ConditionalExpression>()) {
    NodeId value = conditional->expression;
    NodeId condition = conditional->condition;
    EntityRef type = resolve_assigned_value(context, value, target);
    resolve_condition(context, condition);
    return type;
  }
  if (const auto* selected = node.get_if<vhdl_ast::SelectedWaveformAlternative>()) {
    std::vector<NodeId> waveform(selected->waveform.begin(), selected->waveform.end());
    std::vector<NodeId> choices(selected->choices.begin(), selected->choices.end());
    EntityRef type = resolve_waveform(context, waveform, target);
    resolve_choices(context, choices, selector_type);
    return type;
  }
  if (const auto* selected = node.get_if<vhdl_ast::SelectedExpressionAlternative>()) {
    NodeId value = selected->expression;
    std::vector<NodeId> choices(selected->choices.begin(), selected->choices.end());
    EntityRef type = resolve_assigned_value(context, value, target);
    resolve_choices(context, choices, selector_type);
    return type;
  }
  return {};
}

// The subtype that `p.all` designates, as its resolution recorded it; none for other names.
EntityRef dereferenced_subtype(Context& context, NodeId target) {
  const auto* selected = context.current().node(target).get_if<vhdl_ast::SelectedName>();
  if (selected == nullptr || !selected->suffix_all || selected->resolution.state != 1) return EntityRef{};
  EntityRef subtype = selected->resolution.ref;
  return subtype.is_set() && context.type_entity(subtype) ? subtype : EntityRef{};
}

// `others` in an aggregate assigned to `p.all` of an access type that designates an unconstrained array
// subtype, or to an aggregate target: the target gives no index range to cover. A parameter or port of
// such a subtype takes the index ranges of its actual, which the aggregate covers.
void check_others_of_unconstrained_target(Context& context, NodeId target, NodeId value) {
  if (!value.is_some() || context.current().node(value).kind() != NodeKind::Aggregate) return;
  if (!target.is_some()) return;
  if (is_aggregate(context, target)) {
    if (EntityRef type = recorded_type(context, context.here(value)); type.is_set())
      resolve::aggregates::check_others_subtype(context, value, type, true);
    return;
  }
  if (EntityRef designated = dereferenced_subtype(context, target); designated.is_set())
    resolve::aggregates::check_others_subtype(context, value, designated);
}

// Calls `visit` with each value that a conditional or selected alternative assigns.
template <class Visit>
void for_each_alternative_value(Context& context, NodeId item, Visit visit) {
  const Node& node = context.current().node(item);
  auto waveform_values = [&](const vhdl_ast::NodeList& waveform) {
    for (NodeId element_id : waveform)
      if (const auto* element = context.current().node(element_id).get_if<vhdl_ast::WaveformElement>())
        visit(element->value);
  };
  if (const auto* conditional = node.get_if<vhdl_ast::ConditionalWaveform>())
    waveform_values(conditional->waveform);
  if (const auto* selected = node.get_if<vhdl_ast::SelectedWaveformAlternative>())
    waveform_values(selected->waveform);
  if (const auto* conditional = node.get_if<vhdl_ast::ConditionalExpression>())
    visit(conditional->expression);
  if (const auto* selected = node.get_if<vhdl_ast::SelectedExpressionAlternative>())
    visit(selected->expression);
}

// The values of an alternative that took no type of their own, given the type another alternative gives
// an aggregate target.
void retype_alternative(Context& context, NodeId item, EntityRef type) {
  for_each_alternative_value(context, item, [&](NodeId value) { retype_value(context, value, type); });
}

// Conditional and selected forms: each alternative in order; the first value type types an aggregate
// target, and with it the alternatives whose values have no type alone.
void resolve_alternatives(Context& context, const AssignmentParts& parts, const TargetExpectation& target,
                          EntityRef selector_type) {
  EntityRef first;
  std::vector<NodeId> untyped;
  for (NodeId item : parts.items) {
    EntityRef type = resolve_alternative(context, item, target, selector_type);
    if (!first.is_set()) first = type;
    if (!type.is_set()) untyped.push_back(item);
  }
  if (target.aggregate && first.is_set())
    for (NodeId item : untyped) retype_alternative(context, item, first);
  type_aggregate_target(context, parts.target, target, first);
  for (NodeId item : parts.items)
    for_each_alternative_value(context, item, [&](NodeId value) {
      check_others_of_unconstrained_target(context, parts.target, value);
    });
}

// A signal resolved as a whole is forced and released only as a whole: no element, slice or record
// element of it.
void check_resolved_composite_part(Context& context, NodeId target) {
  NodeId name = part_prefix(context, target);
  for (int step = 0; step < 64 && name.is_some(); ++step, name = part_prefix(context, name))
    if (is_resolved_composite(context, checks::name_subtype(context, context.here(name)))) {
      context.push_diagnostic(
          context.make_diagnostic(context.node_span(target), VhdlDiagnosticKind::ForceNotAllowed));
      return;
    }
}

// A force or release target: a signal that may be written; with the force mode `in` the signal needs no
// writing access. Without a written force mode a port of mode `in` is forced in mode `in`, so a signal
// that cannot be written is accepted then. A target of no class is still checked for its prefixes.
void check_force_target(Context& context, NodeId target, vhdl_ast::ForceMode mode) {
  objects::AccessChecker checker(context);
  objects::ObjectClass found = checker.target_class(context.here(target));
  if (found == objects::ObjectClass::None) {
    check_resolved_composite_part(context, target);
    return;
  }
  bool mode_in = found == objects::ObjectClass::Signal &&
                 (mode == vhdl_ast::ForceMode::In ||
                  (mode == vhdl_ast::ForceMode::Unspecified && !checker.is_writable(context.here(target))));
  if (!mode_in && !checker.check_target(target, objects::ObjectClass::Signal)) return;
  check_resolved_composite_part(context, target);
}

bool is_concurrent(NodeKind kind) {
  return kind == NodeKind::ConcurrentSimpleSignalAssignment ||
         kind == NodeKind::ConcurrentConditionalSignalAssignment ||
         kind == NodeKind::ConcurrentSelectedSignalAssignment;
}

// The checks of a signal assignment's target once its values are resolved.
void check_signal_assignment(Context& context, NodeId node, NodeId target) {
  bool concurrent = is_concurrent(context.current().node(node).kind());
  check_procedure_signal_target(context, target);
  check_null_transactions(context, node, concurrent);
  check_reject_limit(context, node);
  if (concurrent) check_guarded_assignment(context, node);
}

// A variable of a protected type is never assigned as a whole.
void check_protected_target(Context& context, NodeId target, EntityRef type) {
  if (!type.is_set() || base_type_definition(context, type).code != DefinitionCode::Protected) return;
  context.push_diagnostic(
      context.make_diagnostic(context.node_span(target), VhdlDiagnosticKind::TypeNotAllowed));
}

}  // namespace

TargetExpectation resolve_target(Context& context, NodeId target) {
  TargetExpectation out;
  if (!target.is_some()) return out;
  if (is_aggregate(context, target)) {
    out.aggregate = true;
    return out;
  }
  Expectation any = Expectation::of(Expectation::Tag::Any);
  out.type = value_type(resolve_expression(context, target, std::span(&any, 1)));
  return out;
}

void analyze_simple_signal_assignment(Context& context, NodeId node) {
  AssignmentParts parts = parts_of(context.current().node(node));
  TargetExpectation target = resolve_target(context, parts.target);
  resolve_reject_time(context, parts.delay);
  EntityRef type = resolve_waveform(context, parts.waveform, target);
  type_aggregate_target(context, parts.target, target, type);
  for (NodeId element : parts.waveform)
    if (const auto* waveform = context.current().node(element).get_if<vhdl_ast::WaveformElement>())
      check_others_of_unconstrained_target(context, parts.target, waveform->value);
  check_signal_assignment(context, node, parts.target);
}

void analyze_conditional_signal_assignment(Context& context, NodeId node) {
  AssignmentParts parts = parts_of(context.current().node(node));
  TargetExpectation target = resolve_target(context, parts.target);
  resolve_reject_time(context, parts.delay);
  resolve_alternatives(context, parts, target, {});
  check_signal_assignment(context, node, parts.target);
}

void analyze_selected_signal_assignment(Context& context, NodeId node) {
  AssignmentParts parts = parts_of(context.current().node(node));
  EntityRef selector_type = resolve_selector(context, parts.selector);
  TargetExpectation target = resolve_target(context, parts.target);
  resolve_reject_time(context, parts.delay);
  resolve_alternatives(context, parts, target, selector_type);
  check_signal_assignment(context, node, parts.target);
}

void analyze_variable_assignment(Context& context, NodeId node) {
  AssignmentParts parts = parts_of(context.current().node(node));
  if (context.current().node(node).kind() == NodeKind::SimpleVariableAssignment) {
    TargetExpectation target = resolve_target(context, parts.target);
    check_protected_target(context, parts.target, target.type);
    EntityRef type = resolve_assigned_value(context, parts.value, target);
    type_aggregate_target(context, parts.target, target, type);
    check_others_of_unconstrained_target(context, parts.target, parts.value);
    return;
  }
  EntityRef selector_type = resolve_selector(context, parts.selector);
  TargetExpectation target = resolve_target(context, parts.target);
  check_protected_target(context, parts.target, target.type);
  resolve_alternatives(context, parts, target, selector_type);
}

void analyze_force_assignment(Context& context, NodeId node) {
  NodeKind kind = context.current().node(node).kind();
  AssignmentParts parts = parts_of(context.current().node(node));
  if (is_aggregate(context, parts.target)) {
    EntityRef error =
        context.report_error(context.node_span(parts.target), VhdlDiagnosticKind::ForceNotAllowed);
    write_slot(context, parts.target, error);
    for (NodeId item : parts.items) resolve_names(context, item);
    resolve_names(context, parts.value);
    resolve_names(context, parts.selector);
    return;
  }
  EntityRef selector_type = resolve_selector(context, parts.selector);
  TargetExpectation target = resolve_target(context, parts.target);
  if (kind == NodeKind::SimpleForceAssignment) {
    resolve_assigned_value(context, parts.value, target);
    check_others_of_unconstrained_target(context, parts.target, parts.value);
  }
  resolve_alternatives(context, parts, target, selector_type);
  check_force_target(context, parts.target, parts.force_mode);
}

}  // namespace vhdl_analyzer::statements
