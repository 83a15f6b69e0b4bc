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

// An entity with two architectures, and a two-level design that instantiates it through a component.
constexpr const char* DESIGN = R"(
entity leaf is port (a : in bit; y : out bit); end;
architecture one of leaf is begin y <= a; end;
architecture two of leaf is begin y <= not a; end;
entity mid is port (a : in bit; y : out bit); end;
architecture s of mid is
  component leaf is port (a : in bit; y : out bit); end component;
  signal t : bit;
begin
  u1 : leaf port map (a => a, y => t);
  u2 : leaf port map (a => t, y => y);
end;
entity top is end;
)";

const Row SPECIFICATION_ROWS[] = {
    {"bound instances",
     R"(
architecture a of top is
  component leaf is port (a : in bit; y : out bit); end component;
  signal s, t : bit;
  for u1 : leaf use entity work.leaf(one);
  for others : leaf use entity work.leaf(two) port map (a => a, y => y);
begin
  u1 : leaf port map (a => s, y => t);
  u2 : leaf port map (s, t);
end;)",
     {}},
    {"label of an instance of another component",
     R"(
architecture a of top is
  component c is end component;
  component d is end component;
  for u1 : c use open;
begin
  u1 : d;
end;)",
     {"component-mismatch"}},
    {"label of a direct entity instantiation",
     R"(
architecture a of top is
  component leaf is port (a : in bit; y : out bit); end component;
  signal s : bit;
  for u1 : leaf use entity work.leaf(one);
begin
  u1 : entity work.leaf(one) port map (s, s);
end;)",
     {"component-mismatch"}},
    {"explicit specification after all",
     R"(
architecture a of top is
  component c is end component;
  for all : c use open;
  for u1 : c use open;
begin
  u1 : c;
end;)",
     {"late-specification"}},
    {"second others",
     R"(
architecture a of top is
  component c is end component;
  for others : c use open;
  for others : c use open;
begin
  u1 : c;
end;)",
     {"late-specification"}},
    {"instance configured twice",
     R"(
architecture a of top is
  component c is end component;
  for u1 : c use open;
  for u1 : c use open;
begin
  u1 : c;
end;)",
     {"duplicate-configuration"}},
    {"all after an explicit specification",
     R"(
architecture a of top is
  component c is end component;
  for u1, u2 : c use open;
  for all : c use open;
begin
  u1 : c;
  u2 : c;
end;)",
     {"duplicate-configuration"}},
    {"undeclared label",
     R"(
architecture a of top is
  component c is end component;
  for nowhere : c use open;
begin
  u1 : c;
end;)",
     {"undefined-name"}},
    {"label of a process",
     R"(
architecture a of top is
  component c is end component;
  for p : c use open;
begin
  p : process begin wait; end process;
end;)",
     {"wrong-class"}},
    {"expanded names of an undeclared entity and configuration",
     R"(
architecture a of top is
  component leaf is port (a : in bit; y : out bit); end component;
  signal s, t : bit;
  for u1 : leaf use entity work.nosuch;
  for u2 : leaf use configuration work.nocfg;
begin
  u1 : leaf port map (a => s, y => t);
  u2 : leaf port map (s, t);
end;)",
     {"design-unit-not-found", "design-unit-not-found"}},
    {"expanded names of a declared entity and configuration",
     R"(
configuration cfg of leaf is for one end for; end;
architecture a of top is
  component leaf is port (a : in bit; y : out bit); end component;
  signal s, t : bit;
  for u1 : leaf use entity work.leaf;
  for u2 : leaf use configuration work.cfg;
begin
  u1 : leaf port map (a => s, y => t);
  u2 : leaf port map (s, t);
end;)",
     {}},
    {"component name that denotes a signal",
     R"(
architecture a of top is
  signal c : bit;
  for all : c use open;
begin
end;)",
     {"wrong-class"}},
    {"open with a map",
     R"(
architecture a of top is
  component c is generic (g : integer := 0); end component;
  for all : c use open generic map (g => 1);
begin
  u1 : c;
end;)",
     {"invalid-binding-indication"}},
    {"binding without entity aspect",
     R"(
architecture a of top is
  component c is generic (g : integer := 0); end component;
  for all : c generic map (g => 1);
begin
  u1 : c;
end;)",
     {"invalid-binding-indication"}},
    {"component port the entity lacks",
     R"(
architecture a of top is
  component leaf is port (a : in bit; y : out bit; z : in bit); end component;
  signal s : bit;
  for u1 : leaf use entity work.leaf(one);
begin
  u1 : leaf port map (s, s, s);
end;)",
     {"invalid-default-association"}},
    {"component port of another mode",
     R"(
architecture a of top is
  component leaf is port (a : in bit; y : inout bit); end component;
  signal s : bit;
  for u1 : leaf use entity work.leaf;
begin
  u1 : leaf port map (s, s);
end;)",
     {"invalid-default-association"}},
    {"missing port with a port map aspect",
     R"(
architecture a of top is
  component leaf is port (a : in bit; y : out bit; z : in bit); end component;
  signal s : bit;
  for u1 : leaf use entity work.leaf(one) port map (a => a, y => y);
begin
  u1 : leaf port map (s, s, s);
end;)",
     {}},
    {"binding map by position",
     R"(
architecture a of top is
  component leaf is port (a : in bit; y : out bit); end component;
  signal s : bit;
  for u1 : leaf use entity work.leaf(one) port map (a, y);
begin
  u1 : leaf port map (s, s);
end;)",
     {}},
    {"binding map naming no port of the entity",
     R"(
architecture a of top is
  component leaf is port (a : in bit; y : out bit); end component;
  signal s : bit;
  for u1 : leaf use entity work.leaf(one) port map (q => a, y => y);
begin
  u1 : leaf port map (s, s);
end;)",
     {"undefined-name"}},
    {"specification inside a block statement",
     R"(
architecture a of top is
  component c is end component;
begin
  b : block
    for u1 : c use open;
  begin
    u1 : c;
  end block;
end;)",
     {}},
    {"specification in a generate body",
     R"(
architecture a of top is
  component c is end component;
begin
  g : for i in 0 to 1 generate
    for u1 : c use open;
  begin
    u1 : c;
  end generate;
end;)",
     {}},
};

