#include "vhdl/analyzer/checks/aggregate_targets.h"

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
  return "entity e is end; architecture a of e is type r is record x, y : bit; end record; "
         "type rr is record p : bit; q : r; end record; signal s1, s2 : bit; begin process variable a, b : "
         "bit; variable v : bit_vector(0 to 7); "
         "variable w : r; variable z : rr; variable i : integer; begin " +
         std::string(statement) + " wait; end process; end;";
}

const Row ROWS[] = {
    {"two variables", "(a, b) := bit_vector'(\"01\");", {}},
    {"one variable twice", "(a, a) := bit_vector'(\"01\");", {"invalid-aggregate-target"}},
    {"two record elements", "(w.x, w.y) := w;", {}},
    {"record element then the record holding it", "(z.q.x, z.q) := z;", {"invalid-aggregate-target"}},
    {"two indexes", "(v(0), v(1)) := bit_vector'(\"01\");", {}},
    {"index twice", "(v(1), v(1)) := bit_vector'(\"01\");", {"invalid-aggregate-target"}},
    {"slice and an index inside it",
     "(v(0 to 3), v(2)) := bit_vector'(\"00000\");",
     {"invalid-aggregate-target"}},
    {"disjoint slices", "(v(0 to 3), v(4 to 7)) := v;", {}},
    {"others choice", "(0 => a, others => b) := bit_vector'(\"01\");", {"invalid-aggregate-target"}},
    {"index by a variable", "(v(i), b) := bit_vector'(\"01\");", {"not-static"}},
    {"two signals", "(s1, s2) <= bit_vector'(\"01\");", {}},
    {"one signal twice", "(s1, s1) <= bit_vector'(\"01\");", {"invalid-aggregate-target"}},
    {"a string literal gives no type", "(a, b) := \"01\";", {"invalid-aggregate-target"}},
    {"an aggregate gives no type", "(s1, s2) <= ('0', '1');", {"invalid-aggregate-target"}},
    {"no alternative gives a type",
     "(a, b) := \"01\" when i = 0 else (others => '1');",
     {"invalid-aggregate-target"}},
    {"another alternative gives the type", "(a, b) := bit_vector'(\"01\") when i = 0 else \"10\";", {}},
    {"others in an alternative typed by another",
     "(a, b) := bit_vector'(\"01\") when i = 0 else (others => '1');",
     {"unconstrained-others"}},
    {"others in a later waveform element",
     "(s1, s2) <= bit_vector'(\"01\"), (others => '0') after 1 ns;",
     {"unconstrained-others"}},
    {"others of a qualified record aggregate", "(w.x, w.y) := r'(others => '1');", {}},
};

class AggregateTargetRows : public ::testing::TestWithParam<Row> {};

TEST_P(AggregateTargetRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work", process_with(GetParam().statement)), GetParam().expected)
      << GetParam().statement;
}

INSTANTIATE_TEST_SUITE_P(Rows, AggregateTargetRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

}  // namespace
}  // namespace vhdl_analyzer
