#include "vhdl/analyzer/statements/expressions.h"

#include <memory>
#include <utility>
#include <vector>

#include "vhdl/analyzer/declarations/subtype_indications.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/argument_ties.h"
#include "vhdl/analyzer/resolve/matching.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/resolve/signatures.h"
#include "vhdl/analyzer/statements.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::statements {

namespace {

// Whether a type is known well enough to expect values of it: an expectation of an unknown or incomplete
// type, or of a generic type seen from outside the units that declare it, would let every candidate fit.
bool is_definite_type(const Context& context, EntityRef type) {
  if (!type.unit.is_some() || context.kind(type) == NodeKind::Error) return false;
  switch (base_type_definition(context, type).code) {
    case DefinitionCode::Generic:
      return is_own_generic(context, type);
    case DefinitionCode::NotAType:
    case DefinitionCode::Incomplete:
      return false;
    default:
      return true;
  }
}

bool is_resolved(const Context& context, NodeId node) {
  bool resolved = false;
  context.current().node(node).visit([&](const auto& payload) {
    if constexpr (requires { payload.resolution.ref; })
      resolved = payload.resolution.state == 1 && payload.resolution.ref.is_set();
  });
  return resolved;
}

// Commits a constrained tracer unless several candidates remain that a part of unknown meaning explains.
InterpretationResult commit_unless_unknown(Context& context, tracer::Tracer& tracer) {
  if (std::optional<std::uint32_t> fewest = tracer.fewest_casts()) tracer.retain_fewest_casts(*fewest);
  if (tracer.candidates.size() > 1 && resolve::has_unknown_part(tracer))
    return InterpretationResult::of(InterpretationResult::Tag::Error);
  return resolve::commit(context, tracer);
}

// A visible "??" operator that converts values of its parameter's type to BOOLEAN.
struct ConditionOperator {
  EntityRef function;
  EntityRef parameter_type;
};

std::vector<ConditionOperator> condition_operators(Context& context, EntityRef boolean) {
  std::vector<ConditionOperator> out;
  EntityRef boolean_base = base_type(context, boolean);
  Candidates visible = visible_declarations(context, Designator::of_operator(names::Operator::Condition));
  for (EntityRef declaration : visible) {
    std::optional<resolve::SubprogramSignature> signature = resolve::signature_of(context, declaration);
    if (!signature || !signature->is_function || signature->formals.size() != 1) continue;
    if (base_type(context, signature->return_type) != boolean_base) continue;
    out.push_back(ConditionOperator{declaration, signature->formals[0].type});
  }
  return out;
}

// The condition's node becomes an implicit condition calling the operator; the expression moves to a new
// node under it, with its children re-parented.
void wrap_in_implicit_condition(Context& context, NodeId condition, EntityRef function, EntityRef boolean) {
  vhdl_ast::DesignUnit& unit = context.current();
  source::file::Span span = unit.span(condition);
  Node moved = unit.node(condition);
  NodeId expression = unit.push_node(moved, span.start, span.end);
  unit.set_node_slot(expression, condition.value);
  vhdl_ast::visit_children(unit.node(expression), [&](NodeId child) {
    if (unit.parent(child) == condition) unit.set_node_slot(child, expression.value);
  });
  vhdl_ast::ImplicitCondition wrapper{expression, function, vhdl_ast::ResolutionSlot{1, boolean}};
  unit.node_mut(condition) = Node::from_payload(unit.arena(), wrapper);
}

}  // namespace

InterpretationResult resolve_expression(Context& context, NodeId expression,
                                        std::span<const Expectation> expectations) {
  if (!expression.is_some()) return InterpretationResult::of(InterpretationResult::Tag::Error);
  if (is_resolved(context, expression)) return resolve::resolve_expression(context, expression, expectations);
  std::unique_ptr<tracer::Tracer> tracer = resolve::build_tracer(context, expression);
  tracer->constrain(context, expectations);
  InterpretationResult result = commit_unless_unknown(context, *tracer);
  // Parts that the chosen meaning leaves alone (index expressions) still have their names bound.
  resolve_names(context, expression);
  return result;
}

EntityRef value_type(const InterpretationResult& result) {
  return result.tag == InterpretationResult::Tag::Value ? result.entity : EntityRef{};
}

void resolve_value(Context& context, NodeId expression, EntityRef type) {
  if (!expression.is_some()) return;
  if (!is_definite_type(context, type)) {
    // A value of a generic type is resolved when it has one meaning (an element of an array of that type,
    // with its index expressions); other values only have their names bound.
    bool generic = type.unit.is_some() && context.kind(type) != NodeKind::Error &&
                   base_type_definition(context, type).code == DefinitionCode::Generic;
    if (generic && !is_resolved(context, expression)) {
      std::unique_ptr<tracer::Tracer> tracer = resolve::build_tracer(context, expression);
      Expectation expectation = Expectation::value(type);
      if (tracer->constrain(context, std::span(&expectation, 1)) == ResolutionStatus::Ok &&
          !resolve::has_unknown_part(*tracer))
        resolve::commit(context, *tracer);
    }
    resolve_names(context, expression);
    return;
  }
  Expectation expectation = Expectation::value(type);
  resolve_expression(context, expression, std::span(&expectation, 1));
}

