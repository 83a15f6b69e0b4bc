#include "lowering/operations/scalar_operations.h"

namespace lowering::operations {

namespace {

using mir::Predefined1sTo1s;
using mir::Predefined2sTo1s;

constexpr std::uint8_t BOOLEAN = static_cast<std::uint8_t>(Intrinsic::Boolean);
constexpr std::uint8_t BIT = static_cast<std::uint8_t>(Intrinsic::Bit);

ScalarDescriptor binary(Predefined2sTo1s operation) {
  return {OperationClass::Binary, static_cast<std::uint8_t>(operation), 0};
}
ScalarDescriptor unary(Predefined1sTo1s operation) {
  return {OperationClass::Unary, static_cast<std::uint8_t>(operation), 0};
}

std::optional<ScalarDescriptor> negation_or_abs(Intrinsic intrinsic, ScalarClass scalar_class) {
  bool negation = intrinsic == Intrinsic::Negation;
  switch (scalar_class) {
    case ScalarClass::Integer:
      return unary(negation ? Predefined1sTo1s::IntegerNegation : Predefined1sTo1s::IntegerAbsolute);
    case ScalarClass::Floating:
      return unary(negation ? Predefined1sTo1s::FloatingNegation : Predefined1sTo1s::FloatingAbsolute);
    case ScalarClass::Physical:
      return unary(negation ? Predefined1sTo1s::PhysicalNegation : Predefined1sTo1s::PhysicalAbsolute);
    case ScalarClass::Enumeration:
      break;
  }
  return std::nullopt;
}

std::optional<ScalarDescriptor> one_operand(Intrinsic intrinsic, const OperandDescriptor& operand) {
  bool boolean = operand.marker == BOOLEAN;
  bool bit = operand.marker == BIT;
  std::uint8_t logic = bit ? 1 : 0;
  switch (intrinsic) {
    case Intrinsic::Identity:
      return ScalarDescriptor{OperationClass::Identity, 0, 0};
    case Intrinsic::Condition:
      if (bit) return ScalarDescriptor{OperationClass::Identity, 0, 0};
      return std::nullopt;
    case Intrinsic::Not:
      if (boolean || bit) return ScalarDescriptor{OperationClass::Not, logic, 0};
      return std::nullopt;
    case Intrinsic::RisingEdge:
    case Intrinsic::FallingEdge:
      if (boolean || bit)
        return ScalarDescriptor{OperationClass::Edge, logic,
                                intrinsic == Intrinsic::RisingEdge ? std::uint8_t{1} : std::uint8_t{0}};
      return std::nullopt;
    case Intrinsic::Negation:
    case Intrinsic::Abs:
      return negation_or_abs(intrinsic, *operand.scalar_class);
    default:
      return std::nullopt;
  }
}

std::optional<Predefined2sTo1s> by_class(ScalarClass scalar_class, std::optional<Predefined2sTo1s> integer,
                                         std::optional<Predefined2sTo1s> floating,
                                         std::optional<Predefined2sTo1s> physical) {
  switch (scalar_class) {
    case ScalarClass::Integer:
      return integer;
    case ScalarClass::Floating:
      return floating;
    case ScalarClass::Physical:
      return physical;
    case ScalarClass::Enumeration:
      break;
  }
  return std::nullopt;
}

std::optional<Predefined2sTo1s> multiply(ScalarClass left, ScalarClass right, bool universal) {
  using C = ScalarClass;
  if (left == C::Integer && right == C::Integer) return Predefined2sTo1s::IntegerMul;
  if (left == C::Integer && right == C::Floating && universal) return Predefined2sTo1s::UniversalIRMul;
  if (left == C::Integer && right == C::Physical) return Predefined2sTo1s::IntegerPhysicalMul;
  if (left == C::Floating && right == C::Integer && universal) return Predefined2sTo1s::UniversalRIMul;
  if (left == C::Floating && right == C::Floating) return Predefined2sTo1s::FloatingMul;
  if (left == C::Floating && right == C::Physical) return Predefined2sTo1s::RealPhysicalMul;
  if (left == C::Physical && right == C::Integer) return Predefined2sTo1s::PhysicalIntegerMul;
  if (left == C::Physical && right == C::Floating) return Predefined2sTo1s::PhysicalRealMul;
  return std::nullopt;
}

std::optional<Predefined2sTo1s> divide(ScalarClass left, ScalarClass right, bool universal) {
  using C = ScalarClass;
  if (left == C::Integer && right == C::Integer) return Predefined2sTo1s::IntegerDiv;
  if (left == C::Floating && right == C::Floating) return Predefined2sTo1s::FloatingDiv;
  if (left == C::Floating && right == C::Integer && universal) return Predefined2sTo1s::UniversalRIDiv;
  if (left == C::Physical && right == C::Integer) return Predefined2sTo1s::PhysicalIntegerDiv;
  if (left == C::Physical && right == C::Floating) return Predefined2sTo1s::PhysicalRealDiv;
  if (left == C::Physical && right == C::Physical) return Predefined2sTo1s::PhysicalPhysicalDiv;
  return std::nullopt;
}

std::optional<ScalarDescriptor> two_operands(Intrinsic intrinsic, const OperandDescriptor& left,
                                             const OperandDescriptor& right) {
  ScalarClass first = *left.scalar_class;
  if (std::optional<Predefined2sTo1s> relational = relational_operation(intrinsic, first))
    return binary(*relational);
  constexpr auto universal_integer = static_cast<std::uint8_t>(Intrinsic::UniversalInteger);
  constexpr auto universal_real = static_cast<std::uint8_t>(Intrinsic::UniversalReal);
  bool universal = left.marker == universal_integer || left.marker == universal_real ||
                   right.marker == universal_integer || right.marker == universal_real;
  bool boolean = left.marker == BOOLEAN;
  bool bit = left.marker == BIT;
  std::optional<Predefined2sTo1s> operation;
  switch (intrinsic) {
    case Intrinsic::MatchingEquality:
    case Intrinsic::MatchingInequality:
    case Intrinsic::MatchingLessThan:
    case Intrinsic::MatchingLessThanOrEqual:
    case Intrinsic::MatchingGreaterThan:
    case Intrinsic::MatchingGreaterThanOrEqual:
      if (!bit) return std::nullopt;
      operation = static_cast<Predefined2sTo1s>(
          static_cast<std::uint8_t>(Predefined2sTo1s::BitMatchEquality) +
          static_cast<std::uint8_t>(intrinsic) - static_cast<std::uint8_t>(Intrinsic::MatchingEquality));
      break;
    case Intrinsic::Xor:
      if (boolean) operation = Predefined2sTo1s::BooleanXor;
      if (bit) operation = Predefined2sTo1s::BitXor;
      break;
    case Intrinsic::Xnor:
      if (boolean) operation = Predefined2sTo1s::BooleanXnor;
      if (bit) operation = Predefined2sTo1s::BitXnor;
      break;
    case Intrinsic::ShortCircuitAnd:
    case Intrinsic::ShortCircuitOr:
    case Intrinsic::ShortCircuitNand:
    case Intrinsic::ShortCircuitNor:
      if (!boolean && !bit) return std::nullopt;
      return ScalarDescriptor{
          OperationClass::ShortCircuit,
          static_cast<std::uint8_t>(static_cast<std::uint8_t>(intrinsic) -
                                    static_cast<std::uint8_t>(Intrinsic::ShortCircuitAnd)),
          bit ? std::uint8_t{1} : std::uint8_t{0}};
    case Intrinsic::Add:
      operation = by_class(first, Predefined2sTo1s::IntegerPlus, Predefined2sTo1s::FloatingPlus,
                           Predefined2sTo1s::PhysicalPlus);
      break;
    case Intrinsic::Subtract:
      operation = by_class(first, Predefined2sTo1s::IntegerMinus, Predefined2sTo1s::FloatingMinus,
                           Predefined2sTo1s::PhysicalMinus);
      break;
    case Intrinsic::Multiply:
      operation = multiply(first, *right.scalar_class, universal);
      break;
    case Intrinsic::Divide:
      operation = divide(first, *right.scalar_class, universal);
      break;
    case Intrinsic::Mod:
      operation = by_class(first, Predefined2sTo1s::IntegerMod, std::nullopt, Predefined2sTo1s::PhysicalMod);
      break;
    case Intrinsic::Rem:
      operation = by_class(first, Predefined2sTo1s::IntegerRem, std::nullopt, Predefined2sTo1s::PhysicalRem);
      break;
    case Intrinsic::Pow:
      operation = by_class(first, Predefined2sTo1s::IntegerExp, Predefined2sTo1s::FloatingExp, std::nullopt);
      break;
    default:
      break;
  }
  if (!operation) return std::nullopt;
  return binary(*operation);
}

}  // namespace

std::optional<Predefined2sTo1s> relational_operation(Intrinsic intrinsic, ScalarClass scalar_class) {
  int row = 0;
  switch (intrinsic) {
    case Intrinsic::Equality:
      row = 0;
      break;
    case Intrinsic::Inequality:
      row = 1;
      break;
    case Intrinsic::LessThan:
      row = 2;
      break;
    case Intrinsic::LessThanOrEqual:
      row = 3;
      break;
    case Intrinsic::GreaterThan:
      row = 4;
      break;
    case Intrinsic::GreaterThanOrEqual:
      row = 5;
      break;
    case Intrinsic::Minimum:
      row = 6;
      break;
    case Intrinsic::Maximum:
      row = 7;
      break;
    default:
      return std::nullopt;
  }
  // The six comparisons then MINIMUM and MAXIMUM, by class.
  static constexpr Predefined2sTo1s INTEGER[] = {
      Predefined2sTo1s::IntegerEquality, Predefined2sTo1s::IntegerInequality,
      Predefined2sTo1s::IntegerLess,     Predefined2sTo1s::IntegerLessEqual,
      Predefined2sTo1s::IntegerGreater,  Predefined2sTo1s::IntegerGreaterEqual,
      Predefined2sTo1s::IntegerMinimum,  Predefined2sTo1s::IntegerMaximum};
  static constexpr Predefined2sTo1s FLOATING[] = {
      Predefined2sTo1s::FloatingEquality, Predefined2sTo1s::FloatingInequality,
      Predefined2sTo1s::FloatingLess,     Predefined2sTo1s::FloatingLessEqual,
      Predefined2sTo1s::FloatingGreater,  Predefined2sTo1s::FloatingGreaterEqual,
      Predefined2sTo1s::FloatingMinimum,  Predefined2sTo1s::FloatingMaximum};
  static constexpr Predefined2sTo1s PHYSICAL[] = {
      Predefined2sTo1s::PhysicalEquality, Predefined2sTo1s::PhysicalInequality,
      Predefined2sTo1s::PhysicalLess,     Predefined2sTo1s::PhysicalLessEqual,
      Predefined2sTo1s::PhysicalGreater,  Predefined2sTo1s::PhysicalGreaterEqual,
      Predefined2sTo1s::PhysicalMinimum,  Predefined2sTo1s::PhysicalMaximum};
  static constexpr Predefined2sTo1s ENUMERATION[] = {
      Predefined2sTo1s::EnumEquality,  Predefined2sTo1s::EnumInequality, Predefined2sTo1s::EnumLess,
      Predefined2sTo1s::EnumLessEqual, Predefined2sTo1s::EnumGreater,    Predefined2sTo1s::EnumGreaterEqual,
      Predefined2sTo1s::EnumMinimum,   Predefined2sTo1s::EnumMaximum};
  switch (scalar_class) {
    case ScalarClass::Integer:
      return INTEGER[row];
    case ScalarClass::Floating:
      return FLOATING[row];
    case ScalarClass::Physical:
      return PHYSICAL[row];
    case ScalarClass::Enumeration:
      break;
  }
  return ENUMERATION[row];
}

std::optional<ScalarDescriptor> scalar_operation(Intrinsic intrinsic,
                                                 std::span<const OperandDescriptor> operands) {
  if (operands.empty() || !operands[0].scalar_class) return std::nullopt;
  if (operands.size() == 1) return one_operand(intrinsic, operands[0]);
  if (!operands[1].scalar_class) return std::nullopt;
  return two_operands(intrinsic, operands[0], operands[1]);
}

bool is_always_checked(Predefined2sTo1s operation) {
  switch (operation) {
    case Predefined2sTo1s::IntegerExp:
    case Predefined2sTo1s::IntegerDiv:
    case Predefined2sTo1s::IntegerMod:
    case Predefined2sTo1s::IntegerRem:
    case Predefined2sTo1s::PhysicalMod:
    case Predefined2sTo1s::PhysicalRem:
    case Predefined2sTo1s::PhysicalIntegerDiv:
    case Predefined2sTo1s::PhysicalPhysicalDiv:
      return true;
    default:
      return false;
  }
}

bool can_overflow(Predefined2sTo1s operation) {
  switch (operation) {
    case Predefined2sTo1s::IntegerPlus:
    case Predefined2sTo1s::IntegerMinus:
    case Predefined2sTo1s::IntegerMul:
    case Predefined2sTo1s::IntegerDiv:
    case Predefined2sTo1s::IntegerExp:
    case Predefined2sTo1s::PhysicalPlus:
    case Predefined2sTo1s::PhysicalMinus:
    case Predefined2sTo1s::PhysicalIntegerMul:
    case Predefined2sTo1s::IntegerPhysicalMul:
    case Predefined2sTo1s::PhysicalIntegerDiv:
    case Predefined2sTo1s::PhysicalRealMul:
    case Predefined2sTo1s::RealPhysicalMul:
    case Predefined2sTo1s::PhysicalRealDiv:
    case Predefined2sTo1s::PhysicalPhysicalDiv:
      return true;
    default:
      return false;
  }
}

bool can_overflow(Predefined1sTo1s operation) {
  return operation == Predefined1sTo1s::IntegerAbsolute || operation == Predefined1sTo1s::IntegerNegation ||
         operation == Predefined1sTo1s::PhysicalAbsolute || operation == Predefined1sTo1s::PhysicalNegation;
}

}  // namespace lowering::operations
