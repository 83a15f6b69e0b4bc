#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtin/builtin_library.h"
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

// A package with an array constant, and an architecture whose process reads a signal's attributes.
constexpr const char* ARRAY = "package p is constant v : bit_vector(0 to 3) := \"0101\";\n";

const Row ROWS[] = {
    {"array attributes",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant n : natural := v'length;\n"
     "constant h : natural := v'high; constant a : boolean := v'ascending; constant l : integer := "
     "v'left(1);\n"
     "constant w : bit_vector(v'range) := v; constant x : bit_vector(v'reverse_range) := v; end;",
     {}},
    // A dimension parameter is folded: a static value selects its dimension, any other value is refused,
    // however it is written.
    {"dimension parameters of static values",
     "package p is type m is array (natural range <>, natural range <>) of bit; constant d : integer := 2;\n"
     "constant c : m(0 to 1, 3 to 5) := (others => (others => '0')); constant a : natural := c'high(1 + 1);\n"
     "constant b : natural := c'length(d); constant e : boolean := c'ascending(2 ** 1);\n"
     "constant f : natural := c'low(d - 1); subtype s is natural range c'range(d); end;",
     {}},
    {"dimension parameter beyond the dimensions",
     "package p is type m is array (natural range <>, natural range <>) of bit;\n"
     "constant c : m(0 to 1, 3 to 5) := (others => (others => '0')); constant a : natural := c'high(1 + 2); "
     "end;",
     {"attribute-not-applicable"}},
    {"dimension parameter of 2 ** 32 + 1, which is no 1 in 32 bits",
     "package p is type m is array (natural range <>, natural range <>) of bit;\n"
     "constant c : m(0 to 1, 3 to 5) := (others => (others => '0')); constant a : natural := c'high(2 ** 32 "
     "+ 1);"
     " end;",
     {"attribute-not-applicable"}},
    {"dimension parameter of 2 ** 62 on an unconstrained parameter",
     "package p is type m is array (natural range <>, natural range <>) of bit;\n"
     "procedure q(x : m); end; package body p is procedure q(x : m) is variable k : integer := x'low(2 ** "
     "62);\n"
     "begin end; end;",
     {"attribute-not-applicable"}},
    {"negative dimension parameter",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant n : natural := v'length(-1); end;",
     {"attribute-not-applicable"}},
    {"LENGTH is no bit",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant b : bit := v'length; end;",
     {"type-mismatch"}},
    {"HIGH of an array has its index type",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant b : bit := v'high; end;",
     {"type-mismatch"}},
    {"scalar type attributes",
     "package p is constant h : integer := integer'high; constant s : string := integer'image(1);\n"
     "constant v : integer := integer'val(2); constant q : natural := character'pos('a');\n"
     "constant c : character := character'succ('a'); constant b : boolean := boolean'rightof(false);\n"
     "constant t : integer := integer'value(\"12\"); constant l : integer := integer'base'left; end;",
     {}},
    {"IMAGE is a string", "package p is constant x : integer := integer'image(3); end;", {"type-mismatch"}},
    {"IMAGE of a value of another type",
     "package p is constant s : string := integer'image(true); end;",
     {"type-mismatch"}},
    {"IMAGE needs its parameter",
     "package p is constant s : string := integer'image; end;",
     {"attribute-not-applicable"}},
    {"SUBTYPE of a type mark",
     "package p is subtype t is integer'subtype; end;",
     {"attribute-not-applicable"}},
    {"SUBTYPE of an object",
     "package p is constant k : integer := 1; subtype t is k'subtype; constant j : k'subtype := 2; end;",
     {}},
    {"LENGTH of a scalar type",
     "package p is constant n : integer := boolean'length; end;",
     {"attribute-not-applicable"}},
    {"an attribute of an undeclared prefix is reported once",
     "package p is constant n : integer := nosuch'length; end;",
     {"undefined-name"}},
    {"TIME'IMAGE", "package p is constant s : string := time'image(5 ns); end;", {}},
    {"signal attributes",
     "entity e is end; architecture a of e is signal s : bit; begin process\n"
     "variable b : boolean := s'event; variable l : bit := s'last_value; variable t : time := s'last_event;\n"
     "variable d : bit := s'delayed(1 ns); variable st : boolean := s'stable(1 ns);\n"
     "variable q : boolean := s'quiet; variable tr : bit := s'transaction; begin wait; end process; end;",
     {}},
    {"EVENT is a boolean",
     "entity e is end; architecture a of e is signal s : bit; begin process\n"
     "variable b : bit := s'event; begin wait; end process; end;",
     {"type-mismatch"}},
    {"implicit signals of a block's GUARD",
     "entity e is end; architecture a of e is signal s : bit; begin blk : block (s = '1') begin process\n"
     "(guard'transaction, guard'stable(1 ns)) variable d : boolean := guard'delayed(1 ns);\n"
     "variable q : boolean := guard'quiet; variable t : bit := guard'transaction; begin end process;\n"
     "end block; end;",
     {}},
    {"GUARD'TRANSACTION is a bit",
     "entity e is end; architecture a of e is signal s : bit; begin blk : block (s = '1') begin process\n"
     "variable t : integer := guard'transaction; begin wait; end process; end block; end;",
     {"type-mismatch"}},
    {"EVENT of a variable",
     "entity e is end; architecture a of e is begin process\n"
     "variable v : bit; variable b : boolean := v'event; begin wait; end process; end;",
     {"attribute-not-applicable"}},
    {"EVENT of a port",
     "entity e is port (clk : in bit); end; architecture a of e is begin process\n"
     "variable b : boolean := clk'event; begin wait; end process; end;",
     {}},
    {"named entity attributes",
     "package p is function f (x : string) return integer; end; use work.p.all; entity e is end;\n"
     "architecture a of e is signal s : bit; constant n : integer := f(s'simple_name);\n"
     "constant m : integer := f(e'path_name); begin end;",
     {}},
    {"named entity attributes of overloaded and expanded names",
     "package p is function f (x : string) return integer; function f (x : bit) return integer;\n"
     "constant k : integer := 3; end; use work.p.all; entity e is end; architecture a of e is\n"
     "constant n : integer := f(work.p.f[bit return integer]'simple_name); constant m : integer := "
     "f(work.p.k'path_name);\n"
     "begin end;",
     {}},
    {"a named entity attribute of a package that is not visible",
     "package p is constant k : integer := 3; function f (x : string) return integer; end;\n"
     "use work.p.all; entity e is end; architecture a of e is\n"
     "constant n : integer := f(p.k'simple_name); begin end;",
     {"undefined-name"}},
    {"a named entity attribute of a name not in its package",
     "package p is constant k : integer := 3; function f (x : string) return integer; end;\n"
     "use work.p.all; entity e is end; architecture a of e is\n"
     "constant n : integer := f(work.p.j'instance_name); begin end;",
     {"undefined-name"}},
    {"a user-defined attribute has its declared type",
     "package p is constant c : integer := 1; attribute cap : integer; attribute cap of c : constant is 3;\n"
     "constant k : integer := c'cap; constant k2 : bit := c'cap; end;",
     {"type-mismatch"}},
    {"a parameter indexes or slices a user-defined attribute's array value",
     "package p is constant c : integer := 1; subtype pair is natural range 0 to 1;\n"
     "attribute t : integer_vector; attribute t of c : constant is (3, 4, 5);\n"
     "constant k : integer := c't(1); constant k2 : bit := c't(2); constant v : integer_vector := "
     "c't(pair);\n"
     "constant w : integer_vector := c't(pair'range); constant u : integer_vector := c't(1 to 2); end;",
     {"type-mismatch"}},
    {"a parameter of a user-defined attribute whose value is no one-dimensional array",
     "package p is constant c : integer := 1; type m is array (0 to 1, 0 to 1) of bit;\n"
     "attribute n : integer; attribute n of c : constant is 3; attribute g : m;\n"
     "attribute g of c : constant is (\"01\", \"10\"); constant k : integer := c'n(1);\n"
     "constant b : bit := c'g(0); end;",
     {"attribute-not-applicable", "attribute-not-applicable"}},
    {"a port without a class is a signal",
     "entity e is port (clk : in bit); end; architecture a of e is begin process\n"
     "variable b : bit := clk'event; begin wait; end process; end;",
     {"type-mismatch"}},
    {"an out parameter without a class is a variable",
     "package p is procedure q (x : out bit); end; package body p is procedure q (x : out bit) is\n"
     "variable b : boolean := x'event; begin end; end;",
     {"attribute-not-applicable"}},
    {"SUCC past INTEGER'HIGH",
     "package p is constant c : integer := integer'succ(integer'high); end;",
     {"static-check-failed"}},
    {"VAL past CHARACTER",
     "package p is constant c : character := character'val(256); end;",
     {"static-check-failed"}},
    {"RIGHTOF FALSE", "package p is constant c : boolean := boolean'rightof(false); end;", {}},
    {"the text of 5 ns has ten characters",
     "package p is constant s : string(1 to 10) := time'image(5 ns); end;",
     {}},
    {"signal attributes of constants, generics and constant parameters",
     "package p is function rise (s : bit) return boolean; procedure q (constant s : in bit); end;\n"
     "package body p is function rise (s : bit) return boolean is begin return s'event; end;\n"
     "procedure q (constant s : in bit) is begin assert s'last_value = '0'; end; end;\n"
     "entity e is generic (g : bit := '0'); end; architecture a of e is constant c : bit := '0';\n"
     "begin process begin assert g'event and c'active and c'last_event > 0 ns; wait; end process; end;",
     {"attribute-not-applicable", "attribute-not-applicable", "attribute-not-applicable",
      "attribute-not-applicable", "attribute-not-applicable"}},
    {"signal attributes of ports, signal parameters, aliases and elements of signals",
     "package p is procedure q (signal s : in bit; b : out boolean); end;\n"
     "package body p is procedure q (signal s : in bit; b : out boolean) is begin b := s'event; end; end;\n"
     "entity e is port (pi : in bit); end; architecture a of e is signal s : bit; alias sa : bit is s;\n"
     "type r is record f : bit; end record; signal rs : r; begin\n"
     "process (pi) begin assert pi'event and sa'active and rs.f'last_value = '0' and s'stable; end process;\n"
     "b : block port (bp : in bit); port map (bp => pi); begin assert bp'quiet; end block; end;",
     {}},
    {"a user-defined attribute of an attribute name",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; attribute cap : integer;\n"
     "attribute cap of v : constant is 3; constant k : integer := v'subtype'cap; end;",
     {"attribute-not-applicable"}},
    {"a character of a name attribute",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant c : character := v'simple_name(1);\n"
     "constant d : character := v'path_name(2); end;",
     {}},
    {"a character of a name attribute is no integer",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; constant k : integer := v'simple_name(1); "
     "end;",
     {"type-mismatch"}},
    {"a name attribute of an overloaded operator needs a signature",
     "package p is constant s : string := \"+\"'simple_name; end;",
     {"ambiguous-name"}},
    {"a name attribute of overloaded functions or literals needs a signature",
     "package p is function f (a : integer) return integer; function f (a : bit) return bit;\n"
     "type t1 is (red, green); type t2 is (red, blue); constant s : string := f'simple_name;\n"
     "constant r : string := red'path_name; end;",
     {"ambiguous-name", "ambiguous-name"}},
    {"a name attribute of a single function or literal, or of one that a signature picks",
     "package p is function g (a : integer) return integer; function f (a : integer) return integer;\n"
     "function f (a : bit) return bit; type t1 is (red, green); type t2 is (red, blue);\n"
     "constant s : string := g'simple_name & g'path_name & green'simple_name & f[bit return "
     "bit]'simple_name\n"
     "& red[return t2]'path_name & \"+\"[integer, integer return integer]'simple_name; end;",
     {}},
    {"name attributes of an element, a slice, a record element and a call denote no named entity",
     "entity e is end; architecture a of e is type r is record f : bit; end record;\n"
     "signal v : bit_vector(0 to 3); signal rs : r; function g (x : integer) return integer is begin return "
     "x; "
     "end;\n"
     "constant s1 : string := v(1)'path_name; constant s2 : string := v(0 to 1)'simple_name;\n"
     "constant s3 : string := rs.f'instance_name; constant s4 : string := g(1)'path_name; begin end;",
     {"attribute-not-applicable", "attribute-not-applicable", "attribute-not-applicable",
      "attribute-not-applicable"}},
    {"name attributes of declarations selected through generate, process and block labels from outside",
     "entity e is end; architecture a of e is begin\n"
     "g : for i in 0 to 1 generate signal s : bit; begin end generate;\n"
     "h : if true generate signal t : bit; begin end generate;\n"
     "p : process variable v : bit; begin wait; end process; b : block signal u : bit; begin end block;\n"
     "process begin report g.s'path_name & h.t'simple_name & g(1).s'path_name & g(0)'path_name;\n"
     "report p.v'path_name & b.u'instance_name; wait; end process; end;",
     {"outside-generate", "outside-generate", "attribute-not-applicable", "attribute-not-applicable",
      "not-selectable", "not-selectable"}},
    {"name attributes of declarations selected through labels from within, and of the labels",
     "entity e is end; architecture a of e is begin\n"
     "g : for i in 0 to 1 generate signal s : bit; begin assert false report g.s'path_name; end generate;\n"
     "p : process variable v : bit; begin report p.v'path_name & a.g'path_name & g'simple_name; wait; "
     "end process;\n"
     "b : block signal u : bit; begin assert false report b.u'instance_name & a.p'path_name; end block; end;",
     {}},
    {"a user-defined attribute of the object",
     "package p is constant v : bit_vector(0 to 3) := \"0101\"; attribute cap : integer;\n"
     "attribute cap of v : constant is 3; constant k : integer := v'cap; end;",
     {}},
    {"LENGTH of a function call",
     "package p is function f (n : integer) return bit_vector; constant k : integer := f(3)'length;\n"
     "constant h : integer := f(3)'high; end;",
     {"attribute-not-applicable", "attribute-not-applicable"}},
    {"signal attributes of a port of a generic type",
     "entity e is generic (type T); port (i : in T); end; architecture a of e is begin process\n"
     "variable b : boolean := i'stable; variable q : boolean := i'quiet(2 ns); variable d : T := "
     "i'delayed(1 ns);\nvariable e : boolean := i'event; variable tr : bit := i'transaction;\n"
     "variable l : T := i'last_value; begin wait; end process; end;",
     {}},
    {"EVENT of a generic constant of a generic type",
     "entity e is generic (type T; g : T); end; architecture a of e is begin process\n"
     "variable b : boolean := g'event; begin wait; end process; end;",
     {"attribute-not-applicable"}},
    {"LENGTH of a call without parameters",
     "package p is function f return bit_vector; constant k : integer := f'length; end;",
     {"attribute-not-applicable"}},
    {"LENGTH of a constant that holds a call's value",
     "package p is function f (n : integer) return bit_vector; constant c : bit_vector := f(3);\n"
     "constant k : integer := c'length; constant s : bit_vector := f(3)(c'range); end;",
     {}},
    {"LENGTH of an element of a constant array of arrays",
     "package p is type table is array (0 to 1) of bit_vector(0 to 3);\n"
     "constant t : table := (others => \"0101\"); constant k : integer := t(1)'length; end;",
     {}},
    {"LENGTH of a scalar object or type mark has no value",
     "package p is constant k : integer := 3; constant c : integer := k'length;\n"
     "constant s : string := integer'image(integer'length); end;",
     {"attribute-not-applicable", "attribute-not-applicable"}},
    {"a user attribute of a subprogram named without a signature, also a character literal",
     "package p is function ff (v : integer) return integer; procedure pp;\n"
     "attribute cost : integer; attribute cost of ff : function is 5; attribute cost of pp : procedure is "
     "9;\n"
     "constant k : integer := ff'cost + pp'cost; end;",
     {}},
    {"a user attribute of overloaded subprograms that one specification decorates",
     "package p is function g (v : bit) return bit; function g (v : integer) return integer;\n"
     "attribute cost : integer; attribute cost of g : function is 7; constant k : integer := g'cost; end;",
     {}},
    {"a user attribute of overloaded subprograms with different values needs a signature",
     "package p is function g (v : bit) return bit; function g (v : integer) return integer;\n"
     "attribute cost : integer; attribute cost of g [bit return bit] : function is 7;\n"
     "attribute cost of g [integer return integer] : function is 8; constant k : integer := g'cost;\n"
     "constant j : integer := g[bit return bit]'cost; end;",
     {"ambiguous-name"}},
    {"a user attribute that no overload of the prefix has",
     "package p is function g (v : bit) return bit; function g (v : integer) return integer;\n"
     "attribute cost : integer; constant k : integer := g'cost; end;",
     {"attribute-not-applicable"}},
    {"the text of 5 ns has not nine characters",
     "package p is constant s : string(1 to 9) := time'image(5 ns); end;",
     {"static-check-failed"}},
};

