#include "vhdl/analyzer/analyze_unit.h"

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
  const char* prelude;  // analysed first into library work, must be clean
  const char* text;     // its units' codes are compared
  Codes expected;
};

const Row ROWS[] = {
    {"clean entity and architecture", "", "entity e is end; architecture a of e is begin end;", {}},
    {"missing entity", "", "architecture a of nope is begin end;", {"design-unit-not-found"}},
    {"missing entity, names the entity would declare",
     "",
     "architecture a of nope is signal s : word; begin s <= port_in; end;",
     {"design-unit-not-found"}},
    {"missing entity, own context clause",
     "",
     "use work.absent.all; architecture a of nope is begin end;",
     {"design-unit-not-found", "design-unit-not-found"}},
    {"entity that is a package",
     "package e is end;",
     "architecture a of e is begin end;",
     {"design-unit-not-found"}},
    {"other library prefix",
     "entity e is end;",
     "architecture a of other.e is begin end;",
     {"not-working-library"}},
    {"work prefix", "entity e is end;", "architecture a of work.e is begin end;", {}},
    {"own library prefix", "entity e is end;", "architecture a of lib.e is begin end;", {}},
    {"incomplete type alone", "", "package p is type t; end;", {"missing-full-type-declaration"}},
    {"incomplete type completed",
     "",
     "package p is type t; type p_t is access t; type t is record x : integer; end record; end;",
     {}},
    {"three missing completions",
     "package p is procedure q; constant c : integer; type pt is protected procedure m; end protected; end;",
     "package body p is end;",
     {"missing-completion", "missing-completion", "missing-completion"}},
    {"completions present",
     "package p is procedure q; constant c : integer; type pt is protected procedure m; end protected; end;",
     "package body p is procedure q is begin end; constant c : integer := 1; "
     "type pt is protected body procedure m is begin end; end protected body; end;",
     {}},
    {"deferred constant completed by another subtype",
     "package p is constant c : integer; end;",
     "package body p is constant c : natural := 3; end;",
     {"nonconforming-body"}},
    {"body conforms in another letter case",
     "package p is function f (x : integer) return integer; end;",
     "package body p is function F(X: INTEGER) return Integer is begin return X; end; end;",
     {}},
    {"body does not conform",
     "package p is function f (x : integer) return integer; end;",
     "package body p is function f (y : integer) return integer is begin return y; end; end;",
     {"nonconforming-body"}},
    {"package body without package", "", "package body nope is end;", {"design-unit-not-found"}},
    {"package body without package, names the package would declare",
     "",
     "package body nope is constant c : word := width; end;",
     {"design-unit-not-found"}},
    {"duplicate signals",
     "entity e is end;",
     "architecture a of e is signal s : bit; signal s : bit; begin end;",
     {"duplicate-declaration"}},
    {"overloads with different profiles",
     "",
     "package p is procedure q (x : integer); procedure q (x : real); end;",
     {}},
    {"overloads with one profile",
     "",
     "package p is procedure q (x : integer); procedure q (y : integer); end;",
     {"duplicate-declaration"}},
    {"user equality beside the predefined one",
     "",
     "package p is type t is (a, b); function \"=\" (l, r : t) return boolean; end;",
     {}},
    {"entity procedure without body",
     "entity e is procedure q; end;",
     "architecture a of e is begin end;",
     {"missing-completion"}},
    {"context clause before a context declaration",
     "",
     "library std; context c is library std; end context;",
     {"context-clause-not-allowed"}},
    {"work in a context declaration",
     "package p is end;",
     "context c is use work.p.all; end context;",
     {"work-in-context-declaration"}},
    {"unknown library", "", "library nowhere; entity e is end;", {"unknown-library"}},
    {"misplaced box", "", "package p is group g is (signal <>, variable); end;", {"misplaced-box"}},
    {"box on the last entry", "", "package p is group g is (signal, variable <>); end;", {}},
    {"generic of class signal",
     "",
     "entity e is generic (signal g : bit); end;",
     {"invalid-interface-class"}},
    {"generic of mode out", "", "entity e is generic (g : out integer); end;", {"invalid-mode"}},
    {"function parameters of class variable, two names",
     "",
     "package p is function f(variable a, b : inout integer) return integer; end;",
     {"invalid-interface-class"}},
    {"generics of mode out, two names",
     "",
     "entity e is generic (g, h : out integer); end;",
     {"invalid-mode"}},
    {"parameters of an undeclared type, two names",
     "",
     "package p is procedure q(a, b : in word; c, d : in integer := width); end;",
     {"undefined-name", "undefined-name"}},
    {"objects of an undeclared type, two names",
     "",
     "package p is signal s1, s2 : word; constant c1, c2 : integer := width; "
     "file f1, f2 : text open read_mode is name; end;",
     {"undefined-name", "undefined-name", "undefined-name", "undefined-name"}},
    {"deferred constants of two names completed",
     "",
     "package p is constant a, b : integer; end; package body p is constant a, b : integer := 1; end;",
     {}},
    {"variables outside a process, two names",
     "",
     "entity e is end; architecture r of e is variable v1, v2 : integer; begin end;",
     {"declaration-not-allowed"}},
    {"signal parameters with a default, two names",
     "",
     "package p is procedure q(signal a, b : in bit := '0'; c, d : in bit := '1'); end;",
     {"default-not-allowed"}},
    {"nested package body without package",
     "",
     "package p is end; package body p is package body q is end; end;",
     {"undefined-name"}},
    {"use of a missing package", "", "use work.q.all; package p is end;", {"design-unit-not-found"}},
    {"use of a missing declaration",
     "package q is constant k : integer := 1; end;",
     "use work.q.nope; package p is end;",
     {"undefined-name"}},
    {"use of a declaration and of a unit",
     "package q is constant k : integer := 1; end;",
     "use work.q.k; use work.q; package p is constant j : integer := k; end;",
     {}},
    {"use of something that is not a package",
     "package q is constant k : integer := 1; end;",
     "use work.q.k.all; package p is end;",
     {"not-selectable"}},
    {"undeclared type mark", "", "package p is signal s : nope; end;", {"undefined-name"}},
    {"type mark naming a constant",
     "",
     "package p is constant k : integer := 1; signal s : k; end;",
     {"not-a-type"}},
    {"incomplete type outside an access type",
     "",
     "package p is type t; type r is record x : t; end record; type t is range 0 to 1; end;",
     {"type-not-allowed"}},
    {"signal in a process",
     "",
     "entity e is end; architecture a of e is begin process is signal s : bit; begin wait; end process; end;",
     {"declaration-not-allowed"}},
    {"signal in a package body",
     "package p is end;",
     "package body p is signal s : bit; end;",
     {"declaration-not-allowed"}},
    {"variable in an architecture",
     "entity e is end;",
     "architecture a of e is variable v : bit; begin end;",
     {"declaration-not-allowed"}},
    {"shared variable of a plain type",
     "entity e is end;",
     "architecture a of e is shared variable v : bit; begin end;",
     {"protected-type-required"}},
    {"shared variable in a process",
     "",
     "entity e is end; architecture a of e is begin process is shared variable v : bit; begin wait; end "
     "process; "
     "end;",
     {"declaration-not-allowed"}},
    {"variable of a package declared in a process",
     "",
     "entity e is end; architecture a of e is begin process is package q is variable v : bit; end package; "
     "begin wait; end process; end;",
     {}},
    {"signal of a package declared in a process",
     "",
     "entity e is end; architecture a of e is begin process is package q is signal s : bit; end package; "
     "begin wait; end process; end;",
     {"declaration-not-allowed"}},
    {"variable of a package declared in an architecture",
     "",
     "entity e is end; architecture a of e is package q is variable v : bit; end package; begin end;",
     {"declaration-not-allowed"}},
    {"constant of an access type",
     "",
     "package p is type a is access integer; constant c : a := null; end;",
     {"type-not-allowed"}},
    {"signal of a record with an access element",
     "",
     "package p is type a is access integer; type r is record x : a; end record; signal s : r; end;",
     {"type-not-allowed"}},
    {"procedure named by an operator",
     "",
     "package p is procedure \"+\" (a : integer); end;",
     {"procedure-operator-symbol"}},
    {"binary abs",
     "",
     "package p is function \"abs\" (a, b : integer) return integer; end;",
     {"operator-arity"}},
    {"unary minus", "", "package p is function \"-\" (a : bit) return bit; end;", {}},
    {"protected body without its method",
     "",
     "package p is type pt is protected procedure m; function f return integer; end protected; end;\n"
     "package body p is type pt is protected body procedure m is begin end; end protected body; end;",
     {"missing-completion"}},
    {"protected body without declaration",
     "",
     "package p is end; package body p is type pt is protected body "
     "end protected body; end;",
     {"undefined-name"}},
    {"static division by zero", "", "package p is constant c : integer := 1 / 0; end;", {"division-by-zero"}},
    {"subprogram body without declaration in its own package body",
     "package p is end;",
     "package body p is procedure q; end;",
     {"missing-completion"}},
};

