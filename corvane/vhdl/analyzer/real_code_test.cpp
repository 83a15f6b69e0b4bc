// Valid VHDL-2008 as it is found in real projects, each case once refused by a rule: it analyses over the
// built-in STD library without an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtin/builtin_library.h"
#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

struct Row {
  const char* name;
  const char* text;
};

const Row ROWS[] = {
    {"use clause naming a type of TEXTIO",
     "use std.textio.side; package fmt_pkg is function default_side return side; end; "
     "package body fmt_pkg is function default_side return side is begin return right; end function; end;"},
    {"use clauses naming types, their aliases and subtypes in every kind of region",
     "package pkg is type status_t is (idle, busy, done); alias stat_a is status_t; "
     "subtype status_s is status_t range idle to busy; "
     "type dist is range 0 to 1000000 units um; mm = 1000 um; end units; subtype dist_s is dist; end; "
     "use work.pkg.status_t; use work.pkg.dist; package p1 is constant c : status_t := busy; "
     "constant b : boolean := c = idle; constant d : dist := 3 mm; constant e : boolean := d > 2 um; end; "
     "package p2 is procedure q; end; use work.pkg.status_t; package body p2 is procedure q is "
     "variable v : status_t := done; begin if v /= idle then v := busy; end if; end procedure; end; "
     "use work.pkg.stat_a; use work.pkg.status_s; use work.pkg.dist_s; "
     "entity e1 is generic (g : stat_a := busy; h : dist_s := 1 mm); end; "
     "architecture a of e1 is constant k : status_s := idle; begin end; "
     "entity e2 is end; use work.pkg.status_t; architecture a of e2 is signal s : status_t := idle; begin "
     "s <= done when s = busy else idle; end; "
     "entity e4 is end; architecture a of e4 is use work.pkg.status_t; use std.textio.side; "
     "constant k : status_t := done; constant s : side := left; begin process use work.pkg.dist; "
     "variable d : dist := 4 mm; begin d := d + 1 um; wait; end process; end;"},
    {"subtype attribute of a dereference",
     "package acc_pkg is type int_ptr is access integer_vector; "
     "procedure copy(variable p : inout int_ptr); end; "
     "package body acc_pkg is procedure copy(variable p : inout int_ptr) is "
     "variable ret : p.all'subtype; begin ret := p.all; end procedure; end;"},
    {"subtype and element attributes of array elements",
     "package nested_pkg is type bv_arr is array (natural range <>) of bit_vector; end; "
     "use work.nested_pkg.all; entity elems is port (a : in bv_arr(0 to 3)(7 downto 0)); end; "
     "architecture x of elems is type int_ptr is access integer_vector; signal e : a(0)'subtype; begin "
     "process variable p : int_ptr; variable w : a(1)'subtype := a(1); variable m : a(2)'element; "
     "variable k : p.all(0)'subtype; begin e <= w; m := w(0); k := p.all(0); wait; end process; end; "
     "package regs_pkg is type reg_t is record data : bit_vector(3 downto 0); end record; "
     "type reg_arr is array (natural range <>) of reg_t; end; use work.regs_pkg.all; entity regs is end; "
     "architecture x of regs is signal r : reg_arr(0 to 1); signal d : r(1).data'subtype; "
     "signal b : r(0).data'element; begin d <= r(0).data; b <= d(0); end;"},
    {"value attribute of a bad string in a process",
     "entity value_in_process is end; architecture a of value_in_process is begin process "
     "variable n : integer; begin n := integer'value(\"abc\"); wait; end process; end;"},
    {"generic package interface with an actual map",
     "package slv is generic (n : positive); subtype word is bit_vector(n - 1 downto 0); end; "
     "entity reg is generic (width : positive := 8; "
     "package slv_pkg is new work.slv generic map (n => width)); "
     "port (d : in slv_pkg.word; q : out slv_pkg.word); end; "
     "architecture a of reg is begin q <= d; end; "
     "entity top is end; architecture a of top is signal d, q : bit_vector(15 downto 0); begin "
     "u : entity work.reg generic map (width => 16) port map (d => d, q => q); end;"},
    {"labels as prefixes inside their own constructs",
     "entity labels is end; architecture a of labels is "
     "function f(x : integer) return integer is variable v : integer; begin f.v := x + 1; return f.v; end; "
     "begin testing : process variable c : character; begin testing.c := 'a'; "
     "outer : for i in 0 to 3 loop assert outer.i >= 0; end loop outer; wait; end process testing; "
     "blk : block signal s : bit; begin blk.s <= '1'; end block blk; end;"},
    {"floating type by a range of REAL attributes",
     "entity floats is end; architecture a of floats is type real1 is range real'low to real'high; begin "
     "process variable k : real1 := 6.0; begin k := k * 2.0; wait; end process; end;"},
    {"based literals written with colons",
     "package based_pkg is constant a : integer := 16:E:E1; constant b : integer := 16#E#E1; "
     "constant c : real := 2:1.1:E2; constant d : integer := 8:17:; end;"},
    {"overloaded actuals that hiding or the meaning of the call settles",
     "package eqp is type my_t is record a : integer; end record; function \"=\" (l, r : my_t) return "
     "boolean; "
     "function f (x : integer) return integer; end; "
     "package body eqp is function \"=\" (l, r : my_t) return boolean is begin return l.a = r.a; end; "
     "function f (x : integer) return integer is begin return x; end; end; "
     "use work.eqp.all; use std.textio.all; entity ties is end; architecture a of ties is "
     "function h (b : boolean) return integer is begin if b then return 1; end if; return 0; end; "
     "function k (x : integer) return integer is begin return x; end; "
     "function s (x : integer) return string is begin return \"i\"; end; "
     "function s (x : integer) return character is begin return 'c'; end; "
     "function s (x : integer) return real is begin return 1.0; end; begin "
     "process function k (x : integer) return integer is begin return x + 1; end; "
     "variable m, n : my_t; variable i : integer; variable l : line; variable r : real; begin "
     "i := h(m = n) + k(k(2 ** 3)) + f(k(i mod 2)); r := s(1) * 2.0; "
     "write(l, to_string(i + 1) & to_string(r * 2.0) & to_string(now + 1 ns)); write(l, 2 ** 4); "
     "write(l, r * 2.0, right, 8, 2); write(l, string'(s(2))); write(l, h(true and ('0' < "
     "character'('1')))); "
     "writeline(output, l); wait; end process; end;"},
};