// The libraries with the full package STANDARD, whose CHARACTER holds every text that attributes give.
void add_full_standard(TestLibraries& libraries) {
  for (const builtin::BuiltinSource& source : builtin::std_library().sources)
    if (source.name.ends_with(".vhdl") || source.name.ends_with(".vhd")) libraries.add("std", source.text);
}

class AttributeNames : public ::testing::TestWithParam<Row> {};

TEST_P(AttributeNames, Diagnostics) {
  const Row& row = GetParam();
  TestLibraries libraries;
  add_full_standard(libraries);
  EXPECT_EQ(libraries.analyse_codes("work", row.text), row.expected) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, AttributeNames, ::testing::ValuesIn(ROWS));

// An array attribute of a function call is accepted with a warning, under standard and relaxed rules.
TEST(AttributeNames, LengthOfACallIsAWarning) {
  for (bool relaxed : {false, true}) {
    TestLibraries libraries;
    add_full_standard(libraries);
    libraries.relaxed_ = relaxed;
    auto units = libraries.add(
        "work",
        "package p is function f (n : integer) return bit_vector; constant k : integer := f(3)'length; end;");
    ASSERT_EQ(units.size(), 1u);
    ASSERT_EQ(TestLibraries::codes(*units[0]), Codes{"attribute-not-applicable"});
    EXPECT_EQ(units[0]->diagnostics()[0].severity, vhdl_diagnostic::Severity::Warning) << relaxed;
  }
}

