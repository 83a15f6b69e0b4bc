#include "lowering/expressions/scalar_expressions.h"

#include <bit>

#include "lowering/access/access_values.h"
#include "lowering/calls/subprograms.h"
#include "lowering/composites/values.h"
#include "lowering/environment/calls.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/operators.h"
#include "lowering/expressions/scalar_attributes.h"
#include "lowering/files/file_operations.h"
#include "lowering/layouts/run_time_scalar_layouts.h"
#include "lowering/layouts/scalar_storage.h"
#include "lowering/layouts/shape.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "lowering/values/subtype_checks.h"
#include "platform/stack.h"
#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/analyzer/static_types.h"

namespace lowering::expressions {

namespace {

using vhdl_ast::NodeKind;
using vhdl_tokenizer::Intrinsic;

LoweringResult<ScalarValue> lower_node(FunctionLowering& lowering, EntityRef expression);

// A check of the value against a scalar subtype at the current location, unless the value provably belongs
// to it (a constant in its range, a value of `value_subtype` within it). Every value of an access type
// belongs to an access subtype that puts no constraint on the objects it designates.
LoweringResult<util::Unit> check_subtype(FunctionLowering& lowering, ScalarValue value, EntityRef subtype,
                                         EntityRef at, std::optional<ScalarValue> value_subtype) {
  if (layouts::shape_is_access(lowering.context.store, subtype)) {
    auto constraint = layouts::access_constraint_of(lowering.context.store, subtype);
    if (constraint.ok() && !constraint->has_value()) return util::Unit{};
  }
  auto layout = scalar_subtype_layout(lowering, subtype, at);
  if (!layout) return util::Err{std::move(layout).error()};
  if (values::belongs_statically(lowering.context, value, value_subtype, *layout)) return util::Unit{};
  lowering.push(mir::ins::CheckSubtype{value, *layout, lowering.site_at(at)});
  return util::Unit{};
}

LoweringResult<ScalarValue> lower_literal(FunctionLowering& lowering, EntityRef at,
                                          const vhdl_ast::NumericLiteral& literal) {
  if (literal.value.kind == vhdl_ast::AbstractValue::Kind::Real)
    return ScalarValue::immediate(std::bit_cast<std::uint64_t>(literal.value.real));
  // An integer literal is stored as a magnitude; 2**63 has no 64-bit value of its own.
  if (literal.value.integer > static_cast<std::uint64_t>(INT64_MAX))
    return util::Err{lowering.error_at(at, "the integer literal " + std::to_string(literal.value.integer) +
                                               " lies outside the range of 64-bit integers")};
  return ScalarValue::immediate(literal.value.integer);
}

LoweringResult<ScalarValue> lower_qualified(FunctionLowering& lowering, EntityRef at,
                                            const vhdl_ast::QualifiedExpression& qualified) {
  auto subtype = layouts::denoted_subtype(lowering.context.store, EntityRef{at.unit, qualified.type_mark});
  if (!subtype) return util::Err{lowering.error_at(at, std::move(subtype).error().message)};
  EntityRef operand{at.unit, qualified.operand};
  auto value = lower_scalar_expression(lowering, operand);
  if (!value) return value;
  if (auto checked = check_subtype(lowering, *value, *subtype, at, values::value_subtype(lowering, operand));
      !checked)
    return util::Err{std::move(checked).error()};
  return value;
}

LoweringResult<ScalarValue> lower_conversion(FunctionLowering& lowering, EntityRef at, EntityRef type_mark,
                                             EntityRef operand) {
  environment::NodeStore& store = lowering.context.store;
  auto subtype = layouts::denoted_subtype(store, type_mark);
  if (!subtype) return util::Err{lowering.error_at(at, std::move(subtype).error().message)};
  // An access type is closely related to itself alone: the conversion keeps the access value.
  if (layouts::shape_is_access(store, *subtype)) return lower_scalar_expression(lowering, operand);
  auto target = layouts::subtype_of_name(store, *subtype);
  if (!target) return util::Err{lowering.error_at(at, std::move(target).error().message)};
  if (!*target) return util::Err{lowering.error_at(at, "a composite conversion is no scalar")};
  // An operand without a recorded type, such as a part of a formal converted in a port map, has the type
  // of the object part it names.
  EntityRef operand_type = composites::expression_type(lowering, operand);
  if (!operand_type.is_set()) return util::Err{lowering.error_at(at, "an operand has no type")};
  auto source = layouts::subtype_of_name(store, operand_type);
  if (!source) return util::Err{lowering.error_at(at, std::move(source).error().message)};
  if (!*source) return util::Err{lowering.error_at(at, "a conversion of a composite to a scalar")};
  auto value = lower_scalar_expression(lowering, operand);
  if (!value) return value;
  using layouts::ScalarClass;
  ScalarClass from = (*source)->scalar_class;
  ScalarClass to = (*target)->scalar_class;
  ScalarValue converted = *value;
  // A value that keeps its number keeps the subtype it provably belongs to.
  std::optional<ScalarValue> converted_subtype;
  if (from == ScalarClass::Integer && to == ScalarClass::Floating)
    converted = push_unary(lowering, mir::Predefined1sTo1s::IntegerToFloating, *value);
  else if (from == ScalarClass::Floating && to == ScalarClass::Integer)
    converted = push_unary(lowering, mir::Predefined1sTo1s::FloatingToInteger, *value);
  else
    converted_subtype = values::value_subtype(lowering, operand);
  if (auto checked = check_subtype(lowering, converted, *subtype, at, converted_subtype); !checked)
    return util::Err{std::move(checked).error()};
  return converted;
}

}  // namespace

LoweringResult<ScalarValue> lower_scalar_call(FunctionLowering& lowering, EntityRef call, EntityRef callee) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* declaration = store.vhdl_node(callee);
  // A value attribute of a type that stands for a generic function applies to the call's operand.
  if (declaration != nullptr && declaration->kind() == NodeKind::AttributeName) {
    auto operands = call_operands(lowering, call, callee);
    if (!operands) return util::Err{std::move(operands).error()};
    if (operands->size() != 1)
      return util::Err{lowering.error_at(call, "a value attribute is called with other than one operand")};
    return lower_scalar_attribute_of(lowering, callee, operands->front());
  }
  if (declaration != nullptr && (declaration->kind() == NodeKind::SubprogramDeclaration ||
                                 declaration->kind() == NodeKind::SubprogramBody)) {
    switch (static_cast<Intrinsic>(declaration->intrinsic())) {
      case Intrinsic::EnvResolutionLimit: {
        mir::LocalIndex result = lowering.new_local();
        lowering.push(mir::ins::CallPredefined0sTo1s{mir::Predefined0sTo1s::ResolutionLimit, result});
        return ScalarValue::local(result);
      }
      case Intrinsic::TextioReadReal: {
        auto operands = call_operands(lowering, call, callee);
        if (!operands) return util::Err{std::move(operands).error()};
        if (operands->size() != 1)
          return util::Err{lowering.error_at(call, "TEXTIO_READ_REAL takes one text")};
        auto text = composites::lower_composite(lowering, operands->front());
        if (!text) return util::Err{std::move(text).error()};
        mir::LocalIndex result = lowering.new_local();
        lowering.push(mir::ins::CallPredefined1cTo1s{mir::Predefined1cTo1s::TextioReadReal, *text, result});
        return ScalarValue::local(result);
      }
      case Intrinsic::TextioUntruncatedRead:
      case Intrinsic::TextioWriteReal:
      case Intrinsic::EnvStopStatus:
      case Intrinsic::EnvStop:
      case Intrinsic::EnvFinishStatus:
      case Intrinsic::EnvFinish:
        return util::Err{lowering.error_at(call, "the procedure " +
                                                     std::string(vhdl_tokenizer::intrinsic_name(
                                                         static_cast<Intrinsic>(declaration->intrinsic()))) +
                                                     " is called as a function")};
      default:
        break;
    }
  }
  if (const auto* implicit =
          declaration != nullptr ? declaration->get_if<vhdl_ast::ImplicitSubprogram>() : nullptr;
      implicit != nullptr && static_cast<Intrinsic>(implicit->operation) == Intrinsic::Endfile) {
    auto operands = call_operands(lowering, call, callee);
    if (!operands) return util::Err{std::move(operands).error()};
    if (operands->size() != 1) return util::Err{lowering.error_at(call, "ENDFILE takes one file")};
    return files::lower_endfile(lowering, operands->front());
  }
  if (!is_predefined(lowering, callee)) return calls::lower_function_call(lowering, call, callee);
  auto operands = call_operands(lowering, call, callee);
  if (!operands) return util::Err{std::move(operands).error()};
  return lower_operator(lowering, call, callee, *operands);
}

