// Mistakes often made in real designs, each beside the corrected text: the mistake is refused with the
// expected diagnostic, its first report names the place and reads as given, and the corrected text is clean.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"
#include "vhdl/ast/diagnostic_message.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

// Vector types with the arithmetic of a numeric package: unsigned and signed add to themselves and to
// integers, never to each other.
constexpr const char* NUMERIC =
    "package num is type logic is ('0', '1'); type logic_vector is array (natural range <>) of logic; "
    "type uns is array (natural range <>) of logic; type sgn is array (natural range <>) of logic; "
    "function \"+\" (l, r : uns) return uns; function \"+\" (l : uns; r : natural) return uns; "
    "function \"+\" (l, r : sgn) return sgn; function \"+\" (l : sgn; r : integer) return sgn; "
    "function to_int (u : uns) return natural; end; "
    "package body num is function \"+\" (l, r : uns) return uns is begin return l; end; "
    "function \"+\" (l : uns; r : natural) return uns is begin return l; end; "
    "function \"+\" (l, r : sgn) return sgn is begin return l; end; "
    "function \"+\" (l : sgn; r : integer) return sgn is begin return l; end; "
    "function to_int (u : uns) return natural is begin return 0; end; end; ";

std::string in_process(const std::string& declarations, const std::string& statements) {
  return std::string(NUMERIC) + "use work.num.all; entity e is end; architecture a of e is begin process " +
         declarations + " begin " + statements + " wait; end process; end;";
}

std::string in_architecture(const std::string& declarations, const std::string& statements) {
  return std::string(NUMERIC) +
         "use work.num.all; entity e is port (i : in bit := '0'; o : out bit); end; "
         "architecture a of e is " +
         declarations + " begin " + statements + " end;";
}

struct Case {
  const char* name;
  std::string invalid;
  Codes expected;
  const char* place;
  const char* message;
  std::string valid;
};

