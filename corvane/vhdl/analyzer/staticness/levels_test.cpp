#include "vhdl/analyzer/staticness/levels.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::staticness {
namespace {

using Codes = std::vector<std::string>;
using testing::TestLibraries;

constexpr std::string_view SMALL_STD_LOGIC = R"(package std_logic_1164 is
  type std_ulogic is ('U', 'X', '0', '1', 'Z', 'W', 'L', 'H', '-');
  subtype std_logic is std_ulogic;
  type std_ulogic_vector is array (natural range <>) of std_ulogic;
  subtype std_logic_vector is std_ulogic_vector;
end;
)";

constexpr std::string_view SMALL_NUMERIC_STD = R"(library ieee; use ieee.std_logic_1164.all;
package numeric_std is
  type unsigned is array (natural range <>) of std_ulogic;
  function to_unsigned (arg, size : natural) return unsigned;
  function to_integer (arg : unsigned) return natural;
  function "+" (l : unsigned; r : natural) return unsigned;
end;
)";

// An entity with generics, ports of each mode and a component, and its architecture with the given
// declarations and statements.
std::string design(const std::string& declarations, const std::string& statements) {
  return "library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;\n"
         "entity e is generic (g : integer := 2; s : string := \"ab\");\n"
         "  port (p : in std_logic_vector(3 downto 0); q : out std_logic_vector(3 downto 0)); end;\n"
         "architecture a of e is\n"
         "  component c is port (i : in std_logic; o : out std_logic); end component;\n"
         "  function twice (x : integer) return integer is begin return 2 * x; end;\n"
         "  signal w : std_logic_vector(7 downto 0); signal n : integer;\n"
         "  constant k : integer := twice(g);\n"
         "  constant three : std_logic_vector(3 downto 0) := std_logic_vector(to_unsigned(3, 4));\n" +
         declarations + "\nbegin\n" + statements + "\nend;\n";
}

// An entity with ports of arrays of vectors and of a record of an unconstrained field, and a process of its
// architecture with a constrained array of vectors m, with the given declarations and statements.
std::string parts_design(const std::string& declarations, const std::string& statements) {
  return "library ieee; use ieee.std_logic_1164.all;\n"
         "package pk is type slv_array is array (natural range <>) of std_logic_vector;\n"
         "  type rec_t is record data : std_logic_vector; tag : std_logic_vector(1 to 3); end record; end;\n"
         "library ieee; use ieee.std_logic_1164.all; use work.pk.all;\n"
         "entity e is port (d : in slv_array; c : in slv_array(open)(3 downto 0); r : in rec_t); end;\n"
         "architecture a of e is\n" +
         declarations +
         "\nbegin\nprocess variable m : slv_array(0 to 1)(5 downto 0); variable n : integer; begin\n" +
         statements + "\nwait; end process;\nend;\n";
}

// An impure function and an alias of it, for the declarations of `design`.
const std::string IMPURE_COUNT =
    "impure function count return integer is begin return 3; end;\n"
    "alias ac is count [return integer];\n";

// A process of that architecture with a variable v and a case statement over p.
std::string choices(const std::string& alternatives) {
  return design("", "process (p) variable v : integer; begin case p is " + alternatives +
                        " when others => null; end case; end process;");
}

struct Row {
  const char* name;
  std::string text;
  Codes expected;
};

