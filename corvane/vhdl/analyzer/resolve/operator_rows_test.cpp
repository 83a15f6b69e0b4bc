#include "vhdl/analyzer/resolve/operator_rows.h"

#include <gtest/gtest.h>

namespace vhdl_analyzer::resolve {
namespace {

EntityRef entity(std::uint32_t unit, std::uint32_t node) {
  return EntityRef{ast_core::UnitId::from_index(unit), ast_core::NodeId::from_index(node)};
}

std::shared_ptr<const PendingRows> rows_with(std::size_t pending) {
  auto rows = std::make_shared<PendingRows>();
  rows->pending.resize(pending);
  return rows;
}

TEST(OperatorRows, FindsRowsOnlyUnderTheWholeKey) {
  OperatorRows store;
  const std::vector<EntityRef> declarations{entity(1, 4), entity(1, 9)};
  const std::vector<Expectation> expectations{Expectation::value(entity(2, 3))};
  auto rows = rows_with(2);
  store.keep(declarations, expectations, 2, rows);
  EXPECT_EQ(store.find(declarations, expectations, 2), rows);
  // Another operand count, other expectations, other or reordered declarations.
  EXPECT_EQ(store.find(declarations, expectations, 1), nullptr);
  EXPECT_EQ(store.find(declarations, std::vector<Expectation>{Expectation::value(entity(2, 4))}, 2), nullptr);
  EXPECT_EQ(store.find(declarations, std::vector<Expectation>{}, 2), nullptr);
  EXPECT_EQ(store.find(std::vector<EntityRef>{entity(1, 9), entity(1, 4)}, expectations, 2), nullptr);
  EXPECT_EQ(store.find(std::vector<EntityRef>{entity(1, 4)}, expectations, 2), nullptr);
}

TEST(OperatorRows, KeepsManyKeysAtOnceAndStartsAgainWhenFull) {
  OperatorRows store;
  const std::vector<Expectation> expectations{Expectation::of(Expectation::Tag::Any)};
  std::vector<std::shared_ptr<const PendingRows>> kept;
  for (std::uint32_t i = 0; i < OperatorRows::MOST_KEPT; ++i) {
    kept.push_back(rows_with(1));
    store.keep(std::vector<EntityRef>{entity(1, i)}, expectations, 2, kept.back());
  }
  for (std::uint32_t i = 0; i < OperatorRows::MOST_KEPT; ++i)
    EXPECT_EQ(store.find(std::vector<EntityRef>{entity(1, i)}, expectations, 2), kept[i]) << i;
  auto last = rows_with(1);
  store.keep(std::vector<EntityRef>{entity(3, 0)}, expectations, 2, last);
  EXPECT_EQ(store.find(std::vector<EntityRef>{entity(1, 0)}, expectations, 2), nullptr);
  EXPECT_EQ(store.find(std::vector<EntityRef>{entity(3, 0)}, expectations, 2), last);
  store.clear();
  EXPECT_EQ(store.find(std::vector<EntityRef>{entity(3, 0)}, expectations, 2), nullptr);
}

TEST(OperatorRows, KeepsNothingForAnApplicationWithoutDeclarations) {
  OperatorRows store;
  store.keep(std::vector<EntityRef>{}, std::vector<Expectation>{}, 2, rows_with(1));
  EXPECT_EQ(store.find(std::vector<EntityRef>{}, std::vector<Expectation>{}, 2), nullptr);
}

}  // namespace
}  // namespace vhdl_analyzer::resolve