namespace {

// An operation of integer operands that analysis left without a function (it took it for static): the
// predefined integer operation of its operator; none for other operands and operators.
std::optional<LoweringResult<ScalarValue>> lower_integer_operation(FunctionLowering& lowering, EntityRef at,
                                                                   const vhdl_ast::Node& node) {
  const auto& operation = node.get<vhdl_ast::BinaryOperation>();
  EntityRef operands[2] = {EntityRef{at.unit, operation.left}, EntityRef{at.unit, operation.right}};
  vhdl_analyzer::Context& context = lowering.context.store.context();
  for (EntityRef operand : operands) {
    EntityRef type =
        environment::substitute(vhdl_analyzer::recorded_type(context, environment::substitute(operand)));
    if (type.is_set()) {
      if (vhdl_analyzer::type_class_of(context, type) != strings::TypeClass::Integer) return std::nullopt;
      continue;
    }
    // Universal integers: integer literals and the array attributes that count.
    const vhdl_ast::Node* value = lowering.context.store.vhdl_node(operand);
    const auto* literal = value != nullptr ? value->get_if<vhdl_ast::NumericLiteral>() : nullptr;
    const auto* attribute = value != nullptr ? value->get_if<vhdl_ast::AttributeName>() : nullptr;
    bool integer_literal = literal != nullptr && literal->value.kind != vhdl_ast::AbstractValue::Kind::Real;
    bool length = attribute != nullptr &&
                  attribute->attribute.predefined == static_cast<std::uint8_t>(PredefinedAttribute::Length);
    if (!integer_literal && !length) return std::nullopt;
  }
  using P = mir::Predefined2sTo1s;
  std::optional<P> predefined;
  switch (operation.op) {
    case names::Operator::Equal:
      predefined = P::IntegerEquality;
      break;
    case names::Operator::NotEqual:
      predefined = P::IntegerInequality;
      break;
    case names::Operator::Less:
      predefined = P::IntegerLess;
      break;
    case names::Operator::LessEqual:
      predefined = P::IntegerLessEqual;
      break;
    case names::Operator::Greater:
      predefined = P::IntegerGreater;
      break;
    case names::Operator::GreaterEqual:
      predefined = P::IntegerGreaterEqual;
      break;
    case names::Operator::Plus:
      predefined = P::IntegerPlus;
      break;
    case names::Operator::Minus:
      predefined = P::IntegerMinus;
      break;
    case names::Operator::Times:
      predefined = P::IntegerMul;
      break;
    case names::Operator::Divide:
      predefined = P::IntegerDiv;
      break;
    case names::Operator::Mod:
      predefined = P::IntegerMod;
      break;
    case names::Operator::Rem:
      predefined = P::IntegerRem;
      break;
    default:
      return std::nullopt;
  }
  auto left = lower_scalar_expression(lowering, operands[0]);
  if (!left) return left;
  auto right = lower_scalar_expression(lowering, operands[1]);
  if (!right) return right;
  return LoweringResult<ScalarValue>{push_binary(lowering, *predefined, *left, *right)};
}

// A name: an object, a literal, or a function called without arguments.
LoweringResult<ScalarValue> lower_name(FunctionLowering& lowering, EntityRef at) {
  EntityRef callee = resolved_subprogram(lowering, at);
  if (callee.is_set()) return lower_scalar_call(lowering, at, callee);
  return values::lower_named_scalar(lowering, at);
}

LoweringResult<ScalarValue> lower_node(FunctionLowering& lowering, EntityRef expression) {
  if (std::optional<std::uint64_t> word = values::static_scalar(lowering, expression))
    return ScalarValue::immediate(*word);
  auto read = lowering.node(expression);
  if (!read) return util::Err{std::move(read).error()};
  const vhdl_ast::Node& node = **read;
  EntityRef at = expression;
  FunctionLowering::LocationScope location(lowering, at);
  switch (node.kind()) {
    case NodeKind::NumericLiteral:
      return lower_literal(lowering, at, node.get<vhdl_ast::NumericLiteral>());
    case NodeKind::NullLiteral:
      return ScalarValue::immediate(0);
    case NodeKind::ParenthesizedExpression:
      return lower_scalar_expression(
          lowering, EntityRef{at.unit, node.get<vhdl_ast::ParenthesizedExpression>().expression});
    case NodeKind::SelectedName:
    case NodeKind::SimpleName:
      if (composites::is_element_name(lowering, at)) return composites::lower_scalar_element(lowering, at);
      return lower_name(lowering, at);
    case NodeKind::CharacterLiteral:
    case NodeKind::OperatorSymbol:
      return lower_name(lowering, at);
    case NodeKind::AttributeName:
      return lower_scalar_attribute(lowering, at);
    case NodeKind::UnaryOperation:
    case NodeKind::BinaryOperation:
    case NodeKind::ImplicitCondition:
    case NodeKind::FunctionCall:
    case NodeKind::ApplyArguments:
    case NodeKind::CallFunction: {
      if ((node.kind() == NodeKind::ApplyArguments || node.kind() == NodeKind::FunctionCall) &&
          composites::is_element_name(lowering, at))
        return composites::lower_scalar_element(lowering, at);
      EntityRef callee = resolved_subprogram(lowering, at);
      if (callee.is_set()) return lower_scalar_call(lowering, at, callee);
      if (node.kind() == NodeKind::ApplyArguments) {
        // Arguments applied to a type mark convert; to an array (an attribute's value too) they index.
        if (std::optional<Conversion> conversion = conversion_of(lowering, at))
          return lower_conversion(lowering, at, conversion->type_mark, conversion->operand);
        return composites::lower_scalar_element(lowering, at);
      }
      if (node.kind() == NodeKind::BinaryOperation)
        if (std::optional<LoweringResult<ScalarValue>> folded = lower_integer_operation(lowering, at, node))
          return std::move(*folded);
      if (node.kind() == NodeKind::UnaryOperation || node.kind() == NodeKind::BinaryOperation)
        return util::Err{lowering.error_at(at, "the operator of an expression is not resolved")};
      return util::Err{lowering.error_at(at, "the function of a call is not resolved")};
    }
    case NodeKind::TypeConversion: {
      const auto& conversion = node.get<vhdl_ast::TypeConversion>();
      return lower_conversion(lowering, at, EntityRef{at.unit, conversion.type_mark},
                              EntityRef{at.unit, conversion.operand});
    }
    case NodeKind::QualifiedExpression:
      return lower_qualified(lowering, at, node.get<vhdl_ast::QualifiedExpression>());
    case NodeKind::IndexedName:
      return composites::lower_scalar_element(lowering, at);
    case NodeKind::ExternalName:
    case NodeKind::Dereference:
    case NodeKind::ImplicitDereference:
      return values::lower_named_scalar(lowering, at);
    case NodeKind::Allocator:
      return access::lower_allocator(lowering, at);
    case NodeKind::SliceName:
    case NodeKind::Slicing:
    case NodeKind::StringLiteral:
    case NodeKind::BitStringLiteral:
    case NodeKind::Aggregate:
      return util::Err{lowering.error_at(at, "a composite value is no scalar expression")};
    default:
      return util::Err{lowering.error_at(
          at, std::string(vhdl_ast::kind_name(node.kind())) + " is not a scalar expression")};
  }
}

// The value attribute (`integer'IMAGE`) that a call in a copy of a package instance calls: the copy names
// the actual of a generic function in place of the generic.
EntityRef attribute_callee(environment::NodeStore& store, const vhdl_ast::Node& node) {
  EntityRef callee;
  node.visit([&](const auto& payload) {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::FunctionCall>) callee = payload.reference;
    if constexpr (std::is_same_v<P, vhdl_ast::FunctionCall> || std::is_same_v<P, vhdl_ast::ApplyArguments> ||
                  std::is_same_v<P, vhdl_ast::CallFunction>)
      if (!callee.is_set() && payload.resolution.state == 1) callee = payload.resolution.ref;
  });
  const vhdl_ast::Node* target = callee.is_set() ? store.vhdl_node(callee) : nullptr;
  return target != nullptr && target->kind() == NodeKind::AttributeName ? callee : EntityRef{};
}

}  // namespace