const Row DECLARATION_ROWS[] = {
    {"two-level hierarchy",
     R"(
configuration cfg of mid is
  for s
    for u1 : leaf use entity work.leaf(one); end for;
    for u2 : leaf
      use entity work.leaf(two);
      for two end for;
    end for;
  end for;
end;)",
     {}},
    {"inner block of another architecture",
     R"(
configuration cfg of mid is
  for s
    for all : leaf
      use entity work.leaf(one);
      for two end for;
    end for;
  end for;
end;)",
     {"architecture-mismatch"}},
    {"architecture that does not exist",
     R"(
configuration cfg of mid is
  for missing
    for all : leaf use entity work.leaf(one); end for;
  end for;
end;)",
     {"design-unit-not-found"}},
    {"a component configuration naming a unit that the library lacks",
     R"(
configuration cfg of mid is
  for s
    for u1 : leaf use entity work.scaler(rtl); end for;
  end for;
end;)",
     {"design-unit-not-found"}},
    {"entity that does not exist",
     R"(
configuration cfg of nothing is
  for s end for;
end;)",
     {"design-unit-not-found"}},
    {"instance configured twice",
     R"(
configuration cfg of mid is
  for s
    for u1 : leaf use entity work.leaf(one); end for;
    for u1 : leaf use entity work.leaf(two); end for;
  end for;
end;)",
     {"duplicate-configuration"}},
    {"others after a label",
     R"(
configuration cfg of mid is
  for s
    for u1 : leaf use entity work.leaf(one); end for;
    for others : leaf use entity work.leaf(two); end for;
  end for;
end;)",
     {}},
    {"entity name that denotes a package",
     R"(
package pk is end;
configuration cfg of work.pk is
  for s end for;
end;)",
     {"wrong-class"}},
    {"block specification written as a selected name",
     R"(
configuration cfg of mid is
  for work.s end for;
end;)",
     {"wrong-class"}},
    {"use clause of the configuration",
     R"(
package pk is constant n : integer := 1; end;
use work.pk.all;
configuration cfg of mid is
  use work.pk.all;
  for s
    for u1 : leaf use entity work.leaf(one); end for;
  end for;
end;)",
     {}},
    {"component made visible by a use clause of the configured architecture and its block",
     R"(
package comps is component leaf is end component; end;
entity holder is end;
architecture s of holder is
  use work.comps.all;
begin
  u1 : leaf;
  b : block begin u2 : leaf; end block;
  g : for i in 0 to 1 generate use work.comps.all; begin u3 : leaf; end generate;
end;
configuration cfg of holder is
  for s
    for u1 : leaf use entity work.leaf(one); end for;
    for b for u2 : leaf use entity work.leaf(one); end for; end for;
    for g(0) for u3 : leaf use entity work.leaf(one); end for; end for;
  end for;
end;)",
     {}},
    {"component made visible only by a use clause of an inner block",
     R"(
package comps is component leaf is end component; end;
entity holder is end;
architecture s of holder is
begin
  b : block use work.comps.all; begin u2 : leaf; end block;
end;
configuration cfg of holder is
  for s
    for b end for;
    for all : leaf use entity work.leaf(one); end for;
  end for;
end;)",
     {"wrong-class"}},
    {"instance written without a map",
     R"(
entity holder is end;
architecture s of holder is
  component leaf is port (a : in bit := '0'; y : out bit); end component;
begin
  u1 : leaf;
end;
configuration cfg of holder is
  for s
    for u1 : leaf use entity work.leaf(one); end for;
  end for;
end;)",
     {}},
    {"component configuration with only a generic map",
     R"(
entity g is generic (n : integer := 0); end;
architecture a of g is begin end;
entity holder is end;
architecture s of holder is
  component g is generic (n : integer := 0); end component;
begin
  u1 : g;
end;
configuration cfg of holder is
  for s
    for u1 : g generic map (n => 1); end for;
  end for;
end;)",
     {"invalid-binding-indication"}},
};

