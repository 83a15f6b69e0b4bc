// Expressions folded from their operand values to the value or the diagnostic the evaluation pass reports.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "vhdl/analyzer/eval/arithmetic.h"
#include "vhdl/analyzer/eval/attribute_values.h"
#include "vhdl/analyzer/eval/conversion.h"
#include "vhdl/analyzer/eval/fold_operators.h"
#include "vhdl/analyzer/eval/operation_codes.h"
#include "vhdl/analyzer/eval/text_values.h"
#include "vhdl/analyzer/eval/value_test_support.h"

namespace vhdl_analyzer {
namespace {

using namespace test;
using vhdl_diagnostic::VhdlDiagnosticKind;

// A folded expression: its value as text, or the diagnostic its failure becomes.
struct Outcome {
  std::string text;
  std::optional<VhdlDiagnosticKind> diagnostic;
};

Outcome outcome(const StaticResult& r, bool at_literal, IntegerRange range = IntegerRange::Bits32) {
  if (!r.ok()) return {"", failure_diagnostic(r.error(), at_literal)};
  if (auto error = check_fresh_value(*r, range)) return {"", failure_diagnostic(*error, at_literal)};
  if (r->is_array()) return {*code_point_text(r->elements()), std::nullopt};
  return {std::to_string(ordinal_of(*r)), std::nullopt};
}

Outcome text_outcome(const std::optional<TextResult>& r) {
  if (!r || !r->ok()) return {"", VhdlDiagnosticKind::StaticCheckFailed};
  return {**r, std::nullopt};
}

StaticResult scalar(const ScalarResult& r) {
  if (!r.ok()) return util::Err{r.error()};
  return StaticValue(*r);
}

TEST(FoldRows, ExpressionsOfTheAnalysisRules) {
  ElementBudget budget;
  const BinaryFacts no_facts;
  const std::vector<TextDesignator> booleans = {TextDesignator::basic("false"),
                                                TextDesignator::basic("true")};
  const std::vector<TextDesignator> bit_literals = {TextDesignator::of_character('0'),
                                                    TextDesignator::of_character('1')};
  const std::vector<UnitEntry> time_units = {{TextDesignator::basic("fs"), 1},
                                             {TextDesignator::basic("ns"), 1000000}};
  const ScalarTypeFacts integer_type{strings::TypeClass::Integer, range(-2147483648, 2147483647), {}, {}};
  const ScalarTypeFacts character_type{strings::TypeClass::Enumeration, enumeration_range(0, 255), {}, {}};
  const ScalarTypeFacts boolean_type{strings::TypeClass::Enumeration, enumeration_range(0, 1), booleans, {}};
  const ScalarTypeFacts time_type{strings::TypeClass::Physical, std::nullopt, {}, time_units};
  BinaryFacts ulogic_facts;
  ulogic_facts.std_ulogic = true;

  struct Row {
    const char* expression;
    std::function<Outcome()> fold;
    Outcome expected;
  };
  const Row rows[] = {
      {"2**31 of INTEGER",
       [&] { return outcome(fold_binary(op::POWER, integer(2), integer(31), no_facts, budget), false); },
       {"", VhdlDiagnosticKind::ArithmeticOverflow}},
      {"9223372036854775808",
       [&] { return outcome(scalar(integer_literal_value(9223372036854775808ull)), true); },
       {"", VhdlDiagnosticKind::LiteralOverflow}},
      {"-9223372036854775808 of a type spanning i64",
       [&] {
         return outcome(scalar(negated_integer_literal_value(9223372036854775808ull)), false,
                        IntegerRange::Bits64);
       },
       {"-9223372036854775808", std::nullopt}},
      {"2**(-1)",
       [&] { return outcome(fold_binary(op::POWER, integer(2), integer(-1), no_facts, budget), false); },
       {"", VhdlDiagnosticKind::StaticCheckFailed}},
      {"1/0",
       [&] { return outcome(fold_binary(op::DIVIDE, integer(1), integer(0), no_facts, budget), false); },
       {"", VhdlDiagnosticKind::DivisionByZero}},
      {"INTEGER'SUCC(INTEGER'HIGH)",
       [&] {
         return outcome(step_attribute(StepAttribute::Succ, integer(2147483647), integer_type.bounds), false);
       },
       {"", VhdlDiagnosticKind::StaticCheckFailed}},
      {"CHARACTER'VAL(256)",
       [&] { return outcome(val_attribute(integer(256), character_type), false); },
       {"", VhdlDiagnosticKind::StaticCheckFailed}},
      {"BOOLEAN'RIGHTOF(FALSE)",
       [&] {
         return outcome(step_attribute(StepAttribute::Rightof, position(0), boolean_type.bounds), false);
       },
       {"1", std::nullopt}},
      {"REAL'SUCC(1.0)",
       [&] {
         RangeBounds reals{ScalarValue::real(-1e308), ScalarValue::real(1e308), vhdl_ast::RangeDirection::To};
         return outcome(step_attribute(StepAttribute::Succ, real(1.0), reals), false);
       },
       {"", std::nullopt}},
      {"time'image(5 ns)",
       [&] {
         StaticResult five_ns =
             scalar(physical_literal_value(vhdl_ast::AbstractValue::of_integer(5), 1000000));
         return outcome(image_attribute(*five_ns, time_type, budget), false);
       },
       {"5000000 fs", std::nullopt}},
      {"to_string(3.14159, \"%8.3f\")",
       [&] {
         std::vector<StaticValue> args = {real(3.14159), string("%8.3f")};
         return text_outcome(fold_to_string(op::TO_STRING_FORMAT, args, {}));
       },
       {"   3.142", std::nullopt}},
      {"to_hstring(bit_vector'(\"11111\"))",
       [&] {
         std::vector<StaticValue> args = {
             *string_literal_value("11111", CharacterPositions(bit_literals), budget)};
         return text_outcome(fold_to_string(op::TO_HSTRING, args, {}));
       },
       {"1F", std::nullopt}},
      {"case? choice \"1-\" against \"11\"",
       [&] {
         return outcome(
             fold_binary(op::MATCH_EQUAL, ulogic_vector("1-"), ulogic_vector("11"), ulogic_facts, budget),
             false);
       },
       {std::to_string(ulogic_position('1')), std::nullopt}},
  };
  for (const Row& row : rows) {
    Outcome got = row.fold();
    EXPECT_EQ(got.text, row.expected.text) << row.expression;
    EXPECT_EQ(got.diagnostic, row.expected.diagnostic) << row.expression;
  }
}

}  // namespace
}  // namespace vhdl_analyzer