LoweringResult<ScalarValue> lower_scalar_expression(FunctionLowering& lowering, EntityRef expression) {
  values::SharedEvaluation evaluation(lowering.context.store);
  return platform::stack::guarded([&] { return lower_node(lowering, expression); });
}

EntityRef resolved_subprogram(FunctionLowering& lowering, EntityRef call) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(call);
  if (node == nullptr) return {};
  EntityRef callee = vhdl_analyzer::callee_of(store.context(), environment::substitute(call));
  if (!callee.is_set())
    if (EntityRef attribute = attribute_callee(store, *node); attribute.is_set()) return attribute;
  if (!callee.is_set()) {
    // A name that calls a function without arguments holds the function in its resolution slot.
    const vhdl_ast::ResolutionSlot* slot = nullptr;
    if (node->kind() == NodeKind::SimpleName || node->kind() == NodeKind::SelectedName ||
        node->kind() == NodeKind::OperatorSymbol)
      node->visit([&](const auto& payload) {
        if constexpr (requires { payload.resolution; })
          if constexpr (std::is_same_v<std::decay_t<decltype(payload.resolution)>, vhdl_ast::ResolutionSlot>)
            slot = &payload.resolution;
      });
    if (slot == nullptr || slot->state != 1 || store.vhdl_node(slot->ref) == nullptr) return {};
    if (!store.context().subprogram_entity(slot->ref)) return {};
    // An alias names a function only when what it aliases is one.
    const vhdl_ast::Node* aliased = store.vhdl_node(environment::follow_aliases(store, slot->ref));
    if (aliased == nullptr || aliased->kind() == NodeKind::AliasDeclaration ||
        !store.context().subprogram_entity(environment::follow_aliases(store, slot->ref)))
      return {};
    callee = slot->ref;
  }
  return environment::substitute(callee);
}

