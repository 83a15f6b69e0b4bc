#include "vhdl/analyzer/evaluate_static.h"

#include <gtest/gtest.h>

#include <string>

#include "vhdl/analyzer/analyzer_test_support.h"
#include "vhdl/analyzer/eval/text_values.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;

// A literal inside `depth` parentheses, as nodes of a fresh unit; the outermost node's id.
NodeId nested_literal(vhdl_ast::DesignUnit& unit, std::size_t depth) {
  vhdl_ast::NumericLiteral literal;
  literal.value = vhdl_ast::AbstractValue::of_integer(7);
  NodeId inner = unit.push(literal, source::file::Span{0, 1});
  for (std::size_t i = 0; i < depth; ++i) {
    vhdl_ast::ParenthesizedExpression paren;
    paren.expression = inner;
    inner = unit.push(paren, source::file::Span{0, 1});
  }
  return inner;
}

TEST(EvaluateStatic, DepthLimitOfNestedParentheses) {
  TestLibraries libraries;
  vhdl_ast::DesignUnit unit;
  unit.set_id(ast_core::UnitId::from_index(7));
  NodeId allowed = nested_literal(unit, MAX_STATIC_DEPTH);
  NodeId too_deep = nested_literal(unit, MAX_STATIC_DEPTH + 1);
  Context context(unit, libraries);
  StaticResult folded = evaluate_static(context, context.here(allowed));
  ASSERT_TRUE(folded.ok());
  EXPECT_EQ(folded.value().scalar().number(), 7);
  StaticResult refused = evaluate_static(context, context.here(too_deep));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), StaticError::NotStatic);
}

// Analyses a package and binds its still unbound simple names that spell a type or a BOOLEAN literal of
// STANDARD, as the name binding of attribute prefixes and arguments does.
struct Analysed {
  TestLibraries libraries;
  std::shared_ptr<vhdl_ast::DesignUnit> unit;
  std::unique_ptr<Context> context;

  explicit Analysed(std::string_view text) {
    libraries.add_standard();
    unit = libraries.add("work", text).back();
    context = std::make_unique<Context>(*unit, libraries);
    EXPECT_TRUE(context->load_standard().ok());
    EntityRef boolean = context->standard(StandardSlot::Boolean);
    EntityRef definition{boolean.unit, context->node(boolean).get<vhdl_ast::TypeDeclaration>().definition};
    const auto& literals = context->node(definition).get<vhdl_ast::EnumerationTypeDefinition>().literals;
    for (std::size_t i = 0; i < unit->size(); ++i) {
      auto* name = unit->node_mut(ast_core::NodeId::from_index(i)).get_if<vhdl_ast::SimpleName>();
      if (name != nullptr && !name->target.is_set()) {
        if (name->identifier.eq_ignore_case(names::Identifier::basic("false")))
          name->target = EntityRef{boolean.unit, literals[0]};
        if (name->identifier.eq_ignore_case(names::Identifier::basic("true")))
          name->target = EntityRef{boolean.unit, literals[1]};
      }
      if (name == nullptr || name->target.is_set()) continue;
      for (auto [spelling, slot] :
           {std::pair{"integer", StandardSlot::Integer}, std::pair{"character", StandardSlot::Character},
            std::pair{"boolean", StandardSlot::Boolean}})
        if (name->identifier.eq_ignore_case(names::Identifier::basic(spelling)))
          name->target = context->standard(slot);
    }
  }

  // The value expression of the n-th constant of the package.
  EntityRef constant_value(std::size_t n) {
    for (std::size_t i = 0; i < unit->size(); ++i) {
      const auto* constant =
          unit->node(ast_core::NodeId::from_index(i)).get_if<vhdl_ast::ConstantDeclaration>();
      if (constant != nullptr && n-- == 0) return context->here(constant->value);
    }
    return EntityRef{};
  }
};

struct AttributeRow {
  const char* expression;
  std::optional<StaticError> error;
  std::int64_t value;  // when no error: the integer, or the enumeration position
};

