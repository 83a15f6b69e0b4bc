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

constexpr const char* RECORD =
    "package p is type r is record a : integer; b : bit; end record;\n"
    "type rp is access r; type bp is access bit_vector; constant c : r := (a => 1, b => '0');\n";

const Row ROWS[] = {
    {"a record element has its element's type",
     "package p is type r is record a : integer; b : bit; end record;\n"
     "constant c : r := (a => 1, b => '0'); constant x : integer := c.a; constant y : bit := c.b; end;",
     {}},
    {"a record element of another type",
     "package p is type r is record a : integer; b : bit; end record;\n"
     "constant c : r := (a => 1, b => '0'); constant y : bit := c.a; end;",
     {"type-mismatch"}},
    {"no such element",
     "package p is type r is record a : integer; end record;\n"
     "constant c : r := (a => 1); constant y : integer := c.q; end;",
     {"undefined-name"}},
    {"elements through an access value and .all",
     "package p is type r is record a : integer; b : bit; end record; type rp is access r;\n"
     "procedure q; end; package body p is procedure q is variable v : rp;\n"
     "variable x : integer := v.a; variable y : r := v.all; begin end; end;",
     {}},
    {"an implicit dereference keeps the element's type",
     "package p is type r is record a : integer; b : bit; end record; type rp is access r;\n"
     "procedure q; end; package body p is procedure q is variable v : rp;\n"
     "variable x : bit := v.a; begin end; end;",
     {"type-mismatch"}},
    {".all of a value that is no access value",
     "package p is constant c : integer := 1; constant d : integer := c.all; end;",
     {"not-selectable"}},
    {"an expanded name through the library and a package",
     "package q is constant k : integer := 1; end;\n"
     "package p is constant c : integer := work.q.k; constant d : bit := work.q.k; end;",
     {"type-mismatch"}},
    {"a unit that the library lacks is reported once",
     "package p is constant c : integer := work.nosuch.k; end;",
     {"design-unit-not-found"}},
    {"a declaration that the package lacks",
     "package q is constant k : integer := 1; end;\n"
     "package p is constant c : integer := work.q.nosuch; end;",
     {"undefined-name"}},
    {"a type mark selected where a value belongs",
     "package q is type t is range 0 to 3; end;\npackage p is constant c : integer := work.q.t; end;",
     {"not-a-value"}},
    {"selection from a type mark",
     "package p is constant c : integer := integer.x; end;",
     {"not-selectable"}},
    {"selection from an uninstantiated generic package",
     "package g is generic (n : integer); constant k : integer := n; end;\n"
     "package p is constant c : integer := work.g.k; end;",
     {"not-selectable"}},
    {"an erroneous prefix is not reported again",
     "package p is constant c : integer := nosuch.a.b; end;",
     {"undefined-name"}},
    {"a package's own declarations selected through its name within it",
     "package p is constant v : bit_vector(0 to 3) := \"0000\"; constant c : bit := p.v(0);\n"
     "alias w is p.v; constant d : integer := p.nosuch; end;",
     {"undefined-name"}},
    {"a function called without arguments through its package",
     "package q is function f return integer; end;\n"
     "package p is constant c : integer := work.q.f; constant d : bit := work.q.f; end;",
     {"type-mismatch"}},
    {"declarations of generate bodies through their labels within them",
     "entity e is end; architecture a of e is begin\n"
     "g : for i in 0 to 1 generate constant c : integer := i; signal s : integer; subtype t is integer;\n"
     "function f (x : integer) return integer is begin return x + g.c; end;\n"
     "begin g.s <= g.f(g.i); n : if true generate constant k : g.t := g.c; begin\n"
     "process begin wait for 1 ns * g.n.k; wait; end process; end generate; end generate;\n"
     "h : case 1 generate when 0 => constant d : string := \"ab\"; begin process begin report h.d;\n"
     "wait; end process; end; when others => signal s : bit; begin h.s <= not h.s; end;\n"
     "end generate; end;",
     {}},
    {"a declaration of another alternative",
     "entity e is end; architecture a of e is begin\n"
     "g : if a1 : true generate constant c : integer := 0; begin end a1;\n"
     "else generate signal s : integer := g.c; begin end; end generate; end;",
     {"undefined-name"}},
    {"a declaration that the generate body lacks",
     "entity e is end; architecture a of e is begin\n"
     "g : for i in 0 to 1 generate signal s : integer := g.nosuch; begin end generate; end;",
     {"undefined-name"}},
    {"a declaration of a generate body selected outside the generate",
     "entity e is end; architecture a of e is signal s : integer; begin\n"
     "g : for i in 0 to 1 generate constant c : integer := i; begin end generate;\n"
     "s <= g.c; end;",
     {"outside-generate"}},
    {"declarations of processes, blocks and loops through their labels within them",
     "entity e is end; architecture a of e is begin\n"
     "p : process variable v : integer := 0; begin v := p.v + 1; "
     "l : for i in 0 to 1 loop v := l.i + p.v; end loop; wait; end process;\n"
     "b : block signal s : bit; begin s <= not b.s; c : block begin b.s <= '0'; end block; end block; end;",
     {}},
    {"declarations of a process and a block selected outside them",
     "entity e is end; architecture a of e is signal t : integer; signal u : bit; begin\n"
     "p : process variable v : integer := 0; begin wait; end process;\n"
     "b : block signal s : bit; begin end block;\n"
     "t <= p.v; u <= b.s; end;",
     {"not-selectable", "not-selectable"}},
    {"ports of an instance and names through other statement labels",
     "entity c is port (q : out bit); end; architecture a of c is begin q <= '1'; end;\n"
     "entity e is end; architecture a of e is signal t : bit; begin\n"
     "u : entity work.c port map (t);\n"
     "p : process begin t <= u.q; u.q <= force '0'; wait; end process;\n"
     "s : t <= s.t; end;",
     {"not-selectable", "not-selectable", "not-selectable"}},
    {"declarations of the entity and its architecture through the entity's name",
     "entity e is generic (g : integer := 1); port (clk : in bit := '0'); constant k : integer := 2;\n"
     "begin assert e.g + e.k > 0; end; architecture a of e is signal n : integer;\n"
     "begin n <= e.g + e.k + e.n; end;",
     {}},
    {"a name that the entity lacks, and a port of a component through the component's name",
     "entity e is generic (g : integer := 1); end; architecture a of e is\n"
     "component c is port (cp : in bit); end component; signal n : integer; signal b : bit; begin\n"
     "n <= e.nosuch; b <= c.cp; end;",
     {"undefined-name", "not-selectable"}},
    {"declarations of the architecture through its name",
     "entity e is port (clk : in bit := '0'); end; architecture a of e is signal t : bit; signal n : "
     "integer;\n"
     "function f return integer is begin return 1; end; begin t <= a.clk; n <= a.f + a.n;\n"
     "b : block signal s : bit; begin s <= a.b.s; end block;\n"
     "p : process begin report a'simple_name; wait; end process; end;",
     {}},
    {"names through the architecture's name that it lacks, of the wrong type, or outside a block",
     "entity e is end; architecture a of e is signal t : bit; signal n : integer; begin\n"
     "b : block signal s : bit; begin end block;\n"
     "t <= a.nosuch; t <= a.n; t <= a.b.s; end;",
     {"undefined-name", "type-mismatch", "not-selectable"}},
};

