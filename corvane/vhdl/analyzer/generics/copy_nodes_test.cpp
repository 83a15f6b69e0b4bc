#include "vhdl/analyzer/generics/copy_nodes.h"

#include <gtest/gtest.h>

namespace vhdl_analyzer::generics {
namespace {

using vhdl_ast::DesignUnit;
using vhdl_ast::EntityRef;
using vhdl_ast::NodeId;
using vhdl_ast::NodeKind;
using vhdl_diagnostic::VhdlDiagnosticKind;

constexpr vhdl_ast::Span SPAN{0, 1};

// A source unit: an Error node, a name bound to it, a package with a name table and a list, and implicit
// nodes anchored in the unit and elsewhere.
struct Source {
  DesignUnit unit;
  NodeId error;
  NodeId second_error;
  NodeId name;
  NodeId package;
  NodeId anchored;
  NodeId anchored_elsewhere;
  NodeId parameter;

  Source() {
    unit.set_id(ast_core::UnitId::from_index(4));
    error = unit.report_error(SPAN, VhdlDiagnosticKind::UndefinedName);
    second_error = unit.report_error(SPAN, VhdlDiagnosticKind::WrongClass);
    vhdl_ast::SimpleName simple;
    simple.identifier = names::Identifier::basic("k");
    simple.target = EntityRef{unit.id(), error};
    simple.resolution = vhdl_ast::ResolutionSlot{1, EntityRef{unit.id(), second_error}};
    name = unit.push(simple, SPAN);
    vhdl_ast::PackageDeclaration package_payload;
    package_payload.name = vhdl_ast::Designator::of(names::Identifier::basic("pkg"));
    NodeId items[] = {name};
    package_payload.declarations = unit.list(items);
    package = unit.push(package_payload, SPAN);
    vhdl_ast::ScopeEntry entry{names::Identifier::basic("k"), EntityRef{unit.id(), name},
                               vhdl_ast::Designator::of(names::Identifier::basic("k"))};
    unit.set_region(package, std::span(&entry, 1));
    vhdl_ast::ImplicitSubprogram implicit;
    implicit.origin.ref = EntityRef{unit.id(), package};
    anchored = unit.push(implicit, SPAN);
    implicit.origin.ref = EntityRef{ast_core::UnitId::from_index(9), package};
    anchored_elsewhere = unit.push(implicit, SPAN);
    parameter = unit.push(vhdl_ast::ImplicitParameter{}, SPAN);
  }
};

TEST(CopyNodes, AnEmptyListGivesNothing) {
  Source source;
  util::Arena arena;
  EXPECT_TRUE(copy_nodes(source.unit, source.unit.id(), {}, {}, arena).empty());
}

TEST(CopyNodes, ErrorNodesCarryTheirDiagnostic) {
  Source source;
  util::Arena arena;
  NodeId ids[] = {source.error, source.name};
  CopyMap copied{{source.error.value, NodeId::from_index(0).value},
                 {source.name.value, NodeId::from_index(1).value}};
  std::vector<NodeCopy> copies = copy_nodes(source.unit, source.unit.id(), copied, ids, arena);
  ASSERT_EQ(copies.size(), 2u);
  ASSERT_TRUE(copies[0].diagnostic.has_value());
  EXPECT_EQ(copies[0].diagnostic->kind, VhdlDiagnosticKind::UndefinedName);
  EXPECT_FALSE(copies[0].first_error.is_some());
  EXPECT_FALSE(copies[1].diagnostic.has_value());
  // The first error is copied too: the second one, outside the copies, is the one recorded.
  EXPECT_EQ(copies[1].first_error, source.second_error);
  EXPECT_EQ(copies[1].id, source.name);
}

TEST(CopyNodes, TheFirstErrorOutsideTheCopiesInVisitingOrder) {
  Source source;
  util::Arena arena;
  NodeId ids[] = {source.name};
  CopyMap copied{{source.name.value, NodeId::from_index(0).value}};
  EXPECT_EQ(copy_nodes(source.unit, source.unit.id(), copied, ids, arena)[0].first_error, source.error);
  // Errors of another unit are not the source's.
  EXPECT_FALSE(
      copy_nodes(source.unit, ast_core::UnitId::from_index(7), copied, ids, arena)[0].first_error.is_some());
}

TEST(CopyNodes, ParentsFromLinksThenAnchorsInTheSourceUnit) {
  Source source;
  source.unit.set_node_slot(source.name, source.package.value);
  util::Arena arena;
  NodeId ids[] = {source.name, source.anchored, source.anchored_elsewhere, source.parameter};
  CopyMap copied;
  for (NodeId id : ids) copied.emplace(id.value, NodeId::from_index(copied.size()).value);
  std::vector<NodeCopy> copies = copy_nodes(source.unit, source.unit.id(), copied, ids, arena);
  EXPECT_EQ(copies[0].parent, source.package);
  EXPECT_EQ(copies[1].parent, source.package);
  EXPECT_FALSE(copies[2].parent.is_some());
  EXPECT_FALSE(copies[3].parent.is_some());
  // A parent link already set wins over the anchor.
  source.unit.set_node_slot(source.anchored, source.name.value);
  EXPECT_EQ(copy_nodes(source.unit, source.unit.id(), copied, std::span(ids + 1, 1), arena)[0].parent,
            source.name);
}

TEST(CopyNodes, ChangingACopyLeavesTheSourceAlone) {
  Source source;
  util::Arena arena;
  NodeId ids[] = {source.package};
  CopyMap copied{{source.package.value, NodeId::from_index(0).value}};
  std::vector<NodeCopy> copies = copy_nodes(source.unit, source.unit.id(), copied, ids, arena);
  auto& copy = copies[0].node.get<vhdl_ast::PackageDeclaration>();
  copy.declarations.data[0] = NodeId{};
  copy.scope.table->entries.data[0].declaration = EntityRef{};
  const auto& original = source.unit.node(source.package).get<vhdl_ast::PackageDeclaration>();
  EXPECT_NE(copy.declarations.data, original.declarations.data);
  EXPECT_NE(copy.scope.table, original.scope.table);
  EXPECT_NE(copy.name.identifier.text().data(), original.name.identifier.text().data());
  EXPECT_EQ(original.declarations[0], source.name);
  EXPECT_EQ(original.scope.table->entries.data[0].declaration, (EntityRef{source.unit.id(), source.name}));
}

}  // namespace
}  // namespace vhdl_analyzer::generics
