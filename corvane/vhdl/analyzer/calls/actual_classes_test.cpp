// Actuals of signal, variable and file parameters in calls: their class, for modes that write, whether
// they can be written, and for signals, whether they name one fixed signal.
#include "vhdl/analyzer/calls/actual_classes.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::calls {
namespace {

using Codes = std::vector<std::string>;
using testing::TestLibraries;

struct Row {
  std::string name;
  std::string statements;
  Codes expected;
};

// An entity with in ports and an out port, procedures with parameters of each class, functions of one
// and of two parameters, signals, constants, an alias of a signal and a process with variables, where
// the statements stand.
std::string design(const std::string& statements) {
  return "entity e is port (pi : in integer; po : out integer; pv : in bit_vector(3 downto 0)); end;\n"
         "architecture a of e is\n"
         "  type int_file is file of integer;\n"
         "  signal s : integer; signal sv : bit_vector(3 downto 0); constant k : integer := 1;\n"
         "  constant kv : bit_vector(3 downto 0) := \"0000\";\n"
         "  alias sa : integer is s;\n"
         "  procedure var_out (variable v : out integer) is begin v := 1; end;\n"
         "  procedure var_in (variable v : in integer) is begin end;\n"
         "  procedure var_inout (variable v : inout integer) is begin end;\n"
         "  type pair is record a, b : integer; end record;\n"
         "  procedure pair_inout (variable p : inout pair) is begin end;\n"
         "  function same (i : integer) return integer is begin return i; end;\n"
         "  function add (i, j : integer) return integer is begin return i + j; end;\n"
         "  procedure sig_out (signal x : out integer) is begin x <= 1; end;\n"
         "  procedure sig_in (signal x : in integer) is begin end;\n"
         "  procedure bit_in (signal b : in bit) is begin end;\n"
         "  procedure vec_out (variable v : out bit_vector) is begin end;\n"
         "  procedure sig_vec_in (signal x : in bit_vector) is begin end;\n"
         "  procedure sig_vec_out (signal x : out bit_vector) is begin end;\n"
         "  procedure const_in (c : in integer) is begin end;\n"
         "  procedure file_in (file f : int_file) is begin end;\n"
         "  file fo : int_file;\n"
         "begin\n"
         "  process\n"
         "    variable v : integer; variable bv : bit_vector(3 downto 0);\n"
         "  begin\n    " +
         statements +
         "\n    wait;\n"
         "  end process;\n"
         "end;\n";
}

class ActualClasses : public ::testing::TestWithParam<Row> {};

TEST_P(ActualClasses, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work", design(GetParam().statements)), GetParam().expected);
}

const Row ROWS[] = {
    {"variable to variable out", "var_out(v);", {}},
    {"variable to variable out by name", "var_out(v => v);", {}},
    {"constant to variable out", "var_out(k);", {"wrong-class"}},
    {"signal to variable out", "var_out(s);", {"wrong-class"}},
    {"constant to variable in", "var_in(k);", {"wrong-class"}},
    {"signal to signal out", "sig_out(s);", {}},
    {"alias of a signal to signal out", "sig_out(sa);", {}},
    {"out port to signal out", "sig_out(po);", {}},
    {"in port to signal out", "sig_out(pi);", {"not-writable"}},
    {"variable to signal in", "sig_in(v);", {"wrong-class"}},
    {"in port to signal in", "sig_in(pi);", {}},
    {"element of a signal to signal in", "bit_in(sv(2));", {}},
    {"elements at static indexes to signal in", "bit_in(sv(k)); bit_in(sv(sv'high)); bit_in(sv(k + 1));", {}},
    {"element at a variable or signal index to signal in",
     "bit_in(sv(v)); bit_in(sv(s));",
     {"not-static", "not-static"}},
    {"slices of a variable and of a signal to their classes",
     "vec_out(bv(1 downto 0)); vec_out(bv(3 downto 1)(2 downto 1)); sig_vec_out(sv(2 downto 1)); "
     "sig_vec_in(sv(sv'high downto 1)); sig_vec_in(pv(k downto 0));",
     {}},
    {"slices of a signal and of a constant to a variable out",
     "vec_out(sv(1 downto 0)); vec_out(kv(1 downto 0));",
     {"wrong-class", "wrong-class"}},
    {"a slice of an in port to a signal out", "sig_vec_out(pv(1 downto 0));", {"not-writable"}},
    {"slices at variable or signal bounds to a signal in",
     "sig_vec_in(sv(v downto 0)); sig_vec_in(sv(3 downto s));",
     {"not-static", "not-static"}},
    {"anything to a constant", "const_in(s); const_in(v); const_in(k + 1);", {}},
    {"file to file", "file_in(fo);", {}},
    {"implicit read into a variable", "read(fo, v); file_close(fo);", {}},
    {"implicit read into a constant", "read(fo, k);", {"wrong-class"}},
    {"an operation is no signal", "sig_in(s + 1);", {"wrong-class"}},
    {"literals and operations are no variables or signals",
     "var_out(3); var_in(v + 1); sig_out(-1); bit_in('1'); bit_in(not sv(0));",
     {"wrong-class", "wrong-class", "wrong-class", "wrong-class", "wrong-class"}},
    {"conversions of a variable to variables in and inout",
     "var_in(integer(v)); var_inout(same(v)); var_inout(integer(v));",
     {}},
    {"function calls are no variables",
     "var_inout(add(v, 1)); var_inout(same(same(v))); var_inout(same(i => v)); var_in(same(k)); "
     "var_out(same(v)); var_out(integer(v));",
     {"wrong-class", "wrong-class", "wrong-class", "wrong-class", "wrong-class", "wrong-class"}},
    {"parts of a variable formal take variables", "pair_inout(p.a => v, p.b => 3);", {"wrong-class"}},
    {"a converted part of an inout formal takes a converted variable",
     "pair_inout(same(p.a) => same(v), p.b => v); pair_inout(same(p.a) => same(same(v)), p.b => v);",
     {"wrong-class"}},
    {"a conversion around a signal is no signal", "sig_in(same(s));", {"wrong-class"}},
    {"literals and operations to constants", "const_in(3); const_in(-v); const_in(integer'(2));", {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, ActualClasses, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

}  // namespace
}  // namespace vhdl_analyzer::calls
