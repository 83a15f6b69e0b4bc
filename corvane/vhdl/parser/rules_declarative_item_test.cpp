// Declarative items: each kind and its node shape, identifier lists, recovery inside declarations.
#include <gtest/gtest.h>

#include "vhdl/parser/declaration_test_support.h"

namespace vhdl_parser {
namespace {

using testing::DeclarationFixture;

struct ItemCase {
  const char* text;
  std::vector<std::string> shapes;
};

class DeclarativeItemShape : public ::testing::TestWithParam<ItemCase> {};

TEST_P(DeclarativeItemShape, BuildsTheNodes) {
  DeclarationFixture f(GetParam().text);
  EXPECT_EQ(f.items(), GetParam().shapes) << GetParam().text;
  EXPECT_TRUE(f.codes().empty()) << GetParam().text << " first: " << (f.codes().empty() ? "" : f.codes()[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Declarations, DeclarativeItemShape,
    ::testing::Values(
        ItemCase{"constant c : integer := 5;", {"(constant c (si integer) 5)"}},
        ItemCase{"signal a, b, c : bit;",
                 {"(signal a (si bit))", "(signal b (si bit))", "(signal c (si bit))"}},
        ItemCase{"signal s : bit bus := '0';", {"(signal s (si bit) bus '0')"}},
        ItemCase{"signal s : bit register;", {"(signal s (si bit) register)"}},
        ItemCase{"shared variable v : t;", {"(shared v (si t))"}},
        ItemCase{"variable v : t := x;", {"(variable v (si t) x)"}},
        ItemCase{"file f : text is fname;", {"(file f (si text) (open fname))"}},
        ItemCase{"file f : text open read_mode is fname;", {"(file f (si text) (open read_mode fname))"}},
        ItemCase{"file f : text is in fname;", {"(file f (si text) (open in fname))"}},
        ItemCase{"file f : text is out fname;", {"(file f (si text) (open out fname))"}},
        ItemCase{"file f : text;", {"(file f (si text))"}}, ItemCase{"type t;", {"(type t incomplete)"}},
        ItemCase{"type e is (a, 'b', \\c\\);", {"(type e (enum a 'b' \\c\\))"}},
        ItemCase{"type t is range 0 to 7;", {"(type t (range (0 to 7)))"}},
        ItemCase{"type t is range 0 to 10 units u; v = 10 u; w = v; end units t;",
                 {"(type t (physical (0 to 10) u (v = (phys 10 u)) (w = (phys 0 v))))"}},
        ItemCase{"type t is array (natural range <>) of bit;", {"(type t (array natural <> of (si bit)))"}},
        ItemCase{"type t is array (0 to 7) of bit;", {"(type t (array (0 to 7) of (si bit)))"}},
        ItemCase{"type r is record a, b : bit; c : integer; end record r;",
                 {"(type r (record (a (si bit)) (b (si bit)) (c (si integer))))"}},
        ItemCase{"type p is access integer;", {"(type p (access (si integer)))"}},
        ItemCase{"type f is file of integer;", {"(type f (file-of integer))"}},
        ItemCase{"type p is protected procedure x; end protected p;", {"(type p (protected (procedure x)))"}},
        ItemCase{"type p is protected body end protected body;", {"(type p (protected-body))"}},
        ItemCase{"subtype s is integer range 0 to 3;", {"(subtype s (si integer (range (0 to 3))))"}},
        ItemCase{"alias a is b;", {"(alias a b)"}},
        ItemCase{"alias a : bit is b(0);", {"(alias a (si bit) (apply b 0))"}},
        ItemCase{"alias f is g [integer return bit];", {"(alias f g [ integer return bit ])"}},
        ItemCase{"alias \"and\" is g [bit, bit return bit];", {"(alias \"and\" g [ bit bit return bit ])"}},
        ItemCase{"attribute width : natural;", {"(attribute width natural)"}},
        ItemCase{"attribute a of e1, e2 : signal is 1;", {"(attribute-specification a e1 e2 : 9 1)"}},
        ItemCase{"attribute a of others : signal is 1;", {"(attribute-specification a others : 9 1)"}},
        ItemCase{"attribute a of all : label is 0;", {"(attribute-specification a all : 12 0)"}},
        ItemCase{"attribute a of \"+\" [integer return integer] : function is 0;",
                 {"(attribute-specification a \"+\" [ integer return integer ] : 4 0)"}},
        ItemCase{"component c end component;", {"(component c (generic) (port))"}},
        ItemCase{"component c is generic (n : integer); port (a : in bit); end component c;",
                 {"(component c (generic (port n (si integer))) (port (port a in (si bit))))"}},
        ItemCase{"group pin2pin is (signal, signal <>);", {"(group-template pin2pin 9 9<>)"}},
        ItemCase{"group g : t (a, b);", {"(group g t a b)"}},
        ItemCase{"disconnect all : t after 1 ns;", {"(disconnect all t (phys 1 ns))"}},
        ItemCase{"disconnect s1, s2 : t after 0 ns;", {"(disconnect s1 s2 t (phys 0 ns))"}},
        ItemCase{"function f return integer;", {"(function f integer)"}},
        ItemCase{"procedure p (x : in bit; signal y : out bit);",
                 {"(procedure p (port x in (si bit)) (port signal y out (si bit)))"}},
        ItemCase{"pure function \"+\" (a, b : t) return t;",
                 {"(function \"+\" (port a (si t)) (port b (si t)) t)"}},
        ItemCase{"function f is new g;", {"(instance f g)"}},
        ItemCase{"procedure p is new q generic map (t => bit);", {"(instance p q (=> t bit))"}},
        ItemCase{"use ieee.std_logic_1164.all, work.p.x;",
                 {"(use (sel (sel ieee std_logic_1164) all) (sel (sel work p) x))"}},
        ItemCase{"package q is new work.g generic map (n => 1);",
                 {"(package-instance q (sel work g) (=> n 1))"}},
        ItemCase{"package q is constant c : bit := '1'; end package q;",
                 {"(package q (generic) (constant c (si bit) '1'))"}}));

TEST(DeclarativeItem, ObjectDeclarationsShareTheirPartsAndNameEachIdentifier) {
  DeclarationFixture f("signal a, b : bit := '0';");
  std::optional<NodeList> list = declarative_part(f.p(), DeclarativeRegion::Architecture);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size, 2u);
  const auto& a = *f.builder().node((*list)[0]).get_if<vhdl_ast::SignalDeclaration>();
  const auto& b = *f.builder().node((*list)[1]).get_if<vhdl_ast::SignalDeclaration>();
  EXPECT_EQ(a.subtype, b.subtype);
  EXPECT_EQ(a.default_value, b.default_value);
  Span whole = f.builder().node_span((*list)[0]);
  EXPECT_EQ(whole.start, 0u);
  EXPECT_EQ(whole.end, 25u);
  EXPECT_EQ(f.builder().node_span((*list)[1]).start, whole.start);
  const DesignatorSpans& names = f.builder().designator_spans();
  EXPECT_EQ(names.at({(*list)[0].value, NAME_SLOT}).start, 7u);
  EXPECT_EQ(names.at({(*list)[1].value, NAME_SLOT}).start, 10u);
}

TEST(DeclarativeItem, DispatchLooksAheadForInstantiationsAndTemplates) {
  struct Case {
    const char* text;
    vhdl_ast::NodeKind kind;
  };
  for (Case c : {Case{"function f is new g;", vhdl_ast::NodeKind::SubprogramInstantiationDeclaration},
                 Case{"procedure p is new q;", vhdl_ast::NodeKind::SubprogramInstantiationDeclaration},
                 Case{"function f return t is begin end;", vhdl_ast::NodeKind::SubprogramBody},
                 Case{"attribute a : t;", vhdl_ast::NodeKind::AttributeDeclaration},
                 Case{"attribute a of e : entity is 1;", vhdl_ast::NodeKind::AttributeSpecification},
                 Case{"group g is (signal);", vhdl_ast::NodeKind::GroupTemplateDeclaration},
                 Case{"group g : t (a);", vhdl_ast::NodeKind::GroupDeclaration},
                 Case{"for all : c use entity work.e;", vhdl_ast::NodeKind::ConfigurationSpecification}}) {
    DeclarationFixture f(c.text);
    std::vector<NodeId> out;
    ASSERT_TRUE(parse_declarative_item(f.p(), out)) << c.text;
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(f.builder().kind(out[0]), c.kind) << c.text;
  }
}

TEST(DeclarativeItem, NoAlternativeConsumesNothingAndExpectsADeclarativeItem) {
  DeclarationFixture f("begin");
  std::vector<NodeId> out;
  EXPECT_FALSE(parse_declarative_item(f.p(), out));
  EXPECT_EQ(f.p().cursor(), 0u);
  EXPECT_EQ(f.pending_code(), "unexpected-token");
  std::vector<std::string> expected = f.pending_expected();
  EXPECT_NE(std::find(expected.begin(), expected.end(), "declarative item"), expected.end());
}

struct RepairCase {
  const char* text;
  std::vector<std::string> shapes;
  std::vector<std::string> codes;
};

class DeclarationRepair : public ::testing::TestWithParam<RepairCase> {};

TEST_P(DeclarationRepair, KeepsTheDeclarationWithAnErrorNode) {
  DeclarationFixture f(GetParam().text);
  EXPECT_EQ(f.items(), GetParam().shapes) << GetParam().text;
  EXPECT_EQ(f.codes(), GetParam().codes) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Repairs, DeclarationRepair,
    ::testing::Values(
        RepairCase{"constant c : integer 5;", {"(constant c error)"}, {"unexpected-token"}},
        RepairCase{"constant c : integer := ;", {"(constant c (si integer) error)"}, {"unexpected-token"}},
        RepairCase{
            "signal s : bit register bus;", {"(signal s (si bit) register error)"}, {"unexpected-token"}},
        RepairCase{"signal a : bit\nsignal b : bit;",
                   {"(signal a (si bit))", "(signal b (si bit))"},
                   {"missing-token"}},
        RepairCase{"subtype s integer range 0 to 3;", {"(subtype s error)"}, {"unexpected-token"}},
        RepairCase{"type t is range 0 to 7 ns foo;", {"(type t error)"}, {"unexpected-token"}},
        RepairCase{"alias a : bit_vector 3 is b;", {"(alias a error error)"}, {"unexpected-token"}},
        RepairCase{"group g : t (a, b c);", {"(group g t a b)"}, {"unexpected-token"}},
        RepairCase{"function f;", {"(function f error)"}, {"missing-token"}},
        RepairCase{"component c is port (a : in bit); end component d;",
                   {"(component c (generic) (port (port a in (si bit))))"},
                   {"end-name-mismatch"}},
        RepairCase{"type r is record end record;", {"(type r (record))"}, {"unexpected-token"}},
        RepairCase{"type t is range 0 to 1 units u; v; end units;",
                   {"(type t (physical (0 to 1) u (v = error)))"},
                   {"unexpected-token"}}));

TEST(DeclarativeItem, AttributeDeclarationWithoutColonKeepsItsNode) {
  DeclarationFixture f("attribute width natural;");
  NodeId node = attribute_declaration(f.p());
  ASSERT_TRUE(node);
  EXPECT_EQ(f.shape_of_node(node), "(attribute width error)");
  EXPECT_EQ(f.codes(), std::vector<std::string>{"unexpected-token"});
  EXPECT_EQ(f.p().cursor(), f.p().token_count());
}

TEST(DeclarativeItem, SharedMustBeFollowedByVariable) {
  DeclarationFixture f("shared signal s : bit;");
  std::vector<NodeId> out;
  EXPECT_FALSE(parse_declarative_item(f.p(), out));
  EXPECT_EQ(f.pending_expected(), std::vector<std::string>{"`variable`"});
}

TEST(DeclarativeItem, InvalidOperatorSymbolDesignatorIsReportedOnTheNode) {
  DeclarationFixture f("function \"foo\" return bit;");
  EXPECT_EQ(f.items(), std::vector<std::string>{"(function \\\"foo\"\\ bit)"});
  EXPECT_EQ(f.codes(), std::vector<std::string>{"invalid-operator-symbol"});
}

}  // namespace
}  // namespace vhdl_parser
