#include "vhdl/analyzer/choices/choice_entries.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::choices {
namespace {

using testing::TestLibraries;

ChoiceEntry interval(std::int64_t low, std::int64_t high, std::uint32_t at) {
  ChoiceEntry entry;
  entry.low = low;
  entry.high = high;
  entry.span = source::file::Span{at, at + 1};
  return entry;
}

ChoiceEntry composite(std::vector<std::uint32_t> positions, std::uint32_t at) {
  std::vector<StaticValue> elements;
  for (std::uint32_t p : positions) elements.emplace_back(ScalarValue::enumeration(p));
  ChoiceEntry entry;
  entry.form = ChoiceEntry::Form::Composite;
  entry.composite = StaticValue::array(std::move(elements));
  entry.span = source::file::Span{at, at + 1};
  return entry;
}

// The spans (their starts) at which duplicates are reported.
std::vector<std::uint32_t> duplicates(const std::vector<ChoiceEntry>& entries) {
  TestLibraries libraries;
  vhdl_ast::DesignUnit unit;
  unit.set_id(ast_core::UnitId::from_index(3));
  Context context(unit, libraries);
  bool clean = check_duplicate_choices(context, entries);
  std::vector<std::uint32_t> out;
  for (const vhdl_diagnostic::Diagnostic& diagnostic : unit.diagnostics()) {
    EXPECT_EQ(diagnostic.kind, VhdlDiagnosticKind::DuplicateChoice);
    out.push_back(diagnostic.span.start);
  }
  EXPECT_EQ(clean, out.empty());
  return out;
}

TEST(DuplicateChoices, OverlapsWithAnyEarlierInterval) {
  EXPECT_EQ(duplicates({interval(1, 5, 0), interval(5, 9, 1)}), std::vector<std::uint32_t>{1});
  EXPECT_EQ(duplicates({interval(0, 4, 0), interval(6, 9, 1), interval(5, 5, 2)}),
            std::vector<std::uint32_t>{});
  EXPECT_EQ(duplicates({interval(0, 4, 0), interval(6, 9, 1), interval(3, 7, 2), interval(4, 6, 3)}),
            (std::vector<std::uint32_t>{2, 3}));
  EXPECT_EQ(duplicates({interval(5, 1, 0), interval(3, 3, 1), interval(9, 2, 2)}),
            std::vector<std::uint32_t>{});
}

TEST(DuplicateChoices, ExtremeBounds) {
  const std::int64_t max = std::numeric_limits<std::int64_t>::max();
  const std::int64_t min = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(duplicates({interval(max, max, 0), interval(min, max - 1, 1), interval(0, 0, 2)}),
            std::vector<std::uint32_t>{2});
}

TEST(DuplicateChoices, CompositeValuesByEquality) {
  EXPECT_EQ(duplicates({composite({0, 1}, 0), composite({1, 0}, 1), composite({0, 1}, 2), composite({0}, 3),
                        composite({}, 4), composite({}, 5)}),
            (std::vector<std::uint32_t>{2, 5}));
}

TEST(DuplicateChoices, ManyEntriesOneReportEachInEntryOrder) {
  std::vector<ChoiceEntry> entries;
  for (std::uint32_t i = 0; i < 40000; ++i) entries.push_back(interval(2 * i, 2 * i, i));
  entries.push_back(interval(246, 246, 40000));
  entries.push_back(interval(79990, 90000, 40001));
  entries.push_back(interval(-5, -1, 40002));
  EXPECT_EQ(duplicates(entries), (std::vector<std::uint32_t>{40000, 40001}));
}

TEST(CoversDiscreteRange, SortsAndSweeps) {
  TestLibraries libraries;
  vhdl_ast::DesignUnit unit;
  unit.set_id(ast_core::UnitId::from_index(3));
  Context context(unit, libraries);
  Evaluator evaluator(context);
  RangeBounds range{ScalarValue::integer(0), ScalarValue::integer(9), vhdl_ast::RangeDirection::To};
  EXPECT_TRUE(
      covers_discrete_range(evaluator, {}, range, std::vector{interval(5, 9, 0), interval(0, 4, 1)}, false));
  EXPECT_FALSE(
      covers_discrete_range(evaluator, {}, range, std::vector{interval(0, 4, 0), interval(6, 9, 1)}, false));
  EXPECT_TRUE(covers_discrete_range(
      evaluator, {}, range, std::vector{interval(0, std::numeric_limits<std::int64_t>::max(), 0)}, false));
  RangeBounds null_range{ScalarValue::integer(3), ScalarValue::integer(2), vhdl_ast::RangeDirection::To};
  EXPECT_TRUE(covers_discrete_range(evaluator, {}, null_range, {}, false));
}

}  // namespace
}  // namespace vhdl_analyzer::choices
