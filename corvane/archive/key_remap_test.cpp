#include "archive/key_remap.h"

#include <gtest/gtest.h>

namespace archive {
namespace {

using vhdl_diagnostic::Diagnostic;
using vhdl_diagnostic::VhdlDiagnosticKind;

TEST(KeyRemapTest, PositionsInFirstRequestOrder) {
  KeyRemap remap;
  EXPECT_EQ(remap.get(77), 0xFFFFFFFFu);
  EXPECT_EQ(remap.get(5), 0xFFFFFFFEu);
  EXPECT_EQ(remap.get(77), 0xFFFFFFFFu);
  EXPECT_EQ(remap.keys().size(), 2u);
  EXPECT_EQ(remap.find(5), 0xFFFFFFFEu);
  EXPECT_EQ(remap.find(6), 0u);
}

TEST(KeyRemapTest, ListTranslations) {
  std::vector<std::uint32_t> table = {10, 0, 30};
  std::vector<std::uint32_t> all = {2, 0};
  EXPECT_EQ(*translate_strict(all, table), (std::vector<std::uint32_t>{30, 10}));
  std::vector<std::uint32_t> with_dropped = {0, 1};
  EXPECT_FALSE(translate_strict(with_dropped, table));
  EXPECT_TRUE(translate_strict({}, table)->empty());
  std::vector<std::uint32_t> lenient = {1, 2, 9};
  EXPECT_EQ(translate_lenient(lenient, table), (std::vector<std::uint32_t>{30}));
  std::vector<std::uint32_t> ids = {4, 5};
  auto refused = translate_through(ids, [](std::uint32_t id) { return id == 4 ? 0u : id; });
  EXPECT_EQ(refused.error().id, 4u);
  auto through = translate_through(ids, [](std::uint32_t id) { return id + 1; });
  EXPECT_EQ(*through, (std::vector<std::uint32_t>{5, 6}));
}

TEST(KeyRemapTest, NodeMapsFollowTheRenumbering) {
  using ast_core::NodeId;
  std::map<std::uint32_t, int> map = {
      {NodeId::from_index(0).value, 0}, {NodeId::from_index(1).value, 1}, {NodeId::from_index(2).value, 2}};
  std::vector<std::uint32_t> table = {NodeId::from_index(1).value, 0, NodeId::from_index(0).value};
  auto rebuilt = rebuild_node_map(map, table);
  EXPECT_EQ(rebuilt, (std::map<std::uint32_t, int>{{NodeId::from_index(0).value, 2},
                                                   {NodeId::from_index(1).value, 0}}));
  std::vector<std::uint32_t> none = {0, 0, 0};
  EXPECT_TRUE(rebuild_node_map(map, none).empty());
}

TEST(KeyRemapTest, DiagnosticsWithUnmappedKeysAreDropped) {
  using ast_core::EntityRef;
  using ast_core::NodeId;
  using ast_core::UnitId;
  auto ref = [](std::size_t unit) { return EntityRef{UnitId::from_index(unit), NodeId::from_index(3)}; };
  std::vector<Diagnostic> diagnostics;
  diagnostics.push_back(Diagnostic::error(VhdlDiagnosticKind::UndefinedName, {1, 2}));  // no references
  Diagnostic mismatch = Diagnostic::error(VhdlDiagnosticKind::TypeMismatch, {3, 4},
                                          vhdl_diagnostic::TypeMismatch{ref(0), ref(1)});
  diagnostics.push_back(mismatch);
  Diagnostic related = Diagnostic::error(VhdlDiagnosticKind::DuplicateDeclaration, {5, 6});
  related.related.push_back({ref(9), vhdl_diagnostic::NoteLabel::PreviousDeclaration});
  diagnostics.push_back(related);
  Diagnostic missing =
      Diagnostic::error(VhdlDiagnosticKind::DesignUnitNotFound, {7, 8},
                        vhdl_diagnostic::DesignUnitNotFound{ast_core::LibraryId::from_index(0), {}});
  diagnostics.push_back(missing);
  // Units 0 and 1 become 10 and 11; unit 9 has no new number; library 0 becomes library 2.
  KeyLookup units = [](std::uint32_t key) -> std::uint32_t {
    std::uint32_t index = ~key;
    return index < 2 ? UnitId::from_index(index + 10).value : 0;
  };
  KeyLookup libraries = [](std::uint32_t) { return ast_core::LibraryId::from_index(2).value; };
  renumber_vhdl_diagnostics(diagnostics, units, libraries);
  ASSERT_EQ(diagnostics.size(), 3u);
  EXPECT_EQ(diagnostics[0].span.start, 1u);
  const auto& renumbered = std::get<vhdl_diagnostic::TypeMismatch>(diagnostics[1].payload);
  EXPECT_EQ(renumbered.expected.unit, UnitId::from_index(10));
  EXPECT_EQ(renumbered.found.unit, UnitId::from_index(11));
  EXPECT_EQ(renumbered.found.node, NodeId::from_index(3));
  EXPECT_EQ(std::get<vhdl_diagnostic::DesignUnitNotFound>(diagnostics[2].payload).library,
            ast_core::LibraryId::from_index(2));
}

}  // namespace
}  // namespace archive
