#include "vhdl/analyzer/objects/objects.h"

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
  const char* text;
  Codes expected;
};

const Row ROWS[] = {
    {"reading a linkage port",
     "entity e is port (p : linkage bit); end; architecture a of e is signal s : bit; begin s <= p; end;",
     {"not-readable"}},
    {"reading an out port",
     "entity e is port (q : out bit); end; architecture a of e is signal s : bit; begin s <= q; end;",
     {}},
    {"the same linkage port read twice",
     "entity e is port (p : linkage bit); end; architecture a of e is signal s, t : bit; begin s <= p; t <= "
     "p; end;",
     {"not-readable", "not-readable"}},
    {"an alias of a linkage port",
     "entity e is port (p : linkage bit); end; architecture a of e is alias ap : bit is p; signal s : bit; "
     "begin s <= ap; end;",
     {"not-readable"}},
    {"reading an out signal parameter",
     "package p is procedure q (signal x : out bit; y : out bit); end; package body p is "
     "procedure q (signal x : out bit; y : out bit) is variable t : bit; begin t := x; t := y; end; end;",
     {"not-readable"}},
    {"reading an element and slices of an out signal parameter",
     "package p is procedure q (signal x : out bit_vector); end; package body p is\n"
     "procedure q (signal x : out bit_vector) is variable t : bit_vector(0 to 1); begin t := x(0 to 1);\n"
     "t := x(0) & x(1); t := x(x'low to x'low + 1); end; end;",
     {"not-readable", "not-readable", "not-readable", "not-readable"}},
    {"writing and passing on parts of an out signal parameter",
     "package p is procedure q (signal x : out bit_vector); end; package body p is\n"
     "procedure r (signal y : out bit; signal z : out bit_vector) is begin y <= '0'; z <= \"00\"; end;\n"
     "procedure q (signal x : out bit_vector) is begin x(0) <= '1'; x(1 to 2) <= \"01\";\n"
     "r(x(0), x(1 to 2)); r(y => x(0), z => x(2 to 3)); end; end;",
     {}},
    {"forcing and releasing an out signal parameter and its parts",
     "package p is procedure q (signal x : out bit_vector; signal b : out bit); end; package body p is\n"
     "procedure q (signal x : out bit_vector; signal b : out bit) is begin x <= force \"01\"; b <= force "
     "'1';\n"
     "x(x'low) <= force out '0'; x <= release; b <= release out; end; end;",
     {}},
    {"an out signal parameter read in the value and the index of a force",
     "package p is procedure q (signal x : out bit_vector; signal n : out natural); end; package body p is\n"
     "procedure q (signal x : out bit_vector; signal n : out natural) is begin x(n) <= force '1';\n"
     "x <= force x; end; end;",
     {"not-readable", "not-readable"}},
    {"the range of an out signal parameter",
     "package p is procedure q (signal x : out bit_vector); end; package body p is "
     "procedure q (signal x : out bit_vector) is begin x <= (x'range => '0'); end; end;",
     {}},
    {"assigning a constant",
     "entity e is end; architecture a of e is begin process constant k : integer := 3; begin k := 1; wait; "
     "end process; end;",
     {"not-writable"}},
    {"signal assignment to a constant",
     "entity e is end; architecture a of e is constant c : bit := '0'; begin c <= '1'; end;",
     {"not-writable"}},
    {"variable assignment to a signal",
     "entity e is end; architecture a of e is signal s : bit; begin process begin s := '1'; wait; end "
     "process; "
     "end;",
     {"wrong-class"}},
    {"writing an in port",
     "entity e is port (i : in bit); end; architecture a of e is begin i <= '1'; end;",
     {"not-writable"}},
    {"writing out, inout and buffer ports",
     "entity e is port (o : out bit; io : inout bit; b : buffer bit); end; architecture a of e is begin "
     "o <= '1'; io <= '1'; b <= '1'; end;",
     {}},
    {"writing slices of a constant, of an in port and of a signal by a variable assignment",
     "entity e is port (i : in bit_vector(0 to 3)); end; architecture a of e is constant k : bit_vector(0 to "
     "3) := \"0000\";\nsignal s : bit_vector(0 to 3); begin i(0 to 1) <= \"00\"; process begin k(1 to 2) "
     ":= \"11\"; s(0 to 1) := \"00\"; wait; end process; end;",
     {"not-writable", "not-writable", "wrong-class"}},
    {"writing slices of a variable, of an out port and of a signal",
     "entity e is port (o : out bit_vector(0 to 3)); end; architecture a of e is signal s : bit_vector(0 to "
     "3);\nbegin o(0 to 1) <= \"00\"; s(2 to 3) <= \"11\"; process variable v : bit_vector(0 to 3); begin "
     "v(1 to 2) := \"11\"; v(0 to 2)(1 to 1) := \"0\"; wait; end process; end;",
     {}},
    {"aggregate target leaves",
     "entity e is end; architecture a of e is signal s : bit; constant c : bit := '0'; begin "
     "(s, c) <= bit_vector'(\"01\"); end;",
     {"not-writable"}},
    {"writing the designated object of an in access parameter",
     "package p is type node; type ptr is access node; type node is record v : integer; n : ptr; end "
     "record;\n"
     "type arr is array (0 to 3) of integer; type arr_ptr is access arr;\n"
     "procedure q (variable a : in ptr; variable b : in arr_ptr); end; package body p is\n"
     "procedure q (variable a : in ptr; variable b : in arr_ptr) is begin a.v := 1; a.n.v := 2; a.all.v := "
     "3;\n"
     "b(0) := 4; b(1 to 2) := (5, 6); end; end;",
     {}},
    {"writing an in access parameter itself",
     "package p is type ptr is access integer; procedure q (variable a : in ptr); end; package body p is\n"
     "procedure q (variable a : in ptr) is begin a := null; end; end;",
     {"not-writable"}},
    {"implicit signals of a signal parameter",
     "package p is procedure q (signal x : in bit); end; package body p is\n"
     "procedure q (signal x : in bit) is begin assert x'stable(1 ns); assert x'quiet;\n"
     "wait on x'transaction; assert x'delayed(2 ns) = '0'; end; end;",
     {"attribute-not-applicable", "attribute-not-applicable", "attribute-not-applicable",
      "attribute-not-applicable"}},
    {"implicit signals of an element and a slice of a signal parameter",
     "package p is type r is record f : bit; end record; procedure q (signal x : in bit_vector; signal y : "
     "r);\n"
     "end; package body p is procedure q (signal x : in bit_vector; signal y : r) is begin\n"
     "assert x(0)'stable; assert x(1 to 2)'quiet; assert y.f'delayed = '0'; end; end;",
     {"attribute-not-applicable", "attribute-not-applicable", "attribute-not-applicable"}},
    {"drivers of in and linkage ports and of an in signal parameter",
     "entity e is port (i : in bit; v : bit_vector(1 downto 0); l : linkage bit); end;\n"
     "architecture a of e is procedure q (signal x : in bit) is begin assert x'driving; end; begin\n"
     "process begin assert i'driving and v(0)'driving_value = '0' and l'driving; wait; end process; end;",
     {"attribute-not-applicable", "attribute-not-applicable", "attribute-not-applicable",
      "attribute-not-applicable"}},
    {"drivers of out, inout and buffer ports and of signal parameters that drive",
     "entity e is port (o : out bit; io : inout bit_vector(1 downto 0); b : buffer bit); end;\n"
     "architecture a of e is begin process\n"
     "procedure q (signal x : out bit; signal y : inout bit) is begin assert x'driving and y'driving_value = "
     "'0'; end;\n"
     "begin assert o'driving and io(1)'driving_value = '0' and b'driving; q(o, b); wait; end process; end;",
     {}},
    {"other attributes of a signal parameter and implicit signals of a signal",
     "entity e is end; architecture a of e is signal s : bit;\n"
     "procedure q (signal x : in bit) is begin assert x'event or x'last_value = '0'; assert s'stable(1 ns);\n"
     "end; begin assert s'stable(1 ns) and s'delayed(1 ns) = '0'; end;",
     {}},
    {"signal assignment to a slice of a constant",
     "entity e is end; architecture a of e is constant c : bit_vector(1 downto 0) := \"00\"; begin "
     "process begin c(1 downto 0) <= \"01\"; wait; end process; end;",
     {"not-writable"}},
    {"variable assignment to a slice of a constant",
     "entity e is end; architecture a of e is begin process constant k : bit_vector(3 downto 0) := x\"0\"; "
     "begin k(1 downto 0) := \"01\"; wait; end process; end;",
     {"not-writable"}},
    {"slices of slices and elements of slices of a constant",
     "entity e is end; architecture a of e is constant c : bit_vector(3 downto 0) := x\"0\"; "
     "subtype low is natural range 1 downto 0; begin process begin\n"
     "c(3 downto 0)(1 downto 0) <= \"01\"; c(3 downto 1)(2) <= '1'; c(low) <= \"10\"; wait; end process; "
     "end;",
     {"not-writable", "not-writable", "not-writable"}},
    {"variable assignment to a slice of a signal",
     "entity e is end; architecture a of e is signal s : bit_vector(1 downto 0); begin process begin "
     "s(1 downto 0) := \"01\"; wait; end process; end;",
     {"wrong-class"}},
    {"signal assignment to a slice of a variable",
     "entity e is end; architecture a of e is begin process variable v : bit_vector(1 downto 0); begin "
     "v(1 downto 0) <= \"01\"; wait; end process; end;",
     {"wrong-class"}},
    {"slices of an in port, an alias of a constant and an in signal parameter",
     "entity e is port (i : in bit_vector(1 downto 0)); end; architecture a of e is\n"
     "constant c : bit_vector(3 downto 0) := x\"0\"; alias ac : bit_vector(3 downto 0) is c;\n"
     "procedure q (signal x : in bit_vector(1 downto 0)) is begin x(1 downto 0) <= \"01\"; end;\n"
     "begin i(1 downto 0) <= \"01\"; ac(1 downto 0) <= \"01\"; end;",
     {"not-writable", "not-writable", "not-writable"}},
    {"aliases of an element, a slice and a field of a constant, of an in port and of an alias",
     "entity e is port (i : in bit_vector(1 downto 0)); end; architecture a of e is\n"
     "type r is record f : integer; g : bit_vector(3 downto 0); end record; constant cr : r := (0, x\"0\");\n"
     "alias ai : bit is i(0); begin ai <= '1'; process alias af : integer is cr.f; alias ag : bit is "
     "cr.g(1);\n"
     "alias as is cr.g(3 downto 2); alias aa is as(3); begin af := 1; ag := '1'; as := \"11\"; aa := '1';\n"
     "wait; end process; end;",
     {"not-writable", "not-writable", "not-writable", "not-writable", "not-writable"}},
    {"aliases of elements of a signal and of a variable assigned as the other class",
     "entity e is end; architecture a of e is signal s : bit_vector(1 downto 0); begin process\n"
     "variable v : bit_vector(1 downto 0); alias as : bit is s(0); alias av : bit is v(1 downto 0)(1);\n"
     "begin as := '1'; av <= '1'; wait; end process; end;",
     {"wrong-class", "wrong-class"}},
    {"force of slices of a constant and of a variable",
     "entity e is end; architecture a of e is constant c : bit_vector(1 downto 0) := \"00\"; begin "
     "process variable v : bit_vector(1 downto 0); begin c(1 downto 0) <= force \"01\"; "
     "v(1 downto 0) <= force \"01\"; c(1 downto 0) <= release; wait; end process; end;",
     {"not-writable", "wrong-class", "not-writable"}},
    {"a slice of a constant among aggregate target leaves",
     "entity e is end; architecture a of e is signal s : bit; constant c : bit_vector(1 downto 0) := \"00\"; "
     "begin (s, c(1 downto 0)) <= bit_vector'(\"011\"); end;",
     {"not-writable"}},
    {"a slice of a constant in a sensitivity list and as an out actual",
     "entity e is end; architecture a of e is constant c : bit_vector(1 downto 0) := \"00\";\n"
     "procedure q (signal x : out bit_vector(1 downto 0)) is begin x <= \"01\"; end;\n"
     "begin process begin q(c(1 downto 0)); wait on c(1 downto 0); end process; end;",
     {"wrong-class", "wrong-class"}},
    {"slices of signals, variables, ports, aliases and record fields written",
     "entity e is port (o : out bit_vector(3 downto 0); io : inout bit_vector(3 downto 0);\n"
     "b : buffer bit_vector(3 downto 0); i : in bit_vector(3 downto 0)); end;\n"
     "architecture a of e is type r is record f : bit_vector(3 downto 0); end record;\n"
     "type ra is array (0 to 1) of r; signal s : bit_vector(3 downto 0); signal sr : r; signal sa : ra;\n"
     "alias as_low : bit_vector(1 downto 0) is s(1 downto 0); subtype low is natural range 1 downto 0;\n"
     "procedure q (signal x : out bit_vector(3 downto 0); variable y : inout bit_vector(3 downto 0)) is\n"
     "begin x(1 downto 0) <= \"01\"; y(3 downto 2) := \"10\"; end;\n"
     "begin o(1 downto 0) <= \"01\"; io(3 downto 2) <= \"10\"; b(low) <= \"11\"; sr.f(1 downto 0) <= "
     "\"01\";\n"
     "sa(1).f(3 downto 2) <= \"10\"; as_low(1 downto 1) <= \"1\"; s(3 downto 2)(3) <= '1';\n"
     "process variable v : bit_vector(3 downto 0); variable vr : ra; begin v(1 downto 0) := \"01\";\n"
     "vr(0).f(low) := \"10\"; v(3 downto 0)(3 downto 2) := \"11\"; q(o, v); q(s, vr(1).f);\n"
     "o(3 downto 2) <= force \"01\"; i(1 downto 0) <= force \"10\"; i(3 downto 2) <= force in \"11\";\n"
     "io(1 downto 0) <= release; wait on s(3 downto 2), i(1 downto 0); end process; end;",
     {}},
    {"aliases of elements, slices and fields of signals, variables and out ports written",
     "entity e is port (o : out bit_vector(1 downto 0)); end; architecture a of e is\n"
     "type r is record f : integer; g : bit_vector(3 downto 0); end record; signal sr : r;\n"
     "alias ao : bit is o(1); alias asg is sr.g(3 downto 2); begin ao <= '1'; asg <= \"01\"; process\n"
     "variable v : r; alias af : integer is v.f; alias ag : bit is v.g(1); alias aa is asg(3);\n"
     "begin af := 1; ag := '1'; aa <= '0'; wait; end process; end;",
     {}},
};

class ObjectRows : public ::testing::TestWithParam<Row> {};

TEST_P(ObjectRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work", GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ObjectRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

}  // namespace
}  // namespace vhdl_analyzer
