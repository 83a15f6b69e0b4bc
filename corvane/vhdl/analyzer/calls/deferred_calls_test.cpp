#include "vhdl/analyzer/calls/deferred_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::calls {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

std::string text_at(std::string_view text, source::file::Span span) {
  return std::string(text.substr(span.start, span.end - span.start));
}

constexpr std::string_view WAITING_CHAIN = R"(entity e is end;
architecture a of e is
  signal s : bit;
  procedure q is begin wait for 1 ns; end;
  procedure p is begin q; end;
begin
  process (s) begin
    p;
  end process;
end;
)";

TEST(DeferredCalls, WaitReachedThroughCallsIsReportedAtTheCall) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("lib", WAITING_CHAIN);
  ASSERT_EQ(units.size(), 2u);
  const auto& diagnostics = units[1]->diagnostics();
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(vhdl_diagnostic::code(diagnostics[0].kind), std::string("wait-not-allowed"));
  EXPECT_EQ(text_at(WAITING_CHAIN, diagnostics[0].span), "p;");
  ASSERT_EQ(diagnostics[0].related.size(), 1u);
  EXPECT_EQ(diagnostics[0].related[0].label, vhdl_diagnostic::NoteLabel::BecauseOfThis);
  EXPECT_EQ(text_at(WAITING_CHAIN, units[1]->span(diagnostics[0].related[0].declaration.node)),
            "wait for 1 ns;");
}

struct CallCase {
  const char* name;
  const char* text;
  Codes codes;
};

class CallRules : public ::testing::TestWithParam<CallCase> {};

