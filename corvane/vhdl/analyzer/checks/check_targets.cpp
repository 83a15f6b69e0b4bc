#include "vhdl/analyzer/checks/check_targets.h"

#include "util/fatal.h"
#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/analyzer/eval/scalar_ranges.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::checks {

namespace {

constexpr int MAX_NAME_STEPS = 64;

EntityRef at(EntityRef ref, NodeId node) { return node.is_some() ? EntityRef{ref.unit, node} : EntityRef{}; }

void waveform_values(const Context& context, const vhdl_ast::NodeList& waveform, std::vector<NodeId>& out) {
  for (NodeId element : waveform) {
    const auto* item = context.current().node(element).get_if<vhdl_ast::WaveformElement>();
    if (item == nullptr || !item->value.is_some()) continue;
    if (context.current().node(item->value).kind() == NodeKind::NullLiteral) continue;
    out.push_back(item->value);
  }
}

void conditional_waveform_values(const Context& context, const vhdl_ast::NodeList& waveforms,
                                 std::vector<NodeId>& out) {
  for (NodeId id : waveforms)
    if (const auto* waveform = context.current().node(id).get_if<vhdl_ast::ConditionalWaveform>())
      waveform_values(context, waveform->waveform, out);
}

void selected_waveform_values(const Context& context, const vhdl_ast::NodeList& alternatives,
                              std::vector<NodeId>& out) {
  for (NodeId id : alternatives)
    if (const auto* alternative = context.current().node(id).get_if<vhdl_ast::SelectedWaveformAlternative>())
      waveform_values(context, alternative->waveform, out);
}

void conditional_expression_values(const Context& context, const vhdl_ast::NodeList& expressions,
                                   std::vector<NodeId>& out) {
  for (NodeId id : expressions)
    if (const auto* expression = context.current().node(id).get_if<vhdl_ast::ConditionalExpression>())
      if (expression->expression.is_some()) out.push_back(expression->expression);
}

void selected_expression_values(const Context& context, const vhdl_ast::NodeList& alternatives,
                                std::vector<NodeId>& out) {
  for (NodeId id : alternatives)
    if (const auto* alternative =
            context.current().node(id).get_if<vhdl_ast::SelectedExpressionAlternative>())
      if (alternative->expression.is_some()) out.push_back(alternative->expression);
}

// The declared interface objects of a declared subprogram that is not generic; none otherwise.
const vhdl_ast::NodeList* plain_parameters(const Context& context, EntityRef subprogram) {
  const Node& node = context.node(subprogram);
  if (const auto* declaration = node.get_if<vhdl_ast::SubprogramDeclaration>())
    return declaration->generics.size == 0 ? &declaration->parameters : nullptr;
  if (const auto* body = node.get_if<vhdl_ast::SubprogramBody>())
    return body->generics.size == 0 ? &body->parameters : nullptr;
  return nullptr;
}

EntityRef parameter_by_name(const Context& context, EntityRef subprogram,
                            const vhdl_ast::NodeList& parameters, const vhdl_ast::SimpleName& name) {
  for (NodeId parameter : parameters) {
    const auto* object =
        context.node(at(subprogram, parameter)).get_if<vhdl_ast::InterfaceObjectDeclaration>();
    if (object == nullptr || object->name.kind != vhdl_ast::Designator::Kind::Identifier) continue;
    if (object->name.identifier.is_extended() == name.identifier.is_extended() &&
        object->name.identifier.eq_ignore_case(name.identifier))
      return at(subprogram, parameter);
  }
  return EntityRef{};
}

// The parameter whose element or slice an indexed, selected or sliced formal name denotes; none for other
// formal parts (conversions) and for names not bound to a parameter of the subprogram.
EntityRef partial_formal(const Context& context, EntityRef subprogram, const vhdl_ast::NodeList& parameters,
                         EntityRef name) {
  for (int step = 0; step < MAX_NAME_STEPS && name.is_set(); ++step) {
    const Node& node = context.node(name);
    if (const auto* indexed = node.get_if<vhdl_ast::IndexedName>()) {
      name = at(name, indexed->prefix);
    } else if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) {
      name = at(name, apply->prefix);
    } else if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) {
      name = at(name, selected->prefix);
    } else if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) {
      name = at(name, slicing->prefix);
    } else if (const auto* slice = node.get_if<vhdl_ast::SliceName>()) {
      name = at(name, slice->prefix);
    } else if (node.kind() == NodeKind::SimpleName && step > 0) {
      EntityRef target = name_target(context, name);
      for (NodeId parameter : parameters)
        if (target == at(subprogram, parameter)) return target;
      return EntityRef{};
    } else {
      return EntityRef{};
    }
  }
  return EntityRef{};
}

