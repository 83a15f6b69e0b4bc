#include "lowering/sensitivity/expression_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lowering/environment/analysed_design_test_support.h"
#include "lowering/environment/names.h"
#include "lowering/sensitivity/statement_reads.h"
#include "lowering/sensitivity/target_reads.h"

namespace lowering::sensitivity {
namespace {

using environment::testing::AnalysedDesign;
using vhdl_ast::NodeKind;
using Texts = std::vector<std::string>;

constexpr const char* NAMES =
    "package consts is\n"
    "  constant width : integer := 8;\n"
    "  signal shared_sig : bit;\n"
    "end package;\n"
    "use work.consts.all;\n"
    "entity n is\n"
    "  port (pin : in bit);\n"
    "end;\n"
    "architecture a of n is\n"
    "  type rec is record f : bit_vector(0 to 7); g : integer; end record;\n"
    "  type rec_array is array (0 to 3) of rec;\n"
    "  signal s : bit_vector(0 to 7);\n"
    "  signal a, b : bit;\n"
    "  signal i, j : integer := 0;\n"
    "  signal r : rec;\n"
    "  signal ra : rec_array;\n"
    "  alias sa : bit_vector(0 to 7) is s;\n"
    "  function f(x : bit) return bit is begin return x; end;\n"
    "begin\n"
    "  names: process (all)\n"
    "    variable x : bit;\n"
    "    variable k : integer;\n"
    "  begin\n"
    "    x := s(i);\n"
    "    x := f(a) and r.f(j);\n"
    "    x := ra(2).f(j) or sa(i);\n"
    "    x := b'delayed(width * 1 ns) xor a'delayed;\n"
    "    k := s'length + width + r.g;\n"
    "    x := pin or shared_sig or work.consts.shared_sig;\n"
    "    x := <<signal .n.b : bit>>;\n"
    "    if a'event and s(1 to j) = \"00\" then x := b; end if;\n"
    "  end process;\n"
    "end;\n";

AnalysedDesign& names_design() {
  static AnalysedDesign design(NAMES);
  return design;
}

// Per statement of the process, the names its reads read.
std::vector<Texts> names_per_statement(AnalysedDesign& design) {
  std::vector<Texts> out;
  for (EntityRef statement : design.process_statements("names")) {
    auto reads = statement_reads(design.store(), std::span(&statement, 1));
    EXPECT_TRUE(reads.ok());
    std::vector<EntityRef> names;
    if (reads.ok())
      for (EntityRef read : *reads) expression_names(design.store(), read, names);
    out.push_back(design.texts(names));
  }
  return out;
}

TEST(ExpressionNames, FixtureAnalysesWithoutReports) { EXPECT_EQ(names_design().diagnostic_count(), 0u); }

TEST(ExpressionNames, ObjectNamesWithTheNamesReadInsideThem) {
  std::vector<Texts> expected = {
      {"s(i)", "i"},
      // A call is no object: its arguments are walked. A record element's index is read inside the name.
      {"a", "r.f(j)", "j"},
      // Inner reads from the outside in; an alias of an object is an object.
      {"ra(2).f(j)", "j", "sa(i)", "i"},
      // Signal-valued attributes are objects with their parameter read.
      {"b'delayed(width * 1 ns)", "width", "a'delayed"},
      // Other attributes read their prefix; constants and record elements are objects too.
      {"s", "width", "r.g"},
      {"pin", "shared_sig", "work.consts.shared_sig"},
      {"<<signal .n.b : bit>>"},
      {"a", "s(1 to j)", "j", "b"},
  };
  EXPECT_EQ(names_per_statement(names_design()), expected);
}

TEST(ExpressionNames, EachNameOnce) {
  AnalysedDesign& design = names_design();
  EntityRef statement = design.process_statements("names").front();
  std::vector<EntityRef> names;
  expression_names(design.store(), statement, names);
  expression_names(design.store(), statement, names);
  EXPECT_EQ(design.texts(names), (Texts{"x", "s(i)", "i"}));
}

TEST(ExpressionNames, NameTargetsAreTheObjectsAtTheRoot) {
  AnalysedDesign& design = names_design();
  environment::NodeStore& store = design.store();
  EntityRef statement = design.process_statements("names")[1];
  auto reads = statement_reads(store, std::span(&statement, 1));
  ASSERT_TRUE(reads.ok());
  const auto& conjunction = store.vhdl_node(reads->front())->get<vhdl_ast::BinaryOperation>();
  EntityRef call{statement.unit, conjunction.left};
  EntityRef element{statement.unit, conjunction.right};
  EXPECT_FALSE(environment::try_name_target(store, call).is_set());
  EXPECT_EQ(environment::try_name_target(store, element), design.find(NodeKind::SignalDeclaration, "r"));
  EXPECT_TRUE(environment::is_object(store, design.find(NodeKind::AliasDeclaration, "sa")));
  EXPECT_FALSE(environment::is_object(store, design.find(NodeKind::SubprogramBody, "f")));
}

}  // namespace
}  // namespace lowering::sensitivity
