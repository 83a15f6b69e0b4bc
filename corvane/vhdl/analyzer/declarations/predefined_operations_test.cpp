#include "vhdl/analyzer/declarations/predefined_operations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;

// The designators of the implicit subprograms declared for the type named `type` in the package root of
// `unit`, as "name/arity".
std::multiset<std::string> operations_of(const vhdl_ast::DesignUnit& unit, std::string_view type) {
  std::multiset<std::string> out;
  const vhdl_ast::ScopeTable* table = unit.declared_names(ROOT);
  if (table == nullptr) return out;
  EntityRef wanted;
  for (const vhdl_ast::ScopeEntry& entry : table->entries)
    if (entry.designator.kind == Designator::Kind::Identifier &&
        entry.designator.identifier.eq_ignore_case(names::Identifier::basic(type)) &&
        unit.node(entry.declaration.node).kind() == NodeKind::TypeDeclaration)
      wanted = entry.declaration;
  for (const vhdl_ast::ScopeEntry& entry : table->entries) {
    if (entry.declaration.unit != unit.id()) continue;
    const Node& node = unit.node(entry.declaration.node);
    std::string name;
    std::size_t arity = 0;
    if (const auto* implicit = node.get_if<vhdl_ast::ImplicitSubprogram>()) {
      if (!(implicit->origin.ref == wanted)) continue;
      arity = implicit->parameters.size;
    } else if (const auto* alias = node.get_if<vhdl_ast::ImplicitAlias>()) {
      if (!(alias->origin.ref == wanted)) continue;
    } else {
      continue;
    }
    if (entry.designator.kind == Designator::Kind::Operator)
      name = std::string(names::spelling(entry.designator.op));
    else
      name = std::string(entry.designator.identifier.text());
    out.insert(name + "/" + std::to_string(arity));
  }
  return out;
}

std::shared_ptr<vhdl_ast::DesignUnit> analyse_package(TestLibraries& libraries, std::string_view text) {
  auto units = libraries.add("lib", text);
  EXPECT_EQ(units.size(), 1u);
  EXPECT_EQ(TestLibraries::codes(*units[0]), std::vector<std::string>{});
  return units[0];
}

TEST(PredefinedOperations, UserBitArrayHasLogicalShiftAndMatchingButNoHexString) {
  TestLibraries libraries;
  libraries.add_standard();
  auto unit = analyse_package(libraries, "package p is type bv is array (natural range <>) of bit; end;");
  std::multiset<std::string> ops = operations_of(*unit, "bv");
  EXPECT_EQ(ops.count("and/2"), 3u);  // array-array, array-element, element-array
  EXPECT_EQ(ops.count("and/1"), 1u);  // reduction
  EXPECT_EQ(ops.count("sll/2"), 1u);
  EXPECT_EQ(ops.count("?=/2"), 1u);
  EXPECT_EQ(ops.count("TO_STRING/1"), 1u);
  EXPECT_EQ(ops.count("TO_HSTRING/1"), 0u);
  EXPECT_EQ(ops.count("TO_BSTRING/0"), 0u);
}

TEST(PredefinedOperations, BitVectorOfStandardHasHexStringAndAliases) {
  TestLibraries libraries;
  auto units = libraries.add("std", testing::SMALL_STANDARD);
  std::multiset<std::string> ops = operations_of(*units[0], "bit_vector");
  EXPECT_EQ(ops.count("TO_HSTRING/1"), 1u);
  EXPECT_EQ(ops.count("TO_OSTRING/1"), 1u);
  EXPECT_EQ(ops.count("TO_BSTRING/0"), 1u);
  EXPECT_EQ(ops.count("TO_HEX_STRING/0"), 1u);
}

TEST(PredefinedOperations, TwoDimensionalArrayHasOnlyEquality) {
  TestLibraries libraries;
  libraries.add_standard();
  auto unit = analyse_package(
      libraries, "package p is type m is array (natural range <>, natural range <>) of bit; end;");
  EXPECT_EQ(operations_of(*unit, "m"), (std::multiset<std::string>{"=/2", "/=/2"}));
}

