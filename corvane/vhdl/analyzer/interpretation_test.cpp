#include "vhdl/analyzer/interpretation.h"

#include <gtest/gtest.h>

namespace vhdl_analyzer {
namespace {

EntityRef ref(std::uint32_t unit, std::uint32_t node) {
  return EntityRef{ast_core::UnitId::from_index(unit), ast_core::NodeId::from_index(node)};
}

Derivation call_with(std::size_t formals) {
  Derivation how = Derivation::make(Derivation::Tag::Call, 1, ref(0, 3));
  for (std::size_t i = 0; i < formals; ++i) how.formals.push_back(formals - i);
  return how;
}

TEST(Interpretation, CallsKeepTheirFormalsWhenCopied) {
  for (std::size_t count : {2u, 4u, 5u, 9u}) {
    Derivation how = call_with(count);
    Derivation copy = how;
    EXPECT_EQ(copy, how);
    EXPECT_EQ(copy.formals.size(), count);
    Derivation other = call_with(count);
    other.formals[count - 1] = 77;
    EXPECT_FALSE(other == how);
  }
}

TEST(Interpretation, EqualityTakesEveryField) {
  Interpretation a{InterpretationResult::value(ref(0, 1), ValueKind::Value, true), Derivation::itself(), 0};
  Interpretation b = a;
  EXPECT_EQ(a, b);
  b.casts = 1;
  EXPECT_FALSE(a == b);
  b = a;
  b.result.convertible = false;
  EXPECT_FALSE(a == b);
  std::vector<Interpretation> list{a};
  EXPECT_TRUE(contains(list, a));
  EXPECT_FALSE(contains(list, b));
}

TEST(Interpretation, RangeExpectationsCompareTheirOptionalType) {
  EXPECT_EQ(Expectation::range({}), Expectation::range({}));
  EXPECT_FALSE(Expectation::range({}) == Expectation::range(ref(0, 2)));
  EXPECT_FALSE(Expectation::subarray(ref(0, 2), 0) == Expectation::subarray(ref(0, 2), 1));
  Expectation list_a[] = {Expectation::of(Expectation::Tag::Any), Expectation::value(ref(1, 2))};
  Expectation list_b[] = {Expectation::of(Expectation::Tag::Any), Expectation::value(ref(1, 2))};
  EXPECT_TRUE(same_expectations(list_a, list_b));
  EXPECT_FALSE(same_expectations(list_a, std::span(list_b, 1)));
}

TEST(Interpretation, TextForms) {
  Interpretation a{InterpretationResult::value(ref(0, 5), ValueKind::Signal, false),
                   Derivation::denotes(ref(1, 2)), 1};
  EXPECT_EQ(
      to_string(a),
      "Interpretation { result: Value { typ: u0:n5, kind: Signal, convertible: false }, how: Denotes(u1:n2), "
      "casts: 1 }");
  EXPECT_EQ(to_string(call_with(2)), "Call { prefix: 1, subprogram: u0:n3, formals: [2, 1] }");
  Expectation list[] = {Expectation::range({}), Expectation::range(ref(0, 4)),
                        Expectation::of_class(TypeClass::Numeric)};
  EXPECT_EQ(to_string(std::span<const Expectation>(list)),
            "[Range(None), Range(Some(u0:n4)), Class(Numeric)]");
  EXPECT_EQ(to_string(ResolutionStatus::Ambiguous), "Ambiguous");
}

}  // namespace
}  // namespace vhdl_analyzer
