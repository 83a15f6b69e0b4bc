#include "lowering/operations/scalar_operations.h"

#include <gtest/gtest.h>

namespace lowering::operations {
namespace {

using mir::Predefined1sTo1s;
using mir::Predefined2sTo1s;

constexpr auto BOOLEAN = static_cast<std::uint8_t>(Intrinsic::Boolean);
constexpr auto BIT = static_cast<std::uint8_t>(Intrinsic::Bit);
constexpr auto UNIVERSAL_INTEGER = static_cast<std::uint8_t>(Intrinsic::UniversalInteger);
constexpr auto UNIVERSAL_REAL = static_cast<std::uint8_t>(Intrinsic::UniversalReal);
constexpr auto INTEGER = static_cast<std::uint8_t>(Intrinsic::Integer);
constexpr auto REAL = static_cast<std::uint8_t>(Intrinsic::Real);

OperandDescriptor of(ScalarClass scalar_class, std::uint8_t marker) { return {scalar_class, marker}; }

ScalarDescriptor binary(Predefined2sTo1s operation) {
  return {OperationClass::Binary, static_cast<std::uint8_t>(operation), 0};
}

TEST(ScalarOperations, TableOfOperations) {
  const OperandDescriptor integer = of(ScalarClass::Integer, INTEGER);
  const OperandDescriptor real = of(ScalarClass::Floating, REAL);
  const OperandDescriptor time = of(ScalarClass::Physical, 255);
  const OperandDescriptor boolean = of(ScalarClass::Enumeration, BOOLEAN);
  const OperandDescriptor bit = of(ScalarClass::Enumeration, BIT);
  const OperandDescriptor character = of(ScalarClass::Enumeration, 255);
  struct Case {
    Intrinsic intrinsic;
    std::vector<OperandDescriptor> operands;
    std::optional<ScalarDescriptor> expected;
  };
  const std::vector<Case> cases = {
      {Intrinsic::Add, {integer, integer}, binary(Predefined2sTo1s::IntegerPlus)},
      {Intrinsic::Subtract, {time, time}, binary(Predefined2sTo1s::PhysicalMinus)},
      {Intrinsic::LessThan, {real, real}, binary(Predefined2sTo1s::FloatingLess)},
      {Intrinsic::Equality, {character, character}, binary(Predefined2sTo1s::EnumEquality)},
      {Intrinsic::Maximum, {time, time}, binary(Predefined2sTo1s::PhysicalMaximum)},
      {Intrinsic::Multiply,
       {of(ScalarClass::Integer, UNIVERSAL_INTEGER), of(ScalarClass::Floating, UNIVERSAL_REAL)},
       binary(Predefined2sTo1s::UniversalIRMul)},
      {Intrinsic::Multiply, {integer, real}, std::nullopt},
      {Intrinsic::Multiply, {time, integer}, binary(Predefined2sTo1s::PhysicalIntegerMul)},
      {Intrinsic::Divide, {time, time}, binary(Predefined2sTo1s::PhysicalPhysicalDiv)},
      {Intrinsic::Pow, {real, integer}, binary(Predefined2sTo1s::FloatingExp)},
      {Intrinsic::Xor, {boolean, boolean}, binary(Predefined2sTo1s::BooleanXor)},
      {Intrinsic::Xor, {character, character}, std::nullopt},
      {Intrinsic::MatchingLessThan, {bit, bit}, binary(Predefined2sTo1s::BitMatchLess)},
      {Intrinsic::ShortCircuitNand, {bit, bit}, ScalarDescriptor{OperationClass::ShortCircuit, 2, 1}},
      {Intrinsic::And, {boolean, boolean}, std::nullopt},
      {Intrinsic::Not, {bit}, ScalarDescriptor{OperationClass::Not, 1, 0}},
      {Intrinsic::Condition, {bit}, ScalarDescriptor{OperationClass::Identity, 0, 0}},
      {Intrinsic::Negation,
       {time},
       ScalarDescriptor{OperationClass::Unary, static_cast<std::uint8_t>(Predefined1sTo1s::PhysicalNegation),
                        0}},
      {Intrinsic::Abs, {character}, std::nullopt},
      {Intrinsic::FallingEdge, {boolean}, ScalarDescriptor{OperationClass::Edge, 0, 0}},
      {Intrinsic::RisingEdge, {bit}, ScalarDescriptor{OperationClass::Edge, 1, 1}},
      {Intrinsic::Add, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(vhdl_tokenizer::intrinsic_name(c.intrinsic)));
    EXPECT_EQ(scalar_operation(c.intrinsic, c.operands), c.expected);
  }
}

TEST(ScalarOperations, CheckedForms) {
  EXPECT_TRUE(is_always_checked(Predefined2sTo1s::IntegerDiv));
  EXPECT_TRUE(is_always_checked(Predefined2sTo1s::PhysicalRem));
  EXPECT_FALSE(is_always_checked(Predefined2sTo1s::IntegerPlus));
  EXPECT_TRUE(can_overflow(Predefined2sTo1s::IntegerMul));
  EXPECT_FALSE(can_overflow(Predefined2sTo1s::FloatingMul));
  EXPECT_TRUE(can_overflow(Predefined1sTo1s::IntegerNegation));
  EXPECT_FALSE(can_overflow(Predefined1sTo1s::BooleanNot));
}

}  // namespace
}  // namespace lowering::operations