class RealCode : public ::testing::TestWithParam<Row> {
 protected:
  static void SetUpTestSuite() {
    libraries_ = new testing::TestLibraries();
    for (const builtin::BuiltinSource& source : builtin::std_library().sources)
      if (source.name.ends_with(".vhdl") || source.name.ends_with(".vhd"))
        libraries_->add(builtin::std_library().name, source.text);
  }
  static void TearDownTestSuite() {
    delete libraries_;
    libraries_ = nullptr;
  }
  static testing::TestLibraries* libraries_;
};

testing::TestLibraries* RealCode::libraries_ = nullptr;

TEST_P(RealCode, AnalysesWithoutError) {
  std::string text = GetParam().text;
  std::string errors;
  for (const auto& unit : libraries_->add("work", text))
    for (const vhdl_diagnostic::Diagnostic& diagnostic : unit->diagnostics())
      if (diagnostic.severity == vhdl_diagnostic::Severity::Error)
        errors += std::string(vhdl_diagnostic::code(diagnostic.kind)) + " at `" +
                  text.substr(diagnostic.span.start, diagnostic.span.end - diagnostic.span.start) + "`\n";
  EXPECT_EQ(errors, "");
}

INSTANTIATE_TEST_SUITE_P(Rows, RealCode, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

}  // namespace
}  // namespace vhdl_analyzer
