#include "vhdl/analyzer/evaluate_static.h"

#include <vector>

#include "platform/stack.h"
#include "vhdl/analyzer/chain_links.h"
#include "vhdl/analyzer/declarations/predefined_operations.h"
#include "vhdl/analyzer/eval/aggregate_nodes.h"
#include "vhdl/analyzer/eval/aggregates.h"
#include "vhdl/analyzer/eval/arithmetic.h"
#include "vhdl/analyzer/eval/attribute_values.h"
#include "vhdl/analyzer/eval/conversion.h"
#include "vhdl/analyzer/eval/element_selection.h"
#include "vhdl/analyzer/eval/fold_operators.h"
#include "vhdl/analyzer/eval/logical.h"
#include "vhdl/analyzer/eval/operation_codes.h"
#include "vhdl/analyzer/eval/scalar_ranges.h"
#include "vhdl/analyzer/eval/text_values.h"
#include "vhdl/analyzer/specifications/attribute_specification.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {

namespace {

using util::Err;

EntityRef at(EntityRef ref, NodeId node) { return node.is_some() ? EntityRef{ref.unit, node} : EntityRef{}; }

StaticResult not_static() { return Err{StaticError::NotStatic}; }

// The implicit subprogram that a name or operator resolved to, with its operation code; none when it is
// another subprogram or has no code.
const vhdl_ast::ImplicitSubprogram* predefined_operation(const Context& context, EntityRef target) {
  if (!target.is_set()) return nullptr;
  const auto* implicit = context.node(unalias(context, target)).get_if<vhdl_ast::ImplicitSubprogram>();
  if (implicit == nullptr || implicit->operation > 255 || implicit->operation == op::NONE) return nullptr;
  return implicit;
}

EntityRef parameter_type(const Context& context, EntityRef subprogram, std::size_t index) {
  const auto& implicit = context.node(subprogram).get<vhdl_ast::ImplicitSubprogram>();
  if (index >= implicit.parameters.size) return EntityRef{};
  const auto* parameter = context.node(at(subprogram, implicit.parameters[static_cast<std::uint32_t>(index)]))
                              .get_if<vhdl_ast::ImplicitParameter>();
  return parameter != nullptr ? parameter->type.ref : EntityRef{};
}

IntegerRange integer_range_of(Evaluator& evaluator, EntityRef type, std::uint64_t depth) {
  Context& context = evaluator.context();
  if (!type.is_set() || type_class_of(context, type) != strings::TypeClass::Integer)
    return IntegerRange::Unchecked;
  std::optional<RangeBounds> bounds = subtype_bounds(evaluator, base_type(context, type), depth + 1);
  if (bounds && bounds->left.kind == ScalarKind::Integer && bounds->right.kind == ScalarKind::Integer) {
    auto outside = [](std::int64_t v) { return v < INT32_MIN || v > INT32_MAX; };
    if (outside(bounds->left.number()) || outside(bounds->right.number())) return IntegerRange::Bits64;
  }
  return IntegerRange::Bits32;
}

// ---- Names

bool takes_context_type(NodeKind kind) {
  return kind == NodeKind::StringLiteral || kind == NodeKind::BitStringLiteral ||
         kind == NodeKind::Aggregate || kind == NodeKind::CharacterLiteral;
}

StaticResult typed_literal(Evaluator& evaluator, EntityRef literal, EntityRef type, std::uint64_t depth);

// The position of a literal among those of its type. The parser numbers a type's literals at an even step,
// so the position is tried from that step first; a long type is not searched literal by literal for each
// of its names.
std::optional<std::uint32_t> literal_position(const vhdl_ast::NodeList& literals, NodeId literal) {
  if (literals.size >= 2) {
    const std::int64_t first = literals[0].index();
    const std::int64_t step = static_cast<std::int64_t>(literals[1].index()) - first;
    const std::int64_t offset = static_cast<std::int64_t>(literal.index()) - first;
    if (step != 0 && offset % step == 0 && offset / step >= 0 && offset / step < literals.size) {
      auto guess = static_cast<std::uint32_t>(offset / step);
      if (literals[guess] == literal) return guess;
    }
  }
  for (std::uint32_t i = 0; i < literals.size; ++i)
    if (literals[i] == literal) return i;
  return std::nullopt;
}

StaticResult enumeration_literal_value(const Context& context, EntityRef literal) {
  std::optional<EntityRef> parent = context.parent_of(literal);
  if (!parent) return not_static();
  const auto* definition = context.node(*parent).get_if<vhdl_ast::EnumerationTypeDefinition>();
  if (definition == nullptr) return not_static();
  std::optional<std::uint32_t> position = literal_position(definition->literals, literal.node);
  if (!position) return not_static();
  return StaticValue(ScalarValue::enumeration(*position));
}

StaticResult entity_value(Evaluator& evaluator, EntityRef target, std::uint64_t depth) {
  Context& context = evaluator.context();
  if (!target.is_set()) return not_static();
  EntityRef entity = unalias(context, evaluator.target(target));
  const Node& node = context.node(entity);
  switch (node.kind()) {
    case NodeKind::EnumerationLiteral:
      return enumeration_literal_value(context, entity);
    case NodeKind::PhysicalUnit: {
      std::optional<std::int64_t> value = physical_unit_value(evaluator, entity, depth);
      if (!value) return not_static();
      return StaticValue(ScalarValue::physical(*value));
    }
    case NodeKind::ConstantDeclaration: {
      EntityRef value = at(entity, node.get<vhdl_ast::ConstantDeclaration>().value);
      if (!value.is_set()) return not_static();
      // A value that resolution left without a type takes the constant's; remembered under the declaration.
      if (!recorded_type(context, value).is_set() && takes_context_type(context.kind(value))) {
        if (const StaticResult* known = evaluator.state().find(entity)) return *known;
        const Evaluator::Mark start = evaluator.mark();
        StaticResult typed = typed_literal(evaluator, value, object_subtype(context, entity), depth);
        if (!typed.ok()) typed = not_static();
        if (!evaluator.holds_alone_since(start)) return typed;
        return evaluator.state().remember(entity, std::move(typed));
      }
      StaticResult result = evaluate_static(evaluator, value, depth);
      if (!result.ok()) return not_static();
      return result;
    }
    case NodeKind::InterfaceObjectDeclaration:
    case NodeKind::ParameterSpecification:
      // Generics and generate parameters get their values only in instances, which the caller may know;
      // ports never are static.
      if (std::optional<ScalarValue> value = evaluator.generic_value(entity)) return StaticValue(*value);
      return not_static();
    default:
      // Signals, variables and the rest are never static.
      return not_static();
  }
}

StaticResult selected_name_value(Evaluator& evaluator, EntityRef name, std::uint64_t depth) {
  Context& context = evaluator.context();
  const auto& selected = context.node(name).get<vhdl_ast::SelectedName>();
  EntityRef target = selected.target;
  if (!target.is_set() || context.kind(target) != NodeKind::ElementDeclaration)
    return entity_value(evaluator, target, depth);
  std::optional<EntityRef> record = context.parent_of(target);
  const auto* definition = record ? context.node(*record).get_if<vhdl_ast::RecordTypeDefinition>() : nullptr;
  if (definition == nullptr) return not_static();
  StaticResult prefix = evaluate_static(evaluator, at(name, selected.prefix), depth);
  if (!prefix.ok()) return prefix;
  for (std::uint32_t i = 0; i < definition->elements.size; ++i) {
    if (definition->elements[i] != target.node) continue;
    StaticResult element = record_element(prefix.value(), i);
    return element.ok() ? element : not_static();
  }
  return not_static();
}

// ---- Literals

StaticResult numeric_literal_value(const vhdl_ast::NumericLiteral& literal) {
  if (literal.value.kind == vhdl_ast::AbstractValue::Kind::Real)
    return StaticValue(ScalarValue::real(literal.value.real));
  if (literal.value.kind != vhdl_ast::AbstractValue::Kind::Integer) return not_static();
  ScalarResult value = integer_literal_value(literal.value.integer);
  if (!value.ok()) return Err{value.error()};
  return StaticValue(value.value());
}

// The value of a physical literal's unit; a unit name that resolution left unbound is looked up among the
// units of the literal's type (or of `type`, the type its context gives it).
std::optional<std::int64_t> literal_unit_value(Evaluator& evaluator, EntityRef literal, std::uint64_t depth,
                                               EntityRef type = {}) {
  Context& context = evaluator.context();
  const auto& physical = context.node(literal).get<vhdl_ast::PhysicalLiteral>();
  EntityRef unit_name = at(literal, physical.unit);
  EntityRef unit = unalias(context, name_target(context, unit_name));
  if (unit.is_set()) return physical_unit_value(evaluator, unit, depth);
  const auto* simple = context.node(unit_name).get_if<vhdl_ast::SimpleName>();
  if (!type.is_set()) type = recorded_type(context, literal);
  if (simple == nullptr || !type.is_set()) return std::nullopt;
  TextDesignator name = simple->identifier.is_extended() ? TextDesignator::extended(simple->identifier.text())
                                                         : TextDesignator::basic(simple->identifier.text());
  for (const UnitEntry& entry : physical_units(evaluator, type, depth))
    if (entry.name.matches(name)) return entry.value;
  return std::nullopt;
}

StaticResult physical_literal(Evaluator& evaluator, EntityRef literal, std::uint64_t depth) {
  std::optional<std::int64_t> unit = literal_unit_value(evaluator, literal, depth);
  if (!unit) return not_static();
  const auto& physical = evaluator.context().node(literal).get<vhdl_ast::PhysicalLiteral>();
  ScalarResult value = physical_literal_value(physical.value, *unit);
  if (!value.ok()) return Err{value.error()};
  return StaticValue(value.value());
}

// The negation written straight before an integer literal, folded with it; none when it does not apply.
std::optional<StaticResult> negated_literal(Evaluator& evaluator, EntityRef operation, std::uint64_t depth) {
  const Context& context = evaluator.context();
  const auto& unary = context.node(operation).get<vhdl_ast::UnaryOperation>();
  if (unary.op != names::Operator::Minus) return std::nullopt;
  EntityRef operand = at(operation, unary.operand);
  const Node& node = context.node(operand);
  if (const auto* numeric = node.get_if<vhdl_ast::NumericLiteral>()) {
    if (numeric->value.kind != vhdl_ast::AbstractValue::Kind::Integer) return std::nullopt;
    ScalarResult value = negated_integer_literal_value(numeric->value.integer);
    if (!value.ok()) return StaticResult(Err{value.error()});
    return StaticResult(StaticValue(value.value()));
  }
  if (const auto* physical = node.get_if<vhdl_ast::PhysicalLiteral>()) {
    if (physical->value.kind != vhdl_ast::AbstractValue::Kind::Integer) return std::nullopt;
    std::uint64_t magnitude = physical->value.integer;
    std::optional<std::int64_t> unit =
        literal_unit_value(evaluator, operand, depth, recorded_type(evaluator.context(), operation));
    if (!unit) return StaticResult(not_static());
    ScalarResult value = negated_physical_literal_value(magnitude, *unit);
    if (!value.ok()) return StaticResult(Err{value.error()});
    return StaticResult(StaticValue(value.value()));
  }
  return std::nullopt;
}

StaticResult string_literal(Evaluator& evaluator, EntityRef literal, std::string_view text) {
  Context& context = evaluator.context();
  EntityRef type = recorded_type(context, literal);
  EntityRef element = array_element_subtype(context, type);
  if (!element.is_set()) return not_static();
  return string_literal_value(text, evaluator.character_positions(element), evaluator.state().budget());
}

// ---- Operators and calls

BinaryFacts binary_facts(Evaluator& evaluator, EntityRef subprogram, std::uint8_t code, std::uint64_t depth) {
  Context& context = evaluator.context();
  BinaryFacts facts;
  if (code != op::CONCAT && (code < op::MATCH_EQUAL || code > op::MATCH_GREATER_EQUAL)) return facts;
  EntityRef first = parameter_type(context, subprogram, 0);
  if (code >= op::MATCH_EQUAL && code <= op::MATCH_GREATER_EQUAL) {
    EntityRef element = array_element_subtype(context, first);
    EntityRef scalar = element.is_set() ? element : first;
    facts.std_ulogic = is_std_ulogic(context, base_type(context, scalar));
  }
  if (code == op::CONCAT) {
    EntityRef result = context.node(subprogram).get<vhdl_ast::ImplicitSubprogram>().reference;
    EntityRef result_base = base_type(context, result);
    facts.concat.left_is_array = base_type(context, first) == result_base;
    facts.concat.right_is_array = base_type(context, parameter_type(context, subprogram, 1)) == result_base;
    EntityRef index = first_index_subtype(context, result);
    if (index.is_set()) facts.concat.index_subtype = range_node_bounds(evaluator, index, depth);
    EntityRef element = array_element_subtype(context, result);
    if (element.is_set()) facts.concat.element_bounds = subtype_bounds(evaluator, element, depth);
  }
  return facts;
}

StaticResult unary_operation(Evaluator& evaluator, EntityRef operation, std::uint64_t depth) {
  if (std::optional<StaticResult> negated = negated_literal(evaluator, operation, depth)) return *negated;
  Context& context = evaluator.context();
  const auto& unary = context.node(operation).get<vhdl_ast::UnaryOperation>();
  const vhdl_ast::ImplicitSubprogram* implicit = predefined_operation(context, unary.reference);
  if (implicit == nullptr) return not_static();
  auto code = static_cast<std::uint8_t>(implicit->operation);
  StaticResult operand = evaluate_static(evaluator, at(operation, unary.operand), depth);
  if (!operand.ok()) return operand;
  return fold_unary(code, operand.value(), evaluator.state().budget());
}

// The predefined operation of a subprogram already unaliased: an implicit subprogram is its own target.
const vhdl_ast::ImplicitSubprogram* unaliased_predefined_operation(const Context& context,
                                                                   EntityRef subprogram) {
  const auto* implicit = context.node(subprogram).get_if<vhdl_ast::ImplicitSubprogram>();
  if (implicit == nullptr) return predefined_operation(context, subprogram);
  return implicit->operation > 255 || implicit->operation == op::NONE ? nullptr : implicit;
}

EntityRef left_operand(const Context& context, EntityRef operation) {
  return at(operation, context.node(operation).get<vhdl_ast::BinaryOperation>().left);
}

// The "&" chain from `top`, whose predefined "&" is `outer`, folded from its innermost step out.
StaticResult concat_chain(Evaluator& evaluator, EntityRef top, EntityRef outer, std::uint64_t depth) {
  Context& context = evaluator.context();
  EvaluationState& state = evaluator.state();
  struct Step {
    EntityRef operation;
    EntityRef subprogram;  // its predefined "&"
  };
  std::vector<Step> steps{{top, outer}};  // from the outermost "&" in
  EntityRef agreeing;                     // the last "&" whose operand and result types were found to agree
  for (;;) {
    EntityRef left = left_operand(context, steps.back().operation);
    EntityRef inner = concatenation(context, left);
    if (steps.back().subprogram == agreeing) {
      if (!inner.is_set() || context.node(inner).get<vhdl_ast::ImplicitSubprogram>().reference !=
                                 context.node(agreeing).get<vhdl_ast::ImplicitSubprogram>().reference)
        break;
    } else {
      if (!continues_concat_chain(context, steps.back().subprogram, inner)) break;
      agreeing = steps.back().subprogram;
    }
    if (state.find(left) != nullptr) break;
    steps.push_back({left, inner});
  }
  const Evaluator::Mark start = evaluator.mark();
  // A failing step fails every step around it, as when each is evaluated by itself.
  auto failed = [&](std::size_t step, StaticResult failure) {
    if (evaluator.holds_alone_since(start))
      for (std::size_t around = 1; around <= step; ++around) state.remember(steps[around].operation, failure);
    return failure;
  };
  StaticResult first = evaluate_static(evaluator, left_operand(context, steps.back().operation), depth);
  if (!first.ok()) return failed(steps.size() - 1, first);
  ConcatChain chain(std::move(first).value());
  EntityRef facts_of;
  BinaryFacts facts;
  for (std::size_t step = steps.size(); step-- > 0;) {
    auto [operation, subprogram] = steps[step];
    StaticResult right = evaluate_static(
        evaluator, at(operation, context.node(operation).get<vhdl_ast::BinaryOperation>().right), depth);
    if (!right.ok()) return failed(step, right);
    if (subprogram != facts_of) {
      facts = binary_facts(evaluator, subprogram, op::CONCAT, depth);
      facts_of = subprogram;
    }
    if (std::optional<StaticError> error =
            chain.append(right.value(), facts.concat, state.budget(), &state.concat_checks()))
      return failed(step, Err{*error});
  }
  return std::move(chain).result(&state.concat_checks());
}

// The result of evaluating a node at the depth, checked as a fresh value.
StaticResult checked_fresh(Evaluator& evaluator, EntityRef node, std::uint64_t depth, StaticResult result) {
  if (result.ok() && result.value().is_scalar()) {
    IntegerRange range = IntegerRange::Unchecked;
    if (result.value().is_scalar(ScalarKind::Integer)) {
      std::int64_t number = result.value().scalar().number();
      if (number < INT32_MIN || number > INT32_MAX)
        range = integer_range_of(evaluator, recorded_type(evaluator.context(), node), depth);
    }
    if (std::optional<StaticError> failed = check_fresh_value(result.value(), range)) result = Err{*failed};
  }
  return result;
}

// The result of evaluating a node at the depth, checked as a fresh value and remembered when it holds for
// the node alone since the evaluation's start.
StaticResult settle(Evaluator& evaluator, EntityRef node, std::uint64_t depth, const Evaluator::Mark& start,
                    StaticResult result) {
  result = checked_fresh(evaluator, node, depth, std::move(result));
  if (!evaluator.holds_alone_since(start)) return result;
  return evaluator.state().remember(node, std::move(result));
}

// One predefined binary operation to fold: its unaliased subprogram and operation code, the depth it is
// folded at and, for a link of a chain below the first, where its evaluation started.
struct BinaryStep {
  EntityRef operation;
  EntityRef subprogram;
  std::uint8_t code = 0;
  std::uint64_t depth = 0;
  Evaluator::Mark start;
};

// The step of a binary operation whose operator is predefined; none otherwise.
std::optional<BinaryStep> predefined_binary(const Context& context, EntityRef operation) {
  EntityRef subprogram = unalias(context, context.node(operation).get<vhdl_ast::BinaryOperation>().reference);
  const vhdl_ast::ImplicitSubprogram* implicit = unaliased_predefined_operation(context, subprogram);
  if (implicit == nullptr) return std::nullopt;
  return BinaryStep{operation, subprogram, static_cast<std::uint8_t>(implicit->operation)};
}

bool starts_concat_chain(const Context& context, const BinaryStep& step) {
  return step.code == op::CONCAT &&
         continues_concat_chain(context, step.subprogram,
                                concatenation(context, left_operand(context, step.operation)));
}

// Folds a step from the result of its left operand.
StaticResult fold_step(Evaluator& evaluator, const BinaryStep& step, StaticResult left) {
  if (!left.ok()) return left;
  if (std::optional<ScalarValue> decided = short_circuit_value(step.code, left.value()))
    return StaticValue(*decided);
  Context& context = evaluator.context();
  StaticResult right = evaluate_static(
      evaluator, at(step.operation, context.node(step.operation).get<vhdl_ast::BinaryOperation>().right),
      step.depth);
  if (!right.ok()) return right;
  BinaryFacts facts = binary_facts(evaluator, step.subprogram, step.code, step.depth);
  return fold_binary(step.code, left.value(), right.value(), facts, evaluator.state().budget(),
                     &evaluator.state().concat_checks());
}

// A chain of predefined operators nested through their left operands (`a + b + c`) is folded in a loop
// rather than by recursion: its links are found on the way down, each one folded and remembered on the
// way back up as evaluating it by itself would.
StaticResult binary_operation(Evaluator& evaluator, EntityRef operation, std::uint64_t depth) {
  Context& context = evaluator.context();
  std::optional<BinaryStep> top = predefined_binary(context, operation);
  if (!top) return not_static();
  if (starts_concat_chain(context, *top)) return concat_chain(evaluator, operation, top->subprogram, depth);
  top->depth = depth;
  ChainLinks<BinaryStep> steps(*top);
  for (;;) {
    // The left operand is evaluated at the depth of the step: it is the next link when that evaluation
    // would do nothing but come here for it.
    const std::uint64_t left_depth = steps.back().depth;
    EntityRef left = left_operand(context, steps.back().operation);
    if (!left.is_set() || left_depth > MAX_STATIC_DEPTH || evaluator.state().find(left) != nullptr ||
        context.node(left).kind() != NodeKind::BinaryOperation)
      break;
    std::optional<BinaryStep> next = predefined_binary(context, left);
    if (!next || starts_concat_chain(context, *next)) break;
    next->depth = left_depth + 1;
    next->start = evaluator.mark();
    steps.push(*next);
  }
  StaticResult result =
      evaluate_static(evaluator, left_operand(context, steps.back().operation), steps.back().depth);
  while (steps.size() > 1) {
    const BinaryStep step = steps.pop();
    result = settle(evaluator, step.operation, step.depth - 1, step.start,
                    fold_step(evaluator, step, std::move(result)));
  }
  return fold_step(evaluator, steps.back(), std::move(result));
}

ToStringTypes to_string_types(Evaluator& evaluator, EntityRef type, std::vector<TextDesignator>& literals,
                              std::vector<UnitEntry>& time_units, std::uint64_t depth) {
  Context& context = evaluator.context();
  ToStringTypes types;
  types.type_class = type_class_of(context, type);
  EntityRef literal_type = type;
  if (types.type_class == strings::TypeClass::Array) literal_type = array_element_subtype(context, type);
  literals = enumeration_literals(context, literal_type);
  types.literals = literals;
  EntityRef time = context.standard(StandardSlot::Time);
  if (time.unit.is_some()) {
    time_units = physical_units(evaluator, time, depth);
    types.time_units = std::span<const UnitEntry>(time_units);
  }
  return types;
}

StaticResult function_call(Evaluator& evaluator, EntityRef call, std::uint64_t depth) {
  Context& context = evaluator.context();
  const auto& function = context.node(call).get<vhdl_ast::FunctionCall>();
  EntityRef subprogram = unalias(context, name_target(context, at(call, function.function_name)));
  const vhdl_ast::ImplicitSubprogram* implicit = unaliased_predefined_operation(context, subprogram);
  if (implicit == nullptr) return not_static();
  auto code = static_cast<std::uint8_t>(implicit->operation);
  std::vector<NodeId> parameters(implicit->parameters.begin(), implicit->parameters.end());
  std::vector<std::optional<StaticValue>> slots(parameters.size());
  std::vector<EntityRef> types(parameters.size());
  std::vector<NodeId> associations(function.parameters.begin(), function.parameters.end());
  for (std::size_t k = 0; k < associations.size(); ++k) {
    const auto* association = context.node(at(call, associations[k])).get_if<vhdl_ast::AssociationElement>();
    if (association == nullptr) return not_static();
    std::size_t slot = k;
    if (association->formal.is_some()) {
      EntityRef formal = name_target(context, at(call, association->formal));
      slot = parameters.size();
      for (std::size_t i = 0; i < parameters.size(); ++i)
        if (formal == at(subprogram, parameters[i])) slot = i;
      if (slot == parameters.size()) return not_static();
    }
    EntityRef actual = at(call, association->actual);
    StaticResult value = evaluate_static(evaluator, actual, depth);
    if (!value.ok()) return value;
    if (slot >= parameters.size()) return not_static();
    slots[slot] = value.value();
    types[slot] = recorded_type(context, actual);
  }
  std::vector<StaticValue> arguments;
  for (const std::optional<StaticValue>& slot : slots) {
    if (!slot) return not_static();
    arguments.push_back(*slot);
  }
  if (code >= op::TO_STRING && code <= op::TO_HSTRING) {
    std::vector<TextDesignator> literals;
    std::vector<UnitEntry> units;
    ToStringTypes facts =
        to_string_types(evaluator, types.empty() ? EntityRef{} : types[0], literals, units, depth);
    std::optional<TextResult> text = fold_to_string(code, arguments, facts);
    if (text) {
      if (!text->ok()) return Err{text->error()};
      return text_to_character_array(text->value(), evaluator.state().budget());
    }
  }
  if (arguments.size() == 2) {
    BinaryFacts facts = binary_facts(evaluator, subprogram, code, depth);
    return fold_binary(code, arguments[0], arguments[1], facts, evaluator.state().budget(),
                       &evaluator.state().concat_checks());
  }
  if (arguments.size() != 1) return not_static();
  if ((code == op::ARRAY_MINIMUM || code == op::ARRAY_MAXIMUM) && arguments[0].is_array() &&
      arguments[0].size() == 0) {
    std::optional<RangeBounds> bounds = subtype_bounds(evaluator, recorded_type(context, call), depth);
    if (!bounds) return not_static();
    return StaticValue(code == op::ARRAY_MINIMUM ? bounds->high() : bounds->low());
  }
  return fold_unary(code, arguments[0], evaluator.state().budget());
}

// ---- Array indexes

}  // namespace

