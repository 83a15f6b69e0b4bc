#include "mir/ieee/known_operations.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mir::ieee {
namespace {

std::size_t count(const std::vector<KnownOperation>& rows, std::string_view name, Package package) {
  return std::count_if(rows.begin(), rows.end(),
                       [&](const KnownOperation& row) { return row.name == name && row.package == package; });
}

const KnownOperation* find(const std::vector<KnownOperation>& rows, std::string_view name,
                           std::vector<std::string_view> parameters, Package package) {
  for (const KnownOperation& row : rows)
    if (row.name == name && row.parameters == parameters && row.package == package) return &row;
  return nullptr;
}

TEST(KnownOperations, HoldsThePackagesInOrder) {
  std::vector<KnownOperation> rows = known_operations();
  ASSERT_EQ(rows.size(), 299u);
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i].package, i < 67 ? Package::std_logic_1164 : Package::numeric_std) << i;
  EXPECT_EQ(rows, known_operations());
  EXPECT_EQ(rows.front().name, "resolved");
  EXPECT_EQ(rows[67].name, "+");
  EXPECT_EQ(rows.back().name, "to_hstring");
}

TEST(KnownOperations, NameCounts) {
  std::vector<KnownOperation> rows = known_operations();
  EXPECT_EQ(count(rows, "and", Package::std_logic_1164), 5u);
  EXPECT_EQ(count(rows, "and", Package::numeric_std), 8u);
  EXPECT_EQ(count(rows, "-", Package::numeric_std), 11u);
  EXPECT_EQ(count(rows, "std_match", Package::numeric_std), 4u);
  EXPECT_EQ(count(rows, "to_01", Package::std_logic_1164), 4u);
}

TEST(KnownOperations, SelectedRows) {
  std::vector<KnownOperation> rows = known_operations();
  const KnownOperation* match =
      find(rows, "std_match", {"std_ulogic_vector", "std_ulogic_vector"}, Package::numeric_std);
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(match->implementation.numeric.sign, NumericSign::Unsigned);
  EXPECT_EQ(match->implementation.numeric.op.tag, NumericOpTag::StdMatch);

  const KnownOperation* to_01 = find(rows, "to_01", {"bit", "std_ulogic"}, Package::std_logic_1164);
  ASSERT_NE(to_01, nullptr);
  EXPECT_EQ(to_01->implementation, Implementation::of(Predefined1sTo1s::BitToStdUlogic));

  const KnownOperation* scalar_and = find(rows, "and", {"std_ulogic", "std_ulogic"}, Package::std_logic_1164);
  ASSERT_NE(scalar_and, nullptr);
  EXPECT_EQ(scalar_and->result, "ux01");
  EXPECT_EQ(scalar_and->implementation, Implementation::of(Predefined2sTo1s::StdUlogicAnd));

  const KnownOperation* reduce = find(rows, "xnor", {"unresolved_signed"}, Package::numeric_std);
  ASSERT_NE(reduce, nullptr);
  EXPECT_EQ(reduce->result, "std_ulogic");
  EXPECT_EQ(reduce->implementation.builtin(),
            IeeeBuiltin::of(NumericBuiltin{{NumericOpTag::Reduce, LogicOp::Xnor},
                                           NumericSign::Signed,
                                           NumericOperandKind::Vector,
                                           NumericOperandKind::None}));

  const KnownOperation* rising = find(rows, "rising_edge", {"std_ulogic"}, Package::std_logic_1164);
  ASSERT_NE(rising, nullptr);
  EXPECT_EQ(rising->implementation, Implementation::edge(true));
  EXPECT_EQ(rising->implementation.builtin(), std::nullopt);

  const KnownOperation* to_signed =
      find(rows, "to_signed", {"integer", "unresolved_signed"}, Package::numeric_std);
  ASSERT_NE(to_signed, nullptr);
  EXPECT_EQ(to_signed->implementation.numeric.right, NumericOperandKind::SizeOf);
}

TEST(KnownOperations, NumericBinaryRowsComeInSix) {
  std::vector<KnownOperation> rows;
  push_numeric_binary(rows, "*", NumericOp{NumericOpTag::Mul});
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[2].parameters, (std::vector<std::string_view>{"natural", "unresolved_unsigned"}));
  EXPECT_EQ(rows[2].implementation.numeric.left, NumericOperandKind::Natural);
  EXPECT_EQ(rows[5].parameters, (std::vector<std::string_view>{"unresolved_signed", "integer"}));
  EXPECT_EQ(rows[5].result, "unresolved_signed");
  EXPECT_EQ(rows[5].implementation.numeric.sign, NumericSign::Signed);
}

}  // namespace
}  // namespace mir::ieee
