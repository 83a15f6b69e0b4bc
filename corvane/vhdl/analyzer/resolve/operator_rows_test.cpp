#include "vhdl/analyzer/resolve/operator_rows.h"

#include <gtest/gtest.h>

namespace vhdl_analyzer::resolve {
namespace {

EntityRef entity(std::uint32_t unit, std::uint32_t node) {
  return EntityRef{ast_core::UnitId::from_index(unit), ast_core::NodeId::from_index(node)};
}

std::uint64_t hash(const std::vector<EntityRef>& declarations) {
  return OperatorRows::declarations_hash(declarations);
}

std::shared_ptr<const PendingRows> rows_with(std::size_t pending) {
  auto rows = std::make_shared<PendingRows>();
  rows->pending.resize(pending);
  return rows;
}

// The rows kept under a list of declarations (found through its hash), expectations and operand count.
std::shared_ptr<const PendingRows> found(const OperatorRows& store,
                                         const std::vector<EntityRef>& declarations,
                                         const std::vector<Expectation>& expectations, std::size_t count) {
  return store.find(declarations, hash(declarations), expectations, count);
}

void keep(OperatorRows& store, const std::vector<EntityRef>& declarations,
          const std::vector<Expectation>& expectations, std::size_t count,
          std::shared_ptr<const PendingRows> rows) {
  store.keep(declarations, hash(declarations), expectations, count, std::move(rows));
}

TEST(OperatorRows, FindsRowsOnlyUnderTheWholeKey) {
  OperatorRows store;
  const std::vector<EntityRef> declarations{entity(1, 4), entity(1, 9)};
  const std::vector<Expectation> expectations{Expectation::value(entity(2, 3))};
  auto rows = rows_with(2);
  keep(store, declarations, expectations, 2, rows);
  EXPECT_EQ(found(store, declarations, expectations, 2), rows);
  // Another operand count, other expectations, other or reordered declarations.
  EXPECT_EQ(found(store, declarations, expectations, 1), nullptr);
  EXPECT_EQ(found(store, declarations, {Expectation::value(entity(2, 4))}, 2), nullptr);
  EXPECT_EQ(found(store, declarations, {}, 2), nullptr);
  EXPECT_EQ(found(store, {entity(1, 9), entity(1, 4)}, expectations, 2), nullptr);
  EXPECT_EQ(found(store, {entity(1, 4)}, expectations, 2), nullptr);
  // The hash only narrows the search: other declarations under the kept hash are not the kept key.
  const std::vector<EntityRef> others{entity(1, 4), entity(1, 8)};
  EXPECT_EQ(store.find(others, hash(declarations), expectations, 2), nullptr);
}

TEST(OperatorRows, KeepsManyKeysAtOnceAndStartsAgainWhenFull) {
  OperatorRows store;
  const std::vector<Expectation> expectations{Expectation::of(Expectation::Tag::Any)};
  std::vector<std::shared_ptr<const PendingRows>> kept;
  for (std::uint32_t i = 0; i < OperatorRows::MOST_KEPT; ++i) {
    kept.push_back(rows_with(1));
    keep(store, {entity(1, i)}, expectations, 2, kept.back());
  }
  for (std::uint32_t i = 0; i < OperatorRows::MOST_KEPT; ++i)
    EXPECT_EQ(found(store, {entity(1, i)}, expectations, 2), kept[i]) << i;
  auto last = rows_with(1);
  keep(store, {entity(3, 0)}, expectations, 2, last);
  EXPECT_EQ(found(store, {entity(1, 0)}, expectations, 2), nullptr);
  EXPECT_EQ(found(store, {entity(3, 0)}, expectations, 2), last);
  store.clear();
  EXPECT_EQ(found(store, {entity(3, 0)}, expectations, 2), nullptr);
}

TEST(OperatorRows, KeepsNothingForAnApplicationWithoutDeclarations) {
  OperatorRows store;
  keep(store, {}, {}, 2, rows_with(1));
  EXPECT_EQ(found(store, {}, {}, 2), nullptr);
}

}  // namespace
}  // namespace vhdl_analyzer::resolve
