#include "lowering/operations/array_operations.h"

#include "lowering/layouts/shape.h"
#include "lowering/layouts/type_environment.h"
#include "session/library_session.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/design_unit.h"

namespace lowering::operations {

namespace {

using ast_core::EntityRef;
using environment::NodeStore;
using mir::PredefinedOperation;
using vhdl_ast::NodeKind;
using vhdl_tokenizer::Intrinsic;
using Kind = IeeeResultRule::Kind;

constexpr std::uint8_t BOOLEAN = static_cast<std::uint8_t>(Intrinsic::Boolean);
constexpr std::uint8_t BIT = static_cast<std::uint8_t>(Intrinsic::Bit);

// The implicit subprogram behind implicit aliases; none for other nodes.
const vhdl_ast::ImplicitSubprogram* implicit_subprogram(NodeStore& store, EntityRef& node) {
  for (int step = 0; step < 64; ++step) {
    const vhdl_ast::Node* at = store.vhdl_node(node);
    if (at == nullptr) return nullptr;
    if (const auto* alias = at->get_if<vhdl_ast::ImplicitAlias>()) {
      node = alias->aliased.ref;
      continue;
    }
    return at->get_if<vhdl_ast::ImplicitSubprogram>();
  }
  return nullptr;
}

std::optional<Intrinsic> intrinsic_of(const vhdl_ast::ImplicitSubprogram& subprogram) {
  std::uint8_t code = subprogram.intrinsic.code != vhdl_tokenizer::NO_INTRINSIC
                          ? subprogram.intrinsic.code
                          : static_cast<std::uint8_t>(subprogram.operation);
  if (code >= vhdl_tokenizer::INTRINSIC_COUNT) return std::nullopt;
  return static_cast<Intrinsic>(code);
}

bool is_std_ulogic(NodeStore& store, EntityRef type) {
  const vhdl_ast::Node* node = store.vhdl_node(type);
  std::optional<vhdl_ast::Designator> name = node != nullptr ? node->declared_name() : std::nullopt;
  if (!name || name->identifier != names::Identifier::basic("std_ulogic")) return false;
  const vhdl_ast::DesignUnit* unit = store.unit(type.unit);
  if (unit == nullptr || unit->name().first != names::Identifier::basic("std_logic_1164")) return false;
  const session::LibrarySession& session = store.session();
  return session.library(unit->library()).name.view() == names::Identifier::basic("ieee");
}

std::uint8_t offset(Intrinsic intrinsic, Intrinsic first) {
  return static_cast<std::uint8_t>(static_cast<std::uint8_t>(intrinsic) - static_cast<std::uint8_t>(first));
}

}  // namespace

std::optional<Intrinsic> implicit_intrinsic(NodeStore& store, EntityRef node) {
  const vhdl_ast::ImplicitSubprogram* subprogram = implicit_subprogram(store, node);
  if (subprogram == nullptr) return std::nullopt;
  return intrinsic_of(*subprogram);
}

EntityRef implicit_parameter_type(NodeStore& store, EntityRef node, std::size_t index) {
  const vhdl_ast::ImplicitSubprogram* subprogram = implicit_subprogram(store, node);
  if (subprogram == nullptr || index >= subprogram->parameters.size) return {};
  const vhdl_ast::Node* parameter = store.vhdl_node(EntityRef{node.unit, subprogram->parameters[index]});
  const auto* implicit = parameter != nullptr ? parameter->get_if<vhdl_ast::ImplicitParameter>() : nullptr;
  return implicit != nullptr ? implicit->type.ref : EntityRef{};
}

Internal<std::optional<PredefinedOperation>> implicit_array_subprogram(NodeStore& store, EntityRef node) {
  using Result = std::optional<PredefinedOperation>;
  const vhdl_ast::ImplicitSubprogram* subprogram = implicit_subprogram(store, node);
  if (subprogram == nullptr) return Result();
  std::optional<Intrinsic> intrinsic = intrinsic_of(*subprogram);
  if (!intrinsic) return util::Err{InternalError{"an implicit subprogram has no intrinsic"}};
  std::vector<EntityRef> types;
  std::vector<bool> composite;
  for (vhdl_ast::NodeId id : subprogram->parameters) {
    auto parameter = read_node(store, EntityRef{node.unit, id});
    if (!parameter.ok()) return util::Err{std::move(parameter).error()};
    const auto* implicit = (*parameter)->get_if<vhdl_ast::ImplicitParameter>();
    if (implicit == nullptr)
      return util::Err{InternalError{"a parameter of an implicit subprogram is no parameter"}};
    types.push_back(implicit->type.ref);
    composite.push_back(layouts::shape_is_composite(store, implicit->type.ref));
  }
  EntityRef result = subprogram->reference;
  bool result_composite = result.is_set() && layouts::shape_is_composite(store, result);
  std::size_t n = types.size();
  bool p1 = n >= 1 && composite[0];
  bool p2 = n >= 2 && composite[1];
  if (!p1 && !p2 && !result_composite) return Result();
  switch (*intrinsic) {
    case Intrinsic::Equality:
    case Intrinsic::Inequality: {
      if (n != 2 || !p1 || !p2) return Result();
      bool equal = *intrinsic == Intrinsic::Equality;
      auto shape = layouts::resolve_shape(store, types[0]);
      if (shape.ok() && std::holds_alternative<layouts::shape::Record>(*shape))
        return Result(PredefinedOperation::relational(equal ? mir::Predefined2cTo1s::RecordEquality
                                                            : mir::Predefined2cTo1s::RecordInequality));
      return Result(PredefinedOperation::relational(equal ? mir::Predefined2cTo1s::ArrayEquality
                                                          : mir::Predefined2cTo1s::ArrayInequality));
    }
    case Intrinsic::LessThan:
    case Intrinsic::LessThanOrEqual:
    case Intrinsic::GreaterThan:
    case Intrinsic::GreaterThanOrEqual:
      if (n != 2 || !p1 || !p2) return Result();
      return Result(PredefinedOperation::relational(
          static_cast<mir::Predefined2cTo1s>(static_cast<std::uint8_t>(mir::Predefined2cTo1s::ArrayLess) +
                                             offset(*intrinsic, Intrinsic::LessThan))));
    case Intrinsic::MatchingEquality:
    case Intrinsic::MatchingInequality: {
      if (n != 2 || !p1 || !p2) return Result();
      bool equal = *intrinsic == Intrinsic::MatchingEquality;
      auto shape = layouts::resolve_shape(store, types[0]);
      const auto* array = shape.ok() ? std::get_if<layouts::shape::Array>(&*shape) : nullptr;
      EntityRef element = array != nullptr ? layouts::base_type_of(store, array->element) : EntityRef{};
      const vhdl_ast::Node* element_node = store.vhdl_node(element);
      std::uint8_t marker =
          element_node != nullptr ? element_node->intrinsic() : vhdl_tokenizer::NO_INTRINSIC;
      if (marker == BOOLEAN || marker == BIT)
        return Result(PredefinedOperation::relational(equal
                                                          ? mir::Predefined2cTo1s::BitArrayMatchEquality
                                                          : mir::Predefined2cTo1s::BitArrayMatchInequality));
      if (element.is_set() && is_std_ulogic(store, element))
        return Result(
            PredefinedOperation::relational(equal ? mir::Predefined2cTo1s::StdUlogicArrayMatchEquality
                                                  : mir::Predefined2cTo1s::StdUlogicArrayMatchInequality));
      return util::Err{InternalError{
          "a matching operator of an array whose element type is not BIT, BOOLEAN or STD_ULOGIC"}};
    }
    case Intrinsic::And:
    case Intrinsic::Or:
    case Intrinsic::Nand:
    case Intrinsic::Nor:
    case Intrinsic::Xor:
    case Intrinsic::Xnor:
    case Intrinsic::ShortCircuitAnd:
    case Intrinsic::ShortCircuitOr:
    case Intrinsic::ShortCircuitNand:
    case Intrinsic::ShortCircuitNor: {
      if (n != 2) return Result();
      std::uint8_t logic = *intrinsic >= Intrinsic::ShortCircuitAnd
                               ? offset(*intrinsic, Intrinsic::ShortCircuitAnd)
                               : offset(*intrinsic, Intrinsic::And);
      if (p1 && p2) return Result(PredefinedOperation::binary(static_cast<mir::Predefined2cTo1c>(logic)));
      auto element = static_cast<mir::Predefined1c1sTo1c>(logic);
      if (p1) return Result(PredefinedOperation::array_scalar(element));
      if (p2) return Result(PredefinedOperation::scalar_array(element));
      return Result();
    }
    case Intrinsic::Not:
      if (n != 1 || !p1) return Result();
      return Result(
          PredefinedOperation::unary(mir::Predefined1cTo1c{mir::Predefined1cTo1cTag::ArrayNot, {}}));
    case Intrinsic::ReduceAnd:
    case Intrinsic::ReduceOr:
    case Intrinsic::ReduceNand:
    case Intrinsic::ReduceNor:
    case Intrinsic::ReduceXor:
    case Intrinsic::ReduceXnor: {
      if (n != 1 || !p1) return Result();
      static constexpr mir::Predefined1cTo1s REDUCTIONS[] = {
          mir::Predefined1cTo1s::ReductionAnd,  mir::Predefined1cTo1s::ReductionOr,
          mir::Predefined1cTo1s::ReductionNand, mir::Predefined1cTo1s::ReductionNor,
          mir::Predefined1cTo1s::ReductionXor,  mir::Predefined1cTo1s::ReductionXnor};
      return Result(PredefinedOperation::to_scalar(REDUCTIONS[offset(*intrinsic, Intrinsic::ReduceAnd)]));
    }
    case Intrinsic::Sll:
    case Intrinsic::Srl:
    case Intrinsic::Sla:
    case Intrinsic::Sra:
    case Intrinsic::Rol:
    case Intrinsic::Ror:
      if (n != 2 || !p1 || p2) return Result();
      return Result(PredefinedOperation::array_scalar(static_cast<mir::Predefined1c1sTo1c>(
          static_cast<std::uint8_t>(mir::Predefined1c1sTo1c::Sll) + offset(*intrinsic, Intrinsic::Sll))));
    case Intrinsic::Concat: {
      if (n != 2) return Result();
      if (!result.is_set()) return util::Err{InternalError{"a concatenation has no result type"}};
      EntityRef result_base = layouts::base_type_of(store, result);
      auto is_element = [&](EntityRef type) {
        EntityRef base = layouts::base_type_of(store, type);
        return !base.is_set() || !result_base.is_set() || base != result_base;
      };
      return Result(PredefinedOperation::concat(is_element(types[0]), is_element(types[1])));
    }
    case Intrinsic::Minimum:
    case Intrinsic::Maximum:
      if (n != 2 || !p1 || !p2) return Result();
      return Result(PredefinedOperation::binary(*intrinsic == Intrinsic::Minimum
                                                    ? mir::Predefined2cTo1c::ArrayMinimum
                                                    : mir::Predefined2cTo1c::ArrayMaximum));
    case Intrinsic::ReduceMinimum:
    case Intrinsic::ReduceMaximum:
      if (n != 1 || !p1) return Result();
      return Result(PredefinedOperation::to_scalar(*intrinsic == Intrinsic::ReduceMinimum
                                                       ? mir::Predefined1cTo1s::VectorMinimum
                                                       : mir::Predefined1cTo1s::VectorMaximum));
    case Intrinsic::ToString:
      if (n != 1) return Result();
      return Result(PredefinedOperation::plain(p1 ? PredefinedOperation::Kind::ArrayToString
                                                  : PredefinedOperation::Kind::ScalarToString));
    case Intrinsic::ToStringDigits:
      return Result(PredefinedOperation::plain(PredefinedOperation::Kind::RealToStringDigits));
    case Intrinsic::ToStringFormat:
      return Result(PredefinedOperation::plain(PredefinedOperation::Kind::RealToStringFormat));
    case Intrinsic::ToStringUnit:
      return Result(PredefinedOperation::plain(PredefinedOperation::Kind::TimeToStringUnit));
    case Intrinsic::ToOstring:
    case Intrinsic::ToHstring:
      if (n != 1 || !p1) return Result();
      return Result(PredefinedOperation::unary(mir::Predefined1cTo1c{
          *intrinsic == Intrinsic::ToOstring ? mir::Predefined1cTo1cTag::BitVectorToOstring
                                             : mir::Predefined1cTo1cTag::BitVectorToHstring,
          {}}));
    default:
      return Result();
  }
}

IeeeResultRule ieee_result_rule(const mir::IeeeBuiltin& builtin) {
  if (builtin.is_logic) {
    switch (builtin.logic.tag) {
      case mir::LogicBuiltinTag::ScalarVector:
        return {Kind::SameLayoutAs, 1, 0};
      case mir::LogicBuiltinTag::Reduce:
      case mir::LogicBuiltinTag::IsX:
      case mir::LogicBuiltinTag::Resolved:
        return {};
      case mir::LogicBuiltinTag::ToHstring:
        return {Kind::DigitsOf, 0, 4};
      case mir::LogicBuiltinTag::ToOstring:
        return {Kind::DigitsOf, 0, 3};
      default:
        return {Kind::SameLayoutAs, 0, 0};
    }
  }
  const mir::NumericBuiltin& numeric = builtin.numeric;
  using Op = mir::NumericOpTag;
  std::uint32_t v = numeric.left == mir::NumericOperandKind::Vector ? 0 : 1;
  bool both =
      numeric.left == mir::NumericOperandKind::Vector && numeric.right == mir::NumericOperandKind::Vector;
  bool ulogic =
      numeric.left == mir::NumericOperandKind::Ulogic || numeric.right == mir::NumericOperandKind::Ulogic;
  switch (numeric.op.tag) {
    case Op::Add:
    case Op::Sub:
      if (both) return {Kind::MaxLength, 0, 1};
      if (ulogic) return {Kind::LengthOf, v, 0};
      return {Kind::SameLayoutAs, v, 0};
    case Op::Mul:
      return both ? IeeeResultRule{Kind::SumLength, 0, 1} : IeeeResultRule{Kind::SumLength, v, v};
    case Op::Div:
      return {Kind::SameLayoutAs, v, 0};
    case Op::Rem:
    case Op::Mod:
      return {Kind::SameLayoutAs, both ? 1u : v, 0};
    case Op::Minimum:
    case Op::Maximum:
      return both ? IeeeResultRule{Kind::MaxLength, 0, 1} : IeeeResultRule{Kind::SameLayoutAs, v, 0};
    case Op::Abs:
    case Op::Neg:
    case Op::ShiftLeft:
    case Op::ShiftRight:
    case Op::RotateLeft:
    case Op::RotateRight:
    case Op::Sll:
    case Op::Srl:
    case Op::Sla:
    case Op::Sra:
    case Op::Rol:
    case Op::Ror:
    case Op::Not:
    case Op::To01:
    case Op::ToX01:
    case Op::ToX01Z:
    case Op::ToUX01:
      return {Kind::SameLayoutAs, 0, 0};
    case Op::Logic:
      return {Kind::SameLayoutAs, numeric.left == mir::NumericOperandKind::Ulogic ? 1u : 0u, 0};
    case Op::Resize:
    case Op::ToVector:
      return {Kind::ValueOf, 1, 0};
    case Op::ToHstring:
      return {Kind::DigitsOf, 0, 4};
    case Op::ToOstring:
      return {Kind::DigitsOf, 0, 3};
    default:
      return {};
  }
}

}  // namespace lowering::operations