// Designs whose block configurations name blocks and generate statements of one architecture.
constexpr const char* BLOCKS = R"(
entity leaf is end;
architecture one of leaf is begin end;
entity blocks is generic (sel : integer := 0); end;
architecture s of blocks is
  component leaf is end component;
  subtype low_half is integer range 0 to 1;
  constant last : integer := 3;
begin
  b : block begin u1 : leaf; end block;
  g : for i in 0 to 3 generate u2 : leaf; end generate;
  c : case sel generate
    when first: 0 => u3 : leaf;
    when others => u4 : leaf;
  end generate;
  f : if first: sel = 0 generate u5 : leaf; else second: generate u6 : leaf; end generate;
  p : process begin wait; end process;
end;
)";

const Row BLOCK_ROWS[] = {
    {"block statement", "for b for u1 : leaf use entity work.leaf(one); end for; end for;", {}},
    {"block statement with an index", "for b(1) end for;", {"invalid-generate-specification"}},
    {"for generate with an index", "for g(2) for u2 : leaf use entity work.leaf(one); end for; end for;", {}},
    {"for generate with a range", "for g(0 to 1) end for;", {}},
    {"for generate with an undeclared index name", "for g(nosuch) end for;", {"undefined-name"}},
    {"for generate with a constant index and the same literal index",
     "for g(last) end for; for g(3) end for;",
     {"duplicate-configuration"}},
    {"case generate alternative",
     "for c(first) for u3 : leaf use entity work.leaf(one); end for; end for;",
     {}},
    {"case generate without alternative", "for c end for;", {"invalid-generate-specification"}},
    {"if generate alternatives", "for f(first) end for; for f(second) end for;", {}},
    {"if generate with a labelled first alternative", "for f end for;", {"invalid-generate-specification"}},
    {"if generate alternative that does not exist", "for f(third) end for;", {"undefined-name"}},
    {"process label", "for p end for;", {"wrong-class"}},
    {"block configured twice", "for b end for; for b end for;", {"duplicate-configuration"}},
    {"overlapping ranges", "for g(0 to 3) end for; for g(3 downto 2) end for;", {"duplicate-configuration"}},
    {"separate ranges", "for g(0 to 1) end for; for g(2 to 3) end for;", {}},
    {"one index twice", "for g(1) end for; for g(1) end for;", {"duplicate-configuration"}},
    {"whole statement and an index", "for g end for; for g(1) end for;", {"duplicate-configuration"}},
    {"whole statement and an empty range", "for g end for; for g(3 to 2) end for;", {}},
    {"range of a subtype and an index in it",
     "for g(low_half) end for; for g(1) end for;",
     {"duplicate-configuration"}},
    {"range of a subtype and an index outside it", "for g(low_half) end for; for g(2) end for;", {}},
    {"range attribute and an index",
     "for g(low_half'range) end for; for g(0) end for;",
     {"duplicate-configuration"}},
    {"alternatives of an if generate", "for f(first) end for; for f(second) end for;", {}},
};