std::optional<RangeBounds> name_dimension_range(Evaluator& evaluator, EntityRef name,
                                                const StaticValue& value, std::uint64_t depth) {
  Context& context = evaluator.context();
  EntityRef target = name_target(context, name);
  // An alias with a constrained subtype of its own indexes the object by that subtype's bounds.
  if (context.kind(target) == NodeKind::AliasDeclaration)
    if (EntityRef own = attribute_prefix_type(evaluator, name);
        own.is_set() && is_constrained_composite(context, own))
      return array_first_dimension_range(evaluator, own, depth);
  EntityRef entity = unalias(context, target);
  EntityRef subtype = object_subtype(context, entity);
  if (!subtype.is_set()) subtype = recorded_type(context, name);
  if (!subtype.is_set()) return std::nullopt;
  if (std::optional<RangeBounds> range = array_first_dimension_range(evaluator, subtype, depth)) return range;
  // An unconstrained constant counts its elements from the index subtype's left bound only when its value is
  // a string or a positional aggregate; other values bring bounds of their own.
  // A constrained subtype whose bounds are not static gives the value its bounds at elaboration.
  const auto* constant = context.node(entity).get_if<vhdl_ast::ConstantDeclaration>();
  if (constant == nullptr) return std::nullopt;
  return range_counted_from_left(evaluator, subtype, EntityRef{entity.unit, constant->value}, value, depth);
}

