#include "design/resolved_scalars.h"

#include <gtest/gtest.h>

namespace design {
namespace {

TEST(ResolvedScalars, FindsOnlyTheElementsGivenAResolution) {
  ResolvedScalars resolved;
  resolved.set(id_of(5), {7, 8, false});
  resolved.set(id_of(2), {9, 10, true});
  for (std::size_t index : {0u, 1u, 3u, 4u, 6u, 1000u})
    EXPECT_EQ(resolved.find(id_of(index)), nullptr) << index;
  ASSERT_NE(resolved.find(id_of(5)), nullptr);
  EXPECT_EQ(resolved.find(id_of(5))->function, 7u);
  EXPECT_EQ(resolved.find(id_of(5))->scope, 8u);
  ASSERT_NE(resolved.find(id_of(2)), nullptr);
  EXPECT_EQ(resolved.find(id_of(2))->function, 9u);
  EXPECT_TRUE(resolved.find(id_of(2))->keeps_value);
}

TEST(ResolvedScalars, ASecondResolutionReplacesTheFirst) {
  ResolvedScalars resolved;
  resolved.set(id_of(3), {1, 2, false});
  resolved.set(id_of(3), {4, 5, true});
  ASSERT_NE(resolved.find(id_of(3)), nullptr);
  EXPECT_EQ(resolved.find(id_of(3))->function, 4u);
  EXPECT_EQ(resolved.find(id_of(3))->scope, 5u);
  EXPECT_TRUE(resolved.find(id_of(3))->keeps_value);
}

}  // namespace
}  // namespace design