std::optional<std::uint64_t> known_length(const RangeBounds& range) {
  if (range.left.kind != range.right.kind || range.left.is(ScalarKind::Real)) return std::nullopt;
  OffsetResult length = range_length(range);
  return length.ok() ? std::optional<std::uint64_t>(*length) : std::nullopt;
}

}  // namespace

bool assigns_values(NodeKind kind) {
  switch (kind) {
    case NodeKind::SimpleWaveformAssignment:
    case NodeKind::ConcurrentSimpleSignalAssignment:
    case NodeKind::SimpleForceAssignment:
    case NodeKind::SimpleVariableAssignment:
    case NodeKind::ConditionalWaveformAssignment:
    case NodeKind::ConcurrentConditionalSignalAssignment:
    case NodeKind::ConditionalForceAssignment:
    case NodeKind::ConditionalVariableAssignment:
    case NodeKind::SelectedWaveformAssignment:
    case NodeKind::ConcurrentSelectedSignalAssignment:
    case NodeKind::SelectedForceAssignment:
    case NodeKind::SelectedVariableAssignment:
      return true;
    default:
      return false;
  }
}

bool has_call_list(NodeKind kind) {
  switch (kind) {
    case NodeKind::FunctionCall:
    case NodeKind::ProcedureCall:
    case NodeKind::ApplyArguments:
    case NodeKind::CallFunction:
    case NodeKind::ProcedureCallStatement:
    case NodeKind::ConcurrentProcedureCallStatement:
      return true;
    default:
      return false;
  }
}

std::optional<AssignedValues> assigned_values(const Context& context, const Node& statement) {
  if (!assigns_values(statement.kind())) return std::nullopt;
  AssignedValues out;
  switch (statement.kind()) {
    case NodeKind::SimpleWaveformAssignment: {
      const auto& s = statement.get<vhdl_ast::SimpleWaveformAssignment>();
      out.target = s.target;
      waveform_values(context, s.waveform, out.values);
      break;
    }
    case NodeKind::ConcurrentSimpleSignalAssignment: {
      const auto& s = statement.get<vhdl_ast::ConcurrentSimpleSignalAssignment>();
      out.target = s.target;
      waveform_values(context, s.waveform, out.values);
      break;
    }
    case NodeKind::SimpleForceAssignment: {
      const auto& s = statement.get<vhdl_ast::SimpleForceAssignment>();
      out.target = s.target;
      if (s.expression.is_some()) out.values.push_back(s.expression);
      break;
    }
    case NodeKind::SimpleVariableAssignment: {
      const auto& s = statement.get<vhdl_ast::SimpleVariableAssignment>();
      out.target = s.target;
      if (s.expression.is_some()) out.values.push_back(s.expression);
      break;
    }
    case NodeKind::ConditionalWaveformAssignment: {
      const auto& s = statement.get<vhdl_ast::ConditionalWaveformAssignment>();
      out.target = s.target;
      conditional_waveform_values(context, s.waveforms, out.values);
      break;
    }
    case NodeKind::ConcurrentConditionalSignalAssignment: {
      const auto& s = statement.get<vhdl_ast::ConcurrentConditionalSignalAssignment>();
      out.target = s.target;
      conditional_waveform_values(context, s.waveforms, out.values);
      break;
    }
    case NodeKind::ConditionalForceAssignment: {
      const auto& s = statement.get<vhdl_ast::ConditionalForceAssignment>();
      out.target = s.target;
      conditional_expression_values(context, s.expressions, out.values);
      break;
    }
    case NodeKind::ConditionalVariableAssignment: {
      const auto& s = statement.get<vhdl_ast::ConditionalVariableAssignment>();
      out.target = s.target;
      conditional_expression_values(context, s.expressions, out.values);
      break;
    }
    case NodeKind::SelectedWaveformAssignment: {
      const auto& s = statement.get<vhdl_ast::SelectedWaveformAssignment>();
      out.target = s.target;
      selected_waveform_values(context, s.alternatives, out.values);
      break;
    }
    case NodeKind::ConcurrentSelectedSignalAssignment: {
      const auto& s = statement.get<vhdl_ast::ConcurrentSelectedSignalAssignment>();
      out.target = s.target;
      selected_waveform_values(context, s.alternatives, out.values);
      break;
    }
    case NodeKind::SelectedForceAssignment: {
      const auto& s = statement.get<vhdl_ast::SelectedForceAssignment>();
      out.target = s.target;
      selected_expression_values(context, s.alternatives, out.values);
      break;
    }
    case NodeKind::SelectedVariableAssignment: {
      const auto& s = statement.get<vhdl_ast::SelectedVariableAssignment>();
      out.target = s.target;
      selected_expression_values(context, s.alternatives, out.values);
      break;
    }
    default:
      TAVIK_ASSERT(false, "every kind that assigns values has its values read");
  }
  return out;
}

