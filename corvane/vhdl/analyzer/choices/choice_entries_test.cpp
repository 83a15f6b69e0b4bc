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

std::vector<std::pair<std::int64_t, std::int64_t>> gaps_of(std::vector<OrdinalGap> gaps) {
  std::vector<std::pair<std::int64_t, std::int64_t>> out;
  for (OrdinalGap gap : gaps) out.emplace_back(gap.low, gap.high);
  return out;
}

TEST(UncoveredValues, SortsAndSweeps) {
  using Gaps = std::vector<std::pair<std::int64_t, std::int64_t>>;
  TestLibraries libraries;
  vhdl_ast::DesignUnit unit;
  unit.set_id(ast_core::UnitId::from_index(3));
  Context context(unit, libraries);
  Evaluator evaluator(context);
  RangeBounds range{ScalarValue::integer(0), ScalarValue::integer(9), vhdl_ast::RangeDirection::To};
  EXPECT_EQ(gaps_of(uncovered_values(evaluator, {}, range, std::vector{interval(5, 9, 0), interval(0, 4, 1)},
                                     false)),
            Gaps{});
  EXPECT_EQ(gaps_of(uncovered_values(evaluator, {}, range, std::vector{interval(0, 4, 0), interval(6, 9, 1)},
                                     false)),
            (Gaps{{5, 5}}));
  EXPECT_EQ(gaps_of(uncovered_values(evaluator, {}, range,
                                     std::vector{interval(7, 7, 0), interval(2, 3, 1), interval(-5, 20, 2)},
                                     false)),
            Gaps{});
  EXPECT_EQ(gaps_of(uncovered_values(evaluator, {}, range, std::vector{interval(7, 7, 0), interval(2, 3, 1)},
                                     false)),
            (Gaps{{0, 1}, {4, 6}, {8, 9}}));
  EXPECT_EQ(gaps_of(uncovered_values(evaluator, {}, range, std::vector{interval(3, 40, 0)}, false)),
            (Gaps{{0, 2}}));
  EXPECT_EQ(
      gaps_of(uncovered_values(evaluator, {}, range,
                               std::vector{interval(0, std::numeric_limits<std::int64_t>::max(), 0)}, false)),
      Gaps{});
  RangeBounds null_range{ScalarValue::integer(3), ScalarValue::integer(2), vhdl_ast::RangeDirection::To};
  EXPECT_EQ(gaps_of(uncovered_values(evaluator, {}, null_range, {}, false)), Gaps{});
}

// A case statement that leaves values out names the first few, as 'IMAGE shows them.
TEST(UncoveredValues, MissingChoicesNameTheValues) {
  struct Case {
    const char* statement;
    const char* detail;
  };
  const Case cases[] = {
      {"case st'(idle) is when idle => null; when run => null; end case;", "done"},
      {"case st'(idle) is when run => null; end case;", "idle and done"},
      {"case small'(0) is when 0 | 2 => null; when 5 to 6 => null; end case;", "1, 3 to 4 and 7"},
      {"case small'(0) is when 1 | 3 | 5 => null; end case;", "0, 2, 4 and 1 more range"},
      {"case small'(0) is when 1 | 3 => null; end case;", "0, 2 and 4 to 7"},
      {"case integer'(0) is when 1 => null; when 3 => null; when 5 | 7 => null; end case;",
       "-2147483648 to 0, 2, 4 and 2 more ranges"},
      {"case run_st'(run) is when run => null; end case;", "done"},
  };
  for (const Case& c : cases) {
    TestLibraries libraries;
    libraries.add_standard();
    std::string text = std::string(
                           "entity e is end; architecture r of e is type st is (idle, run, done); "
                           "subtype small is integer range 0 to 7; subtype run_st is st range run to done; "
                           "begin process begin ") +
                       c.statement + " wait; end process; end;";
    auto units = libraries.add("work", text);
    ASSERT_FALSE(units.empty());
    ASSERT_EQ(units.back()->diagnostics().size(), 1u) << c.statement;
    const vhdl_diagnostic::Diagnostic& diagnostic = units.back()->diagnostics()[0];
    EXPECT_EQ(diagnostic.kind, VhdlDiagnosticKind::MissingChoices) << c.statement;
    const auto* detail = std::get_if<vhdl_diagnostic::Text>(&diagnostic.payload);
    ASSERT_NE(detail, nullptr) << c.statement;
    EXPECT_EQ(detail->text, c.detail) << c.statement;
  }
}

}  // namespace
}  // namespace vhdl_analyzer::choices