std::optional<RangeBounds> range_counted_from_left(Evaluator& evaluator, EntityRef subtype,
                                                   EntityRef expression, const StaticValue& value,
                                                   std::uint64_t depth) {
  Context& context = evaluator.context();
  if (!value.is_array() || value.size() == 0 || is_constrained_composite(context, subtype))
    return std::nullopt;
  NodeKind value_kind = context.kind(expression);
  bool counted_from_left = value_kind == NodeKind::StringLiteral ||
                           value_kind == NodeKind::BitStringLiteral ||
                           (value_kind == NodeKind::Aggregate && context.unit(expression.unit) != nullptr &&
                            !aggregate_is_named(*context.unit(expression.unit), expression.node));
  if (!counted_from_left) return std::nullopt;
  EntityRef index = first_index_subtype(context, subtype);
  std::optional<RangeBounds> index_bounds =
      index.is_set() ? range_node_bounds(evaluator, index, depth) : std::nullopt;
  if (!index_bounds) return std::nullopt;
  RangeResult range = index_range_from_left(*index_bounds, value.size());
  return range.ok() ? std::optional<RangeBounds>(range.value()) : std::nullopt;
}

namespace {

StaticResult indexed_name(Evaluator& evaluator, EntityRef name, std::uint64_t depth) {
  Context& context = evaluator.context();
  const auto& indexed = context.node(name).get<vhdl_ast::IndexedName>();
  EntityRef prefix = at(name, indexed.prefix);
  if (indexed.indexes.size != 1) return not_static();
  // The index first: a table read at an index known only at run time is not folded whole for each read.
  StaticResult index = evaluate_static(evaluator, at(name, indexed.indexes[0]), depth);
  if (!index.ok() && index.error() == StaticError::NotStatic) return index;
  StaticResult value = evaluate_static(evaluator, prefix, depth);
  if (!value.ok()) return value;
  std::optional<RangeBounds> range = name_dimension_range(evaluator, prefix, value.value(), depth);
  if (!range) return not_static();
  if (!index.ok()) return index;
  return indexed_element(value.value(), *range, index.value());
}

// An indexed name that resolution left in its written form: one index of an array prefix, when the name's
// type is the prefix's element type; calls, slices and conversions written alike are not folded here.
StaticResult applied_index(Evaluator& evaluator, EntityRef name, std::uint64_t depth) {
  Context& context = evaluator.context();
  const auto& apply = context.node(name).get<vhdl_ast::ApplyArguments>();
  if (apply.resolution.state != 1 || apply.arguments.size != 1) return not_static();
  EntityRef prefix = at(name, apply.prefix);
  EntityRef index_node = at(name, apply.arguments[0]);
  EntityRef own = recorded_type(context, name);
  EntityRef prefix_type = recorded_type(context, prefix);
  if (!own.is_set() || !prefix_type.is_set() ||
      context.subprogram_entity(unalias(context, apply.resolution.ref)))
    return not_static();
  TypeDefinitionView view = base_type_definition(context, prefix_type);
  if (view.code != DefinitionCode::Array || view.dimensions != 1 ||
      base_type(context, own) == base_type(context, prefix_type) ||
      base_type(context, own) != base_type(context, view.element))
    return not_static();
  NodeKind index_kind = context.kind(index_node);
  if (index_kind == NodeKind::ExplicitRange || index_kind == NodeKind::SubtypeIndication) return not_static();
  StaticResult index = evaluate_static(evaluator, index_node, depth);
  if (!index.ok() && index.error() == StaticError::NotStatic) return index;
  StaticResult value = evaluate_static(evaluator, prefix, depth);
  if (!value.ok()) return value;
  std::optional<RangeBounds> range = name_dimension_range(evaluator, prefix, value.value(), depth);
  if (!range) return not_static();
  if (!index.ok()) return index;
  return indexed_element(value.value(), *range, index.value());
}

// ---- Conversions

StaticResult type_conversion(Evaluator& evaluator, EntityRef conversion, std::uint64_t depth) {
  Context& context = evaluator.context();
  const auto& node = context.node(conversion).get<vhdl_ast::TypeConversion>();
  EntityRef operand_node = at(conversion, node.operand);
  StaticResult operand = evaluate_static(evaluator, operand_node, depth);
  if (!operand.ok()) return operand;
  EntityRef target = unalias(context, type_mark_entity(context, at(conversion, node.type_mark)));
  if (!target.is_set() || !recorded_type(context, operand_node).is_set() || !operand.value().is_scalar())
    return not_static();
  ConversionTarget facts;
  facts.type_class = type_class_of(context, target);
  facts.integer_range = integer_range_of(evaluator, target, depth);
  facts.bounds = subtype_bounds(evaluator, target, depth);
  return convert_scalar(operand.value(), facts);
}

// ---- Aggregates

std::vector<NodeId> associations_of(const Context& context, EntityRef aggregate) {
  const auto& node = context.node(aggregate).get<vhdl_ast::Aggregate>();
  return {node.associations.begin(), node.associations.end()};
}

// A named aggregate without `others` spans its choices: from the first to the last position they cover
// within the index range of its type. Unchanged when a choice has no place in that range.
std::optional<RangeBounds> span_of_choices(
    const RangeBounds& range, std::size_t count,
    const std::function<util::Result<std::vector<ChoicePosition>, StaticError>(std::size_t)>& choices) {
  std::optional<std::int64_t> first;
  std::optional<std::int64_t> last;
  for (std::size_t i = 0; i < count; ++i) {
    auto positions = choices(i);
    if (!positions.ok() || positions.value().empty()) return range;
    for (const ChoicePosition& position : positions.value()) {
      if (position.form == ChoicePosition::Form::Others) return range;
      if (position.count == 0) return range;
      std::int64_t end = position.offset + static_cast<std::int64_t>(position.count - 1);
      first = first ? std::min(*first, position.offset) : position.offset;
      last = last ? std::max(*last, end) : end;
    }
  }
  if (!first) return range;
  std::optional<ScalarValue> left = offset_scalar(range.left, *first, !range.ascending());
  std::optional<ScalarValue> right = offset_scalar(range.left, *last, !range.ascending());
  if (!left || !right) return range;
  return RangeBounds{*left, *right, range.direction};
}

using ChoicePositions = util::Result<std::vector<ChoicePosition>, StaticError>;

// Where the choices of an element association lie within the index range; empty for a positional one.
ChoicePositions choice_positions(Evaluator& evaluator, EntityRef aggregate,
                                 const vhdl_ast::ElementAssociation& association,
                                 const std::optional<RangeBounds>& range, std::uint64_t depth) {
  Context& context = evaluator.context();
  std::vector<ChoicePosition> positions;
  for (NodeId choice : association.choices) {
    EntityRef ref = at(aggregate, choice);
    const Node& node = context.node(ref);
    if (node.kind() == NodeKind::OthersChoice) {
      positions.push_back(ChoicePosition::others());
      continue;
    }
    if (!range) return Err{StaticError::NotStatic};
    ChoiceResult position = Err{StaticError::NotStatic};
    if (const auto* expression = node.get_if<vhdl_ast::ExpressionChoice>()) {
      StaticResult value = evaluate_static(evaluator, at(ref, expression->expression), depth);
      if (!value.ok()) return Err{value.error()};
      position = expression_choice_position(*range, value.value());
    } else if (const auto* range_choice = node.get_if<vhdl_ast::RangeChoice>()) {
      std::optional<RangeBounds> bounds = range_node_bounds(evaluator, at(ref, range_choice->range), depth);
      if (!bounds) return Err{StaticError::NotStatic};
      position = range_choice_position(*range, *bounds);
    }
    if (!position.ok()) return Err{position.error()};
    positions.push_back(position.value());
  }
  return positions;
}

// The element associations of an aggregate; none when one is not an element association.
std::optional<std::vector<const vhdl_ast::ElementAssociation*>> element_associations(const Context& context,
                                                                                     EntityRef aggregate) {
  std::vector<const vhdl_ast::ElementAssociation*> out;
  for (NodeId id : associations_of(context, aggregate)) {
    const auto* association = context.node(at(aggregate, id)).get_if<vhdl_ast::ElementAssociation>();
    if (association == nullptr) return std::nullopt;
    out.push_back(association);
  }
  return out;
}

bool has_choices(std::span<const vhdl_ast::ElementAssociation* const> associations) {
  for (const vhdl_ast::ElementAssociation* association : associations)
    if (!association->choices.empty()) return true;
  return false;
}

// The value of an element expression of an array aggregate, typed by the element subtype when resolution
// left it without a type of its own.
StaticResult array_element_value(Evaluator& evaluator, EntityRef expression, EntityRef element_type,
                                 std::uint64_t depth) {
  Context& context = evaluator.context();
  return !recorded_type(context, expression).is_set() && takes_context_type(context.kind(expression))
             ? typed_literal(evaluator, expression, element_type, depth)
             : evaluate_static(evaluator, expression, depth);
}

StaticResult matrix_level(Evaluator& evaluator, EntityRef aggregate, EntityRef type,
                          std::span<const RangeBounds> ranges, std::size_t level, std::uint64_t depth);

// A row of a multi-dimensional aggregate for dimension `level`: a subaggregate or, for the last dimension of
// an array of characters, a string literal.
StaticResult matrix_row(Evaluator& evaluator, EntityRef row, EntityRef type,
                        std::span<const RangeBounds> ranges, std::size_t level, std::uint64_t depth) {
  Context& context = evaluator.context();
  for (std::uint64_t step = 0;
       step < MAX_STATIC_DEPTH && context.kind(row) == NodeKind::ParenthesizedExpression; ++step)
    row = at(row, context.node(row).get<vhdl_ast::ParenthesizedExpression>().expression);
  const Node& node = context.node(row);
  if (node.kind() == NodeKind::Aggregate) return matrix_level(evaluator, row, type, ranges, level, depth + 1);
  if (level + 1 != ranges.size()) return not_static();
  std::string_view text;
  if (const auto* string = node.get_if<vhdl_ast::StringLiteral>()) {
    text = string->text;
  } else if (const auto* bits = node.get_if<vhdl_ast::BitStringLiteral>()) {
    text = bits->bits;
  } else {
    return not_static();
  }
  EntityRef element = array_element_subtype(context, type);
  if (!element.is_set()) return not_static();
  StaticResult value =
      string_literal_value(text, evaluator.character_positions(element), evaluator.state().budget());
  OffsetResult length = range_length(ranges[level]);
  if (!value.ok() || !length.ok() || value.value().size() != *length) return not_static();
  return value;
}

// The (sub)aggregate of dimension `level` of a multi-dimensional array type, as a nested array value. Each
// dimension takes the static index range of the type; a row of another length is left to elaboration, which
// reports it, and so is every other failure.
StaticResult matrix_level(Evaluator& evaluator, EntityRef aggregate, EntityRef type,
                          std::span<const RangeBounds> ranges, std::size_t level, std::uint64_t depth) {
  if (depth > MAX_STATIC_DEPTH) return not_static();
  Context& context = evaluator.context();
  std::optional<std::vector<const vhdl_ast::ElementAssociation*>> associations =
      element_associations(context, aggregate);
  if (!associations) return not_static();
  const std::optional<RangeBounds> range = ranges[level];
  const bool last = level + 1 == ranges.size();
  EntityRef element_type = last ? array_element_subtype(context, type) : EntityRef{};
  ArrayAggregateSource source;
  source.count = associations->size();
  source.choices = [&](std::size_t i) {
    return choice_positions(evaluator, aggregate, *(*associations)[i], range, depth);
  };
  source.evaluated_when_uncovered = [](std::size_t) { return false; };
  source.values = [&](std::size_t i) -> ElementValuesResult {
    EntityRef expression = at(aggregate, (*associations)[i]->expression);
    StaticResult value = last ? array_element_value(evaluator, expression, element_type, depth)
                              : matrix_row(evaluator, expression, type, ranges, level + 1, depth);
    if (!value.ok()) return Err{value.error()};
    return element_values(value.value(), false);
  };
  StaticResult value =
      array_aggregate_value(range, has_choices(*associations), source, evaluator.state().budget());
  OffsetResult length = range_length(*range);
  if (!value.ok() || !length.ok() || value.value().size() != *length) return not_static();
  return value;
}

// A multi-dimensional aggregate whose type has static index ranges in every dimension.
StaticResult matrix_aggregate(Evaluator& evaluator, EntityRef aggregate, EntityRef type,
                              std::uint64_t depth) {
  std::vector<RangeBounds> ranges;
  for (const std::optional<RangeBounds>& range : array_dimension_ranges(evaluator, type, depth)) {
    if (!range) return not_static();
    ranges.push_back(*range);
  }
  if (ranges.size() < 2) return not_static();
  return matrix_level(evaluator, aggregate, type, ranges, 0, depth);
}

// The fewest new elements that folding these associations builds: one per positional association of an
// element, and the elements of the element subtype's static ranges for each one given by a literal or an
// aggregate.
std::uint64_t least_new_elements(Evaluator& evaluator, EntityRef aggregate,
                                 std::span<const vhdl_ast::ElementAssociation* const> associations,
                                 const std::function<bool(std::size_t)>& spliced, EntityRef element_type,
                                 std::uint64_t depth) {
  Context& context = evaluator.context();
  std::uint64_t per_literal = 1;
  if (base_type_definition(context, element_type).code == DefinitionCode::Array) {
    std::uint64_t length = 1;
    for (const std::optional<RangeBounds>& range : array_dimension_ranges(evaluator, element_type, depth)) {
      OffsetResult count = range ? range_length(*range) : OffsetResult{Err{StaticError::NotStatic}};
      if (!count.ok() || __builtin_mul_overflow(length, *count, &length)) return 0;
    }
    per_literal += length;
  }
  std::uint64_t least = 0;
  for (std::size_t i = 0; i < associations.size(); ++i) {
    const vhdl_ast::ElementAssociation* association = associations[i];
    if (!association->choices.empty() || spliced(i)) continue;
    NodeKind kind = context.kind(at(aggregate, association->expression));
    bool builds =
        kind == NodeKind::StringLiteral || kind == NodeKind::BitStringLiteral || kind == NodeKind::Aggregate;
    least += builds ? per_literal : 1;
  }
  return least;
}

StaticResult array_aggregate(Evaluator& evaluator, EntityRef aggregate, EntityRef type, std::uint64_t depth) {
  Context& context = evaluator.context();
  if (base_type_definition(context, type).dimensions != 1)
    return matrix_aggregate(evaluator, aggregate, type, depth);
  std::optional<std::vector<const vhdl_ast::ElementAssociation*>> associations =
      element_associations(context, aggregate);
  if (!associations) return not_static();
  const bool named = has_choices(*associations);
  std::optional<RangeBounds> range = array_first_dimension_range(evaluator, type, depth);
  EntityRef base = base_type(context, type);
  auto spliced = [&](std::size_t i) {
    EntityRef value_type = recorded_type(context, at(aggregate, (*associations)[i]->expression));
    return value_type.is_set() && base_type(context, value_type) == base;
  };
  ArrayAggregateSource source;
  source.count = associations->size();
  source.choices = [&](std::size_t i) {
    return choice_positions(evaluator, aggregate, *(*associations)[i], range, depth);
  };
  if (named && range) range = span_of_choices(*range, source.count, source.choices);
  source.evaluated_when_uncovered = spliced;
  EntityRef element_type = array_element_subtype(context, type);
  // A table too large for the budget is refused before any of its elements is built.
  ElementBudget& budget = evaluator.state().budget();
  if (std::uint64_t least =
          least_new_elements(evaluator, aggregate, *associations, spliced, element_type, depth);
      least > budget.remaining()) {
    (void)budget.take(least);  // counted as a refusal
    return not_static();
  }
  source.values = [&](std::size_t i) -> ElementValuesResult {
    StaticResult value =
        array_element_value(evaluator, at(aggregate, (*associations)[i]->expression), element_type, depth);
    if (!value.ok()) return Err{value.error()};
    return element_values(value.value(), spliced(i));
  };
  return array_aggregate_value(range, named, source, budget);
}

StaticResult record_aggregate(Evaluator& evaluator, EntityRef aggregate, EntityRef type,
                              std::uint64_t depth) {
  Context& context = evaluator.context();
  EntityRef base = base_type(context, type);
  const auto* declaration = context.node(base).get_if<vhdl_ast::TypeDeclaration>();
  const auto* record =
      declaration ? context.node(at(base, declaration->definition)).get_if<vhdl_ast::RecordTypeDefinition>()
                  : nullptr;
  if (record == nullptr) return not_static();
  EntityRef definition = at(base, declaration->definition);
  std::vector<NodeId> elements(record->elements.begin(), record->elements.end());
  std::vector<NodeId> associations = associations_of(context, aggregate);
  for (NodeId id : associations)
    if (context.kind(at(aggregate, id)) != NodeKind::ElementAssociation) return not_static();
  auto association = [&](std::size_t i) -> const vhdl_ast::ElementAssociation& {
    return context.node(at(aggregate, associations[i])).get<vhdl_ast::ElementAssociation>();
  };
  RecordAggregateSource source;
  source.element_count = elements.size();
  source.count = associations.size();
  source.value = [&](std::size_t i) {
    return evaluate_static(evaluator, at(aggregate, association(i).expression), depth);
  };
  source.choices = [&](std::size_t i) {
    std::vector<RecordChoice> out;
    for (NodeId choice : association(i).choices) {
      EntityRef ref = at(aggregate, choice);
      RecordChoice entry;
      if (context.kind(ref) == NodeKind::OthersChoice) {
        entry.kind = RecordChoice::Kind::Others;
      } else if (const auto* expression = context.node(ref).get_if<vhdl_ast::ExpressionChoice>()) {
        EntityRef target = name_target(context, at(ref, expression->expression));
        for (std::uint32_t e = 0; e < elements.size(); ++e)
          if (target == at(definition, elements[e])) entry = {RecordChoice::Kind::Element, e};
      }
      out.push_back(entry);
    }
    return out;
  };
  source.shared_value_allowed = [&](std::size_t i, std::span<const std::uint32_t> covered) {
    return covered.size() < 2 ||
           context.kind(at(aggregate, association(i).expression)) != NodeKind::Aggregate;
  };
  return record_aggregate_value(source, evaluator.state().budget());
}

StaticResult aggregate_value(Evaluator& evaluator, EntityRef aggregate, EntityRef type, std::uint64_t depth) {
  Context& context = evaluator.context();
  if (!type.is_set()) return not_static();
  switch (base_type_definition(context, type).code) {
    case DefinitionCode::Array:
      return array_aggregate(evaluator, aggregate, type, depth);
    case DefinitionCode::Record:
      return record_aggregate(evaluator, aggregate, type, depth);
    default:
      return not_static();
  }
}

// ---- Attributes

}  // namespace

