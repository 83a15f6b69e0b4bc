#include "lowering/sensitivity/subprogram_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lowering/environment/analysed_design_test_support.h"
#include "lowering/sensitivity/declaration_reads.h"
#include "lowering/sensitivity/expression_names.h"
#include "lowering/sensitivity/formals.h"
#include "lowering/sensitivity/statement_reads.h"

namespace lowering::sensitivity {
namespace {

using environment::testing::AnalysedDesign;
using vhdl_ast::NodeKind;
using Texts = std::vector<std::string>;

constexpr const char* SUMMARY =
    "package gp is\n"
    "  generic (g : integer);\n"
    "  constant c : integer := g;\n"
    "end package;\n"
    "package p is\n"
    "  signal shared_sig : bit;\n"
    "  procedure q(signal w : in bit_vector; signal o : out bit; v : out bit; constant n : integer);\n"
    "  function helper(x : bit) return bit;\n"
    "end package;\n"
    "package body p is\n"
    "  function helper(x : bit) return bit is begin return not x; end;\n"
    "  procedure q(signal w : in bit_vector; signal o : out bit; v : out bit; constant n : integer) is\n"
    "    variable t : bit := shared_sig;\n"
    "    alias wa is w;\n"
    "    procedure inner is begin v := helper(shared_sig); end;\n"
    "  begin\n"
    "    o <= w(n) and shared_sig;\n"
    "    v := helper(w(0)) or wa(1);\n"
    "    if w'event then v := t; end if;\n"
    "  end;\n"
    "end package body;\n"
    "entity d is\n"
    "  port (pin : in bit);\n"
    "end;\n"
    "architecture a of d is\n"
    "  signal s : bit_vector(0 to 7);\n"
    "  signal i : integer := 0;\n"
    "  signal b : bit;\n"
    "begin\n"
    "  decls: process (all)\n"
    "    variable t : bit := s(i);\n"
    "    package inst is new work.gp generic map (g => 3);\n"
    "    package gm is\n"
    "      generic (h : integer);\n"
    "      generic map (h => 4);\n"
    "      constant k : integer := h;\n"
    "    end package;\n"
    "    package plain is\n"
    "      constant k2 : integer := i;\n"
    "    end package;\n"
    "    package body plain is\n"
    "      constant k3 : integer := k2 + i;\n"
    "    end package body;\n"
    "    procedure local is begin t := s(0); end;\n"
    "    alias t2 is t;\n"
    "    variable y : boolean;\n"
    "  begin\n"
    "    y := b'stable or b'delayed'stable or b'delayed(1 ns) = '1' or b'event;\n"
    "  end process;\n"
    "end;\n";

AnalysedDesign& summary_design() {
  static AnalysedDesign design(SUMMARY);
  return design;
}

std::string designator(environment::NodeStore& store, EntityRef subprogram) {
  std::optional<vhdl_ast::Designator> name = store.vhdl_node(subprogram)->declared_name();
  if (!name) return "";
  if (name->kind == vhdl_ast::Designator::Kind::Operator) return std::string(names::spelling(name->op));
  return std::string(name->identifier.text());
}

// The body of q in the package body, not the declaration in the package.
EntityRef body_of_q(AnalysedDesign& design) { return design.find(NodeKind::SubprogramBody, "q"); }

TEST(SubprogramSummary, FixtureAnalysesWithoutReports) { EXPECT_EQ(summary_design().diagnostic_count(), 0u); }

TEST(SubprogramSummary, ReadsWithoutSignalParametersAndTheCalledSubprograms) {
  AnalysedDesign& design = summary_design();
  auto summary = subprogram_summary(design.store(), body_of_q(design));
  ASSERT_TRUE(summary.ok()) << summary.error().message();
  // w(n), w(0), an element of the alias of w and w under 'EVENT read the signal parameter w: dropped. The
  // constant parameter n and the variable t stay.
  EXPECT_EQ(design.texts(summary->statement_reads), (Texts{"n", "shared_sig", "t"}));
  // The nested procedure reads shared_sig too, but its body is no declaration read.
  EXPECT_EQ(design.texts(summary->declaration_reads), (Texts{"shared_sig"}));
  Texts called;
  for (EntityRef subprogram : summary->called) called.push_back(designator(design.store(), subprogram));
  EXPECT_EQ(called, (Texts{"and", "or", "helper"}));
}

TEST(SubprogramSummary, OnlyOfSubprogramBodies) {
  AnalysedDesign& design = summary_design();
  EntityRef process = design.find(NodeKind::ProcessStatement, "decls");
  auto summary = subprogram_summary(design.store(), process);
  ASSERT_FALSE(summary.ok());
  EXPECT_EQ(summary.error().message(), environment::node_reference_text(process) + " is no subprogram body");
}

TEST(DeclarationReads, PackagesThatStandForInstancesReadNothing) {
  AnalysedDesign& design = summary_design();
  std::vector<Texts> found;
  for (EntityRef item : design.process_declarations("decls"))
    found.push_back(design.texts(declaration_reads(design.store(), item)));
  std::vector<Texts> expected = {
      {"s(i)", "i"},  // variable t
      {},             // the instance of gp
      {},             // the generic-mapped package gm
      {"i"},          // the items of package plain
      {"k2", "i"},    // and of its body
      {},             // procedure local
      {},             // alias t2
      {},             // variable y
  };
  EXPECT_EQ(found, expected);
  // The copy that the instantiation made of gp reads nothing either.
  EntityRef instantiation = design.find(NodeKind::PackageInstantiationDeclaration, "inst");
  const auto& slot =
      design.store().vhdl_node(instantiation)->get<vhdl_ast::PackageInstantiationDeclaration>().instance;
  ASSERT_EQ(slot.state, 1u);
  EntityRef copy{instantiation.unit, slot.node};
  EXPECT_EQ(design.store().vhdl_node(copy)->kind(), NodeKind::PackageDeclaration);
  EXPECT_TRUE(declaration_reads(design.store(), copy).empty());
}

TEST(AttributePrefix, SignalAttributesWithoutParameterLeadToTheirSignal) {
  AnalysedDesign& design = summary_design();
  EntityRef statement = design.process_statements("decls").front();
  std::vector<EntityRef> names;
  expression_names(design.store(), statement, names);
  ASSERT_EQ(design.texts(names), (Texts{"y", "b'stable", "b'delayed'stable", "b'delayed(1 ns)", "b"}));
  EntityRef b = design.find(NodeKind::SignalDeclaration, "b");
  using Prefix = std::pair<EntityRef, bool>;
  EXPECT_EQ(attribute_prefix(design.store(), names[1]), (Prefix{b, true}));
  EXPECT_EQ(attribute_prefix(design.store(), names[2]), (Prefix{b, true}));
  // With a parameter the attribute stays itself, and so does a name that is no attribute.
  EXPECT_EQ(attribute_prefix(design.store(), names[3]), (Prefix{names[3], false}));
  EXPECT_EQ(attribute_prefix(design.store(), names[4]), (Prefix{names[4], false}));
}

TEST(IsSubprogramFormal, SignalParametersOfSubprogramsOnly) {
  AnalysedDesign& design = summary_design();
  environment::NodeStore& store = design.store();
  EntityRef q = body_of_q(design);
  std::vector<bool> formals;
  for (vhdl_ast::NodeId parameter : store.vhdl_node(q)->get<vhdl_ast::SubprogramBody>().parameters)
    formals.push_back(is_subprogram_formal(store, EntityRef{q.unit, parameter}));
  // signal w, signal o, variable v, constant n
  EXPECT_EQ(formals, (std::vector<bool>{true, true, false, false}));
  EntityRef port = design.find(NodeKind::InterfaceObjectDeclaration, "pin");
  EXPECT_FALSE(is_subprogram_formal(store, port));
  EXPECT_FALSE(is_subprogram_formal(store, design.find(NodeKind::SignalDeclaration, "shared_sig")));
}

}  // namespace
}  // namespace lowering::sensitivity
