#include "vhdl/analyzer/checks/formal_part_indexes.h"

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
  const char* statement;
  Codes expected;
};

std::string process_with(std::string_view statement) {
  return "entity e is generic (g : natural := 1); end; architecture a of e is "
         "type r is record a : bit_vector(0 to 3); b : integer; end record; "
         "subtype pair is bit_vector(2 to 3); subtype low is natural range 0 to 1; "
         "subtype high is natural range 2 to 3; constant first : natural := 0; signal s : natural := 1; "
         "procedure show(v : bit_vector(0 to 3)) is begin end; procedure put(x : r) is begin end; "
         "procedure get(variable v : out bit_vector(0 to 3)) is begin end; "
         "function to_int(b : bit) return integer is begin return 0; end; "
         "begin process variable i : integer := 0; variable n : integer; variable w : bit_vector(1 to 3); "
         "begin " +
         std::string(statement) + " wait; end process; end;";
}

const Row ROWS[] = {
    {"literal indexes", "show(v(0) => '1', v(1) => '0', v(2) => '1', v(3) => '0');", {}},
    {"constant indexes and ranges",
     "show(v(first) => '1', v(first + 1) => '0', v(pair'range) => \"11\");",
     {}},
    {"literal slices", "show(v(0 to 1) => \"10\", v(2 to 3) => \"01\");", {}},
    {"index by a variable", "show(v(i) => '1', v(1 to 3) => \"000\");", {"not-static"}},
    {"index by a signal", "show(v(s) => '1', v(0) => '0', v(2 to 3) => \"00\");", {"not-static"}},
    {"slice bound by a generic",
     "put(x.a(0 to g) => \"01\", x.a(g + 1 to 3) => \"10\", x.b => 1);",
     {"not-static", "not-static"}},
    {"index inside a conversion around the part", "get(to_int(v(i)) => n, v(1 to 3) => w);", {"not-static"}},
    {"slices bounded by attributes of a variable",
     "show(v(w'low - 1 to w'low) => \"10\", v(w'high - 1 to w'high) => \"01\");",
     {}},
    {"index by an attribute of a signal",
     "show(v(s'last_value) => '1', v(1 to 3) => \"000\");",
     {"not-static"}},
    {"slices by subtype names", "show(v(low) => \"10\", v(high) => \"01\");", {}},
    {"slices of a field by subtype names", "put(x.a(high) => \"01\", x.a(low) => \"10\", x.b => 1);", {}},
    {"subtype slice that overlaps another part",
     "show(v(low) => \"10\", v(1 to 3) => \"001\");",
     {"duplicate-association"}},
    {"subtype slice that leaves elements out", "show(v(low) => \"10\");", {"invalid-individual-association"}},
    {"slice by a subtype of another type",
     "show(v(boolean) => \"10\", v(high) => \"01\");",
     {"type-mismatch"}},
    {"variable as a whole actual", "show(v => (0 => '1', 1 to 3 => '0')); n := i;", {}},
};

class FormalPartIndexRows : public ::testing::TestWithParam<Row> {};

TEST_P(FormalPartIndexRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work", process_with(GetParam().statement)), GetParam().expected)
      << GetParam().statement;
}

INSTANTIATE_TEST_SUITE_P(Rows, FormalPartIndexRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

}  // namespace
}  // namespace vhdl_analyzer
