#include "vhdl/analyzer/stable_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vhdl_analyzer {
namespace {

// Values added earlier keep their address and their value however many blocks are added after them.
TEST(StablePool, ValuesStayWhereTheyWereAdded) {
  StablePool<std::string, 4> pool;
  std::vector<const std::string*> kept;
  for (int i = 0; i < 50; ++i) kept.push_back(&pool.add(std::string(40, static_cast<char>('a' + i % 26))));
  for (int i = 0; i < 50; ++i) {
    ASSERT_EQ(kept[i]->size(), 40u);
    EXPECT_EQ((*kept[i])[0], static_cast<char>('a' + i % 26));
    for (int j = 0; j < i; ++j) EXPECT_NE(kept[i], kept[j]);
  }
}

}  // namespace
}  // namespace vhdl_analyzer