TEST(AttributeNames, PredefinedAttributeIsMarked) {
  TestLibraries libraries;
  add_full_standard(libraries);
  auto units = libraries.add("work", std::string(ARRAY) + "constant n : natural := v'length; end;");
  ASSERT_EQ(units.size(), 1u);
  const vhdl_ast::DesignUnit& unit = *units[0];
  EXPECT_TRUE(TestLibraries::codes(unit).empty());
  int marked = 0;
  for (const vhdl_ast::Node& node : unit.nodes()) {
    const auto* attribute = node.get_if<vhdl_ast::AttributeName>();
    if (attribute == nullptr) continue;
    EXPECT_EQ(attribute->attribute_resolution.state, 1u);
    EXPECT_FALSE(attribute->attribute_resolution.ref.is_set());
    EXPECT_EQ(attribute->resolution.state, 1u);
    ++marked;
  }
  EXPECT_EQ(marked, 1);
}

// A type alias as the prefix: the attributes of the aliased type, with their parameters and results typed.
TEST(AttributeNames, PrefixThatIsATypeAlias) {
  TestLibraries libraries;
  add_full_standard(libraries);
  auto units = libraries.add("work",
                             "package p is type color is (red, green, blue); alias hue is color;\n"
                             "constant s : string := \"c=\" & hue'image(green);\n"
                             "constant v : color := hue'value(\"blue\"); constant n : hue := hue'succ(red);\n"
                             "constant l : color := hue'low; end;");
  ASSERT_EQ(units.size(), 1u);
  const vhdl_ast::DesignUnit& unit = *units[0];
  EXPECT_TRUE(TestLibraries::codes(unit).empty());
  int typed = 0;
  for (const vhdl_ast::Node& node : unit.nodes()) {
    node.visit([&](const auto& payload) {
      using P = std::decay_t<decltype(payload)>;
      if constexpr (std::is_same_v<P, vhdl_ast::AttributeName> ||
                    std::is_same_v<P, vhdl_ast::StringLiteral>) {
        EXPECT_EQ(payload.resolution.state, 1u);
        EXPECT_TRUE(payload.resolution.ref.is_set());
        ++typed;
      }
    });
  }
  EXPECT_EQ(typed, 6);
}