LoweringResult<std::vector<EntityRef>> call_operands(FunctionLowering& lowering, EntityRef call,
                                                     EntityRef callee) {
  environment::NodeStore& store = lowering.context.store;
  auto read = lowering.node(call);
  if (!read) return util::Err{std::move(read).error()};
  const vhdl_ast::Node& node = **read;
  std::vector<EntityRef> operands;
  if (const auto* unary = node.get_if<vhdl_ast::UnaryOperation>()) {
    operands.push_back(EntityRef{call.unit, unary->operand});
    return operands;
  }
  if (const auto* binary = node.get_if<vhdl_ast::BinaryOperation>()) {
    operands.push_back(EntityRef{call.unit, binary->left});
    operands.push_back(EntityRef{call.unit, binary->right});
    return operands;
  }
  if (const auto* condition = node.get_if<vhdl_ast::ImplicitCondition>()) {
    operands.push_back(EntityRef{call.unit, condition->expression});
    return operands;
  }
  vhdl_ast::NodeList associations;
  if (const auto* function = node.get_if<vhdl_ast::FunctionCall>())
    associations = function->parameters;
  else if (const auto* applied = node.get_if<vhdl_ast::ApplyArguments>())
    associations = applied->arguments;
  else if (const auto* named = node.get_if<vhdl_ast::CallFunction>())
    associations = named->associations;
  // The callee's parameters, for actuals associated by name.
  std::vector<EntityRef> parameters;
  EntityRef subprogram = callee;
  for (int step = 0; step < 64; ++step) {
    const vhdl_ast::Node* at = store.vhdl_node(subprogram);
    const auto* alias = at != nullptr ? at->get_if<vhdl_ast::ImplicitAlias>() : nullptr;
    if (alias == nullptr) break;
    subprogram = alias->aliased.ref;
  }
  if (const vhdl_ast::Node* at = store.vhdl_node(subprogram))
    at->visit([&](const auto& payload) {
      if constexpr (requires { payload.parameters; })
        if constexpr (std::is_same_v<std::decay_t<decltype(payload.parameters)>, vhdl_ast::NodeList>)
          for (vhdl_ast::NodeId id : payload.parameters) parameters.push_back(EntityRef{subprogram.unit, id});
    });
  // A value attribute that stands for a generic function has a single parameter.
  const vhdl_ast::Node* target = store.vhdl_node(subprogram);
  const bool single_parameter = target != nullptr && target->kind() == NodeKind::AttributeName;
  std::vector<EntityRef> placed(std::max(parameters.size(), std::size_t{associations.size}));
  std::size_t position = 0;
  for (vhdl_ast::NodeId id : associations) {
    const vhdl_ast::Node* element = store.vhdl_node(EntityRef{call.unit, id});
    const auto* association = element != nullptr ? element->get_if<vhdl_ast::AssociationElement>() : nullptr;
    if (association == nullptr || !association->formal.is_some()) {
      placed[position++] = EntityRef{call.unit, association != nullptr ? association->actual : id};
      continue;
    }
    std::optional<std::size_t> at;
    EntityRef formal_name{call.unit, association->formal};
    if (single_parameter) {
      at = 0;
    } else if (auto formal = std::find(parameters.begin(), parameters.end(), association->reference);
               formal != parameters.end()) {
      at = static_cast<std::size_t>(formal - parameters.begin());
    } else if (auto named = std::find(parameters.begin(), parameters.end(),
                                      environment::formal_parameter(store, formal_name, parameters));
               named != parameters.end()) {
      // A formal that analysis recorded no reference for, such as ENDFILE's `f`, by its name.
      at = static_cast<std::size_t>(named - parameters.begin());
    } else {
      at = environment::generic_formal_position(store, call, formal_name);
    }
    if (!at || *at >= placed.size())
      return util::Err{lowering.not_supported(call, "named associations of predefined operations")};
    placed[*at] = EntityRef{call.unit, association->actual};
  }
  for (EntityRef operand : placed) {
    if (!operand.is_set()) break;
    operands.push_back(operand);
  }
  return operands;
}