const Row ROWS[] = {
    // Case choices must be locally static.
    {"choice constant of an IEEE conversion", choices("when three => null;"), {}},
    {"choice IEEE call with literal actuals",
     choices("when std_logic_vector(to_unsigned(5, 4)) => null;"),
     {}},
    {"choice string literal", choices("when \"0111\" => null;"), {}},
    {"choice IEEE call of a generic",
     choices("when std_logic_vector(to_unsigned(g, 4)) => null;"),
     {"not-static"}},
    {"choice call of a user function",
     choices("when std_logic_vector(to_unsigned(twice(1), 4)) => null;"),
     {"not-static"}},
    {"choice signal", choices("when q => null;"), {"not-static"}},
    {"choice constant of a package instance with a literal actual",
     "package gp is generic (n : integer := 1); constant w : integer := n * 2; end;\n"
     "package gp4 is new work.gp generic map (n => 4);\n"
     "entity x is port (i : in integer); end; architecture a of x is begin process (i) begin\n"
     "case i is when work.gp4.w => null; when others => null; end case; end process; end;",
     {}},
    {"choice constant of a package instance with a generic actual",
     "package gp is generic (n : integer := 1); constant w : integer := n * 2; end;\n"
     "entity x is generic (m : integer := 3); port (i : in integer); end;\n"
     "architecture a of x is package gp4 is new work.gp generic map (n => m); begin process (i) begin\n"
     "case i is when gp4.w => null; when others => null; end case; end process; end;",
     {"not-static"}},
    {"choice generic of a package instance with a literal actual",
     "package gp is generic (n : integer := 1); constant w : integer := n * 2; end;\n"
     "entity x is port (i : in integer); end; architecture a of x is\n"
     "package gp4 is new work.gp generic map (n => 4); begin process (i) begin\n"
     "case i is when gp4.n => null; when gp4.w => null; when others => null; end case; end process; end;",
     {}},
    {"choice generic of a package instance with a generic actual",
     "package gp is generic (n : integer := 1); end;\n"
     "entity x is generic (m : integer := 3); port (i : in integer); end;\n"
     "architecture a of x is package gp4 is new work.gp generic map (n => m); begin process (i) begin\n"
     "case i is when gp4.n => null; when others => null; end case; end process; end;",
     {"not-static"}},
    // Generate conditions, selectors and ranges must be globally static.
    {"if generate on a generic", design("", "l : if g > 1 generate end generate;"), {}},
    {"if generate on a call of a user function",
     design("", "l : if twice(g) = k generate end generate;"),
     {}},
    {"if generate on a generic string", design("", "l : if s = \"ab\" generate end generate;"), {}},
    {"if generate on a port", design("", "l : if p(0) = '1' generate end generate;"), {"not-static"}},
    {"if generate on a signal attribute",
     design("", "l : if w'event generate end generate;"),
     {"not-static"}},
    {"case generate on a constant",
     design("", "l : case k generate when 4 => when others => end generate;"),
     {}},
    {"case generate on a signal",
     design("", "l : case n generate when 4 => when others => end generate;"),
     {"not-static"}},
    {"for generate up to a call of a generic",
     design("", "l : for i in 0 to twice(g) generate end generate;"),
     {}},
    {"nested for generate over the outer parameter",
     design("", "l : for i in 0 to 3 generate m : for j in 0 to i generate end generate; end generate;"),
     {}},
    {"for generate up to a signal", design("", "l : for i in 0 to n generate end generate;"), {"not-static"}},
    // NOW and calls of impure functions are not static, even as actuals of a pure function or through an
    // alias; where no static expression is required they stay valid.
    {"static places given NOW or an impure call",
     design(IMPURE_COUNT + "signal b : boolean;",
            "l1 : if now > 0 ns generate end generate;\n"
            "l2 : for i in 0 to count generate end generate;\n"
            "l3 : for i in 0 to twice(ac) generate end generate;\n"
            "l4 : case ac generate when 3 => when others => end generate;\n"
            "b <= w'stable(now - 1 ns) or w'quiet(twice(count) * 1 ns);\n"
            "u : c port map (i => '0', o => w(count));"),
     {"not-static", "not-static", "not-static", "not-static", "not-static", "not-static", "not-static"}},
    {"pure calls in static places and impure calls in initial values",
     design(IMPURE_COUNT +
                "signal b : boolean; signal z : integer := count; constant kc : integer := twice(ac);\n"
                "signal zv : std_logic_vector(0 to count) := (others => '0');",
            "l1 : if k > 0 generate end generate;\n"
            "l2 : for i in 0 to twice(k) generate end generate;\n"
            "b <= w'stable(kc * 1 ns) or w'quiet(twice(k) * 1 ns);\n"
            "u : c port map (i => w(1), o => w(twice(1)));\n"
            "process variable x : integer := count; variable y : time := now;\n"
            "variable v : std_logic_vector(0 to count + twice(g)); begin\n"
            "for i in 0 to ac loop end loop; wait; end process;"),
     {}},
    // Alias names must be static names.
    {"alias of a slice by constants",
     design("alias lo : std_logic_vector(3 downto 0) is w(k + 1 downto k - 2);", ""),
     {}},
    {"alias in a generate indexed by its parameter",
     design("", "l : for i in 0 to 7 generate alias b : std_logic is w(i); begin end generate;"),
     {}},
    {"alias indexed by a signal", design("alias b : std_logic is w(n);", ""), {"not-static"}},
    {"alias of a slice bounded by a signal",
     design("alias b : std_logic_vector(3 downto 0) is w(n downto n - 3);", ""),
     {"not-static"}},
    {"alias in a process indexed by a variable",
     design("", "process variable j : integer := 0; alias b : std_logic is w(j); begin wait; end process;"),
     {"not-static"}},
    {"alias in a procedure indexed by a parameter",
     design("procedure pr (v : in std_logic_vector; i : in integer) is alias b : std_logic is v(i); "
            "begin end;",
            ""),
     {"not-static"}},
    {"alias in a procedure of a slice by an attribute",
     design("procedure pr (v : in std_logic_vector) is alias b : std_logic_vector(1 to v'length) is v; "
            "alias h : std_logic is v(v'high); begin end;",
            ""),
     {}},
    // Values of attributes of the design unit must be locally static.
    {"attribute of the architecture with a literal",
     design("attribute width : integer; attribute width of a : architecture is 3;", ""),
     {}},
    {"attribute of the architecture with a generic",
     design("attribute width : integer; attribute width of a : architecture is g;", ""),
     {"not-static"}},
    {"attribute of a signal with a generic",
     design("attribute width : integer; attribute width of w : signal is g;", ""),
     {}},
    // Port actuals that a port writes must be static names.
    {"out port actual indexed by a generate parameter",
     design("", "l : for i in 0 to 3 generate u : c port map (i => p(i), o => w(i + g)); end generate;"),
     {}},
    {"out port actual indexed by a signal",
     design("", "u : c port map (i => p(0), o => w(n));"),
     {"not-static"}},
    // Port actuals of binding indications that name parts of the component's ports must be static names.
    {"binding port actual indexed by a literal",
     "entity leaf is port (a : in bit; m : in integer); end; architecture r of leaf is begin end;\n"
     "entity top is end; architecture r of top is\n"
     "  component cx is port (v : in bit_vector(3 downto 0); n : in integer); end component;\n"
     "  for u : cx use entity work.leaf port map (a => v(2), m => n);\n"
     "  signal s : bit_vector(3 downto 0); signal i : integer;\n"
     "begin u : cx port map (v => s, n => i); end;",
     {}},
    {"binding port actual indexed by a port",
     "entity leaf is port (a : in bit; m : in integer); end; architecture r of leaf is begin end;\n"
     "entity top is end; architecture r of top is\n"
     "  component cx is port (v : in bit_vector(3 downto 0); n : in integer); end component;\n"
     "  for u : cx use entity work.leaf port map (a => v(n), m => n);\n"
     "  signal s : bit_vector(3 downto 0); signal i : integer;\n"
     "begin u : cx port map (v => s, n => i); end;",
     {"not-static"}},
    // Index expressions and ranges of partial formals must be locally static.
    {"partial formals by literals and a constant",
     design("component cv is port (a : in std_logic_vector(3 downto 0)); end component; constant two : "
            "integer := 2;",
            "u : cv port map (a(3) => p(0), a(two) => p(1), a(1 downto 0) => p(3 downto 2));"),
     {}},
    {"partial formal by a generic",
     design("component cv is port (a : in std_logic_vector(3 downto 0)); end component;",
            "u : cv port map (a(3 downto 1) => p(2 downto 0), a(g) => p(3));"),
     {"not-static"}},
    // Sensitivity names must be static names.
    {"sensitivity name indexed by a constant", design("", "process (w(k)) begin end process;"), {}},
    {"sensitivity name indexed by a signal", design("", "process (w(n)) begin end process;"), {"not-static"}},
    // Array attributes of an object are as static as the index ranges of its subtype.
    {"choice LENGTH of a signal of a static size",
     design("",
            "process (p) begin case g is when w'length => null; when others => null; end case; end process;"),
     {}},
    {"choice LENGTH of a signal sized by a generic",
     design(
         "signal gw : std_logic_vector(g downto 0);",
         "process (p) begin case g is when gw'length => null; when others => null; end case; end process;"),
     {"not-static"}},
    {"choice HIGH of a variable sized by a variable",
     design("",
            "process (p) variable m : integer := 2; variable r : bit_vector(m downto 0); begin "
            "case m is when r'high => null; when others => null; end case; end process;"),
     {"not-static"}},
    {"choice HIGH of a signal of a subtype sized by a generic",
     design("subtype gword is std_logic_vector(g downto 0); signal gs : gword;",
            "process (p) begin case g is when gs'high => null; when others => null; end case; end process;"),
     {"not-static"}},
    // Attributes of a subtype are as static as its bounds.
    {"choices of attributes of subtypes ranged by a generic",
     design("subtype gr is integer range 0 to g; subtype gword is std_logic_vector(g downto 0);",
            "process (p) begin case g is\n"
            "when gr'high => null; when gr'pos(1) => null; when gword'length => null;\n"
            "when gword'range => null; when gr'low + 8 to 9 => null; when others => null; end case; end "
            "process;"),
     {"not-static", "not-static", "not-static", "not-static", "not-static"}},
    {"choices of attributes of subtypes with static bounds",
     design("constant five : integer := 5; subtype sr is integer range 1 to five;\n"
            "subtype gr is integer range 0 to g; subtype nr is gr range 10 to 12;\n"
            "subtype sword is std_logic_vector(15 downto 14); subtype bword is bit_vector(30 to 31);\n"
            "type level is (low, mid, high); "
            "subtype upper is level range mid to high;",
            "process (p) variable l : level; begin case g is\n"
            "when sr'high + 1 => null; when sr'low to sr'high => null; when nr'low | nr'high => null;\n"
            "when sword'high to sword'high + 1 => null; when upper'pos(high) + 20 => null; when bword'range "
            "=> null;\n"
            "when others => null; end case;\n"
            "case l is when upper'low => null; when level'low | upper'high => null; end case; end process;"),
     {}},
    {"case generate choices of attributes of subtypes ranged by a generic",
     design("subtype gr is integer range 0 to g; subtype gword is std_logic_vector(g downto 0);",
            "l : case g generate when gr'high => when gword'length + 1 => when others => end generate;"),
     {}},
    {"choice LOW of a port of a static size",
     design("",
            "process (p) begin case g is when p'low => null; when others => null; end case; end process;"),
     {}},
    // An array that an access value designates has the bounds of its allocation unless the designated
    // subtype is constrained.
    {"choice LENGTH of the string an access value designates",
     design("",
            "process (p) type text is access string; variable t : text; begin case g is\n"
            "when t'length => null; when t.all'length + 1 => null; when others => null; end case;\n"
            "end process;"),
     {"not-static", "not-static"}},
    {"choice LENGTH of a vector of a constrained designated subtype",
     design("type word_ptr is access std_logic_vector(7 downto 0);",
            "process (p) variable w : word_ptr; begin case g is\n"
            "when w'length => null; when w.all'high => null; when others => null; end case; end process;"),
     {}},
    {"choice LENGTH of a constrained designated vector repeats a literal choice",
     design("type word_ptr is access std_logic_vector(7 downto 0);",
            "process (p) variable w : word_ptr; begin case g is\n"
            "when w'length => null; when 8 => null; when others => null; end case; end process;"),
     {"duplicate-choice"}},
    {"choice LENGTH of a record element through an access value",
     design("type item is record name : string(1 to 4); end record; type item_ptr is access item;",
            "process (p) variable r : item_ptr; begin case g is\n"
            "when r.name'length => null; when others => null; end case; end process;"),
     {}},
    // Elements and fields of ports and parameters whose subtype leaves their index ranges open take them
    // from the actual.
    {"choices HIGH of elements and fields of open ports and parameters",
     parts_design("procedure pr (v : in slv_array; n : integer) is begin case n is when v(0)'high => null; "
                  "when others => null; end case; end;",
                  "case n is when d(0)'length => null; when r.data'high => null; when others => null; "
                  "end case;"),
     {"not-static", "not-static", "not-static"}},
    {"choices HIGH of constrained elements and fields",
     parts_design("",
                  "case n is when m(0)'high => null; when c(1)'low => null; when r.tag'length => null; "
                  "when others => null; end case;"),
     {}},
};

