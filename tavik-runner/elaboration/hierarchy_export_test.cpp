#include "elaboration/hierarchy_export.h"

#include <gtest/gtest.h>

namespace elaboration {
namespace {

TEST(HierarchyExport, LocalNamesOfInstances) {
  struct Case {
    std::string_view path;
    std::string_view parent;
    std::string_view local;
  };
  for (const Case& c : std::initializer_list<Case>{
           {":top:u1:", ":top:", "u1"},
           {":top:g(3):", ":top:", "g(3)"},
           {":top:b:u2:", ":top:", "u2"},
           {":top:g(3):u:", ":top:g(3):", "u"},
           {":top:g(\"a:b\"):", ":top:", "g(\"a:b\")"},
           {":other:u1:", ":top:", "u1"},
       })
    EXPECT_EQ(instance_local_name(c.path, c.parent), c.local) << c.path;
}

}  // namespace
}  // namespace elaboration