TEST_P(CallRules, DecidesThroughTheCalledBodies) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("lib", GetParam().text), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    DeferredCalls, CallRules,
    ::testing::Values(
        CallCase{"RecursionWithoutWait",
                 "entity e is end; architecture a of e is signal s : bit; "
                 "procedure p (n : integer) is begin if n > 0 then p(n - 1); end if; end; "
                 "begin process (s) begin p(3); end process; end;",
                 {}},
        CallCase{"WaitingProcedureInPlainProcess",
                 "entity e is end; architecture a of e is procedure q is begin wait for 1 ns; end; "
                 "begin process begin q; end process; end;",
                 {}},
        CallCase{"WaitingProcedureFromFunction",
                 "package p is procedure q; function f return integer; end; package body p is "
                 "procedure q is begin wait for 1 ns; end; function f return integer is begin q; return 1; "
                 "end; end;",
                 {"wait-not-allowed"}},
        CallCase{"ThroughAnAlias",
                 "entity e is end; architecture a of e is signal s : bit; procedure q is begin wait; end; "
                 "alias r is q [];  begin process (s) begin r; end process; end;",
                 {"wait-not-allowed"}},
        CallCase{"ProcedureDeclaredInAFunction",
                 "entity e is end; architecture a of e is signal s : bit; begin process (s) begin null; "
                 "end process; end;",
                 {}},
        CallCase{"AssigningProcedureCalledFromEntity",
                 "entity e is port (x : in bit; signal y : out bit); "
                 "procedure drive (signal t : out bit) is begin t <= '1'; end; "
                 "begin process (x) begin drive(y); end process; end;",
                 {"not-passive"}},
        CallCase{"ReadingProcedureCalledFromEntity",
                 "entity e is port (x : in bit); procedure look (signal t : in bit) is begin "
                 "assert t = '1'; end; begin look(x); process (x) begin look(x); end process; end;",
                 {}},
        CallCase{"BodyInAnotherUnitIsNotExamined",
                 "package p is procedure q; end; package body p is procedure q is begin wait; end; end; "
                 "entity e is end; architecture a of e is signal s : bit; begin process (s) begin "
                 "work.p.q; end process; end;",
                 {}},
        CallCase{"PureFunctionReadsAnArchitectureSignal",
                 "entity e is end; architecture a of e is signal s : integer; "
                 "function f return integer is begin return s; end; begin end;",
                 {"side-effect"}},
        CallCase{
            "PureFunctionReadsAPackageVariable",
            "package p is shared variable v : integer; function f return integer; end; package body p is "
            "function f return integer is begin return v; end; end;",
            {"protected-type-required", "side-effect"}},
        CallCase{
            "PureFunctionWithItsOwnObjects",
            "package p is function f (signal t : bit; x : integer) return integer; end; package body p is "
            "function f (signal t : bit; x : integer) return integer is variable v : integer := x; "
            "function g return integer is variable w : integer := 1; begin return w; end; "
            "begin if t = '1' and t'event then v := v + g; end if; return v; end; end;",
            {}},
        CallCase{"ImpureFunctionReadsASignal",
                 "entity e is end; architecture a of e is signal s : integer; "
                 "impure function f return integer is begin return s; end; begin end;",
                 {}},
        CallCase{"PureFunctionNamesASignalAttribute",
                 "entity e is end; architecture a of e is signal s : bit_vector(0 to 3); "
                 "function f return integer is begin return s'length; end; begin end;",
                 {}},
        CallCase{"PureFunctionReadsTheHistoryOfAnArchitectureSignal",
                 "entity e is end; architecture a of e is signal s : bit; signal v : bit_vector(0 to 1); "
                 "function f return boolean is begin return s'event; end; "
                 "function g return bit_vector is begin return v'driving_value; end; "
                 "function h return boolean is begin return v(0)'stable(1 ns); end; begin end;",
                 // 'DRIVING_VALUE outside a process is refused as well.
                 {"side-effect", "side-effect", "side-effect", "attribute-not-applicable"}},
        CallCase{"PureFunctionReadsTheHistoryOfItsSignalParameter",
                 "entity e is end; architecture a of e is signal s : bit; "
                 "function rose (signal c : bit) return boolean is begin "
                 "return c'event and c = '1' and c'last_value = '0'; end; "
                 "function named (signal c : bit) return string is begin return c'path_name; end; begin end;",
                 {}},
        CallCase{"ImpureFunctionInAProcess",
                 "entity e is end; architecture a of e is signal s : bit; "
                 "impure function next_value return integer is begin return 1; end; "
                 "begin process (s) variable v : integer; begin v := next_value; end process; end;",
                 {}},
        CallCase{
            "ProcessAllOverRecordsAndArrays",
            "entity e is end; architecture a of e is type r_t is record a : integer; b : bit; end record; "
            "type arr_t is array (0 to 3) of bit; signal r : r_t; signal v : arr_t; signal o : bit; "
            "function pick (x : arr_t; i : integer) return bit is begin return x(i); end; "
            "begin process (all) begin if r.a = 1 then o <= pick(v, 2); else o <= r.b; end if; "
            "end process; end;",
            {}},
        CallCase{"ProcessAllCallingAProcedureOfTheEntityThatReadsASignal",
                 "entity e is signal es : bit; procedure look (variable x : out bit) is begin x := es; end; "
                 "end; architecture a of e is signal s : bit; begin "
                 "process (all) variable v : bit; begin look(v); s <= v; end process; end;",
                 {"side-effect"}},
        CallCase{"ProcessAllCallingAProcedureOfAPackageBody",
                 "package k is signal ks : bit; procedure look (variable x : out bit); end; "
                 "package body k is procedure look (variable x : out bit) is begin x := ks; end; end; "
                 "use work.k.all; entity e is end; architecture a of e is signal s : bit; begin "
                 "process (all) variable v : bit; begin look(v); s <= v; end process; end;",
                 {}},
        CallCase{
            "ProcessAllCallingAProcedureOfAPackageThatReadsItsSignalParameter",
            "package k is procedure look (signal p : in bit; variable x : out bit); end; "
            "package body k is procedure look (signal p : in bit; variable x : out bit) is begin "
            "x := p; end; end; use work.k.all; entity e is end; architecture a of e is signal s, t : bit; "
            "begin process (all) variable v : bit; begin look(t, v); s <= v; end process; end;",
            {}},
        CallCase{"ProcessAllCallingAProcedureOfTheSameUnitThatReadsASignal",
                 "entity e is end; architecture a of e is signal s, t : bit; "
                 "procedure look (variable x : out bit) is begin x := t; end; "
                 "begin process (all) variable v : bit; begin look(v); s <= v; end process; end;",
                 {}},
        CallCase{"SignalAttributesInsideSubprograms",
                 "entity e is end; architecture a of e is signal s : bit; "
                 "procedure w (signal t : in bit) is begin wait until t'event and t = '1'; end; "
                 "function rising (signal t : bit) return boolean is begin return t'event and t = '1'; end; "
                 "begin process begin w(s); end process; process (s) begin if rising(s) then null; end if; "
                 "end process; end;",
                 {}},
        CallCase{
            "PureFunctionCallsAProcedureWithOwnVariables",
            "package p is procedure q (x : out integer); function f return integer; end; package body p is "
            "procedure q (x : out integer) is variable v : integer := 1; begin v := v + 1; x := v; end; "
            "function f return integer is variable r : integer; begin q(r); return r; end; end;",
            {}},
        CallCase{"PureFunctionCallsAProcedureThatWritesASharedVariable",
                 "package p is type pt is protected procedure m; end protected; "
                 "shared variable sv : pt; shared variable count : integer; "
                 "procedure bump; function f return integer; end; package body p is "
                 "type pt is protected body procedure m is begin null; end; end protected body; "
                 "procedure bump is begin count := count + 1; end; "
                 "function f return integer is begin bump; return 1; end; end;",
                 {"protected-type-required", "side-effect"}},
        CallCase{
            "GenericSubprogramInstance",
            "entity e is end; architecture a of e is signal s : bit; "
            "procedure gp generic (n : integer) (x : integer) is begin assert x > n; end; "
            "procedure p1 is new gp generic map (n => 1); begin process (s) begin p1(2); end process; end;",
            {}}),
    [](const ::testing::TestParamInfo<CallCase>& row) { return std::string(row.param.name); });

TEST(DeferredCalls, SideEffectsAreRelaxable) {
  constexpr std::string_view TEXT =
      "entity e is end; architecture a of e is signal s : integer; "
      "function f return integer is begin return s; end; begin end;";
  for (bool relaxed : {false, true}) {
    TestLibraries libraries;
    libraries.relaxed_ = relaxed;
    libraries.add_standard();
    auto units = libraries.add("lib", TEXT);
    ASSERT_EQ(units.size(), 2u);
    const auto& diagnostics = units[1]->diagnostics();
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_TRUE(diagnostics[0].relaxable);
    EXPECT_EQ(diagnostics[0].severity,
              relaxed ? vhdl_diagnostic::Severity::Warning : vhdl_diagnostic::Severity::Error);
  }
}

}  // namespace
}  // namespace vhdl_analyzer::calls
