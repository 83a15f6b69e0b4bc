#include "runtime/signals/source_values.h"

#include <gtest/gtest.h>

#include "runtime/test_design.h"

namespace runtime::signals {
namespace {

TEST(SourceValues, DriversAndPortsInSourceOrder) {
  testing::TestDesign design;
  std::uint32_t first = design.signal(11);
  std::uint32_t second = design.signal(33);
  std::uint32_t driver = design.net_driver(first, 22);
  Kernel& kernel = design.start();
  temp_stack::TempStack stack;
  SourceRef sources[] = {{1, first}, {0, driver}, {1, second}};
  SourceArray array = source_values(stack, kernel, 3, sources).value();
  EXPECT_EQ(array.durable_mark, stack.top());
  memory::SegmentBases bases;
  bases.temp_stack = stack.base();
  std::uint64_t words[3];
  std::memcpy(words, memory::resolve(bases, array.address), 24);
  EXPECT_EQ(words[0], 11u);
  EXPECT_EQ(words[1], 22u);
  EXPECT_EQ(words[2], 33u);
  SourceGroup groups[] = {{0, {driver, driver}}, {1, {second, first}}};
  SourceArray matrix = source_value_matrix(stack, kernel, 2, 2, groups).value();
  std::memcpy(words, memory::resolve(bases, matrix.address), 24);
  EXPECT_EQ(words[0], 22u);
  EXPECT_EQ(words[2], 33u);
}

}  // namespace
}  // namespace runtime::signals