std::vector<Case> cases() {
  return {
      {"constant assigned",
       in_process("constant k : integer := 1;", "k := 2;"),
       {"not-writable"},
       "k",
       "the target cannot be written",
       in_process("variable k : integer := 1;", "k := 2;")},
      {"constant driven",
       in_architecture("constant k : bit := '0';", "k <= '1';"),
       {"not-writable"},
       "k",
       "the target cannot be written",
       in_architecture("signal k : bit := '0';", "k <= '1';")},
      {"in port driven",
       in_architecture("", "i <= '1';"),
       {"not-writable"},
       "i",
       "the target cannot be written",
       in_architecture("", "o <= i;")},
      {"out port read",
       in_architecture("signal t : bit;", "t <= o; o <= '1';"),
       {},
       "",
       "",
       in_architecture("signal t : bit;", "t <= not o; o <= i;")},
      {"in parameter assigned",
       in_architecture("procedure p (x : in integer) is begin x := 1; end;", ""),
       {"not-writable"},
       "x",
       "the target cannot be written",
       in_architecture("procedure p (x : inout integer) is begin x := 1; end;", "")},
      {"out parameter read",
       in_architecture("procedure p (x : out integer) is begin x := 1; x := x + 1; end;", ""),
       {},
       "",
       "",
       in_architecture("procedure p (x : out integer) is begin x := 1; end;", "")},
      {"variable assignment to a signal",
       in_architecture("signal sig : integer;", "process begin sig := 1; wait; end process;"),
       {"wrong-class"},
       "sig",
       "the name does not denote a variable",
       in_architecture("signal sig : integer;", "process begin sig <= 1; wait; end process;")},
      {"signal assignment to a variable",
       in_process("variable v : integer;", "v <= 1;"),
       {"wrong-class"},
       "v",
       "the name does not denote a signal",
       in_process("variable v : integer;", "v := 1;")},
      {"signal driven from a function",
       in_architecture(
           "signal s : integer; function f (x : integer) return integer is begin s <= x; return x; end;", ""),
       {"side-effect"},
       "s",
       "",
       in_architecture(
           "signal s : integer; procedure f (x : integer; signal t : out integer) is begin t <= x; end;",
           "process begin f(1, s); wait; end process;")},
      {"unsigned plus signed",
       in_process("variable u : uns(7 downto 0); variable s : sgn(7 downto 0);", "u := u + s;"),
       {"no-matching-overload"},
       "u + s",
       "no matching overload",
       in_process("variable u : uns(7 downto 0); variable s : sgn(7 downto 0);",
                  "u := u + 1; s := s + 1; s := s + s; u := u + uns(s);")},
      {"vector arithmetic without an operator",
       in_process("variable a, b : logic_vector(7 downto 0);", "a := a + b;"),
       {"no-matching-overload"},
       "a + b",
       "no matching overload",
       in_process("variable a, b : logic_vector(7 downto 0);", "a := logic_vector(uns(a) + uns(b));")},
      {"vector assigned to an integer",
       in_process("variable u : uns(7 downto 0); variable i : integer;", "i := u;"),
       {"type-mismatch"},
       "u",
       "",
       in_process("variable u : uns(7 downto 0); variable i : integer;", "i := to_int(u);")},
      {"closely related vector without conversion",
       in_process("variable u : uns(7 downto 0); variable v : logic_vector(7 downto 0);", "u := v;"),
       {"type-mismatch"},
       "v",
       "",
       in_process("variable u : uns(7 downto 0); variable v : logic_vector(7 downto 0);", "u := uns(v);")},
      {"case choices incomplete",
       in_process("type st is (s0, s1, s2); variable v : st; variable i : integer;",
                  "case v is when s0 => i := 0; when s1 => i := 1; end case;"),
       {"missing-choices"},
       "",
       "the choices leave values uncovered: s2",
       in_process("type st is (s0, s1, s2); variable v : st; variable i : integer;",
                  "case v is when s0 => i := 0; when s1 | s2 => i := 1; end case;")},
      {"case choices of a vector incomplete",
       in_process("variable v : bit_vector(1 downto 0); variable i : integer;",
                  "case v is when \"00\" => i := 0; when \"01\" => i := 1; end case;"),
       {"missing-choices"},
       "",
       "the choices leave values uncovered",
       in_process(
           "variable v : bit_vector(1 downto 0); variable i : integer;",
           "case v is when \"00\" => i := 0; when \"01\" => i := 1; when others => i := 2; end case;")},
      {"others not last",
       in_process("variable v, i : integer;", "case v is when others => i := 2; when 0 => i := 0; end case;"),
       {"misplaced-others"},
       "others",
       "`others` must be the only choice of the last association",
       in_process("variable v, i : integer;",
                  "case v is when 0 => i := 0; when others => i := 2; end case;")},
      {"choice covered twice",
       in_process("variable v : bit; variable i : integer;",
                  "case v is when '0' => i := 0; when '0' => i := 1; when others => null; end case;"),
       {"duplicate-choice"},
       "'0'",
       "a value is covered more than once",
       in_process("variable v : bit; variable i : integer;",
                  "case v is when '0' => i := 0; when '1' => i := 1; end case;")},
      {"sensitivity list and wait",
       in_architecture("signal s : bit;", "process (s) begin wait for 1 ns; end process;"),
       {"wait-not-allowed"},
       "wait for 1 ns;",
       "a wait statement, or a call of a procedure that waits, is not allowed here",
       in_architecture("signal s : bit;", "process begin wait on s; end process;")},
      {"sensitivity to all and a procedure that waits",
       in_architecture("signal s : bit; procedure w is begin wait on s; end;",
                       "process (all) begin w; end process;"),
       {"wait-not-allowed"},
       "w;",
       "a wait statement, or a call of a procedure that waits, is not allowed here",
       in_architecture("signal s : bit; procedure w is begin wait on s; end;",
                       "process begin w; end process;")},
      {"function that waits",
       in_architecture("function f (x : integer) return integer is begin wait for 1 ns; return x; end;", ""),
       {"wait-not-allowed"},
       "wait for 1 ns;",
       "a wait statement, or a call of a procedure that waits, is not allowed here",
       in_architecture("procedure f (x : integer) is begin wait for 1 ns; end;", "")},
      {"impure call from a pure function",
       in_architecture("impure function next_id return integer is begin return 1; end; "
                       "function f return integer is begin return next_id; end;",
                       ""),
       {"side-effect"},
       "next_id",
       "",
       in_architecture("impure function next_id return integer is begin return 1; end; "
                       "impure function f return integer is begin return next_id; end;",
                       "")},
      {"pure function reading a signal",
       in_architecture("signal s : integer; function f return integer is begin return s; end;", ""),
       {"side-effect"},
       "s",
       "",
       in_architecture("signal s : integer; impure function f return integer is begin return s; end;", "")},
      {"too many actuals",
       in_architecture("function f (x : integer) return integer is begin return x; end;",
                       "process variable v : integer; begin v := f(1, 2); wait; end process;"),
       {"no-matching-overload"},
       "f(1, 2)",
       "no matching overload",
       in_architecture("function f (x : integer) return integer is begin return x; end;",
                       "process variable v : integer; begin v := f(1); wait; end process;")},
      {"too few actuals",
       in_architecture("procedure p (x, y : integer) is begin end;",
                       "process begin p(1); wait; end process;"),
       {"no-matching-overload"},
       "p(1)",
       "no matching overload",
       in_architecture("procedure p (x, y : integer) is begin end;",
                       "process begin p(1, 2); wait; end process;")},
      {"slice against the direction of its prefix",
       in_process("variable v : bit_vector(7 downto 0); variable w : bit_vector(3 downto 0);",
                  "w := v(0 to 3);"),
       {"direction-mismatch"},
       "0 to 3",
       "the direction of this range differs from that of the aggregate or sliced array",
       in_process("variable v : bit_vector(7 downto 0); variable w : bit_vector(3 downto 0);",
                  "w := v(3 downto 0);")},
      {"signal declared twice",
       in_architecture("signal s : bit; signal s : bit;", ""),
       {"duplicate-declaration"},
       "",
       "duplicate declaration",
       in_architecture("signal s : bit; signal t : bit;", "")},
      {"signal named as a port",
       in_architecture("signal i : bit;", ""),
       {"duplicate-declaration"},
       "",
       "duplicate declaration",
       in_architecture("signal j : bit;", "")},
      {"function declared twice with one profile",
       in_architecture("function f (x : integer) return integer is begin return x; end; "
                       "function f (y : integer) return integer is begin return y; end;",
                       ""),
       {"duplicate-declaration"},
       "",
       "duplicate declaration",
       in_architecture("function f (x : integer) return integer is begin return x; end; "
                       "function f (y : bit) return integer is begin return 0; end;",
                       "")},
      {"undeclared signal",
       in_architecture("signal s : bit;", "s <= t;"),
       {"undefined-name"},
       "t",
       "`t` is not declared",
       in_architecture("signal s, t : bit;", "s <= t;")},
      {"integer literal for a bit",
       in_architecture("signal s : bit;", "s <= 1;"),
       {"type-mismatch"},
       "1",
       "",
       in_architecture("signal s : bit;", "s <= '1';")},
      {"integer condition",
       in_architecture("signal k : integer;", "process (k) begin if k then null; end if; end process;"),
       {"type-mismatch"},
       "k",
       "",
       in_architecture("signal k : integer;", "process (k) begin if k = 1 then null; end if; end process;")},
      {"return outside a subprogram",
       in_process("", "return;"),
       {"invalid-return"},
       "return;",
       "this return statement is not allowed here",
       in_process("", "null;")},
      {"procedure returning a value",
       in_architecture("procedure p is begin return 1; end;", ""),
       {"invalid-return"},
       "return 1;",
       "this return statement is not allowed here",
       in_architecture("procedure p is begin return; end;", "")},
      {"function returning no value",
       in_architecture("function f return integer is begin return; end;", ""),
       {"invalid-return"},
       "return;",
       "this return statement is not allowed here",
       in_architecture("function f return integer is begin return 1; end;", "")},
      {"exit outside a loop",
       in_process("", "exit;"),
       {"not-in-loop"},
       "exit;",
       "not within the loop statement it refers to",
       in_process("", "for k in 0 to 1 loop exit; end loop;")},
      {"undeclared component",
       in_architecture("signal s : bit;", "u : nothere port map (s);"),
       {"undefined-name"},
       "nothere",
       "`nothere` is not declared",
       in_architecture("component nothere is port (a : in bit); end component; signal s : bit;",
                       "u : nothere port map (s);")},
      {"component instance without a label",
       in_architecture("component c is port (a : in bit := '0'); end component;", "c;"),
       {"missing-token"},
       "c",
       "missing an identifier in a component instantiation statement",
       in_architecture("component c is port (a : in bit := '0'); end component;", "u : c;")},
      {"expression for an out port",
       std::string(NUMERIC) +
           "entity sub is port (a : out bit); end; architecture r of sub is begin a <= '1'; end; " +
           "entity e is end; architecture a of e is signal s : bit; begin u : entity work.sub port map (a => "
           "not s); end;",
       {"wrong-class"},
       "not s",
       "the name does not denote a signal",
       std::string(NUMERIC) + "entity sub is port (a : in bit); end; architecture r of sub is begin end; " +
           "entity e is end; architecture a of e is signal s : bit; begin u : entity work.sub port map (a => "
           "not s); end;"},
      {"unknown formal",
       std::string(NUMERIC) + "entity sub is port (a : in bit); end; architecture r of sub is begin end; " +
           "entity e is end; architecture a of e is signal s : bit; begin u : entity work.sub port map (b => "
           "s); end;",
       {"undefined-name"},
       "b",
       "`b` is not declared",
       std::string(NUMERIC) + "entity sub is port (a : in bit); end; architecture r of sub is begin end; " +
           "entity e is end; architecture a of e is signal s : bit; begin u : entity work.sub port map (a => "
           "s); end;"},
      {"unknown generic formal named like a visible type",
       std::string(NUMERIC) +
           "entity sub is generic (n : natural := 1); end; architecture r of sub is begin end; " +
           "entity e is end; architecture a of e is type carr is array (natural range <>) of bit; begin u : "
           "entity work.sub generic map (carr => 4); end;",
       {"undefined-name"},
       "carr",
       "`carr` is not declared",
       std::string(NUMERIC) +
           "entity sub is generic (n : natural := 1); end; architecture r of sub is begin end; " +
           "entity e is end; architecture a of e is type carr is array (natural range <>) of bit; begin u : "
           "entity work.sub generic map (n => 4); end;"},
      {"missing use clause",
       std::string(NUMERIC) +
           "entity e is end; architecture a of e is signal u : uns(3 downto 0); begin end;",
       {"undefined-name"},
       "uns",
       "`uns` is not declared",
       std::string(NUMERIC) + "use work.num.all; entity e is end; architecture a of e is signal u : uns(3 "
                              "downto 0); begin end;"},
      {"named association on a predefined operator",
       in_architecture("signal a1, b1, c1 : bit;", "c1 <= \"and\"(l => a1, r => b1);"),
       {"no-matching-overload"},
       "\"and\"(l => a1, r => b1)",
       "no matching overload",
       in_architecture(
           "signal a1, b1, c1 : bit; function \"or\" (l, r : integer) return bit is begin return '0'; end;",
           "c1 <= \"and\"(a1, b1); c1 <= \"or\"(l => 1, r => 2);")},
      {"converted actual of an inout variable without a conversion of the formal",
       in_architecture("procedure p (x : inout integer) is begin x := x + 1; end;",
                       "process variable r : real := 1.0; begin p(integer(r)); wait; end process;"),
       {"invalid-conversion"},
       "integer(r)",
       "",
       in_architecture("procedure p (x : inout integer) is begin x := x + 1; end; "
                       "procedure q (x : in integer) is begin end;",
                       "process variable r : real := 1.0; variable i : integer; "
                       "begin p(real(x) => integer(r)); q(integer(r)); p(integer(i)); wait; end process;")},
      {"converted formal of an inout variable whose actual is not converted",
       in_architecture("procedure p (x : inout integer) is begin x := x + 1; end;",
                       "process variable rv : real := 1.0; begin p(real(x) => rv); wait; end process;"),
       {"invalid-conversion"},
       "rv",
       "",
       in_architecture("procedure p (x : inout integer) is begin x := x + 1; end;",
                       "process variable r : real := 1.0; variable i : integer; "
                       "begin p(real(x) => integer(r)); p(integer(x) => i); wait; end process;")},
      {"converted actual of a part of an inout record without a conversion of the part",
       in_architecture(
           "type rec is record f : real; g : integer; end record; "
           "procedure p (x : inout rec) is begin end;",
           "process variable i, j : integer; begin p(x.f => real(i), x.g => j); wait; end process;"),
       {"invalid-conversion"},
       "real(i)",
       "",
       in_architecture("type rec is record f : real; g : integer; end record; "
                       "procedure p (x : inout rec) is begin end;",
                       "process variable r : real; variable i, j : integer; "
                       "begin p(x.f => r, x.g => j); p(integer(x.f) => real(i), x.g => j); "
                       "p(x.f => real(r), x.g => j); wait; end process;")},
      {"converted part of an inout array whose actual is not converted",
       in_architecture("type arr is array (0 to 1) of real; procedure p (x : inout arr) is begin end;",
                       "process variable iv : integer; variable r : real; "
                       "begin p(integer(x(0)) => iv, x(1) => r); wait; end process;"),
       {"invalid-conversion"},
       "iv",
       "",
       in_architecture("type arr is array (0 to 1) of real; procedure p (x : inout arr) is begin end;",
                       "process variable i : integer; variable r : real; "
                       "begin p(integer(x(0)) => real(i), x(1) => r); wait; end process;")},
      {"converted actual of an inout variable of a generic type",
       in_architecture("procedure g generic (type t) parameter (x : inout t) is begin end; "
                       "procedure gr is new g generic map (t => real);",
                       "process variable i : integer; begin gr(real(i)); wait; end process;"),
       {"invalid-conversion"},
       "real(i)",
       "",
       in_architecture("procedure g generic (type t) parameter (x : inout t) is begin end; "
                       "procedure gr is new g generic map (t => real);",
                       "process variable i : integer; variable r : real; "
                       "begin gr(integer(x) => real(i)); gr(real(r)); gr(r); wait; end process;")},
      {"missing library",
       "library nolib; entity e is end; architecture a of e is begin end;",
       {"unknown-library"},
       "nolib",
       "unknown library `nolib`",
       "library std; use std.standard.all; entity e is end; architecture a of e is begin end;"},
  };
}

class UserErrors : public ::testing::TestWithParam<Case> {};

TEST_P(UserErrors, MistakeIsReportedAtItsPlaceAndTheCorrectionIsClean) {
  const Case& row = GetParam();
  {
    TestLibraries libraries;
    libraries.add_standard();
    std::vector<std::string> codes;
    std::vector<source::file::Span> spans;
    std::string first_message;
    for (const auto& unit : libraries.add("work", row.invalid))
      for (const vhdl_diagnostic::Diagnostic& diagnostic : unit->diagnostics()) {
        if (codes.empty()) first_message = session::diagnostic_message(diagnostic);
        codes.emplace_back(vhdl_diagnostic::code(diagnostic.kind));
        spans.push_back(diagnostic.span);
      }
    EXPECT_EQ(codes, row.expected);
    testing::expect_first_report_at(row.invalid, spans, row.place);
    if (*row.message != '\0') {
      EXPECT_EQ(first_message, row.message);
    }
  }
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work", row.valid), Codes{});
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, UserErrors, ::testing::ValuesIn(cases()), case_name);

}  // namespace
}  // namespace vhdl_analyzer
