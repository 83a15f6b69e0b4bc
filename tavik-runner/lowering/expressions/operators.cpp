#include "lowering/expressions/operators.h"

#include "lowering/calls/subprograms.h"
#include "lowering/composites/constant_values.h"
#include "lowering/composites/operations.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/expressions/integer_results.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/layouts/shape.h"
#include "lowering/operations/array_operations.h"
#include "lowering/signals/signal_access.h"
#include "session/library_session.h"
#include "vhdl/ast/design_unit.h"

namespace lowering::expressions {

namespace {

using mir::Predefined1sTo1s;
using mir::Predefined2sTo1s;
using operations::OperandDescriptor;
using operations::OperationClass;
using operations::ScalarDescriptor;
using vhdl_ast::NodeKind;
using vhdl_tokenizer::Intrinsic;

// The declaration behind implicit aliases.
EntityRef unalias_implicit(environment::NodeStore& store, EntityRef node) {
  for (int step = 0; step < 64; ++step) {
    const vhdl_ast::Node* at = store.vhdl_node(node);
    const auto* alias = at != nullptr ? at->get_if<vhdl_ast::ImplicitAlias>() : nullptr;
    if (alias == nullptr) return node;
    node = alias->aliased.ref;
  }
  return node;
}

mir::SiteId here(FunctionLowering& lowering) { return lowering.site(); }

}  // namespace

bool is_std_ulogic(environment::NodeStore& store, EntityRef type) {
  EntityRef base = layouts::base_type_of(store, type);
  const vhdl_ast::Node* node = store.vhdl_node(base);
  std::optional<vhdl_ast::Designator> name = node != nullptr ? node->declared_name() : std::nullopt;
  if (!name || name->identifier != names::Identifier::basic("std_ulogic")) return false;
  const vhdl_ast::DesignUnit* unit = store.unit(base.unit);
  if (unit == nullptr || unit->name().first != names::Identifier::basic("std_logic_1164")) return false;
  const session::LibrarySession& session = store.session();
  return session.library(unit->library()).name.view() == names::Identifier::basic("ieee");
}

ScalarValue push_unary(FunctionLowering& lowering, Predefined1sTo1s operation, ScalarValue value) {
  mir::LocalIndex result = lowering.new_local();
  if (operations::can_overflow(operation))
    lowering.push(mir::ins::CallPredefined1sTo1sChecked{operation, value, here(lowering), result});
  else
    lowering.push(mir::ins::CallPredefined1sTo1s{operation, value, result});
  return ScalarValue::local(result);
}

ScalarValue push_binary(FunctionLowering& lowering, Predefined2sTo1s operation, ScalarValue lhs,
                        ScalarValue rhs) {
  mir::LocalIndex result = lowering.new_local();
  // Every integer and physical operation that can overflow or divide by zero is checked: a result that
  // wrapped around 64 bits could otherwise lie in range and go unnoticed.
  if (operations::is_always_checked(operation) || operations::can_overflow(operation))
    lowering.push(mir::ins::CallPredefined2sTo1sChecked{operation, lhs, rhs, here(lowering), result});
  else
    lowering.push(mir::ins::CallPredefined2sTo1s{operation, lhs, rhs, result});
  return ScalarValue::local(result);
}

LoweringResult<std::optional<ScalarDescriptor>> scalar_descriptor(FunctionLowering& lowering,
                                                                  EntityRef callee) {
  using Answer = std::optional<ScalarDescriptor>;
  environment::NodeStore& store = lowering.context.store;
  callee = unalias_implicit(store, callee);
  auto node = lowering.node(callee);
  if (!node) return util::Err{std::move(node).error()};
  if ((*node)->kind() == NodeKind::SubprogramDeclaration) {
    if ((*node)->intrinsic() == static_cast<std::uint8_t>(Intrinsic::Now))
      return Answer(ScalarDescriptor{OperationClass::Now, 0, 0});
    return Answer();
  }
  const auto* subprogram = (*node)->get_if<vhdl_ast::ImplicitSubprogram>();
  if (subprogram == nullptr) return Answer();
  std::optional<Intrinsic> intrinsic = operations::implicit_intrinsic(store, callee);
  if (!intrinsic) return util::Err{lowering.error_at(callee, "an implicit subprogram has no intrinsic")};
  std::vector<OperandDescriptor> operands;
  std::vector<EntityRef> types;
  bool access = false;
  for (vhdl_ast::NodeId id : subprogram->parameters) {
    const vhdl_ast::Node* parameter = store.vhdl_node(EntityRef{callee.unit, id});
    const auto* implicit = parameter != nullptr ? parameter->get_if<vhdl_ast::ImplicitParameter>() : nullptr;
    if (implicit == nullptr)
      return util::Err{lowering.error_at(callee, "a parameter of an implicit subprogram is no parameter")};
    EntityRef type = implicit->type.ref;
    auto scalar = layouts::subtype_of_name(store, type);
    OperandDescriptor operand;
    if (scalar.ok() && *scalar) {
      operand.scalar_class = (*scalar)->scalar_class;
      operand.marker = (*scalar)->marker;
    }
    if (layouts::shape_is_access(store, type)) access = true;
    operands.push_back(operand);
    types.push_back(type);
  }
  if ((*intrinsic == Intrinsic::Equality || *intrinsic == Intrinsic::Inequality) && access)
    return Answer(ScalarDescriptor{
        OperationClass::Binary,
        static_cast<std::uint8_t>(*intrinsic == Intrinsic::Equality ? Predefined2sTo1s::AccessEquality
                                                                    : Predefined2sTo1s::AccessInequality),
        0});
  bool matching =
      *intrinsic >= Intrinsic::MatchingEquality && *intrinsic <= Intrinsic::MatchingGreaterThanOrEqual;
  if (matching && !types.empty() && operands[0].scalar_class && is_std_ulogic(store, types[0])) {
    auto step = static_cast<std::uint8_t>(static_cast<std::uint8_t>(*intrinsic) -
                                          static_cast<std::uint8_t>(Intrinsic::MatchingEquality));
    auto operation =
        static_cast<std::uint8_t>(static_cast<std::uint8_t>(Predefined2sTo1s::StdUlogicMatchEquality) + step);
    return Answer(
        ScalarDescriptor{step < 2 ? OperationClass::Binary : OperationClass::MatchingOrdering, operation, 0});
  }
  return Answer(operations::scalar_operation(*intrinsic, operands));
}

LoweringResult<ScalarValue> lower_short_circuit(FunctionLowering& lowering, std::uint8_t operation, bool bit,
                                                EntityRef left, EntityRef right) {
  auto lhs = lower_scalar_expression(lowering, left);
  if (!lhs) return lhs;
  mir::LocalIndex result = lowering.new_local();
  bool negates = operation >= 2;
  ScalarValue first = operation == 2   ? ScalarValue::immediate(1)
                      : operation == 3 ? ScalarValue::immediate(0)
                                       : *lhs;
  lowering.push(mir::ins::CopyScalar{first, result});
  mir::InstructionId placeholder = lowering.push(mir::ins::Invalid{});
  auto rhs = lower_scalar_expression(lowering, right);
  if (!rhs) return rhs;
  ScalarValue second = *rhs;
  if (negates)
    second = push_unary(lowering, bit ? Predefined1sTo1s::BitNot : Predefined1sTo1s::BooleanNot, second);
  lowering.push(mir::ins::CopyScalar{second, result});
  // `and` and `nand` need the right operand only when the left one is true, `or` and `nor` when it is false.
  bool skip_when_false = operation == 0 || operation == 2;
  lowering.builder.replace(placeholder, mir::ins::Branch{lowering.next_id(), *lhs, skip_when_false});
  return ScalarValue::local(result);
}

ScalarValue lower_edge(FunctionLowering& lowering, std::uint8_t type, ScalarValue signal, bool rising) {
  mir::LocalIndex event = lowering.new_local();
  lowering.push(mir::ins::SignalPropertyScalar{signal, mir::SignalPropertyKind::HasEvent, event});
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::CopyScalar{ScalarValue::immediate(0), result});
  mir::InstructionId placeholder = lowering.push(mir::ins::Invalid{});
  mir::LocalIndex value = lowering.new_local();
  lowering.push(mir::ins::SignalPropertyScalar{signal, mir::SignalPropertyKind::Value, value});
  ScalarValue edge = ScalarValue::local(value);
  if (type == 2) {
    mir::LocalIndex last = lowering.new_local();
    lowering.push(mir::ins::SignalPropertyScalar{signal, mir::SignalPropertyKind::LastValue, last});
    edge = push_binary(
        lowering, rising ? Predefined2sTo1s::StdUlogicRisingEdge : Predefined2sTo1s::StdUlogicFallingEdge,
        edge, ScalarValue::local(last));
  } else if (!rising) {
    edge = push_unary(lowering, type == 1 ? Predefined1sTo1s::BitNot : Predefined1sTo1s::BooleanNot, edge);
  }
  lowering.push(mir::ins::CopyScalar{edge, result});
  lowering.builder.replace(placeholder,
                           mir::ins::Branch{lowering.next_id(), ScalarValue::local(event), true});
  return ScalarValue::local(result);
}

