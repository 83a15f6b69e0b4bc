#include "vhdl/analyzer/context.h"

#include <gtest/gtest.h>

#include <map>

#include "vhdl/analyzer/analyzer_test_support.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"

namespace vhdl_analyzer {
namespace {

// Serves fixed units; counts the requests that reach it.
class MapLoader : public VhdlUnitLoader {
 public:
  std::map<std::uint32_t, SharedUnit> units;
  int requests = 0;
  bool relaxed_rules = false;

  LibraryId library_by_name(names::Identifier) override { return LibraryId{}; }
  LibraryRecord library(LibraryId) override { return {names::Identifier::basic("work")}; }
  UnitId unit_by_name(LibraryId, const vhdl_ast::UnitName&) override { return UnitId{}; }
  UnitId unit_by_identifier(LibraryId, names::Identifier) override { return UnitId{}; }
  util::Result<SharedUnit, LoadError> analyzed_unit(UnitId unit) override {
    ++requests;
    auto found = units.find(unit.value);
    if (found == units.end()) return util::Err{LoadError{LoadError::Kind::Cycle, {unit}}};
    return found->second;
  }
  SharedUnit analyzed_unit_if_ready(UnitId unit) override {
    ++requests;
    auto found = units.find(unit.value);
    return found == units.end() ? nullptr : found->second;
  }
  util::Result<SharedStandardView, LoadError> standard_view() override { return SharedStandardView{}; }
  bool relaxed() override { return relaxed_rules; }
};

std::shared_ptr<vhdl_ast::DesignUnit> unit_with_id(std::uint32_t index, std::vector<UnitId> dependencies) {
  auto unit = std::make_shared<vhdl_ast::DesignUnit>();
  unit->set_id(UnitId::from_index(index));
  unit->push(vhdl_ast::NullStatement{}, source::file::Span{0, 1});
  unit->set_dependencies(std::move(dependencies));
  return unit;
}

TEST(Context, UnknownReferencesReadAsErrorNodes) {
  MapLoader loader;
  auto current = unit_with_id(1, {});
  Context context(*current, loader);
  EntityRef unknown_unit{UnitId::from_index(9), ROOT};
  EntityRef no_unit{UnitId{}, ROOT};
  EntityRef beyond{current->id(), NodeId::from_index(5)};
  for (EntityRef ref : {unknown_unit, no_unit, beyond}) {
    EXPECT_EQ(context.node(ref).kind(), NodeKind::Error);
    EXPECT_FALSE(context.type_entity(ref));
    EXPECT_FALSE(context.error_node(ref));
    EXPECT_FALSE(context.subprogram_entity(ref));
  }
  EXPECT_EQ(context.node(EntityRef{current->id(), ROOT}).kind(), NodeKind::NullStatement);
}

TEST(Context, LoadingTheCurrentUnitAsksNobody) {
  MapLoader loader;
  auto current = unit_with_id(1, {});
  Context context(*current, loader);
  auto loaded = context.load_unit(current->id());
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded.value(), (EntityRef{current->id(), ROOT}));
  EXPECT_EQ(loader.requests, 0);
}

TEST(Context, DependenciesAreMappedOnce) {
  MapLoader loader;
  UnitId a = UnitId::from_index(2), b = UnitId::from_index(3), c = UnitId::from_index(4);
  loader.units[a.value] = unit_with_id(2, {b, c});
  loader.units[b.value] = unit_with_id(3, {});
  loader.units[c.value] = unit_with_id(4, {b});
  auto current = unit_with_id(1, {});
  Context context(*current, loader);
  ASSERT_TRUE(context.load_unit(a).ok());
  for (UnitId id : {a, b, c}) EXPECT_NE(context.unit(id), nullptr);
  EXPECT_EQ(context.unit(UnitId::from_index(5)), nullptr);
}

TEST(Context, FailedLoadPassesTheSessionErrorOn) {
  MapLoader loader;
  auto current = unit_with_id(1, {});
  Context context(*current, loader);
  auto loaded = context.load_unit(UnitId::from_index(7));
  ASSERT_FALSE(loaded.ok());
  EXPECT_EQ(loaded.error().kind, LoadError::Kind::Cycle);
  EXPECT_EQ(context.unit(UnitId::from_index(7)), nullptr);
}

TEST(Context, RelaxableDiagnosticsFollowTheRules) {
  for (bool relaxed : {false, true}) {
    MapLoader loader;
    loader.relaxed_rules = relaxed;
    auto current = unit_with_id(1, {});
    Context context(*current, loader);
    context.push_relaxable_diagnostic(context.make_diagnostic({0, 1}, VhdlDiagnosticKind::BusNotAllowed));
    auto note = context.make_diagnostic({0, 1}, VhdlDiagnosticKind::BusNotAllowed);
    note.severity = vhdl_diagnostic::Severity::Note;
    context.push_relaxable_diagnostic(note);
    ASSERT_EQ(current->diagnostics().size(), 2u);
    EXPECT_TRUE(current->diagnostics()[0].relaxable);
    EXPECT_EQ(current->diagnostics()[0].severity,
              relaxed ? vhdl_diagnostic::Severity::Warning : vhdl_diagnostic::Severity::Error);
    EXPECT_EQ(current->diagnostics()[1].severity, vhdl_diagnostic::Severity::Note);
  }
}

TEST(Context, ReportErrorAppendsDiagnosticAndErrorNode) {
  MapLoader loader;
  auto current = unit_with_id(1, {});
  Context context(*current, loader);
  EntityRef error = context.report_error({3, 4}, VhdlDiagnosticKind::NotAType);
  EXPECT_EQ(error.node, NodeId::from_index(1));
  const auto& payload = current->node(error.node).get<vhdl_ast::Error>();
  EXPECT_EQ(payload.diagnostic, ast_core::DiagnosticId::from_index(0));
  EXPECT_EQ(current->span(error.node), (source::file::Span{3, 4}));
  EXPECT_TRUE(context.error_node(error));
}

TEST(Context, ParentMapsOfLoadedUnitsAreBuiltOnceAndFreedWithTheUnit) {
  MapLoader loader;
  UnitId a = UnitId::from_index(2);
  loader.units[a.value] = unit_with_id(2, {});
  std::weak_ptr<const vhdl_ast::DesignUnit> loaded = loader.units[a.value];
  auto first = unit_with_id(1, {});
  auto second = unit_with_id(3, {});
  std::shared_ptr<const unevaluated::ParentMap> kept;
  {
    Context one(*first, loader);
    Context other(*second, loader);
    ASSERT_TRUE(one.load_unit(a).ok());
    ASSERT_TRUE(other.load_unit(a).ok());
    EXPECT_EQ(&one.parent_map(a), &other.parent_map(a));
    kept = one.shared_parent_map(a);
    EXPECT_EQ(kept.get(), &other.parent_map(a));
  }
  // The map keeps its unit alive, and the unit its map: dropping the last holder frees both.
  loader.units.clear();
  EXPECT_FALSE(loaded.expired());
  kept.reset();
  EXPECT_TRUE(loaded.expired());
}

TEST(Context, AUnitAnalysedAgainGetsItsOwnParentMap) {
  MapLoader loader;
  UnitId a = UnitId::from_index(2);
  SharedUnit before = unit_with_id(2, {});
  loader.units[a.value] = before;
  auto current = unit_with_id(1, {});
  Context earlier(*current, loader);
  ASSERT_TRUE(earlier.load_unit(a).ok());
  const unevaluated::ParentMap& old_map = earlier.parent_map(a);
  loader.units[a.value] = unit_with_id(2, {});
  Context later(*current, loader);
  ASSERT_TRUE(later.load_unit(a).ok());
  EXPECT_NE(&later.parent_map(a), &old_map);
  EXPECT_EQ(&earlier.parent_map(a), &old_map);
}

TEST(Context, TheCurrentUnitsParentMapFollowsItsGrowth) {
  MapLoader loader;
  auto current = unit_with_id(1, {});
  Context context(*current, loader);
  std::shared_ptr<const unevaluated::ParentMap> small = context.shared_parent_map(current->id());
  EXPECT_EQ(small, context.shared_parent_map(current->id()));
  current->push(vhdl_ast::NullStatement{}, source::file::Span{1, 2});
  std::shared_ptr<const unevaluated::ParentMap> grown = context.shared_parent_map(current->id());
  EXPECT_NE(small, grown);
  EXPECT_EQ(&context.parent_map(current->id()), grown.get());
}

TEST(Context, LastingParentsTakeTheParserParentWhileItStillHoldsTheNode) {
  MapLoader loader;
  auto current = std::make_shared<vhdl_ast::DesignUnit>();
  current->set_id(UnitId::from_index(1));
  const NodeId inner = NodeId::from_index(1);
  const NodeId leaf = NodeId::from_index(2);
  vhdl_ast::ApplyArguments root_call;
  root_call.prefix = inner;
  current->push(root_call, source::file::Span{0, 3});
  vhdl_ast::ApplyArguments inner_call;
  inner_call.prefix = leaf;
  current->push(inner_call, source::file::Span{0, 2});
  current->push(vhdl_ast::NullStatement{}, source::file::Span{0, 1});
  current->set_parsed_parents({NodeId::none(), ROOT, inner});
  Context context(*current, loader);
  EXPECT_EQ(context.lasting_parent(EntityRef{current->id(), leaf}), inner);

  // The inner call no longer holds the leaf: a new call that does is its parent now.
  current->node_mut(inner) = vhdl_ast::Node::from_payload(current->arena(), vhdl_ast::NullStatement{});
  const NodeId moved = current->push(inner_call, source::file::Span{0, 2});
  root_call.prefix = moved;
  current->node_mut(ROOT) = vhdl_ast::Node::from_payload(current->arena(), root_call);
  EXPECT_EQ(context.lasting_parent(EntityRef{current->id(), leaf}), moved);
  EXPECT_EQ(context.lasting_parent(EntityRef{current->id(), inner}), NodeId{});
}

}  // namespace
}  // namespace vhdl_analyzer