Codes analyse(const std::string& text) {
  TestLibraries libraries;
  libraries.add_standard();
  return libraries.analyse_codes("work", text);
}

TEST(ConfigurationSpecifications, Rows) {
  for (const Row& row : SPECIFICATION_ROWS)
    EXPECT_EQ(analyse(std::string(DESIGN) + row.text), row.expected) << row.name;
}

TEST(ConfigurationDeclarations, Rows) {
  for (const Row& row : DECLARATION_ROWS)
    EXPECT_EQ(analyse(std::string(DESIGN) + row.text), row.expected) << row.name;
}

TEST(BlockConfigurations, Rows) {
  for (const Row& row : BLOCK_ROWS) {
    std::string text =
        std::string(BLOCKS) + "configuration cfg of blocks is for s " + row.text + " end for; end;";
    EXPECT_EQ(analyse(text), row.expected) << row.name;
  }
}

TEST(ConfigurationDeclarations, EntityOfAnotherLibrary) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("other", "entity e is end; architecture a of e is begin end;");
  Codes codes =
      libraries.analyse_codes("work", "library other; configuration cfg of other.e is for a end for; end;");
  EXPECT_EQ(codes, Codes{"not-working-library"});
}

// Broken configurations are analysed as far as they parse, without a crash.
TEST(ConfigurationDeclarations, BrokenTexts) {
  const char* texts[] = {
      "configuration cfg of mid is for end for; end;",
      "configuration cfg of mid is for s for u1 : use; end for; end for; end;",
      "configuration cfg of mid is for s for : leaf end for; end for; end;",
      "configuration cfg of mid is for s(1 to) end for; end;",
      "configuration cfg of is end;",
      "architecture a of top is for u1 : use entity; begin end;",
      "architecture a of top is for all : leaf use configuration; begin end;",
  };
  for (const char* text : texts) {
    TestLibraries libraries;
    libraries.add_standard();
    libraries.add("work", std::string(DESIGN) + text);
  }
}

TEST(BlockConfigurations, InstancesBoundToTwoArchitectures) {
  std::string text = std::string(DESIGN) + R"(
entity pair is end;
architecture s of pair is
  component leaf is port (a : in bit; y : out bit); end component;
  signal t : bit;
  for u1 : leaf use entity work.leaf(one);
  for u2 : leaf use entity work.leaf(two);
begin
  u1 : leaf port map (t, t);
  u2 : leaf port map (t, t);
end;
configuration cfg of pair is
  for s
    for all : leaf
      for one end for;
    end for;
  end for;
end;)";
  EXPECT_EQ(analyse(text), Codes{"inconsistent-binding"});
}