EntityRef name_subtype(const Context& context, EntityRef name) {
  for (int step = 0; step < MAX_NAME_STEPS && name.is_set(); ++step) {
    const Node& node = context.node(name);
    switch (node.kind()) {
      case NodeKind::SimpleName:
      case NodeKind::SelectedName: {
        EntityRef target = name_target(context, name);
        if (!target.is_set()) return EntityRef{};
        const Node& entity = context.node(target);
        if (entity.kind() == NodeKind::ElementDeclaration) {
          if (node.kind() != NodeKind::SelectedName) return EntityRef{};
          EntityRef record = name_subtype(context, at(name, node.get<vhdl_ast::SelectedName>().prefix));
          if (!record.is_set()) return EntityRef{};
          EntityRef constrained = record_element_subtype(context, record, target);
          return constrained.is_set() ? constrained : object_subtype(context, target);
        }
        if (const auto* alias = entity.get_if<vhdl_ast::AliasDeclaration>()) {
          if (alias->subtype.is_some()) return at(target, alias->subtype);
          name = at(target, alias->aliased_name);
          break;
        }
        return object_subtype(context, target);
      }
      case NodeKind::IndexedName: {
        EntityRef prefix = name_subtype(context, at(name, node.get<vhdl_ast::IndexedName>().prefix));
        if (!prefix.is_set() || base_type_definition(context, prefix).code != DefinitionCode::Array)
          return EntityRef{};
        return element_subtype_of(context, prefix);
      }
      case NodeKind::ApplyArguments: {
        // An indexed name not rewritten yet: an element when its type is the prefix's element type.
        EntityRef prefix = name_subtype(context, at(name, node.get<vhdl_ast::ApplyArguments>().prefix));
        if (!prefix.is_set() || base_type_definition(context, prefix).code != DefinitionCode::Array)
          return EntityRef{};
        EntityRef element = element_subtype_of(context, prefix);
        EntityRef recorded = recorded_type(context, name);
        if (!element.is_set() || !recorded.is_set() ||
            base_type(context, recorded) != base_type(context, element) ||
            base_type(context, recorded) == base_type(context, prefix))
          return EntityRef{};
        return element;
      }
      default:
        return EntityRef{};
    }
  }
  return EntityRef{};
}

namespace {

// The association list of a call and the parameters of the declared subprogram it calls.
struct CallList {
  const vhdl_ast::NodeList* associations = nullptr;
  EntityRef subprogram;
  const vhdl_ast::NodeList* parameters = nullptr;
};

// The list of a call of a declared subprogram that is not generic; none for other nodes.
std::optional<CallList> call_list(const Context& context, NodeId call) {
  const Node& node = context.current().node(call);
  if (!has_call_list(node.kind())) return std::nullopt;
  NodeId arguments_node = call;
  if (NodeId statement = statement_call(node); statement.is_some()) arguments_node = statement;
  CallList list;
  context.current().node(arguments_node).visit([&](const auto& payload) {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::FunctionCall> || std::is_same_v<P, vhdl_ast::ProcedureCall>)
      list.associations = &payload.parameters;
    else if constexpr (std::is_same_v<P, vhdl_ast::ApplyArguments>)
      list.associations = &payload.arguments;
    else if constexpr (std::is_same_v<P, vhdl_ast::CallFunction>)
      list.associations = &payload.associations;
  });
  if (list.associations == nullptr) return std::nullopt;
  list.subprogram = unalias(context, callee_of(context, context.here(call)));
  if (!list.subprogram.is_set()) return std::nullopt;
  list.parameters = plain_parameters(context, list.subprogram);
  if (list.parameters == nullptr) return std::nullopt;
  return list;
}

}  // namespace