EntityRef concatenation(const Context& context, EntityRef operation) {
  const auto* binary = context.node(operation).get_if<vhdl_ast::BinaryOperation>();
  if (binary == nullptr) return EntityRef{};
  EntityRef subprogram = unalias(context, binary->reference);
  const vhdl_ast::ImplicitSubprogram* implicit = unaliased_predefined_operation(context, subprogram);
  return implicit != nullptr && implicit->operation == op::CONCAT ? subprogram : EntityRef{};
}

bool continues_concat_chain(const Context& context, EntityRef outer, EntityRef inner) {
  if (!outer.is_set() || !inner.is_set()) return false;
  EntityRef result = context.node(outer).get<vhdl_ast::ImplicitSubprogram>().reference;
  return context.node(inner).get<vhdl_ast::ImplicitSubprogram>().reference == result &&
         base_type(context, parameter_type(context, outer, 0)) == base_type(context, result);
}

EntityRef attribute_prefix_type(Evaluator& evaluator, EntityRef prefix) {
  Context& context = evaluator.context();
  EntityRef entity = name_target(context, prefix);
  // An object alias has its own subtype when it gives one; one of an element or a slice has the bounds of
  // that part, which are not folded here.
  for (int step = 0; step < 64 && context.kind(entity) == NodeKind::AliasDeclaration; ++step) {
    const auto& alias = context.node(entity).get<vhdl_ast::AliasDeclaration>();
    if (alias.subtype.is_some()) return at(entity, alias.subtype);
    EntityRef aliased = at(entity, alias.aliased_name);
    NodeKind kind = context.kind(aliased);
    if (kind == NodeKind::ExternalName) break;
    if (kind != NodeKind::SimpleName && kind != NodeKind::SelectedName) return EntityRef{};
    EntityRef next = name_target(context, aliased);
    if (context.kind(next) == NodeKind::ElementDeclaration) return recorded_type(context, aliased);
    if (!next.is_set() || next == entity) break;
    entity = next;
  }
  entity = unalias(context, entity);
  switch (context.kind(entity)) {
    case NodeKind::TypeDeclaration:
    case NodeKind::SubtypeDeclaration:
    case NodeKind::AnonymousType:
    case NodeKind::AnonymousSubtype:
      return entity;
    case NodeKind::ElementDeclaration:
      return recorded_type(context, prefix);
    default:
      break;
  }
  EntityRef subtype = object_subtype(context, entity);
  return subtype.is_set() ? subtype : recorded_type(context, prefix);
}