TEST(EvaluateStatic, ScalarAttributes) {
  const AttributeRow rows[] = {
      {"integer'succ(integer'high)", StaticError::CheckFailed, 0},
      {"character'val(256)", StaticError::CheckFailed, 0},
      {"boolean'rightof(false)", std::nullopt, 1},
      {"boolean'leftof(false)", StaticError::CheckFailed, 0},
      {"integer'high", std::nullopt, 2147483647},
      {"integer'pred(integer'high)", std::nullopt, 2147483646},
      {"boolean'pos(true)", std::nullopt, 1},
      {"character'val(2)", std::nullopt, 2},
  };
  for (const AttributeRow& row : rows) {
    Analysed analysed(std::string("package p is constant c : integer := ") + row.expression + "; end;");
    StaticResult result = evaluate_static(*analysed.context, analysed.constant_value(0));
    SCOPED_TRACE(row.expression);
    if (row.error) {
      ASSERT_FALSE(result.ok());
      EXPECT_EQ(result.error(), *row.error);
      continue;
    }
    ASSERT_TRUE(result.ok());
    ScalarValue scalar = result.value().scalar();
    EXPECT_EQ(scalar.kind == ScalarKind::Enumeration ? scalar.position : scalar.number(), row.value);
  }
}

TEST(EvaluateStatic, PositionsOfEnumerationLiterals) {
  // Identifiers and character literals mixed, the literals of another type declared in between, and a
  // type of one literal.
  Analysed analysed(
      "package p is type t is (s0, 'a', s2, 'b', s4, s5); type u is (only); type w is (w0, w1, w2); "
      "constant c0 : t := s0; constant c1 : t := 'a'; constant c3 : t := 'b'; constant c5 : t := s5; "
      "constant c6 : u := only; constant c7 : w := w2; constant c8 : t := t'(s4); end;");
  const std::pair<std::size_t, std::uint32_t> rows[] = {{0, 0}, {1, 1}, {2, 3}, {3, 5},
                                                        {4, 0}, {5, 2}, {6, 4}};
  for (auto [constant, position] : rows) {
    StaticResult result = evaluate_static(*analysed.context, analysed.constant_value(constant));
    SCOPED_TRACE(constant);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value().scalar().position, position);
  }
}

TEST(EvaluateStatic, ImagesOfScalars) {
  const std::pair<const char*, const char*> rows[] = {
      {"boolean'image(false)", "false"},
      {"boolean'image(TRUE)", "true"},
      {"integer'image(-42)", "-42"},
      {"integer'image(integer'high)", "2147483647"},
  };
  for (auto [expression, text] : rows) {
    Analysed analysed(std::string("package p is constant c : string := ") + expression + "; end;");
    StaticResult result = evaluate_static(*analysed.context, analysed.constant_value(0));
    SCOPED_TRACE(expression);
    ASSERT_TRUE(result.ok());
    ASSERT_TRUE(result.value().is_array());
    TextResult got = code_point_text(result.value().elements());
    ASSERT_TRUE(got.ok());
    EXPECT_EQ(*got, text);
  }
}

TEST(EvaluateStatic, ConstantsChainAndMemo) {
  Analysed analysed(
      "package p is constant a : integer := 2 * 3; constant b : integer := a * 7; "
      "constant d : integer; constant e : integer := d + 1; end;");
  Evaluator evaluator(*analysed.context);
  StaticResult b = evaluate_static(evaluator, analysed.constant_value(1), 0);
  ASSERT_TRUE(b.ok());
  EXPECT_EQ(b.value().scalar().number(), 42);
  EXPECT_NE(evaluator.state().find(analysed.constant_value(0)), nullptr);
  StaticResult e = evaluate_static(evaluator, analysed.constant_value(3), 0);
  ASSERT_FALSE(e.ok());
  EXPECT_EQ(e.error(), StaticError::NotStatic);
}

TEST(EvaluateStatic, FailureOfAStarvedBudgetIsNotRemembered) {
  Analysed analysed(
      "package p is constant a : integer_vector := (1, 2); constant b : integer_vector := (3, 4); "
      "constant c : integer_vector := a & b; end;");
  EntityRef value = analysed.constant_value(2);
  EntityRef right{value.unit, analysed.context->node(value).get<vhdl_ast::BinaryOperation>().right};
  Evaluator evaluator(*analysed.context);
  // `a` takes two of the three elements; `b` then finds one left.
  evaluator.state().budget() = ElementBudget(3);
  StaticResult whole = evaluate_static(evaluator, value, 0);
  ASSERT_FALSE(whole.ok());
  EXPECT_EQ(whole.error(), StaticError::NotStatic);
  EXPECT_NE(evaluator.state().find(value), nullptr);
  EXPECT_EQ(evaluator.state().find(right), nullptr);
  // By itself, from a fresh budget, `b` has its value.
  evaluator.state().budget() = ElementBudget(3);
  StaticResult alone = evaluate_static(evaluator, right, 0);
  ASSERT_TRUE(alone.ok());
  ASSERT_EQ(alone.value().size(), 2u);
  EXPECT_EQ(alone.value().elements()[1].scalar().number(), 4);
}

