#include "lowering/expressions/driver_walks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lowering/environment/analysed_design_test_support.h"

namespace lowering::expressions {
namespace {

using environment::testing::AnalysedDesign;
using vhdl_ast::NodeKind;

constexpr const char* DRIVERS =
    "entity d is end;\n"
    "architecture a of d is\n"
    "  signal s, t, u, w : bit;\n"
    "  signal v : integer;\n"
    "  function outer(x : integer) return integer is begin return x; end;\n"
    "  procedure drive(signal x : out bit; signal y : in bit; variable n : inout integer) is\n"
    "  begin x <= y; end;\n"
    "begin\n"
    "  plain: process\n"
    "    variable n : integer;\n"
    "  begin\n"
    "    s <= unaffected;\n"
    "    s <= unaffected when v = 0 else unaffected;\n"
    "    s <= '1';\n"
    "    t <= '1' after 5 ns;\n"
    "    u <= '1' after 0 ns;\n"
    "    s <= force '1';\n"
    "    s <= release;\n"
    "    drive(w, s, n);\n"
    "    drive(x => open, y => s, n => n);\n"
    "    drive(y => s, n => n, x => t);\n"
    "    wait;\n"
    "  end process;\n"
    "  nested: process\n"
    "    function inner(x : integer) return integer is begin return x + 1; end;\n"
    "    procedure assign is begin t <= '0'; end;\n"
    "    variable a : integer := inner(0);\n"
    "    variable b : integer := outer(0);\n"
    "    variable c : integer := a + 1;\n"
    "  begin\n"
    "    case v is\n"
    "      when 0 => for i in 0 to 1 loop s <= '0'; end loop;\n"
    "      when others => null;\n"
    "    end case;\n"
    "    wait;\n"
    "  end process;\n"
    "end;\n";

AnalysedDesign& design() {
  static AnalysedDesign analysed(DRIVERS);
  return analysed;
}

struct Seen {
  std::string driven;
  DriverEntry::Kind kind;
  friend bool operator==(const Seen&, const Seen&) = default;
};

std::vector<Seen> seen(const std::vector<DriverEntry>& entries) {
  std::vector<Seen> out;
  for (const DriverEntry& entry : entries) out.push_back(Seen{design().text(entry.driven), entry.kind});
  return out;
}

TEST(DriverWalks, AssignmentsAndSignalActualsOfAProcess) {
  ASSERT_EQ(design().diagnostic_count(), 0u);
  std::vector<DriverEntry> entries;
  std::vector<EntityRef> statements = design().process_statements("plain");
  ASSERT_TRUE(statement_drivers(design().store(), statements, entries).ok());
  std::vector<Seen> expected = {
      {"s", DriverEntry::Kind::Assignment},      {"t", DriverEntry::Kind::DelayedAssignment},
      {"u", DriverEntry::Kind::Assignment},      {"w", DriverEntry::Kind::ProcedureActual},
      {"t", DriverEntry::Kind::ProcedureActual},
  };
  EXPECT_EQ(seen(entries), expected);
  EXPECT_EQ(design().text(entries.back().formal), "signal x : out bit");
}

TEST(DriverWalks, NestedStatementsAndSubprogramsDeclaredInTheProcess) {
  std::vector<DriverEntry> entries;
  std::vector<EntityRef> items = design().process_declarations("nested");
  ASSERT_TRUE(declaration_drivers(design().store(), items, entries).ok());
  std::vector<EntityRef> statements = design().process_statements("nested");
  ASSERT_TRUE(statement_drivers(design().store(), statements, entries).ok());
  std::vector<Seen> expected = {{"t", DriverEntry::Kind::Assignment}, {"s", DriverEntry::Kind::Assignment}};
  EXPECT_EQ(seen(entries), expected);
}

TEST(DriverWalks, ANodeThatIsNoStatementIsAnError) {
  std::vector<DriverEntry> entries;
  EntityRef declaration = design().find(NodeKind::SignalDeclaration, "v");
  auto done = statement_drivers(design().store(), std::span(&declaration, 1), entries);
  ASSERT_FALSE(done.ok());
  EXPECT_EQ(done.error().message, "SignalDeclaration is not a sequential statement");
}

TEST(DriverWalks, VariablesWhoseInitialValueCallsAProcessFunction) {
  EntityRef process = design().find(NodeKind::ProcessStatement, "nested");
  auto initial = [&](std::string_view name) {
    EntityRef variable = design().find(NodeKind::VariableDeclaration, name);
    return EntityRef{
        variable.unit,
        design().store().vhdl_node(variable)->get<vhdl_ast::VariableDeclaration>().default_value};
  };
  EXPECT_TRUE(calls_process_subprogram(design().store(), initial("a"), process));
  EXPECT_FALSE(calls_process_subprogram(design().store(), initial("b"), process));
  EntityRef a = design().find(NodeKind::VariableDeclaration, "a");
  EXPECT_TRUE(mentions_declaration(design().store(), initial("c"), std::span(&a, 1)));
  EXPECT_FALSE(mentions_declaration(design().store(), initial("b"), std::span(&a, 1)));
  EXPECT_FALSE(mentions_declaration(design().store(), initial("c"), {}));
}

TEST(DriverWalks, ProcessesThatReadTheValuesOfTheirDrivers) {
  static AnalysedDesign readers(
      "entity r is end;\n"
      "architecture a of r is\n"
      "  signal s : bit_vector(0 to 3);\n"
      "  signal t : bit;\n"
      "begin\n"
      "  direct: process begin s(0) <= '1'; wait for 1 ns; assert s(0)'driving; wait; end process;\n"
      "  nested: process\n"
      "    procedure check is begin report bit'image(s(1)'driving_value); end;\n"
      "  begin s(1) <= '1'; wait for 1 ns; check; wait; end process;\n"
      "  others_only: process begin s(2) <= '1'; wait on s; report bit'image(s(2)'last_value) & "
      "integer'image(s'length); wait; end process;\n"
      "  reading: s(3) <= '1' when s(3)'driving else '0';\n"
      "  plain: t <= '1' when s'event else '0';\n"
      "end;\n");
  ASSERT_EQ(readers.diagnostic_count(), 0u);
  EXPECT_TRUE(reads_driver_values(readers.store(), readers.find(NodeKind::ProcessStatement, "direct")));
  EXPECT_TRUE(reads_driver_values(readers.store(), readers.find(NodeKind::ProcessStatement, "nested")));
  EXPECT_FALSE(reads_driver_values(readers.store(), readers.find(NodeKind::ProcessStatement, "others_only")));
  const NodeKind assignment = NodeKind::ConcurrentConditionalSignalAssignment;
  EXPECT_TRUE(reads_driver_values(readers.store(), readers.find(assignment, "reading")));
  EXPECT_FALSE(reads_driver_values(readers.store(), readers.find(assignment, "plain")));
}

}  // namespace
}  // namespace lowering::expressions
