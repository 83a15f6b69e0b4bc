// Subprogram declarations and bodies, specifications, configurations and stray ends.
#include <gtest/gtest.h>

#include "vhdl/parser/declaration_test_support.h"

namespace vhdl_parser {
namespace {

using testing::DeclarationFixture;
using vhdl_ast::NodeKind;

struct SubprogramCase {
  const char* text;
  NodeKind kind;
  std::vector<std::string> codes;
};

class SubprogramItem : public ::testing::TestWithParam<SubprogramCase> {};

TEST_P(SubprogramItem, DecidesBetweenDeclarationAndBody) {
  DeclarationFixture f(GetParam().text);
  std::vector<NodeId> out;
  ASSERT_TRUE(parse_declarative_item(f.p(), out)) << GetParam().text << " " << f.pending_code();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(f.builder().kind(out[0]), GetParam().kind) << GetParam().text;
  EXPECT_EQ(f.codes(), GetParam().codes) << GetParam().text << "\n" << f.messages();
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SubprogramItem,
    ::testing::Values(
        SubprogramCase{"function f return integer;", NodeKind::SubprogramDeclaration, {}},
        SubprogramCase{"function f return integer is begin end;", NodeKind::SubprogramBody, {}},
        SubprogramCase{"procedure p; signal s : bit;", NodeKind::SubprogramDeclaration, {}},
        SubprogramCase{"procedure p begin end;", NodeKind::SubprogramBody, {"missing-token"}},
        SubprogramCase{"procedure p\nfoo", NodeKind::SubprogramDeclaration, {"missing-token"}},
        SubprogramCase{"procedure p is begin end function;", NodeKind::SubprogramBody, {"unexpected-token"}},
        SubprogramCase{"procedure p is begin end procedure p;", NodeKind::SubprogramBody, {}},
        SubprogramCase{
            "function f return t is begin end g;", NodeKind::SubprogramBody, {"end-name-mismatch"}},
        SubprogramCase{
            "function \"+\" (a, b : t) return t is begin end \"+\";", NodeKind::SubprogramBody, {}},
        SubprogramCase{"function \"+\" (a, b : t) return t is begin end \"-\";",
                       NodeKind::SubprogramBody,
                       {"end-name-mismatch"}},
        SubprogramCase{"function \"foo\" is new g;",
                       NodeKind::SubprogramInstantiationDeclaration,
                       {"invalid-operator-symbol"}},
        SubprogramCase{"impure function f is new g generic map (t => bit);",
                       NodeKind::SubprogramInstantiationDeclaration,
                       {"unexpected-token"}},
        SubprogramCase{"pure function \"+\" is new g;",
                       NodeKind::SubprogramInstantiationDeclaration,
                       {"unexpected-token"}},
        SubprogramCase{"impure function f is begin end;", NodeKind::SubprogramBody, {"missing-token"}},
        SubprogramCase{"function f (a : bit; b : ; c : bit) return bit;",
                       NodeKind::SubprogramDeclaration,
                       {"unexpected-token"}},
        SubprogramCase{
            "procedure outer is procedure inner is begin end; begin end;", NodeKind::SubprogramBody, {}}));

TEST(SubprogramSpecification, FlagsAndLists) {
  DeclarationFixture plain("function f parameter (a : bit) return integer");
  std::optional<SubprogramSpecification> spec = subprogram_specification(plain.p(), true);
  ASSERT_TRUE(spec);
  EXPECT_TRUE(spec->is_function);
  EXPECT_TRUE(spec->parameter_keyword);
  EXPECT_EQ(spec->parameters.size, 1u);
  EXPECT_EQ(spec->purity, vhdl_ast::Purity::Unspecified);

  DeclarationFixture header("impure function f generic (type t) generic map (t => bit) (x : t) return t");
  spec = subprogram_specification(header.p(), true);
  ASSERT_TRUE(spec);
  EXPECT_EQ(spec->purity, vhdl_ast::Purity::Impure);
  EXPECT_EQ(spec->generics.size, 1u);
  EXPECT_EQ(spec->generic_map.size, 1u);
  EXPECT_EQ(spec->parameters.size, 1u);
}

TEST(SubprogramInstantiation, PurityIsReportedAtItsWord) {
  DeclarationFixture f("impure function f is new g;");
  std::vector<NodeId> out;
  ASSERT_TRUE(parse_declarative_item(f.p(), out));
  EXPECT_EQ(f.messages(), "unexpected `impure` in a subprogram specification, expected `function` @0\n");
}

TEST(SubprogramSpecification, PureProcedureExpectsOnlyFunction) {
  DeclarationFixture f("pure procedure p;");
  EXPECT_FALSE(subprogram_specification(f.p(), true));
  EXPECT_EQ(f.pending_expected(), std::vector<std::string>{"`function`"});
}

TEST(SubprogramSpecification, MissingReturnIsReportedOnce) {
  DeclarationFixture f("function f;");
  std::optional<SubprogramSpecification> spec = subprogram_specification(f.p(), true);
  ASSERT_TRUE(spec);
  EXPECT_EQ(f.builder().kind(spec->return_type), NodeKind::Error);
  EXPECT_EQ(f.codes(), std::vector<std::string>{"missing-token"});
}

struct ConfigurationCase {
  const char* text;
  std::string shape;
  std::vector<std::string> codes;
};

class BlockConfigurationShape : public ::testing::TestWithParam<ConfigurationCase> {};

TEST_P(BlockConfigurationShape, ParsesItems) {
  DeclarationFixture f(GetParam().text);
  NodeId node = block_configuration(f.p());
  ASSERT_TRUE(node) << GetParam().text << " " << f.pending_code();
  EXPECT_EQ(f.shape_of_node(node), GetParam().shape);
  EXPECT_EQ(f.codes(), GetParam().codes) << f.messages();
  EXPECT_EQ(f.p().cursor(), f.p().token_count());
}

INSTANTIATE_TEST_SUITE_P(
    Items, BlockConfigurationShape,
    ::testing::Values(
        ConfigurationCase{
            "for rtl for u1 : comp use entity work.e(a); end for; end for;",
            "(block-config rtl (component-config (spec  u1 : comp) (binding (entity (sel work e) a) "
            "(generic) (port))))",
            {}},
        ConfigurationCase{
            "for rtl for all : comp end for; for others : comp end for; end for;",
            "(block-config rtl (component-config (spec all : comp)) (component-config (spec others "
            ": comp)))",
            {}},
        ConfigurationCase{
            "for rtl for gen(3) end for; end for;", "(block-config rtl (block-config (apply gen 3)))", {}},
        ConfigurationCase{"for rtl for u1, u2 : comp use vunit checks_a, checks_b; end for; end for;",
                          "(block-config rtl (component-config (spec  u1 u2 : comp) checks_a checks_b))",
                          {}},
        ConfigurationCase{
            "for rtl use work.p.all; end for;", "(block-config rtl (use (sel (sel work p) all)))", {}},
        ConfigurationCase{
            "for rtl for u1 : comp use entity ; for b end for; end for; for u2 : comp end for; end "
            "for;",
            "(block-config rtl error (component-config (spec  u2 : comp)))",
            {"unexpected-token"}}));

TEST(BlockConfiguration, MissingFinalSemicolonAtTheEndIsReported) {
  DeclarationFixture f("for rtl end for");
  EXPECT_TRUE(block_configuration(f.p()));
  EXPECT_EQ(f.codes(), std::vector<std::string>{"missing-token"});
}

TEST(ConfigurationSpecification, EndForIsTakenOnlyWhenWritten) {
  DeclarationFixture with_end("for u1 : c use entity work.e; end for;");
  std::vector<NodeId> out;
  ASSERT_TRUE(parse_declarative_item(with_end.p(), out));
  EXPECT_EQ(with_end.p().cursor(), with_end.p().token_count());

  DeclarationFixture without("for u1 : c use entity work.e; end architecture");
  out.clear();
  ASSERT_TRUE(parse_declarative_item(without.p(), out));
  EXPECT_TRUE(without.p().is_kind_at(without.p().cursor(), TokenKind::End));

  DeclarationFixture required("for all : c use entity work.e; use vunit v; signal");
  out.clear();
  EXPECT_FALSE(parse_declarative_item(required.p(), out));
  std::vector<std::string> expected = required.pending_expected();
  EXPECT_NE(std::find(expected.begin(), expected.end(), "`end`"), expected.end());
}

TEST(InterfaceClause, PortWithoutListIsReportedAndEmpty) {
  DeclarationFixture f("port; end");
  std::optional<NodeList> ports = parse_port_clause(f.p());
  ASSERT_TRUE(ports);
  EXPECT_TRUE(ports->empty());
  EXPECT_EQ(f.codes(), std::vector<std::string>{"unexpected-token"});
  EXPECT_TRUE(f.p().is_kind_at(f.p().cursor(), TokenKind::End));
}

TEST(InterfaceDeclaration, BrokenRemaindersBecomeErrorNodes) {
  struct Case {
    const char* text;
    std::vector<std::string> shapes;
  };
  for (Case c :
       {Case{"c : := 1", {"(port c error)"}}, Case{"package p is new ;", {"(package p error)"}},
        Case{"x : integer bus", {"(port x (si integer) bus)"}}, Case{"a : bit", {"(port a (si bit))"}}}) {
    DeclarationFixture f(c.text);
    std::vector<NodeId> out;
    ASSERT_TRUE(interface_declaration(f.p(), out)) << c.text;
    std::vector<std::string> shapes;
    for (NodeId node : out) shapes.push_back(f.shape_of_node(node));
    EXPECT_EQ(shapes, c.shapes) << c.text;
  }
  DeclarationFixture type_without_name("type ;");
  std::vector<NodeId> out;
  EXPECT_FALSE(interface_declaration(type_without_name.p(), out));
}

TEST(StrayEnd, ExpectsTheKeywordOfTheOpenConstruct) {
  DeclarationFixture f("end process;");
  f.p().push_construct(construct::ARCHITECTURE_BODY, 0);
  ASSERT_TRUE(f.p().at_stray_end());
  StrayEnd stray = skip_stray_end(f.p(), TokenSet{TokenKind::End});
  ASSERT_FALSE(stray.failed);
  EXPECT_EQ(f.builder().kind(stray.node), NodeKind::Error);
  EXPECT_EQ(f.p().cursor(), 3u);
  ASSERT_EQ(f.builder().diagnostics().size(), 1u);
  const auto& unexpected =
      std::get<vhdl_diagnostic::UnexpectedToken>(f.builder().diagnostics()[0].diagnostic.payload);
  ASSERT_EQ(unexpected.expected.size(), 1u);
  EXPECT_EQ(unexpected.expected[0].text, "architecture");
}

}  // namespace
}  // namespace vhdl_parser
