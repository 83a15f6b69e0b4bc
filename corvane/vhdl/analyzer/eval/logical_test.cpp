#include "vhdl/analyzer/eval/logical.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/eval/operation_codes.h"
#include "vhdl/analyzer/eval/value_test_support.h"

namespace vhdl_analyzer {
namespace {

using namespace test;

StaticResult logical(std::uint8_t code, const StaticValue& l, const StaticValue& r) {
  ElementBudget budget;
  return fold_logical(code, l, r, budget);
}

TEST(FoldLogical, ScalarsArraysAndShapes) {
  EXPECT_EQ(logical(op::XOR, position(1), position(1))->scalar().position, 0u);
  EXPECT_EQ(logical(op::XNOR, position(1), position(1))->scalar().position, 1u);
  EXPECT_EQ(logical(op::NAND, position(1), position(0))->scalar().position, 1u);
  EXPECT_EQ(logical(op::NOR_ELSE, position(0), position(0))->scalar().position, 1u);
  EXPECT_TRUE(*logical(op::AND, bits("1100"), bits("1010")) == bits("1000"));
  EXPECT_TRUE(*logical(op::OR, bits(""), bits("")) == bits(""));
  EXPECT_EQ(logical(op::AND, bits("110"), bits("1010")).error(), StaticError::CheckFailed);
  EXPECT_EQ(logical(op::AND, bits("1"), position(1)).error(), StaticError::NotStatic);
  EXPECT_EQ(logical(op::AND, integer(1), integer(1)).error(), StaticError::NotStatic);
  EXPECT_EQ(logical(op::AND, StaticValue::record({}), StaticValue::record({})).error(),
            StaticError::NotStatic);
  // Nested arrays pair element by element.
  StaticValue nested_a = StaticValue::array({bits("10"), bits("01")});
  StaticValue nested_b = StaticValue::array({bits("11"), bits("11")});
  EXPECT_TRUE(*logical(op::AND, nested_a, nested_b) == nested_a);
}

TEST(FoldLogical, ElementBudgetBoundsTheResult) {
  ElementBudget budget(3);
  EXPECT_EQ(fold_logical(op::AND, bits("1111"), bits("1111"), budget).error(), StaticError::NotStatic);
}

TEST(ShortCircuit, LeftOperandDecides) {
  EXPECT_EQ(short_circuit_value(op::AND_THEN, position(0))->position, 0u);
  EXPECT_EQ(short_circuit_value(op::OR_ELSE, position(1))->position, 1u);
  EXPECT_EQ(short_circuit_value(op::NAND_THEN, position(0))->position, 1u);
  EXPECT_EQ(short_circuit_value(op::NOR_ELSE, position(1))->position, 0u);
  EXPECT_FALSE(short_circuit_value(op::AND_THEN, position(1)).has_value());
  EXPECT_FALSE(short_circuit_value(op::AND, position(0)).has_value());
  EXPECT_FALSE(short_circuit_value(op::AND_THEN, integer(0)).has_value());
}

}  // namespace
}  // namespace vhdl_analyzer