// Instances bound by a configuration specification, bound again by component configurations.
TEST(ComponentConfigurations, IncrementalBindings) {
  const char* bound = R"(
entity pair is end;
architecture s of pair is
  component leaf is port (a : in bit; y : out bit); end component;
  signal t : bit;
  for all : leaf use entity work.leaf(one);
begin
  u1 : leaf port map (t, t);
end;
)";
  const Row rows[] = {
      {"same architecture with a port map",
       "for all : leaf use entity work.leaf(ONE) port map (a => a, y => y);",
       {}},
      {"maps only", "for all : leaf port map (a => a, y => y);", {}},
      {"another architecture",
       "for all : leaf use entity work.leaf(two) port map (a => a, y => y);",
       {"invalid-binding-indication"}},
      {"no architecture",
       "for all : leaf use entity work.leaf port map (a => a, y => y);",
       {"invalid-binding-indication"}},
      {"no map aspect", "for all : leaf use entity work.leaf(one);", {"invalid-binding-indication"}},
  };
  for (const Row& row : rows) {
    std::string text = std::string(DESIGN) + bound + "configuration cfg of pair is for s " + row.text +
                       " end for; end for; end;";
    EXPECT_EQ(analyse(text), row.expected) << row.name;
  }
}

TEST(BlockConfigurations, InstancesBoundOpenWithAnInnerBlock) {
  std::string text = std::string(DESIGN) + R"(
entity pair is end;
architecture s of pair is
  component leaf is port (a : in bit; y : out bit); end component;
  for all : leaf use open;
begin
  u1 : leaf port map (a => '0', y => open);
end;
configuration cfg of pair is
  for s
    for u1 : leaf
      for one end for;
    end for;
  end for;
end;)";
  EXPECT_EQ(analyse(text), Codes{"inconsistent-binding"});
}

// A binding indication keeps the subprograms that its generic map gives the entity's generic subprograms,
// the `is <>` defaults visible where it stands included; without a generic map it keeps none, the local
// generics of the same names being the actuals.
TEST(ConfigurationSpecifications, BindingsKeepTheDefaultsOfGenericSubprograms) {
  struct Case {
    const char* name;
    const char* component_generics;
    const char* map;
    std::size_t kept;
  };
  // Without a generic map a local generic of the same name is the actual, which elaboration finds.
  const Case cases[] = {
      {"box default", "", "generic map (n => 1)", 1},
      {"explicit actual", "", "generic map (n => 1, image => image)", 1},
      {"no generic map", "", "", 1},
      {"no generic map, a local generic of its name",
       "generic (n : integer; function image(x : integer) return string);", "", 0},
  };
  for (const Case& row : cases) {
    TestLibraries libraries;
    libraries.add_standard();
    std::string text = std::string(R"(
entity shown is generic (n : integer; function image(x : integer) return string is <>); end;
architecture a of shown is begin end;
entity top is end;
architecture a of top is
  component c is )") + row.component_generics +
                       R"( end component;
  function image(x : integer) return string is begin return ""; end;
  for u : c use entity work.shown )" +
                       row.map + R"(;
begin
  u : c;
end;)";
    auto units = libraries.add("work", text);
    const vhdl_ast::DesignUnit& unit = *units.back();
    const auto& architecture = unit.node(unit.root()).get<vhdl_ast::ArchitectureBody>();
    const auto& specification =
        unit.node(architecture.declarations[2]).get<vhdl_ast::ConfigurationSpecification>();
    const auto& indication = unit.node(specification.binding_indication).get<vhdl_ast::BindingIndication>();
    ASSERT_EQ(indication.pairs.size, row.kept) << row.name;
    if (row.kept == 0) continue;
    EXPECT_EQ(indication.pairs.data[0].second, (EntityRef{unit.id(), architecture.declarations[1]}))
        << row.name;
  }
}