class LevelRows : public ::testing::TestWithParam<Row> {};

TEST_P(LevelRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("ieee", SMALL_STD_LOGIC);
  libraries.add("ieee", SMALL_NUMERIC_STD);
  EXPECT_EQ(libraries.analyse_codes("work", GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, LevelRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

// The level recorded for the initial value of the constant or variable named `name` in one of the units.
std::optional<std::uint8_t> value_level(const std::vector<std::shared_ptr<vhdl_ast::DesignUnit>>& units,
                                        std::string_view name) {
  for (const auto& unit : units)
    for (std::size_t i = 0; i < unit->size(); ++i) {
      NodeId value;
      unit->node(NodeId::from_index(i)).visit([&](const auto& payload) {
        if constexpr (requires {
                        payload.name.identifier;
                        payload.value;
                      })
          if (payload.name.identifier.eq_ignore_case(names::Identifier::basic(name))) value = payload.value;
        if constexpr (requires {
                        payload.name.identifier;
                        payload.default_value;
                      })
          if (payload.name.identifier.eq_ignore_case(names::Identifier::basic(name)))
            value = payload.default_value;
      });
      if (!value.is_some()) continue;
      std::optional<std::uint8_t> level;
      unit->node(value).visit([&](const auto& payload) {
        if constexpr (requires { payload.resolution.level; })
          if (payload.resolution.level_recorded) level = payload.resolution.level;
      });
      return level;
    }
  return std::nullopt;
}

TEST(RecordedLevels, CommitRecordsTheLevelOfEachValue) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("ieee", SMALL_STD_LOGIC);
  libraries.add("ieee", SMALL_NUMERIC_STD);
  auto units = libraries.add(
      "work",
      "library ieee; use ieee.numeric_std.all;\n"
      "package p is constant lit : integer := 1; constant sum : integer := lit + 1;\n"
      "  constant deferred : integer; constant after_deferred : integer := deferred + 1;\n"
      "  function f (x : integer) return integer;\n"
      "  constant called : integer := f(1);\n"
      "  impure function counter return integer;\n"
      "  constant from_impure : integer := f(counter);\n"
      "  constant ieee_call : unsigned(3 downto 0) := to_unsigned(lit, 4);\n"
      "end;\n"
      "entity e is generic (g : integer := 1); port (i : in integer); end;\n"
      "architecture a of e is constant from_generic : integer := g * 2; begin\n"
      "  process variable from_port : integer := i; variable v : integer := 0;\n"
      "  variable from_variable : integer := v; variable from_now : time := now; begin wait; end process;\n"
      "  l : for k in 0 to 3 generate constant from_parameter : integer := k; begin end generate;\n"
      "  b : block (i = 0) begin\n"
      "    process variable from_guard : boolean := guard; begin wait; end process;\n"
      "  end block;\n"
      "end;\n");
  struct Expected {
    const char* name;
    std::uint8_t level;
  };
  const Expected rows[] = {
      {"lit", LOCALLY_STATIC},     {"sum", LOCALLY_STATIC},       {"after_deferred", GLOBALLY_STATIC},
      {"called", GLOBALLY_STATIC}, {"ieee_call", LOCALLY_STATIC}, {"from_generic", GLOBALLY_STATIC},
      {"from_port", NOT_STATIC},   {"from_variable", NOT_STATIC}, {"from_parameter", GLOBALLY_STATIC},
      {"from_impure", NOT_STATIC}, {"from_now", NOT_STATIC},      {"from_guard", NOT_STATIC}};
  for (const Expected& row : rows) EXPECT_EQ(value_level(units, row.name), row.level) << row.name;
}

TEST(RecordedLevels, AttributesOfSubtypesBoundedByAVariableAreNotStatic) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("ieee", SMALL_STD_LOGIC);
  libraries.add("ieee", SMALL_NUMERIC_STD);
  auto units = libraries.add(
      "work", design("subtype fixed_t is natural range 0 to 7; subtype sized_t is natural range 0 to g;",
                     "process\n"
                     "  variable n : natural := 3;\n"
                     "  subtype r_t is natural range 0 to n;\n"
                     "  subtype r2_t is r_t;\n"
                     "  variable buf : std_logic_vector(0 to n + 1);\n"
                     "  constant sub_high : natural := r_t'high;\n"
                     "  constant sub_of_sub_low : natural := r2_t'low;\n"
                     "  constant buf_high : natural := buf'high;\n"
                     "  constant buf_length : natural := buf'length;\n"
                     "  constant fixed_high : natural := fixed_t'high;\n"
                     "  constant w_high : natural := w'high;\n"
                     "begin wait; end process;"));
  struct Expected {
    const char* name;
    std::uint8_t level;
  };
  const Expected rows[] = {{"sub_high", NOT_STATIC},       {"sub_of_sub_low", NOT_STATIC},
                           {"buf_high", NOT_STATIC},       {"buf_length", NOT_STATIC},
                           {"fixed_high", LOCALLY_STATIC}, {"w_high", LOCALLY_STATIC}};
  for (const Expected& row : rows) EXPECT_EQ(value_level(units, row.name), row.level) << row.name;
}

TEST(RecordedLevels, EveryResolvedSlotOfAnAnalysedUnitCarriesALevel) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("ieee", SMALL_STD_LOGIC);
  libraries.add("ieee", SMALL_NUMERIC_STD);
  auto units = libraries.add(
      "work", design("type table is array (0 to 3) of integer; constant t : table := (0 => 1, others => k); "
                     "signal bt : bit;",
                     "process (p) variable v : std_logic_vector(3 downto 0); begin\n"
                     "  v := (others => '0'); v(t(1)) := p(0); q <= v;\n"
                     "  if p = three and t'length > 2 then v := p; end if; if bt then null; end if;\n"
                     "end process;"));
  std::size_t resolved = 0;
  for (const auto& unit : units)
    for (std::size_t i = 0; i < unit->size(); ++i)
      unit->node(NodeId::from_index(i)).visit([&](const auto& payload) {
        if constexpr (requires { payload.resolution.level_recorded; }) {
          constexpr auto kind = std::decay_t<decltype(payload)>::KIND;
          if (kind < NodeKind::SimpleName || kind > NodeKind::ImplicitCondition ||
              payload.resolution.state != 1)
            return;
          ++resolved;
          EXPECT_TRUE(payload.resolution.level_recorded) << kind_name(kind) << " " << i;
        }
      });
  EXPECT_GT(resolved, 20u);
}

TEST(RecordedLevels, InstanceCopiesRiseWithLocallyStaticActuals) {
  TestLibraries libraries;
  libraries.add_standard();
  auto generic =
      libraries.add("work", "package gp is generic (n : integer := 1); constant w : integer := n * 2; end;");
  EXPECT_EQ(value_level(generic, "w"), GLOBALLY_STATIC);
  auto literal_actual = libraries.add("work", "package gp4 is new work.gp generic map (n => 4);");
  EXPECT_EQ(value_level(literal_actual, "w"), LOCALLY_STATIC);
  // The uninstantiated package keeps its level.
  EXPECT_EQ(value_level(generic, "w"), GLOBALLY_STATIC);
  auto generic_actual = libraries.add(
      "work",
      "package outer is generic (m : integer := 1); package inner is new work.gp generic map (n => m); end;");
  EXPECT_EQ(value_level(generic_actual, "w"), GLOBALLY_STATIC);
}

}  // namespace
}  // namespace vhdl_analyzer::staticness
