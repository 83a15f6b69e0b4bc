#include "vhdl/analyzer/checks/value_in_subtype.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "vhdl/analyzer/analyzer_test_support.h"
#include "vhdl/analyzer/checks/check_targets.h"
#include "vhdl/analyzer/evaluate_static.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;

// The subtype declarations of an analysed package, found by name.
struct Package {
  TestLibraries libraries;
  std::shared_ptr<vhdl_ast::DesignUnit> unit;
  std::unique_ptr<Context> context;

  explicit Package(std::string_view text) {
    libraries.add_standard();
    unit = libraries.add("work", text).back();
    context = std::make_unique<Context>(*unit, libraries);
    EXPECT_TRUE(context->load_standard().ok());
  }

  EntityRef subtype(std::string_view name) const {
    for (std::size_t i = 0; i < unit->size(); ++i) {
      NodeId id = NodeId::from_index(i);
      const auto* declaration = unit->node(id).get_if<vhdl_ast::SubtypeDeclaration>();
      if (declaration != nullptr &&
          declaration->name.identifier.eq_ignore_case(names::Identifier::basic(name)))
        return context->here(id);
    }
    ADD_FAILURE() << "no subtype " << name;
    return EntityRef{};
  }
};

constexpr std::string_view TYPES =
    "package p is subtype small is integer range 0 to 7; subtype word is bit_vector(0 to 3); "
    "type level is (low, mid, high); subtype upper is level range mid to high; "
    "type pair is record a : small; b : upper; end record; subtype whole is level; "
    "subtype rows is integer_vector(0 to 1); subtype pair_subtype is pair; "
    "type matrix is array (0 to 1, 0 to 2) of integer range 0 to 9; subtype grid is matrix; end;";

StaticValue integer(std::int64_t v) { return StaticValue(ScalarValue::integer(v)); }
StaticValue level(std::uint32_t v) { return StaticValue(ScalarValue::enumeration(v)); }
StaticValue bits(std::size_t n) {
  return StaticValue::array(std::vector<StaticValue>(n, StaticValue(ScalarValue::enumeration(0))));
}

TEST(ValueInSubtype, ScalarsArraysAndRecords) {
  Package package(TYPES);
  Evaluator evaluator(*package.context);
  auto in = [&](std::string_view subtype, const StaticValue& value, bool others = false) {
    return checks::value_in_subtype(evaluator, package.subtype(subtype), value, others, 0);
  };
  EXPECT_EQ(in("small", integer(7)), Membership::Yes);
  EXPECT_EQ(in("small", integer(8)), Membership::No);
  EXPECT_EQ(in("small", integer(-1)), Membership::No);
  EXPECT_EQ(in("upper", level(0)), Membership::No);
  EXPECT_EQ(in("whole", level(0)), Membership::Yes);
  EXPECT_EQ(in("word", bits(4)), Membership::Yes);
  EXPECT_EQ(in("word", bits(5)), Membership::No);
  EXPECT_EQ(in("word", bits(5), true), Membership::Yes);  // the length comes from the context
  EXPECT_EQ(in("word", integer(1)), Membership::Unknown);
  EXPECT_EQ(in("rows", StaticValue::array({integer(1), integer(-2147483648)})), Membership::Yes);
  StaticValue good = StaticValue::record({integer(3), level(2)});
  StaticValue bad = StaticValue::record({integer(3), level(0)});
  auto row = [&](std::int64_t a, std::int64_t b, std::int64_t c) {
    return StaticValue::array({integer(a), integer(b), integer(c)});
  };
  EXPECT_EQ(in("grid", StaticValue::array({row(1, 2, 3), row(4, 5, 6)})), Membership::Yes);
  EXPECT_EQ(in("grid", StaticValue::array({row(1, 2, 3), row(4, 5, 10)})), Membership::No);
  EXPECT_EQ(in("grid", StaticValue::array({row(1, 2, 3)})), Membership::No);
  EXPECT_EQ(in("grid", StaticValue::array({row(1, 2, 3), StaticValue::array({integer(1)})})), Membership::No);
  EXPECT_EQ(in("pair_subtype", good), Membership::Yes);
  EXPECT_EQ(in("pair_subtype", bad), Membership::No);
  EXPECT_EQ(in("pair_subtype", StaticValue::record({integer(3)})), Membership::Unknown);
}

