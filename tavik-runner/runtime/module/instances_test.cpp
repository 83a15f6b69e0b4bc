#include "runtime/module/instances.h"

#include <gtest/gtest.h>

#include <string>

namespace runtime::module {
namespace {

TEST(Instances, ElaboratedObjects) {
  auto module = Module::create({}).value();
  std::uint32_t instance = module->add_instance(ScopeTables::with_counts({.signals = 1}));
  EXPECT_TRUE(is_elaborated(*module, instance, 0, 0xFFFFFFFDu));   // local, past the end
  EXPECT_FALSE(is_elaborated(*module, instance, 0, 0x7FFFFFFDu));  // global, past the end
  EXPECT_FALSE(is_elaborated(*module, instance, 0, 0xFFFFFFFFu));  // pending
  declare_constant(*module, instance, 0xFFFFFFFCu, 8, 16);
  ASSERT_EQ(module->instance_scopes[0].constants.size(), 4u);
  EXPECT_FALSE(is_elaborated(*module, instance, 1, 0xFFFFFFFEu));
  EXPECT_TRUE(is_elaborated(*module, instance, 1, 0xFFFFFFFCu));
}

TEST(Instances, ExtendedTablesCopyTheEntityPart) {
  ScopeTables enclosing = ScopeTables::with_counts({.signals = 1, .constants = 3});
  enclosing.signals.writable(0) = {1, 0, 8, 40};
  enclosing.constants.writable(2) = {1, 8, 40};
  ScopeTables tables =
      extended_scope_tables(enclosing, {.signals = 2, .constants = 2}, {.signals = 3, .constants = 4});
  ASSERT_EQ(tables.signals.size(), 3u);
  EXPECT_EQ(tables.signals[0].tag, 1u);
  EXPECT_EQ(tables.signals[1].tag, 2u);    // the enclosing table is shorter than the entity part
  EXPECT_EQ(tables.constants[2].set, 0u);  // past the entity part
}

TEST(Instances, UnitsArePlannedOncePerKey) {
  PlanCache<std::string, std::string> cache;
  int planned = 0;
  auto planner = [&]() -> util::Result<std::shared_ptr<const std::string>, std::string> {
    ++planned;
    return std::make_shared<const std::string>("plan");
  };
  UnitKey entity{0, {1, 2, 9, 9}};
  auto first = cache.unit_plan(entity, planner).value();
  auto again = cache.unit_plan(UnitKey{0, {1, 2, 0, 0}}, planner).value();  // unused words do not count
  EXPECT_EQ(first.get(), again.get());
  (void)cache.unit_plan(UnitKey{2, {1, 2, 3, 4}}, planner);
  EXPECT_EQ(planned, 2);
}

}  // namespace
}  // namespace runtime::module