void resolve_standard_value(Context& context, NodeId expression, StandardSlot slot) {
  resolve_value(context, expression, context.standard(slot));
}

void resolve_condition(Context& context, NodeId condition) {
  if (!condition.is_some()) return;
  NodeKind kind = context.current().node(condition).kind();
  if (kind == NodeKind::ImplicitCondition || kind == NodeKind::Error || is_resolved(context, condition))
    return;
  EntityRef boolean = context.standard(StandardSlot::Boolean);
  if (!boolean.unit.is_some()) {
    resolve_names(context, condition);
    return;
  }
  std::unique_ptr<tracer::Tracer> tracer = resolve::build_tracer(context, condition);
  Expectation expect_boolean = Expectation::value(boolean);
  if (tracer->constrain(context, std::span(&expect_boolean, 1)) != ResolutionStatus::None) {
    commit_unless_unknown(context, *tracer);
    resolve_names(context, condition);
    return;
  }
  std::vector<ConditionOperator> operators = condition_operators(context, boolean);
  Expectations converted;
  for (const ConditionOperator& op : operators) converted.push_back(Expectation::value(op.parameter_type));
  if (operators.empty() || tracer->constrain(context, converted.items()) == ResolutionStatus::None) {
    // The failure is reported against BOOLEAN, not against the operators' parameter types.
    tracer->constrain(context, std::span(&expect_boolean, 1));
    commit_unless_unknown(context, *tracer);
    resolve_names(context, condition);
    return;
  }
  InterpretationResult result = commit_unless_unknown(context, *tracer);
  resolve_names(context, condition);
  if (result.tag != InterpretationResult::Tag::Value) return;
  EntityRef base = base_type(context, result.entity);
  for (const ConditionOperator& op : operators) {
    if (base_type(context, op.parameter_type) != base) continue;
    EntityRef function = unalias(context, op.function);
    if (context.subprogram_entity(function) && context.kind(function) != NodeKind::Error)
      wrap_in_implicit_condition(context, condition, function, boolean);
    return;
  }
}

EntityRef resolve_selector(Context& context, NodeId selector) {
  if (!selector.is_some()) return {};
  NodeId inner = selector;
  while (const auto* parenthesized =
             context.current().node(inner).get_if<vhdl_ast::ParenthesizedExpression>())
    inner = parenthesized->expression;
  if (resolve::reject_context_typed(context, inner)) return {};
  Expectation expectation = Expectation::of_class(TypeClass::Selector);
  EntityRef type = value_type(resolve_expression(context, selector, std::span(&expectation, 1)));
  return is_definite_type(context, type) ? type : EntityRef{};
}

namespace {

// A subtype as a choice chooses values of the selector's type.
void check_choice_subtype(Context& context, NodeId choice, EntityRef subtype, EntityRef selector_type) {
  if (!selector_type.is_set() || !subtype.is_set() || !context.type_entity(subtype) ||
      context.error_node(subtype))
    return;
  EntityRef expected = base_type(context, selector_type);
  EntityRef found = base_type(context, subtype);
  if (!expected.is_set() || !found.is_set() || expected == found ||
      is_unknown(base_type_definition(context, expected).code) ||
      is_unknown(base_type_definition(context, found).code))
    return;
  context.push_diagnostic(context.make_diagnostic(context.node_span(choice), VhdlDiagnosticKind::TypeMismatch,
                                                  {}, vhdl_diagnostic::TypeMismatch{expected, found}));
}

}  // namespace

void resolve_choices(Context& context, std::span<const NodeId> choices, EntityRef selector_type) {
  for (NodeId choice : choices) {
    const Node& node = context.current().node(choice);
    if (const auto* expression_choice = node.get_if<vhdl_ast::ExpressionChoice>()) {
      NodeId expression = expression_choice->expression;
      // A name of a subtype chooses the subtype's values.
      NodeKind kind = context.current().node(expression).kind();
      if (kind == NodeKind::SimpleName || kind == NodeKind::SelectedName) {
        EntityRef target = bind_name_by_lookup(context, expression);
        if (target.is_set() && context.type_entity(target)) {
          check_choice_subtype(context, expression, target, selector_type);
          continue;
        }
      }
      resolve_value(context, expression, selector_type);
    } else if (const auto* range_choice = node.get_if<vhdl_ast::RangeChoice>()) {
      NodeId range = range_choice->range;
      NodeKind kind = context.current().node(range).kind();
      if (selector_type.is_set() && kind == NodeKind::ExplicitRange)
        resolve::resolve_range(context, range, selector_type);
      else if (kind == NodeKind::AttributeName)
        resolve::resolve_range(context, range, selector_type);
      else if (kind == NodeKind::SubtypeIndication)
        check_choice_subtype(context, range, declarations::analyze_subtype_indication(context, range),
                             selector_type);
      else
        resolve_names(context, range);
    }
  }
}

}  // namespace vhdl_analyzer::statements