class SelectedNames : public ::testing::TestWithParam<Row> {};

TEST_P(SelectedNames, Diagnostics) {
  const Row& row = GetParam();
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work", row.text), row.expected) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, SelectedNames, ::testing::ValuesIn(ROWS));

TEST(SelectedNames, ProtectedMethods) {
  constexpr const char* TEXT =
      "package p is type counter is protected impure function get return integer; procedure put (x : "
      "integer);\n"
      "end protected; end;\n"
      "package body p is type counter is protected body variable n : integer := 0;\n"
      "impure function get return integer is begin return n; end; procedure put (x : integer) is begin end;\n"
      "end protected body;\n"
      "procedure use_it is variable c : counter; variable a : integer := c.get; variable b : bit := c.get;\n"
      "variable d : integer := c.nosuch; begin end; end;";
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work", TEXT), (Codes{"type-mismatch", "undefined-name"}));
}

TEST(SelectedNames, MethodsThroughFormalPackage) {
  constexpr const char* TEXT =
      "package gp is generic (init : integer := 0);\n"
      "type counter_t is protected procedure add (n : integer); impure function get return integer;\n"
      "end protected; shared variable c : counter_t; end;\n"
      "package body gp is type counter_t is protected body variable v : integer := init;\n"
      "procedure add (n : integer) is begin v := v + n; end;\n"
      "impure function get return integer is begin return v; end; end protected body; end;\n"
      "package user_pkg is generic (package g is new work.gp generic map (<>)); procedure bump; end;\n"
      "package body user_pkg is procedure bump is variable a : integer := g.c.get;\n"
      "variable b : bit := g.c.get; variable d : integer := g.c.nosuch; begin g.c.add(1); end; end;";
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work", TEXT), (Codes{"type-mismatch", "undefined-name"}));
}

TEST(SelectedNames, ElementNameIsBound) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("work", std::string(RECORD) + "constant x : integer := c.a; end;");
  ASSERT_EQ(units.size(), 1u);
  const vhdl_ast::DesignUnit& unit = *units[0];
  EXPECT_TRUE(TestLibraries::codes(unit).empty());
  bool bound = false;
  for (const vhdl_ast::Node& node : unit.nodes()) {
    const auto* selected = node.get_if<vhdl_ast::SelectedName>();
    if (selected == nullptr || !selected->target.is_set()) continue;
    bound = unit.node(selected->target.node).kind() == vhdl_ast::NodeKind::ElementDeclaration;
  }
  EXPECT_TRUE(bound);
}

// Within a for-generate, its label's selections denote the body's declarations and the parameter.
TEST(SelectedNames, GenerateLabelSelectsBodyDeclarations) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("work",
                             "entity e is end; architecture a of e is begin\n"
                             "g : for i in 0 to 1 generate constant c : integer := i; signal s : integer;\n"
                             "begin g.s <= g.c + g.i; end generate; end;");
  ASSERT_EQ(units.size(), 2u);
  const vhdl_ast::DesignUnit& unit = *units[1];
  EXPECT_TRUE(TestLibraries::codes(unit).empty());
  std::vector<vhdl_ast::NodeKind> targets;
  for (const vhdl_ast::Node& node : unit.nodes())
    if (const auto* selected = node.get_if<vhdl_ast::SelectedName>())
      targets.push_back(selected->target.is_set() ? unit.node(selected->target.node).kind()
                                                  : vhdl_ast::NodeKind::Error);
  using K = vhdl_ast::NodeKind;
  EXPECT_EQ(targets,
            (std::vector<K>{K::SignalDeclaration, K::ConstantDeclaration, K::ParameterSpecification}));
}

}  // namespace
}  // namespace vhdl_analyzer