namespace {

StaticResult attribute_name(Evaluator& evaluator, EntityRef name, std::uint64_t depth) {
  Context& context = evaluator.context();
  const auto& attribute = context.node(name).get<vhdl_ast::AttributeName>();
  std::uint8_t code = attribute.attribute.predefined;
  EntityRef prefix = at(name, attribute.prefix);
  EntityRef argument = at(name, attribute.expression);
  if (code == 30) {  // 'SIMPLE_NAME
    // One character of the name is left to run time.
    if (attribute.expression.is_some()) return not_static();
    EntityRef target = name_target(context, prefix);
    if (!target.is_set()) return not_static();
    std::optional<vhdl_ast::Designator> declared_name = context.node(target).declared_name();
    std::optional<TextDesignator> declared =
        declared_name ? TextDesignator::from_node(*declared_name) : std::nullopt;
    if (!declared) return not_static();
    // As the run gives it: an extended identifier between its backslashes, a character literal between
    // apostrophes.
    return text_to_character_array(strings::designator_image(*declared, false), evaluator.state().budget());
  }
  if (code == 255) {
    // A user-defined attribute: the value its specification gives the named entity.
    EntityRef entity = name_target(context, prefix);
    if (!entity.is_set()) return not_static();
    // The attribute declaration the name resolved to picks the value; copies of declarations made by
    // package instances are found by name only.
    EntityRef attribute_declaration = attribute.attribute_resolution.state == 1
                                          ? unalias(context, attribute.attribute_resolution.ref)
                                          : EntityRef{};
    EntityRef specification =
        context.kind(attribute_declaration) == NodeKind::AttributeDeclaration
            ? specifications::find_attribute_value(context, entity, attribute_declaration)
            : EntityRef{};
    if (!specification.is_set())
      specification = specifications::find_attribute_value_by_name(context, entity, attribute.attribute.name);
    const auto* given = context.node(specification).get_if<vhdl_ast::AttributeSpecification>();
    if (!specification.is_set() || given == nullptr) return not_static();
    EntityRef expression = at(specification, given->value);
    StaticResult value = evaluate_static(evaluator, expression, depth);
    if (!argument.is_set() || !value.ok()) return value;
    // The argument indexes the value by the index range of the attribute's type, or of the value itself.
    EntityRef declared = attribute.attribute_resolution.state == 1
                             ? unalias(context, attribute.attribute_resolution.ref)
                             : name_target(context, at(specification, given->attribute));
    const auto* declaration = context.node(declared).get_if<vhdl_ast::AttributeDeclaration>();
    if (declaration == nullptr || !value.value().is_array()) return not_static();
    EntityRef type = type_mark_entity(context, EntityRef{declared.unit, declaration->type_mark});
    if (!type.is_set()) return not_static();
    std::optional<RangeBounds> range = array_first_dimension_range(evaluator, type, depth);
    if (!range) range = range_counted_from_left(evaluator, type, expression, value.value(), depth);
    if (!range) return not_static();
    StaticResult index = evaluate_static(evaluator, argument, depth);
    if (!index.ok()) return index;
    return indexed_element(value.value(), *range, index.value());
  }
  // `s'DELAYED(t)` has the subtype of `s`: an array attribute of it is one of `s`.
  if ((code >= 1 && code <= 5) || code == 17)
    while (const auto* delayed = context.node(prefix).get_if<vhdl_ast::AttributeName>()) {
      if (delayed->attribute.predefined != 19) break;
      prefix = at(prefix, delayed->prefix);
    }
  EntityRef type = attribute_prefix_type(evaluator, prefix);
  if (!type.is_set()) return not_static();
  strings::TypeClass type_class = type_class_of(context, type);
  auto argument_value = [&]() -> StaticResult {
    if (!argument.is_set()) return not_static();
    return evaluate_static(evaluator, argument, depth);
  };
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 17: {
      // The prefix is dereferenced: the bounds are those of the designated subtype when it has them.
      if (type_class == strings::TypeClass::Access) {
        type = designated_subtype(context, type);
        if (!type.is_set()) return not_static();
        type_class = type_class_of(context, type);
      }
      std::optional<RangeBounds> range;
      if (type_class == strings::TypeClass::Array) {
        if (argument.is_set()) {
          StaticResult dimension = evaluate_static(evaluator, argument, depth + 1);
          if (!dimension.ok() || !dimension.value().is_scalar(ScalarKind::Integer) ||
              dimension.value().scalar().number() != 1)
            return not_static();
        }
        // A slice has the bounds of its discrete range, not those of its prefix's subtype.
        const Node& prefix_node = context.node(prefix);
        const auto* slice = prefix_node.get_if<vhdl_ast::SliceName>();
        const auto* slicing = prefix_node.get_if<vhdl_ast::Slicing>();
        if (slice != nullptr || slicing != nullptr) {
          range = range_node_bounds(evaluator, at(prefix, slice != nullptr ? slice->range : slicing->range),
                                    depth + 1);
          if (!range) return not_static();
        } else {
          StaticResult value = evaluate_static(evaluator, prefix, depth);
          range = array_first_dimension_range(evaluator, type, depth);
          if (!range && value.ok()) range = name_dimension_range(evaluator, prefix, value.value(), depth);
        }
      } else if (code != 17) {
        // 'LENGTH belongs to arrays only; the bounds attributes also to scalar type marks.
        range = subtype_bounds(evaluator, type, depth);
      }
      if (!range) return not_static();
      static constexpr BoundsAttribute KINDS[] = {BoundsAttribute::Left, BoundsAttribute::Right,
                                                  BoundsAttribute::High, BoundsAttribute::Low,
                                                  BoundsAttribute::Ascending};
      return bounds_attribute(code == 17 ? BoundsAttribute::Length : KINDS[code - 1], *range);
    }
    case 6:
    case 7:
    case 8:
    case 9: {
      StaticResult value = argument_value();
      if (!value.ok()) return value;
      const std::vector<TextDesignator>& literals = evaluator.enumeration_literals(type);
      std::vector<UnitEntry> units = physical_units(evaluator, type, depth);
      ScalarTypeFacts facts{type_class, subtype_bounds(evaluator, type, depth), literals, units};
      if (code == 6) {
        if (std::optional<StaticError> failed = scalar_in_bounds(facts.bounds, value.value()))
          return Err{*failed};
        return image_attribute(value.value(), facts, evaluator.state().budget());
      }
      if (code == 8) return pos_attribute(value.value(), facts.bounds);
      // The result of 'VALUE and 'VAL must belong to the subtype: one whose range is known only when
      // elaborated checks it then.
      if (!facts.bounds) return not_static();
      if (code == 7) return value_attribute(value.value(), facts);
      return val_attribute(value.value(), facts);
    }
    case 10:
    case 11:
    case 12:
    case 13: {
      StaticResult value = argument_value();
      if (!value.ok()) return value;
      std::optional<RangeBounds> bounds = subtype_bounds(evaluator, type, depth);
      if (!bounds) return not_static();
      return step_attribute(static_cast<StepAttribute>(code - 10), value.value(), bounds);
    }
    default:
      return not_static();
  }
}

