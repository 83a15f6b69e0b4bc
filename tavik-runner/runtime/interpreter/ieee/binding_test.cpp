#include "runtime/interpreter/ieee/binding.h"

#include <gtest/gtest.h>

namespace runtime::interpreter::ieee {
namespace {

// The functions of a package exactly as the row table lists them, declarations numbered from `first`.
PackageSource as_declared(mir::ieee::Package package, DeclarationKey first) {
  PackageSource source;
  for (const mir::ieee::KnownOperation& row : mir::ieee::known_operations()) {
    if (row.package != package) continue;
    source.functions.push_back(PackageFunction{first++,
                                               std::string(row.name),
                                               {row.parameters.begin(), row.parameters.end()},
                                               std::string(row.result),
                                               {}});
  }
  return source;
}

TEST(IeeeBinding, BothPackagesBind) {
  IeeeBindings b = bind_ieee_builtins(as_declared(mir::ieee::Package::std_logic_1164, 1000),
                                      as_declared(mir::ieee::Package::numeric_std, 5000));
  EXPECT_TRUE(b.events.empty());
  EXPECT_EQ(b.bindings.size(), 299u);
  EXPECT_EQ(b.resolved, DeclarationKey{1000});
  EXPECT_EQ(b.bindings.at(1000).builtin()->logic.tag, mir::LogicBuiltinTag::Resolved);
}

TEST(IeeeBinding, MismatchesLeaveThePackageUnbound) {
  PackageSource logic = as_declared(mir::ieee::Package::std_logic_1164, 1);
  PackageSource numeric = as_declared(mir::ieee::Package::numeric_std, 500);

  PackageSource extra = numeric;
  extra.functions.push_back(PackageFunction{999, "frob", {"natural"}, "natural", {}});
  IeeeBindings b = bind_ieee_builtins(logic, extra);
  EXPECT_EQ(b.bindings.size(), 67u);
  ASSERT_EQ(b.events.size(), 1u);
  EXPECT_EQ(b.events[0],
            "ieee.numeric_std gets no built-ins: no row matches (\"frob\", [\"natural\"], \"natural\")");

  PackageSource missing = logic;
  missing.functions.erase(missing.functions.begin());
  b = bind_ieee_builtins(missing, numeric);
  EXPECT_TRUE(b.bindings.empty());
  EXPECT_FALSE(b.resolved.has_value());
  ASSERT_EQ(b.events.size(), 2u);
  EXPECT_EQ(
      b.events[0],
      "ieee.std_logic_1164 gets no built-ins: no function matches (\"resolved\", [\"std_ulogic_vector\"], "
      "\"std_ulogic\")");
  EXPECT_EQ(b.events[1], "ieee.numeric_std gets no built-ins: ieee.std_logic_1164 gets none");

  PackageSource twice = logic;
  twice.functions.push_back(twice.functions.front());
  b = bind_ieee_builtins(twice, numeric);
  EXPECT_EQ(
      b.events[0],
      "ieee.std_logic_1164 gets no built-ins: (\"resolved\", [\"std_ulogic_vector\"], \"std_ulogic\") is "
      "declared twice");

  b = bind_ieee_builtins(PackageSource{"there is no library ieee", {}}, numeric);
  EXPECT_EQ(b.events[0], "ieee.std_logic_1164 gets no built-ins: there is no library ieee");

  b = bind_ieee_builtins(logic, PackageSource{"the package is not in the design", {}});
  EXPECT_EQ(b.bindings.size(), 67u);
  EXPECT_EQ(b.events[0], "ieee.numeric_std gets no built-ins: the package is not in the design");

  PackageSource untyped = logic;
  untyped.functions[3].reason = "a parameter of and has no type mark";
  b = bind_ieee_builtins(untyped, numeric);
  EXPECT_EQ(b.events[0], "ieee.std_logic_1164 gets no built-ins: a parameter of and has no type mark");
}

}  // namespace
}  // namespace runtime::interpreter::ieee