bool is_predefined(FunctionLowering& lowering, EntityRef callee) {
  const vhdl_ast::Node* node =
      lowering.context.store.vhdl_node(unalias_implicit(lowering.context.store, callee));
  if (node == nullptr) return false;
  if (node->kind() == NodeKind::ImplicitSubprogram) return true;
  return (node->kind() == NodeKind::SubprogramDeclaration || node->kind() == NodeKind::SubprogramBody) &&
         node->intrinsic() != vhdl_tokenizer::NO_INTRINSIC;
}

LoweringResult<ScalarValue> lower_operator(FunctionLowering& lowering, EntityRef call, EntityRef callee,
                                           std::span<const EntityRef> operands) {
  auto descriptor = scalar_descriptor(lowering, callee);
  if (!descriptor) return util::Err{std::move(descriptor).error()};
  if (*descriptor) {
    const ScalarDescriptor& d = **descriptor;
    auto needs = [&](std::size_t count) -> LoweringResult<util::Unit> {
      if (operands.size() < count)
        return util::Err{lowering.error_at(call, "a predefined operation has too few operands")};
      return util::Unit{};
    };
    auto operand = [&](std::size_t i) { return lower_scalar_expression(lowering, operands[i]); };
    switch (d.operation_class) {
      case OperationClass::Identity: {
        if (auto ok = needs(1); !ok) return util::Err{std::move(ok).error()};
        return operand(0);
      }
      case OperationClass::Not: {
        if (auto ok = needs(1); !ok) return util::Err{std::move(ok).error()};
        auto value = operand(0);
        if (!value) return value;
        return push_unary(lowering,
                          (d.operation & 1) != 0 ? Predefined1sTo1s::BitNot : Predefined1sTo1s::BooleanNot,
                          *value);
      }
      case OperationClass::ShortCircuit: {
        if (auto ok = needs(2); !ok) return util::Err{std::move(ok).error()};
        return lower_short_circuit(lowering, d.operation, d.flag != 0, operands[0], operands[1]);
      }
      case OperationClass::Unary: {
        if (auto ok = needs(1); !ok) return util::Err{std::move(ok).error()};
        auto value = operand(0);
        if (!value) return value;
        ScalarValue result = push_unary(lowering, static_cast<Predefined1sTo1s>(d.operation), *value);
        check_integer_result(lowering, call, d.operation, operands.first(1), std::span(&*value, 1), result);
        return result;
      }
      case OperationClass::Binary:
      case OperationClass::MatchingOrdering: {
        if (auto ok = needs(2); !ok) return util::Err{std::move(ok).error()};
        auto lhs = operand(0);
        if (!lhs) return lhs;
        auto rhs = operand(1);
        if (!rhs) return rhs;
        auto operation = static_cast<Predefined2sTo1s>(d.operation);
        ScalarValue result = push_binary(lowering, operation, *lhs, *rhs);
        if (d.operation_class == OperationClass::Binary) {
          const ScalarValue values[] = {*lhs, *rhs};
          check_integer_result(lowering, call, d.operation, operands.first(2), values, result);
          return result;
        }
        // A '-' operand of a matching ordering is reported at run time; the comparison stands.
        ScalarValue left_dash =
            push_binary(lowering, Predefined2sTo1s::EnumEquality, *lhs, ScalarValue::immediate(8));
        ScalarValue right_dash =
            push_binary(lowering, Predefined2sTo1s::EnumEquality, *rhs, ScalarValue::immediate(8));
        ScalarValue any = push_binary(lowering, Predefined2sTo1s::EnumMaximum, left_dash, right_dash);
        auto message = composites::constant_string(
            lowering.context.module, "STD_LOGIC_1164: '-' operand for matching ordering operator");
        if (!message) return util::Err{std::move(message).error()};
        mir::InstructionId placeholder = lowering.push(mir::ins::Invalid{});
        lowering.push(
            mir::ins::Report{mir::ReportKind::Report, *message, ScalarValue::immediate(2), here(lowering)});
        lowering.builder.replace(placeholder, mir::ins::Branch{lowering.next_id(), any, true});
        return result;
      }
      case OperationClass::Edge: {
        if (auto ok = needs(1); !ok) return util::Err{std::move(ok).error()};
        std::optional<SignalSlot> slot = signals::signal_of_name(lowering, operands[0]);
        if (!slot)
          return util::Err{lowering.not_supported(call, "edge functions of names that are not signal names")};
        ScalarValue signal = ScalarValue::local(signals::signal_index(lowering, *slot));
        return lower_edge(lowering, static_cast<std::uint8_t>(d.operation & 1), signal, d.flag != 0);
      }
      case OperationClass::Now: {
        mir::LocalIndex result = lowering.new_local();
        lowering.push(mir::ins::CallPredefined0sTo1s{mir::Predefined0sTo1s::Now, result});
        return ScalarValue::local(result);
      }
    }
  }
  auto composite = operations::implicit_array_subprogram(lowering.context.store, callee);
  if (!composite) return util::Err{lowering.error_at(call, std::move(composite).error().message)};
  if (*composite) {
    auto value = composites::lower_predefined_to_scalar(lowering, call, callee, operands);
    if (!value) return util::Err{std::move(value).error()};
    if (*value) return **value;
    return util::Err{lowering.not_supported(call, "predefined operations on composite values")};
  }
  if (is_predefined(lowering, callee))
    return util::Err{lowering.not_supported(call, "this predefined operation")};
  return calls::lower_function_call(lowering, call, callee);
}

}  // namespace lowering::expressions