TEST(EvaluateStatic, GenerateParameterThroughTheCallerValues) {
  Analysed analysed(
      "entity e is end; architecture a of e is begin "
      "g : for k in 0 to 3 generate constant c : integer := k * 2 + 1; begin end generate; end;");
  EntityRef value = analysed.constant_value(0);
  ASSERT_TRUE(value.is_set());
  StaticResult alone = evaluate_static(*analysed.context, value);
  ASSERT_FALSE(alone.ok());
  EXPECT_EQ(alone.error(), StaticError::NotStatic);
  std::vector<vhdl_ast::NodeKind> asked;
  Evaluator evaluator(*analysed.context, [&](EntityRef object) -> std::optional<ScalarValue> {
    asked.push_back(analysed.context->kind(object));
    return ScalarValue::integer(5);
  });
  StaticResult known = evaluate_static(evaluator, value, 0);
  ASSERT_TRUE(known.ok());
  EXPECT_EQ(known.value().scalar().number(), 11);
  EXPECT_EQ(asked, std::vector{vhdl_ast::NodeKind::ParameterSpecification});
}

TEST(EvaluateStatic, LoggingEvaluationAsksAfreshAndLogsTheAnswers) {
  Analysed analysed(
      "entity e is end; architecture a of e is begin "
      "g : for k in 0 to 3 generate constant c : integer := k * 2 + 1; begin end generate; end;");
  EntityRef value = analysed.constant_value(0);
  ASSERT_TRUE(value.is_set());
  int asks = 0;
  Evaluator evaluator(*analysed.context, [&](EntityRef) -> std::optional<ScalarValue> {
    ++asks;
    return ScalarValue::integer(5);
  });
  ASSERT_TRUE(evaluate_static(evaluator, value, 0).ok());
  ASSERT_TRUE(evaluate_static(evaluator, value, 0).ok());
  // The caller's evaluation remembers its result and asks no more.
  EXPECT_EQ(asks, 1);
  Evaluator::GenericAnswers log;
  Evaluator logging = evaluator.logging(log);
  StaticResult again = evaluate_static(logging, value, 0);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again.value().scalar().number(), 11);
  EXPECT_EQ(asks, 2);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(analysed.context->kind(log[0].first), vhdl_ast::NodeKind::ParameterSpecification);
  ASSERT_TRUE(log[0].second.has_value());
  EXPECT_EQ(log[0].second->number(), 5);
}

TEST(EvaluateStatic, AggregatesAndIndexes) {
  // Resolution leaves these aggregates untyped: a constant gives its value its own type.
  Analysed analysed(
      "package p is constant v : integer_vector(0 to 3) := (4, 5, 6, 7); constant vv : integer_vector := v; "
      "constant w : integer_vector(1 to 4) := (2 => 9, others => 1); "
      "constant ww : integer_vector := w; constant big : integer_vector(0 to 1999999) := (others => 0); "
      "constant bb : integer_vector := big; end;");
  StaticResult v = evaluate_static(*analysed.context, analysed.constant_value(1));
  ASSERT_TRUE(v.ok());
  EXPECT_EQ(v.value().size(), 4u);
  EXPECT_EQ(v.value().elements()[2].scalar().number(), 6);
  StaticResult w = evaluate_static(*analysed.context, analysed.constant_value(3));
  ASSERT_TRUE(w.ok());
  ASSERT_EQ(w.value().size(), 4u);
  EXPECT_EQ(w.value().elements()[1].scalar().number(), 9);
  EXPECT_EQ(w.value().elements()[3].scalar().number(), 1);
  StaticResult big = evaluate_static(*analysed.context, analysed.constant_value(5));
  ASSERT_FALSE(big.ok());
  EXPECT_EQ(big.error(), StaticError::NotStatic);
}

// The rows of a two-dimensional value, "1 2 3/4 5 6"; integers as numbers, enumeration values by position.
std::string matrix_text(const StaticValue& value) {
  std::string out;
  for (const StaticValue& row : value.elements()) {
    if (!out.empty()) out += "/";
    if (!row.is_array()) return "not a matrix";
    std::string cells;
    for (const StaticValue& cell : row.elements()) {
      if (!cells.empty()) cells += " ";
      cells += std::to_string(cell.is_scalar(ScalarKind::Enumeration) ? cell.scalar().position
                                                                      : cell.scalar().number());
    }
    out += cells;
  }
  return out;
}

