#include "runtime/module/region_names.h"

#include <gtest/gtest.h>

namespace runtime::module {
namespace {

// Instance 1 elaborates region 10 (":tb:"), instance 2 region 20 inside it (":tb:g(0):"), instance 3 region
// 10 again inside that (":tb:g(0):u:").
std::unique_ptr<Module> nested_instances() {
  std::unique_ptr<Module> module = Module::create({}).value();
  module->set_instance_names(id_of(0), ":tb:", ":tb(a):", 10, 0);
  module->set_instance_names(id_of(1), ":tb:g(0):", ":tb(a):g(0):", 20, id_of(0));
  module->set_instance_names(id_of(2), ":tb:g(0):u:", ":tb(a):g(0):u@tb(a):", 10, id_of(1));
  return module;
}

TEST(RegionNames, TheNearestInstanceOfTheRegionNamesIt) {
  std::unique_ptr<Module> module = nested_instances();
  EXPECT_EQ(region_name(*module, id_of(2), 10, false), ":tb:g(0):u:");
  EXPECT_EQ(region_name(*module, id_of(2), 10, true), ":tb(a):g(0):u@tb(a):");
  EXPECT_EQ(region_name(*module, id_of(2), 20, false), ":tb:g(0):");
  EXPECT_EQ(region_name(*module, id_of(1), 10, true), ":tb(a):");
  EXPECT_EQ(region_name(*module, id_of(0), 10, false), ":tb:");
}

TEST(RegionNames, ARegionAroundNoInstanceIsFatal) {
  std::unique_ptr<Module> module = nested_instances();
  EXPECT_DEATH(region_name(*module, id_of(1), 30, false), "outside the instances of its region");
}

TEST(RegionNames, AnInstanceWithoutNamesHasNoPath) {
  std::unique_ptr<Module> module = nested_instances();
  EXPECT_EQ(module->instance_path(id_of(5)), nullptr);
  ASSERT_NE(module->instance_path(id_of(1)), nullptr);
  EXPECT_EQ(**module->instance_path(id_of(1)), ":tb:g(0):");
}

}  // namespace
}  // namespace runtime::module
