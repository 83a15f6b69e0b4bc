#include "vhdl/analyzer/specifications/attribute_specification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"
#include "vhdl/analyzer/evaluate_static.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

struct Row {
  const char* name;
  const char* declarations;
  Codes expected;
};

const Row ROWS[] = {
    {"value for a signal", "attribute a of s : signal is 1;", {}},
    {"predefined attribute name", "attribute image of s : signal is 1;", {"not-an-attribute"}},
    {"entity declared nowhere", "attribute a of nosuch : signal is 1;", {"undefined-name"}},
    {"entity of another class", "attribute a of k : signal is 1;", {"wrong-class"}},
    {"others after an explicit value",
     "attribute a of s : signal is 1; attribute a of others : signal is 2;",
     {}},
    {"all after an explicit value",
     "attribute a of s : signal is 1; attribute a of all : signal is 2;",
     {"duplicate-declaration"}},
    {"explicit after others",
     "attribute a of others : signal is 2; attribute a of s : signal is 1;",
     {"late-specification"}},
    {"signal declared after others",
     "attribute a of others : signal is 1; signal z : bit;",
     {"late-specification"}},
    {"foreign for a signal", "attribute foreign of s : signal is \"a\";", {"attribute-not-applicable"}},
    {"overloaded functions told apart by signatures",
     "function f (x : integer) return integer is begin return x; end; "
     "function f (x : bit) return bit is begin return x; end; "
     "attribute a of f [integer return integer] : function is 1; attribute a of f [bit return bit] : "
     "function is 2;",
     {}},
    {"a signature that fits no overload",
     "function f (x : integer) return integer is begin return x; end; "
     "attribute a of f [real return integer] : function is 1; attribute a of f [integer] : function is 2;",
     {"no-matching-overload", "no-matching-overload"}},
    {"the same signature twice",
     "function f (x : integer) return integer is begin return x; end; "
     "function f (x : bit) return bit is begin return x; end; "
     "attribute a of f [bit return bit] : function is 1; attribute a of f [bit return bit] : function is 2;",
     {"duplicate-declaration"}},
    {"a signature after a value for all overloads",
     "function f (x : integer) return integer is begin return x; end; "
     "function f (x : bit) return bit is begin return x; end; "
     "attribute a of f : function is 1; attribute a of f [bit return bit] : function is 2;",
     {"duplicate-declaration"}},
};

class AttributeSpecificationRows : public ::testing::TestWithParam<Row> {};

TEST_P(AttributeSpecificationRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text =
      "entity e is end; architecture arch of e is signal s, t : bit; constant k : integer := 1; "
      "attribute a : integer; " +
      std::string(GetParam().declarations) + " begin end;";
  EXPECT_EQ(libraries.analyse_codes("work", text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, AttributeSpecificationRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

TEST(AttributeSpecification, OnlyInTheDeclarativePartOfTheSpecification) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes(
                "work",
                "entity e is end; architecture arch of e is signal s : bit; attribute a : integer; "
                "begin process attribute a of s : signal is 1; begin wait; end process; end;"),
            Codes{"specification-not-allowed"});
}

// Vendor wrappers specify attributes of the entity's ports in the architecture: an error that relaxed rules
// turn into a warning, the port then being the specified entity.
TEST(AttributeSpecification, PortSpecifiedInTheArchitecture) {
  const char* text =
      "entity e is generic (g : integer := 1); port (clk : in bit); end; architecture arch of e is "
      "attribute a : integer; attribute a of clk : signal is 1; attribute a of g : constant is 2; "
      "begin end;";
  for (bool relaxed : {false, true}) {
    TestLibraries libraries;
    libraries.add_standard();
    libraries.relaxed_ = relaxed;
    auto units = libraries.add("work", text);
    ASSERT_EQ(units.size(), 2u);
    const vhdl_ast::DesignUnit& architecture = *units[1];
    EXPECT_EQ(TestLibraries::codes(architecture),
              (Codes{"specification-not-allowed", "specification-not-allowed"}));
    std::size_t errors = 0;
    for (const auto& diagnostic : architecture.diagnostics()) {
      EXPECT_TRUE(diagnostic.relaxable);
      EXPECT_EQ(diagnostic.severity,
                relaxed ? vhdl_diagnostic::Severity::Warning : vhdl_diagnostic::Severity::Error);
    }
    for (std::size_t i = 0; i < architecture.size(); ++i) {
      ast_core::NodeId id = ast_core::NodeId::from_index(i);
      const auto* designator = architecture.node(id).get_if<vhdl_ast::EntityDesignator>();
      if (designator == nullptr) continue;
      ASSERT_EQ(designator->designated.size, 1u);
      EntityRef entity = *designator->designated.begin();
      if (entity.unit == architecture.id()) {
        ++errors;
      } else {
        EXPECT_EQ(entity.unit, units[0]->id());
      }
    }
    EXPECT_EQ(errors, relaxed ? 0u : 2u);
  }
}

// A port in a process of the architecture, a signal of the entity's class, and a signal of an outer
// region stay errors under relaxed rules.
TEST(AttributeSpecification, RelaxedRulesAcceptOnlyPortsInTheArchitecture) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.relaxed_ = true;
  auto units = libraries.add(
      "work",
      "entity e is port (clk : in bit); end; architecture arch of e is attribute a : integer; "
      "signal s : bit; attribute a of clk : constant is 1; "
      "begin process attribute a of clk : signal is 1; attribute a of s : signal is 2; begin wait; end "
      "process; end;");
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(TestLibraries::codes(*units[1]),
            (Codes{"specification-not-allowed", "specification-not-allowed", "specification-not-allowed"}));
  for (const auto& diagnostic : units[1]->diagnostics())
    EXPECT_EQ(diagnostic.severity, vhdl_diagnostic::Severity::Error);
}

