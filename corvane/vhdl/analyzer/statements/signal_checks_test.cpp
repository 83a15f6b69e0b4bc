#include "vhdl/analyzer/statements/signal_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "vhdl/analyzer/statements/statement_fixtures.h"

namespace vhdl_analyzer::statements {
namespace {

using namespace fixtures;

// A resolved subtype of BIT with a signal of kind register.
constexpr const char* RESOLVED =
    "function res (v : bit_vector) return bit is begin return '0'; end; subtype rbit is res bit; "
    "signal g : rbit register;";

// Guarded signals of composite types whose elements are of that subtype.
constexpr const char* GUARDED_PARTS =
    "type rbits is array (natural range <>) of rbit; type rrec is record f : rbit; end record; "
    "type rmat is array (0 to 1) of rbits(1 downto 0); "
    "signal gv : rbits(1 downto 0) bus; signal gr : rrec register; signal gm : rmat bus;";

class SignalCheckRows : public ::testing::TestWithParam<Row> {};

TEST_P(SignalCheckRows, ReportWhereTheRuleIsBroken) { EXPECT_EQ(codes_of(GetParam()), GetParam().codes); }

INSTANTIATE_TEST_SUITE_P(
    Statements, SignalCheckRows,
    ::testing::Values(
        Row{"NullToAnUnguardedSignal", in_process("s <= null;"), {"not-guarded"}},
        Row{"NullInAConcurrentAssignment", architecture("", "s <= null;"), {"null-not-allowed"}},
        Row{"NullToAGuardedSignal",
            architecture(RESOLVED, "process begin g <= null; wait; end process;"),
            {}},
        Row{"UnguardedAssignmentToAGuardedSignal", architecture(RESOLVED, "g <= '1';"), {"guarded-target"}},
        Row{"NullToPartsOfAnUnguardedSignal",
            architecture("signal w : bit_vector(1 downto 0);",
                         "process begin w(0) <= null; w(1 downto 1) <= null; wait; end process;"),
            {"not-guarded", "not-guarded"}},
        Row{"NullToPartsOfAGuardedSignal",
            architecture(std::string(RESOLVED) + GUARDED_PARTS,
                         "process begin gv(0) <= null; gv(1 downto 0) <= null; gr.f <= null; "
                         "gm(1)(0) <= null; wait; end process;"),
            {}},
        Row{"UnguardedAssignmentsToPartsOfAGuardedSignal",
            architecture(std::string(RESOLVED) + GUARDED_PARTS,
                         "gv(0) <= '1'; gv(1 downto 1) <= \"0\"; gm(0)(1) <= '1'; gr.f <= '0';"),
            {"guarded-target", "guarded-target", "guarded-target", "guarded-target"}},
        Row{"GuardedAssignmentsToPartsOfAGuardedSignal",
            architecture(std::string(RESOLVED) + GUARDED_PARTS,
                         "blk : block (s = '1') begin gv(0) <= guarded '1'; gm(1)(0) <= guarded '0'; "
                         "end block;"),
            {}},
        Row{"GuardedAssignmentToAGuardedSignal",
            architecture(RESOLVED, "blk : block (s = '1') begin g <= guarded '1'; end block;"),
            {}},
        Row{"AggregateOfGuardedAndUnguardedSignals",
            architecture(RESOLVED, "(g, s) <= bit_vector'(\"01\");"),
            {"invalid-aggregate-target"}},
        Row{"GuardedAssignmentOutsideAGuardedBlock",
            architecture("", "s <= guarded '1';"),
            {"undefined-name"}},
        Row{"GuardThatIsNotASignal",
            architecture("constant guard : boolean := true;", "s <= guarded '1';"),
            {"wrong-class"}},
        Row{"RejectLongerThanTheFirstAfter",
            in_process("s <= reject 5 ns inertial '1' after 2 ns;"),
            {"static-check-failed"}},
        Row{"RejectEqualToTheFirstAfter",
            in_process("s <= reject 2 ns inertial '1' after 2 ns, '0' after 5 ns;"),
            {}},
        Row{"RejectWithoutAfter", in_process("s <= reject 1 ns inertial '1';"), {"static-check-failed"}},
        Row{"NegativeReject",
            in_process("s <= reject -1 ns inertial '1' after 2 ns;"),
            {"static-check-failed"}},
        Row{"RejectInAStaticallyFalseBranch",
            in_process("if false then s <= reject 5 ns inertial '1' after 2 ns; end if;"),
            {}},
        Row{"ProcedureAssigningAPackageSignal",
            "package k is signal ps : bit; procedure w (signal x : out bit); end; package body k is "
            "procedure w (signal x : out bit) is begin x <= '1'; ps <= '1'; end; end;",
            {"not-writable"}},
        Row{"ProcedureAssigningPartsOfAPackageSignalAndOfItsParameterThroughAliases",
            "package k is type r is record v : bit; d : bit_vector(1 downto 0); end record; signal ps : r;\n"
            "procedure w (signal x : inout r); end; package body k is procedure w (signal x : inout r) is\n"
            "alias xv is x.v; alias xd : bit_vector(1 downto 0) is x.d; alias xl is xd(0); alias pv is "
            "ps.v;\n"
            "alias pd is ps.d(1 downto 0); begin xv <= '1'; xd <= \"01\"; xl <= '0'; pv <= '1'; pd <= "
            "\"00\";\n"
            "end; end;",
            {"not-writable", "not-writable"}},
        Row{"ProcedureInAProcessAssigningASignal",
            architecture("", "process procedure w is begin s <= '1'; end; begin w; wait; end process;"),
            {}}),
    row_name);

// A reject limit that breaks the rule says by how much; in a process it fails when the assignment runs, a
// warning, and in a concurrent assignment it is an error.
TEST(SignalChecks, RejectLimitNamesTheTimesAndFailsWhereItRuns) {
  struct Case {
    std::string text;
    vhdl_diagnostic::Severity severity;
    const char* detail;
  };
  const Case cases[] = {
      {in_process("s <= reject 5 ns inertial '1' after 2 ns;"), vhdl_diagnostic::Severity::Warning,
       "the reject limit 5000000 fs exceeds the first after time 2000000 fs"},
      {in_process("s <= reject -1 ns inertial '1' after 2 ns;"), vhdl_diagnostic::Severity::Warning,
       "the reject limit -1000000 fs is negative"},
      {architecture("", "s <= reject 5 ns inertial '1' after 2 ns;"), vhdl_diagnostic::Severity::Error,
       "the reject limit 5000000 fs exceeds the first after time 2000000 fs"},
  };
  for (const Case& c : cases) {
    testing::TestLibraries libraries;
    libraries.add_standard();
    std::vector<const vhdl_diagnostic::Diagnostic*> found;
    auto units = libraries.add("lib", c.text);
    for (const auto& unit : units)
      for (const vhdl_diagnostic::Diagnostic& diagnostic : unit->diagnostics()) found.push_back(&diagnostic);
    ASSERT_EQ(found.size(), 1u) << c.text;
    EXPECT_EQ(found[0]->severity, c.severity) << c.text;
    const auto* text = std::get_if<vhdl_diagnostic::Text>(&found[0]->payload);
    ASSERT_NE(text, nullptr) << c.text;
    EXPECT_EQ(text->text, c.detail);
  }
}

}  // namespace
}  // namespace vhdl_analyzer::statements