// Rows that share one value, as an `others` choice gives them, answer as that value does; a row of its own
// after them is still compared.
TEST(ValueInSubtype, SharedRowsAnswerAsTheirValueAndARowOfItsOwnIsStillCompared) {
  Package package(
      "package p is subtype digit is integer range 0 to 9; type row is array (0 to 2) of digit; "
      "type rows is array (0 to 3) of row; subtype table is rows; end;");
  Evaluator evaluator(*package.context);
  auto in = [&](const StaticValue& value) {
    return checks::value_in_subtype(evaluator, package.subtype("table"), value, false, 0);
  };
  auto row = [&](std::int64_t a, std::int64_t b, std::int64_t c) {
    return StaticValue::array({integer(a), integer(b), integer(c)});
  };
  StaticValue good = row(1, 2, 3);
  StaticValue bad = row(1, 2, 10);
  EXPECT_EQ(in(StaticValue::array({good, good, good, good})), Membership::Yes);
  EXPECT_EQ(in(StaticValue::array({bad, bad, bad, bad})), Membership::No);
  EXPECT_EQ(in(StaticValue::array({good, good, good, bad})), Membership::No);
  EXPECT_EQ(in(StaticValue::array({good, good, good, StaticValue::array({integer(1)})})), Membership::No);
  EXPECT_EQ(in(StaticValue::array({good, good, good, row(4, 5, 6)})), Membership::Yes);
}

// The elements of an array are each compared with its element subtype: one outside a narrower
// enumeration subtype excludes the value, one that is not a scalar leaves it unknown.
TEST(ValueInSubtype, ArrayElementsOfANarrowerEnumerationSubtype) {
  Package package(
      "package p is type level is (low, mid, high); subtype upper is level range mid to high; "
      "type uppers is array (natural range <>) of upper; subtype three is uppers(0 to 2); end;");
  Evaluator evaluator(*package.context);
  auto in = [&](const StaticValue& value) {
    return checks::value_in_subtype(evaluator, package.subtype("three"), value, false, 0);
  };
  EXPECT_EQ(in(StaticValue::array({level(1), level(2), level(1)})), Membership::Yes);
  EXPECT_EQ(in(StaticValue::array({level(1), level(2), level(0)})), Membership::No);
  EXPECT_EQ(in(StaticValue::array({level(1), StaticValue::array({level(1)}), level(2)})),
            Membership::Unknown);
  EXPECT_EQ(in(StaticValue::array({level(1), level(2)})), Membership::No);
}

TEST(RangeWithinSubtype, NullRangesAndBounds) {
  Package package(TYPES);
  Evaluator evaluator(*package.context);
  EntityRef small = package.subtype("small");
  auto range = [](std::int64_t left, std::int64_t right, bool descending) {
    return RangeBounds{ScalarValue::integer(left), ScalarValue::integer(right),
                       descending ? vhdl_ast::RangeDirection::Downto : vhdl_ast::RangeDirection::To};
  };
  EXPECT_TRUE(checks::range_within_subtype(evaluator, range(0, 7, false), small));
  EXPECT_TRUE(checks::range_within_subtype(evaluator, range(7, 0, true), small));
  EXPECT_FALSE(checks::range_within_subtype(evaluator, range(0, 8, false), small));
  EXPECT_FALSE(checks::range_within_subtype(evaluator, range(-1, 3, false), small));
  EXPECT_TRUE(checks::range_within_subtype(evaluator, range(5, 7, true), small));     // null
  EXPECT_TRUE(checks::range_within_subtype(evaluator, range(20, 10, false), small));  // null
}

}  // namespace
}  // namespace vhdl_analyzer
