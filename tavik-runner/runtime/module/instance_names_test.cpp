#include "runtime/module/instance_names.h"

#include <gtest/gtest.h>

#include "runtime/module/ids.h"

namespace runtime::module {
namespace {

struct Named {
  std::uint32_t parent;  // index, or -1 for none
  const char* path;
  const char* instance_name;
};

TEST(InstanceNameTable, NamesComeBackWholeWhetherOrNotTheyExtendTheirParents) {
  const Named cases[] = {
      {-1u, ":tb:", ":tb(a):"},
      {0, ":tb:g(0):", ":tb(a):g(0):"},
      {1, ":tb:g(0):u:", ":tb(a):g(0):u@e(rtl):"},
      {1, ":tb:g(0):v:", ":tb(a):g(0):v@e(rtl):"},
      {0, ":other:x:", ":other(b):x:"},   // neither begins with the parent's
      {0, ":tb:p:", ":elsewhere(a):p:"},  // only the path does
      {0, ":tb:", ":tb(a):"},             // the same as the parent's
      {4, ":other:x:u:", ":other(b):x:u@e(rtl):"},
  };
  InstanceNameTable table;
  for (std::uint32_t k = 0; k < std::size(cases); ++k)
    table.set(id_of(k), cases[k].path, cases[k].instance_name, k,
              cases[k].parent == -1u ? 0 : id_of(cases[k].parent));
  for (std::uint32_t k = 0; k < std::size(cases); ++k) {
    const InstanceNames* names = table.find(id_of(k));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(table.path(*names), cases[k].path);
    EXPECT_EQ(table.instance_name(*names), cases[k].instance_name);
    EXPECT_EQ(names->region, k);
    EXPECT_EQ(names->parent, cases[k].parent == -1u ? 0 : id_of(cases[k].parent));
  }
}

TEST(InstanceNameTable, ASharedPathIsBuiltOnceAndOutlivesLaterInstances) {
  InstanceNameTable table;
  table.set(id_of(0), ":tb:", ":tb(a):", 0, 0);
  table.set(id_of(1), ":tb:u:", ":tb(a):u@e(a):", 0, id_of(0));
  const std::shared_ptr<const std::string>* first = table.shared_path(id_of(1));
  ASSERT_NE(first, nullptr);
  const std::string* text = first->get();
  for (std::uint32_t k = 2; k < 2000; ++k)
    table.set(id_of(k), ":tb:u:" + std::to_string(k) + ":", ":tb(a):u@e(a):" + std::to_string(k) + ":", 0,
              id_of(1));
  for (std::uint32_t k = 2; k < 2000; k += 97) (void)table.shared_path(id_of(k));
  EXPECT_EQ(table.shared_path(id_of(1)), first);
  EXPECT_EQ(first->get(), text);
  EXPECT_EQ(*text, ":tb:u:");
  EXPECT_EQ(**table.shared_path(id_of(1999)), ":tb:u:1999:");
}

TEST(InstanceNameTable, AnInstanceWithoutNamesHasNone) {
  InstanceNameTable table;
  table.set(id_of(3), ":tb:", ":tb(a):", 0, 0);
  EXPECT_EQ(table.find(id_of(1)), nullptr);
  EXPECT_EQ(table.shared_path(id_of(1)), nullptr);
  EXPECT_EQ(table.find(id_of(4)), nullptr);
  EXPECT_EQ(table.find(0), nullptr);
  // A parent without names leaves the names whole.
  table.set(id_of(5), ":tb:x:", ":tb(a):x:", 0, id_of(2));
  EXPECT_EQ(table.path(*table.find(id_of(5))), ":tb:x:");
}

TEST(InstanceNameTable, ADeepChainBuildsItsNames) {
  InstanceNameTable table;
  std::string path = ":tb:";
  std::string name = ":tb(a):";
  table.set(id_of(0), path, name, 0, 0);
  for (std::uint32_t k = 1; k < 1000; ++k) {
    path += "u:";
    name += "u@tb(a):";
    table.set(id_of(k), path, name, 0, id_of(k - 1));
  }
  EXPECT_EQ(table.path(*table.find(id_of(999))), path);
  EXPECT_EQ(table.instance_name(*table.find(id_of(999))), name);
  EXPECT_EQ(table.path(*table.find(id_of(1))), ":tb:u:");
}

}  // namespace
}  // namespace runtime::module
