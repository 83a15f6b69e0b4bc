#include "vhdl/analyzer/deferred_constants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

constexpr const char* PACKAGE = "package p is constant c : integer; end;";

struct Row {
  const char* name;
  const char* prelude;
  const char* text;
  Codes expected;
};

const Row ROWS[] = {
    {"a use in the package declaration",
     nullptr,
     "package q is constant c : integer; constant d : integer := c; end;",
     {"deferred-constant-use"}},
    {"a use as a parameter default",
     nullptr,
     "package q is constant c : integer; procedure f(x : integer := c); end;",
     {}},
    {"a use in the body before the full declaration",
     PACKAGE,
     "package body p is constant d : integer := c; constant c : integer := 1; end;",
     {"deferred-constant-use"}},
    {"a use in the body after the full declaration",
     PACKAGE,
     "package body p is constant c : integer := 1; constant d : integer := c; end;",
     {}},
    {"a use in another unit",
     PACKAGE,
     "use work.p.all; entity e is end; architecture a of e is constant d : integer := c; begin end;",
     {}},
    {"a deferred constant among full ones",
     nullptr,
     "package q is constant a : integer := 1; constant c : integer; constant d : integer := a + c; end;",
     {"deferred-constant-use"}},
    {"a full constant",
     nullptr,
     "package q is constant c : integer := 1; constant d : integer := c; end;",
     {}},
};

TEST(DeferredConstants, UsesBeforeTheFullDeclaration) {
  for (const Row& row : ROWS) {
    TestLibraries libraries;
    libraries.add_standard();
    if (row.prelude != nullptr) {
      EXPECT_EQ(libraries.analyse_codes("work", row.prelude), Codes{}) << row.name;
    }
    EXPECT_EQ(libraries.analyse_codes("work", row.text), row.expected) << row.name;
  }
}

}  // namespace
}  // namespace vhdl_analyzer