TEST(AttributeSpecification, ValueOfAUserDefinedAttribute) {
  TestLibraries libraries;
  libraries.add_standard();
  auto unit = libraries
                  .add("work",
                       "package p is attribute a : integer; constant k : integer := 1; "
                       "attribute a of k : constant is 7; constant c : integer := k'a; end;")
                  .back();
  ASSERT_TRUE(unit->diagnostics().empty());
  Context context(*unit, libraries);
  ASSERT_TRUE(context.load_standard().ok());
  EntityRef k, value;
  for (std::size_t i = 0; i < unit->size(); ++i) {
    ast_core::NodeId id = ast_core::NodeId::from_index(i);
    if (const auto* constant = unit->node(id).get_if<vhdl_ast::ConstantDeclaration>()) {
      if (!k.is_set())
        k = context.here(id);
      else
        value = context.here(constant->value);
    }
  }
  // Attribute prefixes are bound by name binding; here by hand.
  const auto& attribute = unit->node(value.node).get<vhdl_ast::AttributeName>();
  unit->node_mut(attribute.prefix).get<vhdl_ast::SimpleName>().target = k;
  EXPECT_EQ(specifications::find_attribute_value_by_name(context, k, names::Identifier::basic("A")).is_set(),
            true);
  StaticResult result = evaluate_static(context, value);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.value().scalar().number(), 7);
}

TEST(AttributeSpecification, ExtendedAttributeNamesMatchByCase) {
  TestLibraries libraries;
  libraries.add_standard();
  auto unit = libraries
                  .add("work",
                       "package p is attribute \\w\\ : integer; attribute \\W\\ : integer; "
                       "constant k : integer := 1; attribute \\w\\ of k : constant is 1; "
                       "attribute \\W\\ of k : constant is 2; end;")
                  .back();
  ASSERT_TRUE(unit->diagnostics().empty());
  Context context(*unit, libraries);
  ASSERT_TRUE(context.load_standard().ok());
  EntityRef k;
  for (std::size_t i = 0; i < unit->size() && !k.is_set(); ++i)
    if (unit->node(ast_core::NodeId::from_index(i)).kind() == NodeKind::ConstantDeclaration)
      k = context.here(ast_core::NodeId::from_index(i));
  auto value_of = [&](names::Identifier name) -> std::int64_t {
    EntityRef specification = specifications::find_attribute_value_by_name(context, k, name);
    if (!specification.is_set()) return -1;
    const auto& given = context.node(specification).get<vhdl_ast::AttributeSpecification>();
    StaticResult value = evaluate_static(context, EntityRef{specification.unit, given.value});
    return value.ok() ? value.value().scalar().number() : -1;
  };
  EXPECT_EQ(value_of(names::Identifier::extended("w")), 1);
  EXPECT_EQ(value_of(names::Identifier::extended("W")), 2);
  EXPECT_EQ(value_of(names::Identifier::basic("w")), -1);
}

TEST(AttributeSpecification, AttributeOfANamedEntityOfAnotherUnitNeedNotBeVisible) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes(
                "work",
                "package p is constant k : integer := 1; attribute tag : string;\n"
                "attribute tag of k : constant is \"ab\"; end;\n"
                "entity child is attribute depth : integer; attribute depth of child : entity is 8; end;\n"
                "entity e is end; architecture a of e is\n"
                "constant t : string := work.p.k'tag; constant d : integer := work.child'depth;\n"
                "constant missing : integer := work.child'width; begin end;"),
            (Codes{"undefined-name"}));
}

struct InterfaceRow {
  const char* name;
  const char* entity_part;
  Codes expected;
};

// Interface objects without a written class take the class of their list: ports are signals, generics
// constants, in parameters constants and the other parameters variables.
const InterfaceRow INTERFACE_ROWS[] = {
    {"port as a signal", "attribute a of clk : signal is 1;", {}},
    {"port as a constant", "attribute a of clk : constant is 1;", {"wrong-class"}},
    {"generic as a constant", "attribute a of width : constant is 1;", {}},
    {"generic as a signal", "attribute a of width : signal is 1;", {"wrong-class"}},
    {"ports in a group of signals",
     "group signal_pair is (signal, signal); group g : signal_pair (clk, en);",
     {}},
    {"generic in a group of signals",
     "group signal_pair is (signal, signal); group g : signal_pair (clk, width);",
     {"wrong-class"}},
};

class InterfaceClassRows : public ::testing::TestWithParam<InterfaceRow> {};

TEST_P(InterfaceClassRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text =
      "entity e is generic (width : integer := 1); port (clk, en : in bit); attribute a : integer; " +
      std::string(GetParam().entity_part) + " end;";
  EXPECT_EQ(libraries.analyse_codes("work", text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, InterfaceClassRows, ::testing::ValuesIn(INTERFACE_ROWS),
                         testing::row_name<InterfaceRow>);

TEST(AttributeSpecification, ParametersTakeTheClassOfTheirMode) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes(
                "work",
                "package p is attribute a : integer; procedure q (x : in bit; y : out bit); end; "
                "package body p is procedure q (x : in bit; y : out bit) is "
                "attribute a of x : constant is 1; attribute a of y : variable is 2; "
                "begin y := x; end; end;"),
            Codes{});
}

}  // namespace
}  // namespace vhdl_analyzer