StaticResult evaluate_step(Evaluator& evaluator, EntityRef node, std::uint64_t depth) {
  Context& context = evaluator.context();
  const Node& record = context.node(node);
  switch (record.kind()) {
    case NodeKind::SimpleName:
    case NodeKind::OperatorSymbol:
    case NodeKind::CharacterLiteral:
      return entity_value(evaluator, name_target(context, node), depth);
    case NodeKind::SelectedName:
      return selected_name_value(evaluator, node, depth);
    case NodeKind::AttributeName:
      return attribute_name(evaluator, node, depth);
    case NodeKind::FunctionCall:
      return function_call(evaluator, node, depth);
    case NodeKind::IndexedName:
      return indexed_name(evaluator, node, depth);
    case NodeKind::ApplyArguments:
      return applied_index(evaluator, node, depth);
    case NodeKind::TypeConversion:
      return type_conversion(evaluator, node, depth);
    case NodeKind::NumericLiteral:
      return numeric_literal_value(record.get<vhdl_ast::NumericLiteral>());
    case NodeKind::PhysicalLiteral:
      return physical_literal(evaluator, node, depth);
    case NodeKind::StringLiteral:
      return string_literal(evaluator, node, record.get<vhdl_ast::StringLiteral>().text);
    case NodeKind::BitStringLiteral:
      return string_literal(evaluator, node, record.get<vhdl_ast::BitStringLiteral>().bits);
    case NodeKind::Aggregate:
      return aggregate_value(evaluator, node, recorded_type(context, node), depth + 1);
    case NodeKind::ParenthesizedExpression:
      return evaluate_static(evaluator, at(node, record.get<vhdl_ast::ParenthesizedExpression>().expression),
                             depth);
    case NodeKind::QualifiedExpression:
      return evaluate_static(evaluator, at(node, record.get<vhdl_ast::QualifiedExpression>().operand), depth);
    case NodeKind::UnaryOperation:
      return unary_operation(evaluator, node, depth);
    case NodeKind::BinaryOperation:
      return binary_operation(evaluator, node, depth);
    default:
      return not_static();
  }
}

}  // namespace