// A result type mark `x'SUBTYPE` of a parameter records the parameter's subtype, in a declaration and
// in a body alike, and the function's signature returns that subtype.
TEST(AttributeNames, SubtypeAsResultTypeMark) {
  TestLibraries libraries;
  add_full_standard(libraries);
  auto units = libraries.add("work",
                             "entity e is end; architecture a of e is\n"
                             "function f (k : bit_vector) return k'subtype;\n"
                             "function f (k : bit_vector) return k'subtype is begin return not k; end;\n"
                             "function g (n : integer) return n'subtype is begin return n; end;\n"
                             "constant c : integer := g(3); begin end;");
  ASSERT_EQ(units.size(), 2u);
  units.erase(units.begin());
  ASSERT_EQ(units.size(), 1u);
  const vhdl_ast::DesignUnit& unit = *units[0];
  EXPECT_EQ(TestLibraries::codes(unit), Codes{});
  int recorded = 0;
  for (const vhdl_ast::Node& node : unit.nodes()) {
    const auto* attribute = node.get_if<vhdl_ast::AttributeName>();
    if (attribute == nullptr) continue;
    EXPECT_EQ(attribute->resolution.state, 1u);
    ASSERT_TRUE(attribute->resolution.ref.is_set());
    EXPECT_EQ(unit.node(attribute->resolution.ref.node).kind(), vhdl_ast::NodeKind::SubtypeIndication);
    ++recorded;
  }
  EXPECT_EQ(recorded, 3);
}

