// Design units: the seven kinds with context clauses, unit ends, end names and recovery.
#include <gtest/gtest.h>

#include <string>

#include "vhdl/parser/declaration_test_support.h"

namespace vhdl_parser {
namespace {

using testing::DeclarationFixture;
using vhdl_ast::NodeKind;

struct UnitCase {
  const char* text;
  NodeKind kind;
  std::size_t context_items;
};

class DesignUnitKind : public ::testing::TestWithParam<UnitCase> {};

std::size_t context_count(const Builder& b, NodeId root) {
  return b.node(root).visit([](const auto& payload) -> std::size_t {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (requires { payload.context_items; }) {
      return payload.context_items.size;
    } else if constexpr (std::is_same_v<P, vhdl_ast::ContextDeclaration>) {
      return payload.context_clause.size;
    } else {
      return 99;
    }
  });
}

TEST_P(DesignUnitKind, BuildsTheRootOverTheWholeUnit) {
  DeclarationFixture f(GetParam().text);
  NodeId root = f.unit();
  ASSERT_TRUE(root) << GetParam().text << " pending: " << f.pending_code();
  EXPECT_EQ(f.builder().kind(root), GetParam().kind);
  EXPECT_EQ(context_count(f.builder(), root), GetParam().context_items);
  EXPECT_TRUE(f.codes().empty()) << GetParam().text;
  EXPECT_EQ(f.builder().node_span(root).start, 0u);
  EXPECT_EQ(f.builder().node_span(root).end, std::string(GetParam().text).size());
  EXPECT_EQ(f.p().cursor(), f.p().token_count());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DesignUnitKind,
    ::testing::Values(
        UnitCase{"library ieee; use ieee.std_logic_1164.all; entity e is end;", NodeKind::EntityDeclaration,
                 2},
        UnitCase{"entity e is end entity e;", NodeKind::EntityDeclaration, 0},
        UnitCase{"library l; architecture a of e is signal s : bit; begin end architecture a;",
                 NodeKind::ArchitectureBody, 1},
        UnitCase{"architecture a of e is begin end;", NodeKind::ArchitectureBody, 0},
        UnitCase{"use work.all; package p is constant c : integer := 1; end package p;",
                 NodeKind::PackageDeclaration, 1},
        UnitCase{"package body p is end package body p;", NodeKind::PackageBody, 0},
        UnitCase{"library l; package q is new l.g generic map (n => 1);",
                 NodeKind::PackageInstantiationDeclaration, 1},
        UnitCase{
            "context work.c; configuration c of e is for rtl for u1 : comp use entity work.e(a); end for; "
            "end for; end configuration c;",
            NodeKind::ConfigurationDeclaration, 1},
        UnitCase{"library ieee; context c is library ieee; use ieee.std_logic_1164.all; end context c;",
                 NodeKind::ContextDeclaration, 1}));

TEST(DesignUnit, EntityHeaderKeepsGenericsAndPortsWithModesAndDefaults) {
  DeclarationFixture f(
      "entity e is generic (n : integer := 4; type t); "
      "port (signal a, b : in bit; c : out bit_vector(0 to 3); d : inout std_logic bus := 'Z'; e : t); end;");
  NodeId root = f.unit();
  ASSERT_TRUE(root);
  const auto& entity = *f.builder().node(root).get_if<vhdl_ast::EntityDeclaration>();
  std::vector<std::string> generics;
  for (NodeId g : entity.generics) generics.push_back(f.shape_of_node(g));
  EXPECT_EQ(generics, (std::vector<std::string>{"(port n (si integer) 4)", "(type t)"}));
  std::vector<std::string> ports;
  for (NodeId port : entity.ports) ports.push_back(f.shape_of_node(port));
  EXPECT_EQ(ports, (std::vector<std::string>{"(port signal a in (si bit))", "(port signal b in (si bit))",
                                             "(port c out (si bit_vector (index (0 to 3))))",
                                             "(port d inout (si std_logic) bus 'Z')", "(port e (si t))"}));
}

TEST(DesignUnit, InterfaceSubprogramsAndPackages) {
  DeclarationFixture f(
      "entity e is generic (function f return bit is <>; procedure p is q; "
      "package a is new work.pkg generic map (<>); package b is new work.pkg generic map (default); "
      "package c is new work.pkg generic map (x => 1)); end;");
  NodeId root = f.unit();
  ASSERT_TRUE(root);
  std::vector<std::string> generics;
  for (NodeId g : f.builder().node(root).get_if<vhdl_ast::EntityDeclaration>()->generics)
    generics.push_back(f.shape_of_node(g));
  EXPECT_EQ(generics, (std::vector<std::string>{
                          "(subprogram f bit is <>)", "(subprogram p is q)", "(package a (sel work pkg) <>)",
                          "(package b (sel work pkg) default)", "(package c (sel work pkg) (=> x 1))"}));
  EXPECT_TRUE(f.codes().empty());
}

struct DiagnosedUnit {
  const char* text;
  NodeKind kind;
  std::vector<std::string> codes;
};

class DesignUnitDiagnostics : public ::testing::TestWithParam<DiagnosedUnit> {};

TEST_P(DesignUnitDiagnostics, KeepsTheUnitAndReportsOnce) {
  DeclarationFixture f(GetParam().text);
  NodeId root = f.unit();
  ASSERT_TRUE(root) << GetParam().text << " pending: " << f.pending_code();
  EXPECT_EQ(f.builder().kind(root), GetParam().kind) << GetParam().text;
  EXPECT_EQ(f.codes(), GetParam().codes) << GetParam().text << "\n" << f.messages();
}

INSTANTIATE_TEST_SUITE_P(
    Diagnostics, DesignUnitDiagnostics,
    ::testing::Values(
        // Misspelled or wrong end keywords.
        DiagnosedUnit{"entity e is end entitty;", NodeKind::EntityDeclaration, {"unexpected-token"}},
        DiagnosedUnit{"architecture a of e is begin end architecure a;",
                      NodeKind::ArchitectureBody,
                      {"unexpected-token"}},
        DiagnosedUnit{"package p is end pakage p;", NodeKind::PackageDeclaration, {"unexpected-token"}},
        // End names.
        DiagnosedUnit{"entity e is end entity f;", NodeKind::EntityDeclaration, {"end-name-mismatch"}},
        DiagnosedUnit{"entity e is end E;", NodeKind::EntityDeclaration, {}},
        DiagnosedUnit{"package p is end package q;", NodeKind::PackageDeclaration, {"end-name-mismatch"}},
        DiagnosedUnit{"context c is end context d;", NodeKind::ContextDeclaration, {"end-name-mismatch"}},
        // Missing words that are repaired in place.
        DiagnosedUnit{"entity e port (a : in bit); end;", NodeKind::EntityDeclaration, {"missing-token"}},
        DiagnosedUnit{
            "configuration c of e is end;", NodeKind::ConfigurationDeclaration, {"unexpected-token"}},
        DiagnosedUnit{"entity e is generic (n : integer)\nport (a : in bit); end;",
                      NodeKind::EntityDeclaration,
                      {"missing-token"}},
        DiagnosedUnit{"entity e is port; end;", NodeKind::EntityDeclaration, {"unexpected-token"}},
        DiagnosedUnit{"package range is end range;", NodeKind::PackageDeclaration, {"unexpected-token"}},
        // Declarative-part recovery.
        DiagnosedUnit{"architecture a of e is signal ; constant c : integer := 1; begin end;",
                      NodeKind::ArchitectureBody,
                      {"unexpected-token"}},
        DiagnosedUnit{
            "architecture a of e is end if; begin end;", NodeKind::ArchitectureBody, {"unexpected-token"}},
        DiagnosedUnit{
            "package p is begin x := 1; end package;", NodeKind::PackageDeclaration, {"unexpected-token"}},
        DiagnosedUnit{"package p is begin constant c : integer := 1; end package;",
                      NodeKind::PackageDeclaration,
                      {"unexpected-token"}},
        DiagnosedUnit{"entity e is x <= y; end;", NodeKind::EntityDeclaration, {"unexpected-token"}}));

TEST(DesignUnit, ConfigurationDeclarationsEndAtVerificationUnitsAndTheBlockConfiguration) {
  DeclarationFixture f(
      "configuration c of e is use work.p.all; attribute a of c : configuration is 1; "
      "use vunit v1, v2; for rtl end for; end;");
  NodeId root = f.unit();
  ASSERT_TRUE(root);
  const auto& configuration = *f.builder().node(root).get_if<vhdl_ast::ConfigurationDeclaration>();
  EXPECT_EQ(configuration.declarations.size, 2u);
  EXPECT_EQ(configuration.verification_units.size, 2u);
  EXPECT_EQ(f.shape_of_node(configuration.block_configuration), "(block-config rtl)");
  EXPECT_TRUE(f.codes().empty()) << f.messages();
}

TEST(DesignUnit, MissingOfFailsTheUnit) {
  DeclarationFixture f("architecture a e is begin end;");
  EXPECT_FALSE(f.unit());
  EXPECT_EQ(f.pending_code(), "unexpected-token");
  EXPECT_TRUE(f.codes().empty());
}

TEST(DesignUnit, ContextClauseWithoutUnitFailsExpectingALibraryUnit) {
  DeclarationFixture f("library ieee;");
  EXPECT_FALSE(f.unit());
  std::vector<std::string> expected = f.pending_expected();
  EXPECT_NE(std::find(expected.begin(), expected.end(), "library unit"), expected.end());
}

TEST(DesignUnit, BrokenContextItemBecomesAnErrorNode) {
  DeclarationFixture f("library ; use work.all; entity e is end;");
  NodeId root = f.unit();
  ASSERT_TRUE(root);
  const auto& entity = *f.builder().node(root).get_if<vhdl_ast::EntityDeclaration>();
  ASSERT_EQ(entity.context_items.size, 2u);
  EXPECT_EQ(f.builder().kind(entity.context_items[0]), NodeKind::Error);
  EXPECT_EQ(f.builder().kind(entity.context_items[1]), NodeKind::UseClause);
  EXPECT_EQ(f.codes(), std::vector<std::string>{"unexpected-token"});
}

TEST(DesignUnit, PackageDeclarationStrayBeginBecomesOneErrorNode) {
  DeclarationFixture f("package p is begin x := 1; end package;");
  NodeId root = f.unit();
  ASSERT_TRUE(root);
  const auto& package = *f.builder().node(root).get_if<vhdl_ast::PackageDeclaration>();
  ASSERT_EQ(package.declarations.size, 1u);
  EXPECT_EQ(f.builder().kind(package.declarations[0]), NodeKind::Error);
}

TEST(DesignUnit, StrayBeginInAProtectedBodySkipsNestedProtectedTypes) {
  DeclarationFixture f(
      "package body p is type t is protected body begin x := 1; type u is protected end protected; "
      "end protected body; end;");
  NodeId root = f.unit();
  ASSERT_TRUE(root);
  const auto& body = *f.builder().node(root).get_if<vhdl_ast::PackageBody>();
  ASSERT_EQ(body.declarations.size, 1u);
  EXPECT_EQ(f.shape_of_node(body.declarations[0]), "(type t (protected-body error))");
  EXPECT_EQ(f.codes(), std::vector<std::string>{"unexpected-token"}) << f.messages();
}

TEST(DesignUnit, StatementWithoutBeginEndsTheArchitectureDeclarations) {
  DeclarationFixture f("architecture a of e is signal s : bit; s <= '1'; end;");
  NodeId root = f.unit();
  ASSERT_TRUE(root);
  const auto& body = *f.builder().node(root).get_if<vhdl_ast::ArchitectureBody>();
  EXPECT_EQ(body.declarations.size, 1u);
  EXPECT_EQ(f.codes(), std::vector<std::string>{"missing-token"});
}

TEST(DesignUnit, NestingTooDeepAtTheSharedLimit) {
  std::string text = "architecture a of e is ";
  for (int i = 0; i < 80; ++i) text += "procedure p is ";
  for (int i = 0; i < 80; ++i) text += "begin end; ";
  text += "begin end;";
  DeclarationFixture f(text);
  NodeId root = f.unit();
  ASSERT_TRUE(root);
  std::vector<std::string> codes = f.codes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "nesting-too-deep"), 1) << ::testing::PrintToString(codes);
  EXPECT_EQ(f.p().nesting_depth(), 0u);
}

TEST(DesignUnit, DeepSourceDoesNotExhaustTheStack) {
  std::string text = "package p is ";
  for (int i = 0; i < 20000; ++i) text += "procedure p is ";
  text += "end;";
  DeclarationFixture f(text);
  f.unit();
  std::vector<std::string> codes = f.codes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "nesting-too-deep"), 1);
}

}  // namespace
}  // namespace vhdl_parser