class AnalyzeUnit : public ::testing::TestWithParam<Row> {};

TEST_P(AnalyzeUnit, Diagnostics) {
  const Row& row = GetParam();
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("lib", "");
  if (*row.prelude != '\0') {
    EXPECT_EQ(libraries.analyse_codes("lib", row.prelude), Codes{}) << row.name;
  }
  EXPECT_EQ(libraries.analyse_codes("lib", row.text), row.expected) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, AnalyzeUnit, ::testing::ValuesIn(ROWS));

TEST(AnalyzeUnitStandard, SmallStandardIsClean) {
  TestLibraries libraries;
  auto units = libraries.add("std", testing::SMALL_STANDARD);
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(TestLibraries::codes(*units[0]), Codes{});
}

TEST(AnalyzeUnitStandard, MissingStandardIsReportedOnce) {
  TestLibraries libraries;
  libraries.add("std", "package other is end;");
  EXPECT_EQ(libraries.analyse_codes("lib", "entity e is signal s : bit; end;"),
            Codes{"design-unit-not-found"});
}

TEST(AnalyzeUnitStandard, UnitWithoutNameIsNamedFromItsRoot) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("lib", "entity e is end;");
  auto units = libraries.add("lib", "architecture a of work.e is begin end;",
                             [](vhdl_ast::DesignUnit& unit) { unit.set_name({}); });
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(TestLibraries::codes(*units[0]), Codes{});
}

TEST(AnalyzeUnitStandard, ErrorRootIsLeftAlone) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("lib", "entity");
  for (const auto& unit : units) {
    for (const auto& diagnostic : unit->diagnostics()) {
      EXPECT_LT(static_cast<int>(diagnostic.kind),
                static_cast<int>(vhdl_diagnostic::VhdlDiagnosticKind::UndefinedName));
    }
  }
}

}  // namespace
}  // namespace vhdl_analyzer