// `x'SUBTYPE` of an alias of a slice, directly or through another alias, is the slice's subtype; an alias of
// the whole object or one with a subtype of its own keeps the alias's subtype.
TEST(AttributeNames, SubtypeOfAnAliasOfASlice) {
  TestLibraries libraries;
  add_full_standard(libraries);
  auto units = libraries.add("work",
                             "entity e is end; architecture a of e is\n"
                             "signal bits : bit_vector(7 downto 0);\n"
                             "alias lo is bits(3 downto 0); alias lo2 is lo;\n"
                             "alias whole is bits; alias typed : bit_vector(7 downto 0) is bits;\n"
                             "signal a : lo'subtype; signal b : lo2'subtype;\n"
                             "signal c : whole'subtype; signal d : typed'subtype; begin end;");
  ASSERT_EQ(units.size(), 2u);
  const vhdl_ast::DesignUnit& unit = *units[1];
  EXPECT_EQ(TestLibraries::codes(unit), Codes{});
  ast_core::NodeId sliced = ast_core::NodeId::none();
  for (const vhdl_ast::Node& node : unit.nodes())
    if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) sliced = slicing->range;
  ASSERT_TRUE(sliced.is_some());
  int slices = 0;
  int others = 0;
  for (const vhdl_ast::Node& node : unit.nodes()) {
    const auto* attribute = node.get_if<vhdl_ast::AttributeName>();
    if (attribute == nullptr) continue;
    ASSERT_TRUE(attribute->resolution.ref.is_set());
    const vhdl_ast::Node& subtype = unit.node(attribute->resolution.ref.node);
    if (const auto* slice = subtype.get_if<vhdl_ast::SliceSubtype>()) {
      EXPECT_EQ(slice->range.ref.node, sliced);
      ++slices;
    } else {
      ++others;
    }
  }
  EXPECT_EQ(slices, 2);
  EXPECT_EQ(others, 2);
}