StaticResult evaluate_node(Evaluator& evaluator, EntityRef node, std::uint64_t depth) {
  return evaluate_step(evaluator, node, depth);
}

StaticResult evaluate_static(Evaluator& evaluator, EntityRef node, std::uint64_t depth) {
  if (depth > MAX_STATIC_DEPTH) {
    evaluator.note_exhaustion();
    return not_static();
  }
  if (!node.is_set()) return not_static();
  // A numeric or character literal is read again faster than its result is remembered; a table of a
  // million numbers would otherwise keep a result for each.
  if (NodeKind kind = evaluator.context().kind(node);
      kind == NodeKind::NumericLiteral || kind == NodeKind::CharacterLiteral)
    return checked_fresh(evaluator, node, depth, evaluate_step(evaluator, node, depth + 1));
  if (const StaticResult* known = evaluator.state().find(node)) return *known;
  const Evaluator::Mark start = evaluator.mark();
  auto step = [&] { return evaluate_step(evaluator, node, depth + 1); };
  return settle(evaluator, node, depth, start,
                depth != 0 && depth % 16 == 0 ? platform::stack::guarded(step) : step());
}

StaticResult literal_of_type(Evaluator& evaluator, EntityRef literal, EntityRef type) {
  return typed_literal(evaluator, literal, type, 0);
}