// A binding's generic map may give the entity's generic subprogram the component's, whose profile names a
// type of the component's formal package where the entity's names its own formal package's.
TEST(ConfigurationSpecifications, GenericSubprogramsOverFormalPackagesTakeTheComponentsOwn) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("work", R"(
package g is generic (type t); end;
entity shown is generic (package p is new work.g generic map (<>); function show(x : p.t) return string); end;
architecture a of shown is begin end;
entity top is end;
architecture a of top is
  component c is generic (package p is new work.g generic map (<>); function show(x : p.t) return string);
  end component;
  for u : c use entity work.shown generic map (p => p, show => show);
  function image(x : integer) return string is begin return ""; end;
  package gi is new work.g generic map (t => integer);
begin
  u : c generic map (p => gi, show => image);
end;)");
  const vhdl_ast::DesignUnit& unit = *units.back();
  EXPECT_TRUE(unit.diagnostics().empty());
  const auto& architecture = unit.node(unit.root()).get<vhdl_ast::ArchitectureBody>();
  const auto& component = unit.node(architecture.declarations[0]).get<vhdl_ast::ComponentDeclaration>();
  const auto& specification =
      unit.node(architecture.declarations[1]).get<vhdl_ast::ConfigurationSpecification>();
  const auto& indication = unit.node(specification.binding_indication).get<vhdl_ast::BindingIndication>();
  ASSERT_EQ(indication.pairs.size, 1u);
  EXPECT_EQ(indication.pairs.data[0].second, (EntityRef{unit.id(), component.generics.data[1]}));
}

// Without a generic map, an `is <>` default whose profile names a generic type keeps every subprogram
// visible under its designator; one whose profile is known keeps the one that fits, and reports a pure
// formal given an impure function.
TEST(ConfigurationSpecifications, BindingsWithoutGenericMapsKeepTheCandidatesOfBoxDefaults) {
  struct Case {
    const char* name;
    const char* formal;
    const char* impure;
    std::size_t kept;
    Codes codes;
  };
  const Case cases[] = {
      {"generic type in the profile", "function image(x : t) return string is <>", "", 2, {}},
      {"known profile", "function image(x : integer) return string is <>", "", 1, {}},
      {"known profile, impure function",
       "function image(x : integer) return string is <>",
       "impure",
       1,
       {"side-effect"}},
  };
  for (const Case& row : cases) {
    TestLibraries libraries;
    libraries.add_standard();
    std::string text = std::string(R"(
entity shown is generic (type t; )") +
                       row.formal +
                       R"(); end;
architecture a of shown is begin end;
entity top is end;
architecture a of top is
  component c is generic (type t); end component;
  )" + row.impure + R"( function image(x : integer) return string is begin return ""; end;
  function image(x : bit) return string is begin return ""; end;
  for u : c use entity work.shown;
begin
  u : c generic map (t => integer);
end;)";
    EXPECT_EQ(analyse(text), row.codes) << row.name;
    auto units = libraries.add("work", text);
    const vhdl_ast::DesignUnit& unit = *units.back();
    const auto& architecture = unit.node(unit.root()).get<vhdl_ast::ArchitectureBody>();
    const auto& specification =
        unit.node(architecture.declarations[3]).get<vhdl_ast::ConfigurationSpecification>();
    const auto& indication = unit.node(specification.binding_indication).get<vhdl_ast::BindingIndication>();
    EXPECT_EQ(indication.pairs.size, row.kept) << row.name;
  }
}

