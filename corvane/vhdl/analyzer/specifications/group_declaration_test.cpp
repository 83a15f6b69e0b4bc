#include "vhdl/analyzer/specifications/group_declaration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

struct Row {
  const char* name;
  const char* declarations;
  Codes expected;
};

const Row ROWS[] = {
    {"signals with a box", "group g1 : pair (s); group g2 : pair (s, t, u);", {}},
    {"too many constituents", "group g : two (s, l1, t);", {"constituent-count"}},
    {"too few constituents", "group g : two (s);", {"constituent-count"}},
    {"constituent of another class", "group g : two (k, l1);", {"wrong-class"}},
    {"template that is no group template", "group g : s (t);", {"wrong-class"}},
    {"overloaded functions where functions are asked", "group g : funcs (f);", {}},
    {"overloaded functions where a procedure is asked", "group g : procs (f);", {"no-matching-overload"}},
};

class GroupRows : public ::testing::TestWithParam<Row> {};

TEST_P(GroupRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text =
      "entity e is end; architecture a of e is signal s, t, u : bit; constant k : integer := 1; "
      "function f (x : integer) return integer is begin return x; end; "
      "function f (x : bit) return bit is begin return x; end; "
      "group pair is (signal, signal <>); group two is (signal, label); group funcs is (function); "
      "group procs is (procedure); " +
      std::string(GetParam().declarations) + " begin l1 : process begin wait; end process; end;";
  EXPECT_EQ(libraries.analyse_codes("work", text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, GroupRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

}  // namespace
}  // namespace vhdl_analyzer