TEST(EvaluateStatic, MultiDimensionalAggregates) {
  struct Row {
    const char* declarations;  // the constant `c` last
    const char* rows;          // empty: not static
  };
  const Row rows[] = {
      {"type m is array (0 to 1, 0 to 2) of integer; constant c : m := ((1, 2, 3), (4, 5, 6));",
       "1 2 3/4 5 6"},
      {"type m is array (0 to 1, 0 to 2) of integer; constant c : m := (others => (others => 7));",
       "7 7 7/7 7 7"},
      {"type m is array (0 to 1, 0 to 2) of integer; constant c : m := (1 => (2 => 9, others => 0), "
       "0 => (1, 2, 3));",
       "1 2 3/0 0 9"},
      {"type m is array (0 to 2, 1 to 2) of integer; constant c : m := (0 to 1 => (5, 6), others => (1 to 2 "
       "=> "
       "8));",
       "5 6/5 6/8 8"},
      {"type m is array (0 to 2, 1 to 2) of integer; constant c : m := ((1, 2), others => (3, others => 4));",
       "1 2/3 4/3 4"},
      {"type m is array (3 downto 2, 0 to 1) of integer; constant c : m := (2 => (1, 2), 3 => (3, 4));",
       "3 4/1 2"},
      {"type ch is ('a', 'b', 'c', 'd', 'e', 'f'); type m is array (0 to 1, 0 to 2) of ch; "
       "constant c : m := (\"abc\", \"fed\");",
       "0 1 2/5 4 3"},
      {"type m is array (boolean, 0 to 1) of integer; constant c : m := (true => (1, 2), false => (3, 4));",
       "3 4/1 2"},
      // A row of another length is an error that elaboration reports.
      {"type m is array (0 to 1, 0 to 2) of integer; constant c : m := ((1, 2, 3), (4, 5));", ""},
      {"type ch is ('a', 'b', 'c', 'd', 'e', 'f'); type m is array (0 to 1, 0 to 2) of ch; "
       "constant c : m := (\"abc\", \"de\");",
       ""},
      {"type m is array (0 to 2, 0 to 1) of integer; constant c : m := ((1, 2), (3, 4));", ""},
      // An unconstrained type takes its bounds from the value.
      {"type m is array (natural range <>, natural range <>) of integer; constant c : m := ((1, 2), (3, 4));",
       ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.declarations);
    Analysed analysed(std::string("package p is ") + row.declarations + " end;");
    StaticResult value = evaluate_static(*analysed.context, analysed.constant_value(0));
    if (*row.rows == '\0') {
      ASSERT_FALSE(value.ok());
      EXPECT_EQ(value.error(), StaticError::NotStatic);
      continue;
    }
    ASSERT_TRUE(value.ok());
    EXPECT_EQ(matrix_text(value.value()), row.rows);
  }
}

TEST(EvaluateStatic, ThreeDimensionalAggregateNestsOneArrayPerDimension) {
  Analysed analysed(
      "package p is type m is array (0 to 1, 0 to 1, 0 to 2) of integer; "
      "constant c : m := (((1, 2, 3), (4, 5, 6)), others => (others => (others => 0))); end;");
  StaticResult value = evaluate_static(*analysed.context, analysed.constant_value(0));
  ASSERT_TRUE(value.ok());
  ASSERT_EQ(value.value().size(), 2u);
  EXPECT_EQ(matrix_text(value.value().elements()[0]), "1 2 3/4 5 6");
  EXPECT_EQ(matrix_text(value.value().elements()[1]), "0 0 0/0 0 0");
}

TEST(EvaluateStatic, MatrixOfOthersSharesOneRow) {
  // A 1000 x 1000 table of one value is one row held by every row slot, well within the budget.
  Analysed analysed(
      "package p is type m is array (0 to 999, 0 to 999) of integer; "
      "constant c : m := (others => (others => 3)); end;");
  Evaluator evaluator(*analysed.context);
  StaticResult value = evaluate_static(evaluator, analysed.constant_value(0), 0);
  ASSERT_TRUE(value.ok());
  ASSERT_EQ(value.value().size(), 1000u);
  EXPECT_TRUE(value.value().elements()[0].shares_storage_with(value.value().elements()[999]));
  EXPECT_EQ(value.value().elements()[999].elements()[999].scalar().number(), 3);
  EXPECT_GE(evaluator.state().budget().remaining(), ElementBudget::LIMIT - 2000);
}

}  // namespace
}  // namespace vhdl_analyzer