// A value attribute whose static argument fails its check names the attribute, the value and the bounds.
TEST(AttributeNames, FailingValueAttributeNamesItsArgumentAndTheBounds) {
  struct Case {
    const char* value;
    const char* detail;
  };
  const Case cases[] = {
      {"integer'value(\"abc\")", "'VALUE of \"abc\" is not a value of integer"},
      {"character'pos(character'val(300))", "'VAL of 300 is outside the positions 0 to 255"},
      {"level'pos(level'succ(high))", "'SUCC of high is the high bound of low to high"},
      {"level'pos(level'leftof(low))", "'LEFTOF of low is the left bound of low to high"},
      {"small'pos(9)", "'POS of 9 is outside 0 to 7"},
      {"small'pos(small'pred(0))", "'PRED of 0 is the low bound of 0 to 7"},
  };
  for (const Case& c : cases) {
    TestLibraries libraries;
    add_full_standard(libraries);
    std::string text = std::string("package p is type level is (low, mid, high); ") +
                       "subtype small is integer range 0 to 7; constant k : integer := " + c.value + "; end;";
    auto units = libraries.add("work", text);
    ASSERT_EQ(units.size(), 1u);
    ASSERT_EQ(units[0]->diagnostics().size(), 1u) << text;
    const auto* detail = std::get_if<vhdl_diagnostic::Text>(&units[0]->diagnostics()[0].payload);
    ASSERT_NE(detail, nullptr) << text;
    EXPECT_EQ(detail->text, c.detail);
  }
}

TEST(AttributeNames, TypeAliasPrefixGivesTheAttributeResultType) {
  TestLibraries libraries;
  add_full_standard(libraries);
  EXPECT_EQ(libraries.analyse_codes("work",
                                    "package p is type color is (red, green, blue); alias hue is color;\n"
                                    "constant x : integer := hue'image(red); end;"),
            Codes{"type-mismatch"});
}

}  // namespace
}  // namespace vhdl_analyzer
