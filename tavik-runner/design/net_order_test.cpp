#include "design/net_order.h"

#include <gtest/gtest.h>

namespace design::nets {
namespace {

TEST(NetOrder, NodesWithoutDependenciesLeaveTheStackLastFirst) {
  const std::uint32_t ids[] = {10, 20, 30};
  EXPECT_EQ(topological_order(ids, {}), (std::vector<std::uint32_t>{30, 20, 10}));
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> edges{{30, {10, 99}}, {10, {20}}};
  EXPECT_EQ(topological_order(ids, edges), (std::vector<std::uint32_t>{30, 10, 20}));
  edges[20] = {30};
  EXPECT_EQ(topological_order(ids, edges), std::nullopt);
  EXPECT_EQ(topological_order({}, {}), std::vector<std::uint32_t>{});
}

TEST(NetOrder, OneScratchServesOrderingsOfEverySize) {
  OrderScratch scratch;
  std::vector<std::uint32_t> order{7, 7, 7, 7, 7};
  const std::vector<std::vector<std::uint32_t>> chain{{1}, {2}, {}};
  EXPECT_TRUE(topological_order_into(chain, scratch, order));
  EXPECT_EQ(order, (std::vector<std::uint32_t>{0, 1, 2}));
  const std::vector<std::vector<std::uint32_t>> apart{{}, {}};
  EXPECT_TRUE(topological_order_into(apart, scratch, order));
  EXPECT_EQ(order, (std::vector<std::uint32_t>{1, 0}));
  EXPECT_EQ(topological_order_dense(apart), order);
  const std::vector<std::vector<std::uint32_t>> cycle{{2}, {}, {0}};
  EXPECT_FALSE(topological_order_into(cycle, scratch, order));
  EXPECT_EQ(order, (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(topological_order_dense(cycle), std::nullopt);
  EXPECT_TRUE(topological_order_into({}, scratch, order));
  EXPECT_TRUE(order.empty());
}

TEST(NetOrder, ALongChainOfUnionsNeedsNoRecursion) {
  constexpr std::uint32_t SIZE = 1000000;
  Unions unions(SIZE);
  // Each join puts the set so far under a new element: a chain for a union without ranks.
  for (std::uint32_t k = SIZE - 1; k > 0; --k) unions.join(k - 1, k);
  EXPECT_EQ(unions.representative(SIZE - 1), 0u);
  EXPECT_EQ(unions.representative(SIZE / 2), 0u);
  Unions apart(4);
  apart.join(3, 2);
  EXPECT_EQ(apart.representative(3), 2u);
  EXPECT_EQ(apart.representative(1), 1u);
}

}  // namespace
}  // namespace design::nets