TEST(PredefinedOperations, TimeDividedByTimeIsUniversalInteger) {
  TestLibraries libraries;
  auto units = libraries.add("std", testing::SMALL_STANDARD);
  const vhdl_ast::DesignUnit& unit = *units[0];
  bool found = false;
  for (const Node& node : unit.nodes()) {
    const auto* implicit = node.get_if<vhdl_ast::ImplicitSubprogram>();
    if (implicit == nullptr || implicit->name.op != names::Operator::Divide || implicit->parameters.size != 2)
      continue;
    const auto& left = unit.node(implicit->parameters[0]).get<vhdl_ast::ImplicitParameter>();
    const auto& right = unit.node(implicit->parameters[1]).get<vhdl_ast::ImplicitParameter>();
    const Node& left_type = unit.node(left.type.ref.node);
    if (left.type.ref != right.type.ref || left_type.kind() != NodeKind::TypeDeclaration ||
        !left_type.declared_name()->identifier.eq_ignore_case(names::Identifier::basic("time")))
      continue;
    const Node& result = unit.node(implicit->reference.node);
    found = result.declared_name()->identifier.eq_ignore_case(names::Identifier::basic("universal_integer"));
  }
  EXPECT_TRUE(found);
}

TEST(PredefinedOperations, EnumerationGetsComparisonsAndToString) {
  TestLibraries libraries;
  libraries.add_standard();
  auto unit = analyse_package(libraries, "package p is type e is (a, b); end;");
  EXPECT_EQ(operations_of(*unit, "e"),
            (std::multiset<std::string>{"=/2", "/=/2", "</2", "<=/2", ">/2", ">=/2", "MINIMUM/2", "MAXIMUM/2",
                                        "TO_STRING/1"}));
}

TEST(PredefinedOperations, RecordAndAccessTypes) {
  TestLibraries libraries;
  libraries.add_standard();
  auto unit = analyse_package(
      libraries, "package p is type r is record x : integer; end record; type a is access r; end;");
  EXPECT_EQ(operations_of(*unit, "r"), (std::multiset<std::string>{"=/2", "/=/2"}));
  EXPECT_EQ(operations_of(*unit, "a"), (std::multiset<std::string>{"=/2", "/=/2", "DEALLOCATE/1"}));
}

TEST(PredefinedOperations, FileOfIntegerAndOfString) {
  TestLibraries libraries;
  libraries.add_standard();
  auto unit =
      analyse_package(libraries, "package p is type fi is file of integer; type fs is file of string; end;");
  std::multiset<std::string> integers = operations_of(*unit, "fi");
  EXPECT_EQ(integers.count("READ/2"), 1u);
  EXPECT_EQ(integers.count("READ/3"), 0u);
  std::multiset<std::string> strings = operations_of(*unit, "fs");
  EXPECT_EQ(strings.count("READ/2"), 0u);
  EXPECT_EQ(strings.count("READ/3"), 1u);
  EXPECT_EQ(strings.count("FILE_OPEN/3"), 1u);
  EXPECT_EQ(strings.count("FILE_OPEN/4"), 1u);
  EXPECT_EQ(strings.count("ENDFILE/1"), 1u);
}

TEST(PredefinedOperations, StandardScalarsGetToStringAtTheEnd) {
  TestLibraries libraries;
  auto units = libraries.add("std", testing::SMALL_STANDARD);
  EXPECT_EQ(operations_of(*units[0], "boolean").count("TO_STRING/1"), 1u);
  EXPECT_EQ(operations_of(*units[0], "integer").count("**/2"), 1u);
  EXPECT_EQ(operations_of(*units[0], "universal_integer").count("**/2"), 1u);
  EXPECT_EQ(operations_of(*units[0], "real").count("TO_STRING/2"), 2u);
}

}  // namespace
}  // namespace vhdl_analyzer