std::optional<Conversion> conversion_of(FunctionLowering& lowering, EntityRef expression) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(expression);
  if (node == nullptr) return std::nullopt;
  if (const auto* conversion = node->get_if<vhdl_ast::TypeConversion>())
    return Conversion{EntityRef{expression.unit, conversion->type_mark},
                      EntityRef{expression.unit, conversion->operand}};
  const auto* applied = node->get_if<vhdl_ast::ApplyArguments>();
  if (applied == nullptr || applied->arguments.size != 1) return std::nullopt;
  EntityRef applied_to{expression.unit, applied->prefix};
  const vhdl_ast::Node* prefix_node = store.vhdl_node(applied_to);
  if (prefix_node == nullptr || prefix_node->kind() == NodeKind::AttributeName ||
      is_value_attribute(store, applied_to))
    return std::nullopt;
  const vhdl_ast::Node* target = store.vhdl_node(layouts::denoted_entity(store, applied_to));
  if (target == nullptr ||
      (target->kind() != NodeKind::TypeDeclaration && target->kind() != NodeKind::SubtypeDeclaration))
    return std::nullopt;
  return Conversion{applied_to, EntityRef{expression.unit, applied->arguments[0]}};
}

LoweringResult<ScalarValue> scalar_subtype_layout(FunctionLowering& lowering, EntityRef subtype,
                                                  EntityRef at) {
  if (std::optional<values::StaticScalarSubtype> known = values::static_scalar_subtype(lowering, subtype))
    return ScalarValue::immediate(known->layout);
  auto run_time = layouts::run_time_scalar_layout(lowering, subtype, at);
  if (!run_time) return util::Err{std::move(run_time).error()};
  if (*run_time) return **run_time;
  if (layouts::shape_is_access(lowering.context.store, subtype))
    return util::Err{lowering.not_supported(at, "access subtypes in checks")};
  return util::Err{lowering.not_supported(at, "subtypes whose range is known only at run time")};
}

}  // namespace lowering::expressions