std::vector<AssociationRecord> call_associations(const Context& context, NodeId call) {
  std::vector<AssociationRecord> out;
  std::optional<CallList> list = call_list(context, call);
  if (!list) return out;
  const vhdl_ast::NodeList* associations = list->associations;
  EntityRef subprogram = list->subprogram;
  const vhdl_ast::NodeList* parameters = list->parameters;
  std::size_t position = 0;
  for (NodeId id : *associations) {
    const Node& argument = context.current().node(id);
    const auto* association = argument.get_if<vhdl_ast::AssociationElement>();
    if (association == nullptr) {
      // An argument of a call not rewritten yet: a positional actual.
      if (argument.kind() == NodeKind::Error || position >= parameters->size) return out;
      EntityRef formal = at(subprogram, (*parameters)[static_cast<std::uint32_t>(position++)]);
      out.push_back({formal, object_subtype(context, formal), id});
      continue;
    }
    EntityRef formal;
    EntityRef subtype;
    if (!association->formal.is_some()) {
      if (position >= parameters->size) return out;
      formal = at(subprogram, (*parameters)[static_cast<std::uint32_t>(position++)]);
      subtype = object_subtype(context, formal);
    } else if (const auto* simple =
                   context.current().node(association->formal).get_if<vhdl_ast::SimpleName>()) {
      formal = parameter_by_name(context, subprogram, *parameters, *simple);
      subtype = object_subtype(context, formal);
    } else {
      formal = partial_formal(context, subprogram, *parameters, context.here(association->formal));
      if (formal.is_set()) subtype = name_subtype(context, context.here(association->formal));
    }
    if (!formal.is_set() || !subtype.is_set() || !association->actual.is_some()) continue;
    NodeKind actual = context.current().node(association->actual).kind();
    if (actual == NodeKind::OpenActual || actual == NodeKind::InertialActual) continue;
    out.push_back({formal, subtype, association->actual});
  }
  return out;
}

std::vector<NodeId> partial_formal_parts(const Context& context, NodeId call) {
  std::vector<NodeId> out;
  std::optional<CallList> list = call_list(context, call);
  if (!list) return out;
  auto names_part = [&](NodeId name) {
    return partial_formal(context, list->subprogram, *list->parameters, context.here(name)).is_set();
  };
  for (NodeId id : *list->associations) {
    const auto* association = context.current().node(id).get_if<vhdl_ast::AssociationElement>();
    if (association == nullptr || !association->formal.is_some()) continue;
    NodeId part = association->formal;
    if (!names_part(part)) {
      const auto* conversion = context.current().node(part).get_if<vhdl_ast::ApplyArguments>();
      if (conversion == nullptr || conversion->arguments.size != 1) continue;
      part = conversion->arguments[0];
      if (const auto* argument = context.current().node(part).get_if<vhdl_ast::AssociationElement>())
        part = argument->formal.is_some() ? NodeId{} : argument->actual;
      if (!part.is_some() || !names_part(part)) continue;
    }
    out.push_back(part);
  }
  return out;
}

std::vector<AssociationRecord> operator_associations(const Context& context, NodeId operation) {
  std::vector<AssociationRecord> out;
  const Node& node = context.current().node(operation);
  EntityRef reference;
  NodeId operands[2];
  std::size_t count = 0;
  if (const auto* unary = node.get_if<vhdl_ast::UnaryOperation>()) {
    reference = unary->reference;
    operands[count++] = unary->operand;
  } else if (const auto* binary = node.get_if<vhdl_ast::BinaryOperation>()) {
    reference = binary->reference;
    operands[count++] = binary->left;
    operands[count++] = binary->right;
  } else {
    return out;
  }
  EntityRef subprogram = unalias(context, reference);
  if (!subprogram.is_set()) return out;
  const vhdl_ast::NodeList* parameters = plain_parameters(context, subprogram);
  if (parameters == nullptr || parameters->size != count) return out;
  for (std::size_t i = 0; i < count; ++i)
    if (operands[i].is_some()) {
      EntityRef formal = at(subprogram, (*parameters)[static_cast<std::uint32_t>(i)]);
      out.push_back({formal, object_subtype(context, formal), operands[i]});
    }
  return out;
}

