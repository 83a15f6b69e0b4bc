#include "lowering/environment/calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lowering/environment/analysed_design_test_support.h"
#include "util/utf8.h"

namespace environment {
namespace {

using testing::AnalysedDesign;
using vhdl_ast::NodeKind;
using Texts = std::vector<std::string>;

constexpr const char* CALLS =
    "library ieee; use ieee.std_logic_1164.all;\n"
    "use std.textio.all;\n"
    "entity c is end;\n"
    "architecture a of c is\n"
    "  type rec is record f, g : bit; end record;\n"
    "  type int_ptr is access integer;\n"
    "  type bit_file is file of bit;\n"
    "  signal a, b, d : bit;\n"
    "  signal sl : std_ulogic;\n"
    "  procedure p(x : in bit; y : out bit; z : inout bit; signal w : in bit; u : bit := '0') is\n"
    "  begin\n"
    "    y := x; z := w;\n"
    "  end;\n"
    "  procedure pr(r : out rec) is begin r := ('0', '0'); end;\n"
    "  function helper(x : bit) return bit is begin return not x; end;\n"
    "  function zero return bit is begin return '0'; end;\n"
    "  alias h2 is helper [bit return bit];\n"
    "begin\n"
    "  calls: process (all)\n"
    "    variable v1, v2 : bit;\n"
    "    variable r : rec;\n"
    "    file f : text;\n"
    "    variable l : line;\n"
    "    variable ptr : int_ptr;\n"
    "    file bf : bit_file;\n"
    "    procedure nested is begin v1 := zero; end;\n"
    "  begin\n"
    "    p(a, v1, v2, b, d);\n"
    "    p(y => v1, w => b, x => a, z => v2, u => d);\n"
    "    p(a, z => v2, y => v1, w => b, u => open);\n"
    "    pr(r.f => v1, r.g => v2);\n"
    "    readline(f, l);\n"
    "    deallocate(ptr);\n"
    "    read(bf, v1);\n"
    "    v1 := h2(a) xor zero;\n"
    "    if sl then v2 := not b; end if;\n"
    "  end process;\n"
    "end;\n";

AnalysedDesign& calls_design() {
  static AnalysedDesign design(CALLS);
  return design;
}

// The designator of each subprogram: its identifier in lower case, an operator symbol as spelled.
Texts designators(NodeStore& store, std::span<const EntityRef> subprograms) {
  Texts out;
  for (EntityRef subprogram : subprograms) {
    std::optional<vhdl_ast::Designator> name = store.vhdl_node(subprogram)->declared_name();
    std::string text;
    if (name && name->kind == vhdl_ast::Designator::Kind::Operator) {
      text = names::spelling(name->op);
    } else if (name && name->kind == vhdl_ast::Designator::Kind::Identifier) {
      for (char c : name->identifier.text())
        text += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    out.push_back(text);
  }
  return out;
}

TEST(CallActualReads, FixtureAnalysesWithoutReports) { EXPECT_EQ(calls_design().diagnostic_count(), 0u); }

// Actuals of in, inout and mode-less parameters are read, whether associated by position or by name;
// out parameters and open actuals read nothing.
TEST(CallActualReads, ReadActualsByModeOfTheirFormals) {
  AnalysedDesign& design = calls_design();
  std::vector<EntityRef> statements = design.process_statements("calls");
  std::vector<Texts> found;
  for (EntityRef statement : statements) {
    const auto* call = design.store().vhdl_node(statement)->get_if<vhdl_ast::ProcedureCallStatement>();
    if (call == nullptr) continue;
    found.push_back(
        design.texts(call_actual_reads(design.store(), {statement.unit, call->call}, call->reference)));
  }
  std::vector<Texts> expected = {
      {"a", "v2", "b", "d"},  // p by position
      {"b", "a", "v2", "d"},  // p by name, in association order
      {"a", "v2", "b"},       // by position and by name, u open
      {},                     // an out record associated element by element
      {"f", "l"},             // readline: a file and an inout line
      {"ptr"},                // the implicit deallocate: inout
      {"bf"},                 // the implicit read of a file type: the value is out
  };
  EXPECT_EQ(found, expected);
}

TEST(CallActualReads, FormalsThatCannotBeDeterminedCountAsRead) {
  AnalysedDesign& design = calls_design();
  EntityRef statement = design.process_statements("calls").front();
  EntityRef call{statement.unit,
                 design.store().vhdl_node(statement)->get<vhdl_ast::ProcedureCallStatement>().call};
  EXPECT_EQ(design.texts(call_actual_reads(design.store(), call, EntityRef{})),
            (Texts{"a", "v1", "v2", "b", "d"}));
  // A node that is no call reads nothing.
  EXPECT_TRUE(call_actual_reads(design.store(), statement, EntityRef{}).empty());
}

// The actuals at their parameters' positions, "-" for an omitted or open one.
TEST(ActualsByParameter, PlacesNamedActualsAtTheirParameters) {
  AnalysedDesign& design = calls_design();
  std::vector<std::optional<Texts>> found;
  for (EntityRef statement : design.process_statements("calls")) {
    const auto* call = design.store().vhdl_node(statement)->get_if<vhdl_ast::ProcedureCallStatement>();
    if (call == nullptr) continue;
    std::optional<std::vector<EntityRef>> actuals =
        actuals_by_parameter(design.store(), {statement.unit, call->call}, call->reference);
    if (!actuals) {
      found.emplace_back();
      continue;
    }
    Texts texts;
    for (EntityRef actual : *actuals)
      texts.push_back(actual.is_set() ? design.texts(std::vector<EntityRef>{actual}).front() : "-");
    found.emplace_back(std::move(texts));
  }
  std::vector<std::optional<Texts>> expected = {
      Texts{"a", "v1", "v2", "b", "d"},  // by position
      Texts{"a", "v1", "v2", "b", "d"},  // by name, in another order
      Texts{"a", "v1", "v2", "b"},       // by position and by name, the last one open
      std::nullopt,                      // an out record associated element by element
      Texts{"f", "l"},                   // readline
      Texts{"ptr"},                      // the implicit deallocate
      Texts{"bf", "v1"},                 // the implicit read of a file type
  };
  EXPECT_EQ(found, expected);
}

TEST(ActualsByParameter, OmittedActualsBeforeGivenOnesStayUnset) {
  AnalysedDesign design(
      "entity c is end;\n"
      "architecture a of c is\n"
      "  procedure q(x : bit := '0'; y : out bit) is begin y := x; end;\n"
      "begin\n"
      "  calls: process\n"
      "    variable v : bit;\n"
      "  begin\n"
      "    q(y => v);\n"
      "    wait;\n"
      "  end process;\n"
      "end;\n");
  ASSERT_EQ(design.diagnostic_count(), 0u);
  EntityRef statement = design.process_statements("calls").front();
  const auto& call = design.store().vhdl_node(statement)->get<vhdl_ast::ProcedureCallStatement>();
  std::optional<std::vector<EntityRef>> actuals =
      actuals_by_parameter(design.store(), {statement.unit, call.call}, call.reference);
  ASSERT_TRUE(actuals.has_value());
  ASSERT_EQ(actuals->size(), 2u);
  EXPECT_FALSE((*actuals)[0].is_set());
  EXPECT_EQ(design.texts(std::vector<EntityRef>{(*actuals)[1]}), (Texts{"v"}));
  // Without the procedure's parameters there is nothing to place the actuals at.
  EXPECT_FALSE(actuals_by_parameter(design.store(), {statement.unit, call.call}, EntityRef{}).has_value());
}

TEST(CalledSubprograms, CallsOperatorsAndConditionsThroughAliases) {
  AnalysedDesign& design = calls_design();
  std::vector<EntityRef> called;
  for (EntityRef statement : design.process_statements("calls"))
    called_subprograms(design.store(), statement, called);
  EXPECT_EQ(designators(design.store(), called),
            (Texts{"p", "pr", "readline", "deallocate", "read", "xor", "helper", "zero", "??", "not"}));
  // The alias is followed to the function it denotes.
  EXPECT_EQ(called[6], design.find(NodeKind::SubprogramBody, "helper"));
}

TEST(CalledSubprograms, NestedSubprogramBodiesAreNotEntered) {
  AnalysedDesign& design = calls_design();
  std::vector<EntityRef> called;
  for (EntityRef item : design.process_declarations("calls"))
    called_subprograms(design.store(), item, called);
  EXPECT_TRUE(called.empty()) << designators(design.store(), called).front();
}

TEST(ProcedureOfCall, RecordedOrThroughAnAlias) {
  AnalysedDesign design(
      "entity pa is end;\n"
      "architecture a of pa is\n"
      "  signal a : bit;\n"
      "  procedure p(x : in bit; y : out bit) is begin y := x; end;\n"
      "  alias pp is p [bit, bit];\n"
      "begin\n"
      "  calls: process (all) variable v : bit; begin p(a, v); pp(a, v); end process;\n"
      "end;\n");
  ASSERT_EQ(design.diagnostic_count(), 0u);
  std::vector<EntityRef> statements = design.process_statements("calls");
  EntityRef p = design.find(NodeKind::SubprogramBody, "p");
  EXPECT_EQ(procedure_of_call(design.store(), statements[0]), p);
  EXPECT_EQ(procedure_of_call(design.store(), statements[1]), p);
  EXPECT_FALSE(procedure_of_call(design.store(), p).is_set());
}

}  // namespace
}  // namespace environment
