#include "vhdl/analyzer/statements/signal_checks.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/statements/statement_fixtures.h"

namespace vhdl_analyzer::statements {
namespace {

using namespace fixtures;

// A resolved subtype of BIT with a signal of kind register.
constexpr const char* RESOLVED =
    "function res (v : bit_vector) return bit is begin return '0'; end; subtype rbit is res bit; "
    "signal g : rbit register;";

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
        Row{"ProcedureInAProcessAssigningASignal",
            architecture("", "process procedure w is begin s <= '1'; end; begin w; wait; end process;"),
            {}}),
    row_name);

}  // namespace
}  // namespace vhdl_analyzer::statements