namespace {

StaticResult typed_literal(Evaluator& evaluator, EntityRef literal, EntityRef type, std::uint64_t depth) {
  if (depth > MAX_STATIC_DEPTH || !type.is_set()) return not_static();
  Context& context = evaluator.context();
  const Node& node = context.node(literal);
  std::string_view text;
  if (const auto* string = node.get_if<vhdl_ast::StringLiteral>()) {
    text = string->text;
  } else if (const auto* bits = node.get_if<vhdl_ast::BitStringLiteral>()) {
    text = bits->bits;
  } else if (node.kind() == NodeKind::Aggregate) {
    return aggregate_value(evaluator, literal, type, depth + 1);
  } else if (const auto* character = node.get_if<vhdl_ast::CharacterLiteral>()) {
    const std::vector<TextDesignator>& literals = evaluator.enumeration_literals(type);
    std::optional<std::size_t> position =
        position_of_designator(literals, TextDesignator::of_character(character->character));
    if (!position) return not_static();
    return StaticValue(ScalarValue::enumeration(static_cast<std::uint32_t>(*position)));
  } else {
    return not_static();
  }
  EntityRef element = array_element_subtype(context, type);
  if (!element.is_set()) return not_static();
  return string_literal_value(text, evaluator.character_positions(element), evaluator.state().budget());
}

}  // namespace

const std::vector<TextDesignator>& Evaluator::enumeration_literals(EntityRef type) {
  EntityRef base = base_type(context_, type);
  auto found = enumeration_literals_.find(base);
  if (found == enumeration_literals_.end())
    found = enumeration_literals_.emplace(base, vhdl_analyzer::enumeration_literals(context_, base)).first;
  return found->second;
}

const CharacterPositions& Evaluator::character_positions(EntityRef type) {
  EntityRef base = base_type(context_, type);
  auto found = character_positions_.find(base);
  if (found == character_positions_.end())
    found = character_positions_.emplace(base, CharacterPositions(enumeration_literals(base))).first;
  return found->second;
}

StaticResult evaluate_static(Context& context, EntityRef node) {
  Evaluator evaluator(context);
  return evaluate_static(evaluator, node, 0);
}

}  // namespace vhdl_analyzer
