#include "lowering/sensitivity/statement_reads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lowering/environment/analysed_design_test_support.h"

namespace lowering::sensitivity {
namespace {

using environment::testing::AnalysedDesign;
using vhdl_ast::NodeKind;
using Texts = std::vector<std::string>;

constexpr const char* STATEMENTS =
    "library ieee; use ieee.std_logic_1164.all;\n"
    "entity e is end;\n"
    "architecture a of e is\n"
    "  type rec is record f : bit_vector(0 to 7); end record;\n"
    "  signal s : bit_vector(0 to 7);\n"
    "  signal a, b, c : bit;\n"
    "  signal i, j : integer := 0;\n"
    "  signal t : time := 1 ns;\n"
    "  signal sl : std_ulogic;\n"
    "begin\n"
    "  sig: process (all) begin s(i) <= a; end process;\n"
    "  var: process (all) variable r : rec; begin r.f(3 to j) := s; end process;\n"
    "  ifs: process (all) variable x : bit; begin\n"
    "    if a = '1' then x := b; elsif b = '1' then x := c; else x := a; end if;\n"
    "  end process;\n"
    "  cases: process (all) variable x : bit; begin\n"
    "    case i is when 1 => x := a; when 2 | 3 => x := b; when others => null; end case;\n"
    "  end process;\n"
    "  idle: process begin null; wait; end process;\n"
    "  reports: process (all) begin\n"
    "    assert a = b report \"differ\" severity error;\n"
    "    report \"at \" & integer'image(i) severity note;\n"
    "  end process;\n"
    "  waves: process (all) begin\n"
    "    s(j) <= reject t inertial a after 1 ns, b after 2 ns;\n"
    "    c <= a when i = 1 else b when i = 2 else unaffected;\n"
    "    with j select a <= b when 0, c when others;\n"
    "  end process;\n"
    "  forces: process (all) begin\n"
    "    b <= force a;\n"
    "    b <= release;\n"
    "  end process;\n"
    "  variables: process (all) variable x : bit; begin\n"
    "    x := a when i = 0 else b;\n"
    "    with i select x := c when 0, a when others;\n"
    "  end process;\n"
    "  loops: process (all) variable x : integer; begin\n"
    "    for k in 0 to j loop x := k; next when a = '1'; exit when b = '1'; end loop;\n"
    "    while i < x loop x := x + 1; end loop;\n"
    "  end process;\n"
    "end;\n";

AnalysedDesign& statements_design() {
  static AnalysedDesign design(STATEMENTS);
  return design;
}

// The source texts of the read set of a process's statements.
Texts process_reads(AnalysedDesign& design, std::string_view label) {
  std::vector<EntityRef> statements = design.process_statements(label);
  auto reads = statement_reads(design.store(), statements);
  if (!reads.ok()) {
    ADD_FAILURE() << reads.error().message();
    return {};
  }
  return design.texts(*reads);
}

TEST(StatementReads, FixtureAnalysesWithoutReports) { EXPECT_EQ(statements_design().diagnostic_count(), 0u); }

struct Case {
  const char* process;
  Texts reads;
  friend void PrintTo(const Case& row, std::ostream* out) { *out << row.process; }
};

class StatementKinds : public testing::TestWithParam<Case> {};

TEST_P(StatementKinds, ReadWhatTheStatementsEvaluate) {
  EXPECT_EQ(process_reads(statements_design(), GetParam().process), GetParam().reads);
}

INSTANTIATE_TEST_SUITE_P(
    Processes, StatementKinds,
    testing::Values(
        // The target's index is read, the target signal is not.
        Case{"sig", {"i", "a"}},
        // A slice of a record element: its range is read, the variable is not.
        Case{"var", {"3 to j", "s"}}, Case{"ifs", {"a = '1'", "b", "b = '1'", "c", "a"}},
        // Choices are never read.
        Case{"cases", {"i", "a", "b"}}, Case{"idle", {}},
        Case{"reports", {"a = b", "\"differ\"", "error", "\"at \" & integer'image(i)", "note"}},
        // Waveform elements, then the reject time; conditions before their waveforms; the selector first.
        Case{"waves", {"j", "a after 1 ns", "b after 2 ns", "t", "i = 1", "a", "i = 2", "b", "j", "b", "c"}},
        Case{"forces", {"a"}},
        // Conditional expressions before their conditions.
        Case{"variables", {"a", "i = 0", "b", "i", "c", "a"}},
        Case{"loops", {"k in 0 to j", "k", "a = '1'", "b = '1'", "while i < x", "x + 1"}}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.process); });

}  // namespace
}  // namespace lowering::sensitivity