std::vector<ConstraintRecord> constraint_ranges(const Context& context, NodeId indication) {
  std::vector<ConstraintRecord> out;
  const auto* subtype = context.current().node(indication).get_if<vhdl_ast::SubtypeIndication>();
  if (subtype == nullptr || !subtype->constraint.is_some()) return out;
  EntityRef mark = unalias(context, type_mark_entity(context, context.here(subtype->type_mark)));
  if (!mark.is_set() || !context.type_entity(mark)) return out;
  const Node& constraint = context.current().node(subtype->constraint);
  if (const auto* range = constraint.get_if<vhdl_ast::RangeConstraint>()) {
    if (range->range.is_some()) out.push_back({range->range, mark});
    return out;
  }
  const auto* array = constraint.get_if<vhdl_ast::ArrayConstraint>();
  if (array == nullptr) return out;
  EntityRef array_type = mark;
  if (base_type_definition(context, mark).code == DefinitionCode::Access)
    array_type = designated_subtype(context, mark);
  SmallList<EntityRef, 2> indexes = array_index_subtypes(context, array_type);
  for (std::size_t i = 0; i < array->index_ranges.size && i < indexes.size(); ++i)
    if (indexes[i].is_set()) out.push_back({array->index_ranges[static_cast<std::uint32_t>(i)], indexes[i]});
  return out;
}

Membership subtypes_compatible(Evaluator& evaluator, EntityRef x, EntityRef y, std::uint64_t depth) {
  if (depth > MAX_STATIC_DEPTH) return Membership::Unknown;
  const Context& context = evaluator.context();
  TypeDefinitionView view = base_type_definition(context, x);
  switch (view.code) {
    case DefinitionCode::Enumeration:
    case DefinitionCode::Integer:
    case DefinitionCode::Floating:
    case DefinitionCode::Physical:
    case DefinitionCode::UniversalInteger:
    case DefinitionCode::UniversalReal:
      return Membership::Yes;
    case DefinitionCode::Array: {
      Membership answer = Membership::Yes;
      std::vector<std::optional<RangeBounds>> own = array_dimension_ranges(evaluator, x, depth);
      std::vector<std::optional<RangeBounds>> other = array_dimension_ranges(evaluator, y, depth);
      for (std::size_t d = 0; d < own.size(); ++d) {
        std::optional<std::uint64_t> a = own[d] ? known_length(*own[d]) : std::nullopt;
        std::optional<std::uint64_t> b =
            d < other.size() && other[d] ? known_length(*other[d]) : std::nullopt;
        if (a && b && *a != *b) return Membership::No;
        if (!a || !b) answer = Membership::Unknown;
      }
      if (base_type_definition(context, y).code != DefinitionCode::Array) return answer;
      return combine(answer, subtypes_compatible(evaluator, element_subtype_of(context, x),
                                                 element_subtype_of(context, y), depth + 1));
    }
    case DefinitionCode::Record: {
      Membership answer = Membership::Yes;
      for (EntityRef element : elements_of_record(context, x)) {
        EntityRef declared = object_subtype(context, element);
        if (!declared.is_set()) return Membership::Unknown;
        EntityRef in_x = record_element_subtype(context, x, element);
        EntityRef in_y = record_element_subtype(context, y, element);
        answer = combine(answer, subtypes_compatible(evaluator, in_x.is_set() ? in_x : declared,
                                                     in_y.is_set() ? in_y : declared, depth + 1));
        if (answer == Membership::No) return answer;
      }
      return answer;
    }
    default:
      return Membership::Unknown;
  }
}

bool range_within_subtype(Evaluator& evaluator, const RangeBounds& range, EntityRef subtype) {
  if (range.left.kind != range.right.kind) return true;
  if (below_low(range, range.high())) return true;  // a null range
  std::optional<RangeBounds> bounds = subtype_bounds(evaluator, subtype, 0);
  if (!bounds) return true;
  auto inside = [&](const ScalarValue& v) { return !below_low(*bounds, v) && !above_high(*bounds, v); };
  return inside(range.left) && inside(range.right);
}

}  // namespace vhdl_analyzer::checks