// An instance of a component that an entity of its name binds by default keeps, beside the actuals of the
// component's own generic subprograms, the candidates of the entity's `is <>` defaults that no local generic
// names.
TEST(ComponentInstantiations, DefaultBindingsKeepTheCandidatesOfBoxDefaults) {
  struct Case {
    const char* name;
    const char* entity_name;
    const char* component_generics;
    std::size_t kept;
  };
  const Case cases[] = {
      {"generic type in the profile", "c", "generic (type t);", 2},
      {"a local generic of its name, with a default of its own", "c",
       "generic (type t; function image(x : t) return string is <>);", 1},
      {"no entity of the component's name", "other", "generic (type t);", 0},
  };
  for (const Case& row : cases) {
    TestLibraries libraries;
    libraries.add_standard();
    std::string text = std::string("entity ") + row.entity_name +
                       R"( is generic (type t; function image(x : t) return string is <>); end;
entity top is end;
architecture a of top is
  component c is )" + row.component_generics +
                       R"( end component;
  function image(x : integer) return string is begin return ""; end;
  function image(x : bit) return string is begin return ""; end;
begin
  u : c generic map (t => integer);
end;)";
    EXPECT_EQ(analyse(text), Codes{}) << row.name;
    auto units = libraries.add("work", text);
    const vhdl_ast::DesignUnit& unit = *units.back();
    const auto& architecture = unit.node(unit.root()).get<vhdl_ast::ArchitectureBody>();
    const auto& instance =
        unit.node(architecture.statements[0]).get<vhdl_ast::ComponentInstantiationStatement>();
    EXPECT_EQ(instance.pairs.size, row.kept) << row.name;
  }
}

// A use clause makes the entity of another library potentially visible, which the component of its name
// hides: bound by default to that entity, the instance keeps the candidates of its `is <>` default.
TEST(ComponentInstantiations, DefaultBindingsToAnEntityOfAUseClauseKeepTheCandidatesOfBoxDefaults) {
  struct Case {
    const char* name;
    const char* context_use;
    const char* block_use;
    std::size_t kept;
  };
  const Case cases[] = {
      {"use of the entity in the context clause", "use other.c;", "", 2},
      {"use of the whole library in the context clause", "use other.all;", "", 2},
      {"use of the entity in the block", "", "use other.c;", 2},
      {"no use clause: the working library has no entity c", "", "", 0},
  };
  for (const Case& row : cases) {
    TestLibraries libraries;
    libraries.add_standard();
    libraries.add("other", "entity c is generic (type t; function image(x : t) return string is <>); end;");
    std::string text = std::string("library other; ") + row.context_use + R"(
entity top is end;
architecture a of top is
  function image(x : integer) return string is begin return ""; end;
  function image(x : bit) return string is begin return ""; end;
begin
  b : block
    )" + row.block_use +
                       R"(
    component c is generic (type t); end component;
  begin
    u : c generic map (t => integer);
  end block;
end;)";
    auto units = libraries.add("work", text);
    for (const auto& analysed : units) EXPECT_EQ(TestLibraries::codes(*analysed), Codes{}) << row.name;
    const vhdl_ast::DesignUnit& unit = *units.back();
    const auto& architecture = unit.node(unit.root()).get<vhdl_ast::ArchitectureBody>();
    const auto& block = unit.node(architecture.statements[0]).get<vhdl_ast::BlockStatement>();
    const auto& instance = unit.node(block.statements[0]).get<vhdl_ast::ComponentInstantiationStatement>();
    EXPECT_EQ(instance.pairs.size, row.kept) << row.name;
  }
}

TEST(BlockConfigurations, DefaultBindingConfiguresTheEntityOfTheComponentName) {
  std::string text = std::string(DESIGN) + R"(
configuration cfg of mid is
  for s
    for all : leaf
      for two end for;
    end for;
  end for;
end;)";
  EXPECT_EQ(analyse(text), Codes{});
}

TEST(BlockConfigurations, ConfigurationNamedByABindingIsConfiguredAgainstItsEntity) {
  std::string text = std::string(DESIGN) + R"(
configuration leaf_one of leaf is for one end for; end;
configuration cfg of mid is
  for s
    for all : leaf use configuration work.leaf_one; end for;
  end for;
end;)";
  EXPECT_EQ(analyse(text), Codes{});
}

}  // namespace
}  // namespace vhdl_analyzer
